// The shares of the control points in a curve point, against the
// Cox-de Boor recursion written in the test support.
#include <gtest/gtest.h>

#include <random>

#include "analyse/Gewichtsbollen.h"
#include "support/Krommen.h"

// Compares the share of each control point from analyse::aandelen with the rational basis function
// worked out by the recursion. Random curves, with and without weights, are sampled at random
// parameters inside their domain. The fixed seed makes each run draw the same numbers.
TEST(Gewichtsbollen, AandelenZijnDeRationeleBasisfuncties)
{
    std::mt19937 toeval(12);
    for (bool rationeel : {false, true})
        for (int k : {2, 3, 5, 9}) {
            const Kromme kromme =
                krommen::willekeurige_kromme(toeval, k, rationeel, leerboek::uniforme_knopen(2 * k + 4, k));
            std::uniform_real_distribution<double> u(kromme.domein_begin(), kromme.domein_einde());
            for (int proef = 0; proef < 6; ++proef) {
                const double t = u(toeval);
                const int l = leerboek::interval(kromme.knopen, k, t);
                const std::vector<double> a = analyse::aandelen(kromme, t);
                ASSERT_EQ(a.size(), kromme.punten.size());
                // The denominator needs all the points, so it is summed in a pass of its own
                // before any share is divided by it.
                double noemer = 0, som = 0;
                for (int i = 0; i < kromme.aantal_punten(); ++i)
                    noemer += kromme.gewichten[i] * leerboek::basis(kromme.knopen, k, i, l, t);
                for (int i = 0; i < kromme.aantal_punten(); ++i) {
                    const double verwacht = kromme.gewichten[i] * leerboek::basis(kromme.knopen, k, i, l, t) / noemer;
                    EXPECT_NEAR(a[i], verwacht, 1e-12);
                    // With k = 3 and l = 5 only points 3, 4 and 5 add to the sum.
                    som += a[i];
                    if (i < l - k + 1 || i > l)
                        EXPECT_EQ(a[i], 0) << "only the k points of the interval";
                }
                EXPECT_NEAR(som, 1, 1e-12);
            }
        }
    // One point is too few for order 3, so the list is empty.
    EXPECT_TRUE(analyse::aandelen(krommen::kromme({Punt(0, 0)}, {1}, 3, {0, 0, 0, 1}), 0).empty());
}
