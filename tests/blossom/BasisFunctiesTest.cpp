// The basis functions of the basis-function window against the textbook
// Cox-de Boor recursion (support/BlossomLeerboek.h), over the whole knot
// range: uniform, open-uniform, repeated and uneven knots, and rational curves.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

#include "blossom/BasisFuncties.h"
#include "geometry/KnoopIndeling.h"
#include "support/BlossomLeerboek.h"
#include "support/ModelOpstelling.h"

namespace {

// The number of control points is not stored: it follows from the knots and the order.
struct Geval {
    std::string naam;
    int orde;
    std::vector<double> knopen;
};

// GoogleTest finds this overload through the namespace of Geval and prints the case's name instead
// of its raw bytes.
void PrintTo(const Geval& g, std::ostream* os) { *os << g.naam; }

const Geval gevallen[] = {
    {"uniform_orde3", 3, uniforme_knopen(9, 3)},
    {"open_uniform_orde4", 4, open_uniforme_knopen(11, 4)},
    {"dubbele_knoop", 3, {-2, -1, 0, 1, 1, 2, 3, 4, 5}},
    {"drievoudige_knoop", 3, {-2, -1, 0, 1, 1, 1, 2, 3, 4, 5}},
    {"ongelijk_orde5", 5, {-4, -3.5, -1, 0, 0.25, 1.5, 1.75, 4, 4.5, 6, 7.5, 9}},
    {"orde2", 2, {0, 1, 2, 4, 7}},
};

class BasisFunctiesTest : public ::testing::TestWithParam<Geval> {
protected:
    void SetUp() override
    {
        const Geval& g = GetParam();
        // A curve has as many knots as points plus its order, so the nine knots of dubbele_knoop
        // at order 3 give six points.
        const int punten = static_cast<int>(g.knopen.size()) - g.orde;
        std::vector<Punt> p;
        for (int i = 0; i < punten; ++i)
            p.emplace_back(1000.f * i, 500.f * (i % 2));
        o.zet_kromme(p, g.orde);
        // Comes after zet_kromme, which lays out knots of its own; the knots of the case replace
        // them.
        o.zet_knopen(g.knopen);
        // A fatal failure in SetUp keeps the test body from running, so no test goes on with a
        // curve the basis functions cannot use.
        ASSERT_TRUE(basis.bruikbaar());
    }

    // Samples inside interval q and at both its ends.
    static std::vector<double> monsters(double van, double tot)
    {
        std::vector<double> uit;
        for (int j = 0; j <= 8; ++j)
            uit.push_back(van + (tot - van) * j / 8);
        return uit;
    }

    // Declared before basis, which is constructed from its curve. That happens before SetUp fills
    // the curve, so the tests count on basis reading the curve as it is at each call.
    ModelOpstelling o;
    BasisFuncties basis{o.kromme};
};

}  // namespace

TEST_P(BasisFunctiesTest, ElkeFunctieIsDieVanCoxEnDeBoorOpElkInterval)
{
    const Geval& g = GetParam();
    // graad() is the last point index here, not the polynomial degree: six points give 5.
    const int n = o.c->graad();
    for (int q : basis.intervallen()) {
        for (double u : monsters(g.knopen[q], g.knopen[q + 1])) {
            // The interval is passed along because u alone does not settle it at a knot. At the
            // triple knot of order 3 the functions jump, so the values from the left and from the
            // right differ.
            const std::vector<double> N = basis.waarden(u, q);
            ASSERT_EQ(N.size(), static_cast<std::size_t>(n + 1));
            for (int i = 0; i <= n; ++i)
                EXPECT_NEAR(N[i], leerboek::basis(g.knopen, g.orde, i, q, u), 1e-12)
                    << "N(" << i << ") op interval " << q << " bij " << u;
        }
    }
}

TEST_P(BasisFunctiesTest, SomIsEenInHetDomeinEnKleinerDaarbuiten)
{
    const Geval& g = GetParam();
    const int k = g.orde, m = static_cast<int>(g.knopen.size());
    for (int q : basis.intervallen()) {
        // With nine knots at order 3 the domain covers intervals 2 to 5, which for dubbele_knoop
        // is the stretch from 0 to 3.
        const bool in_domein = q >= k - 1 && q <= m - k - 1;
        for (double u : monsters(g.knopen[q], g.knopen[q + 1])) {
            double som = 0;
            for (double w : basis.waarden(u, q))
                som += w;
            // Outside the domain the sum falls below 1, where the interval
            // meets the domain it reaches 1.
            const bool binnen_interval = u > g.knopen[q] && u < g.knopen[q + 1];
            if (in_domein) {
                EXPECT_NEAR(som, 1.0, 1e-12) << "interval " << q << " bij " << u;
            } else if (binnen_interval) {
                // On uniform knots of order 3 the sum halfway through the interval just before the
                // domain is 0.875: the function that would add the other 0.125 has no control
                // point.
                EXPECT_LT(som, 1.0 - 1e-9) << "interval " << q << " bij " << u;
            }
        }
    }
}

TEST_P(BasisFunctiesTest, EenParameterVindtZijnInterval)
{
    const Geval& g = GetParam();
    for (int q : basis.intervallen()) {
        const double midden = (g.knopen[q] + g.knopen[q + 1]) / 2;
        EXPECT_EQ(basis.interval(midden), q);
        // For dubbele_knoop the value 1 is both knot 3 and knot 4. It can only map to one of them,
        // so this holds only if the interval of length 0 between them is not listed.
        EXPECT_EQ(basis.interval(g.knopen[q]), q) << "a knot begins its interval";
    }
    // No interval begins at the last knot, so it counts with the last one; a parameter before the
    // first knot goes to the first.
    EXPECT_EQ(basis.interval(g.knopen.back()), basis.intervallen().back());
    EXPECT_EQ(basis.interval(g.knopen.front() - 1), basis.intervallen().front());
}

// The names become part of the test names, so each must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Knopen, BasisFunctiesTest, ::testing::ValuesIn(gevallen),
                         [](const auto& info) { return info.param.naam; });

// A rational curve shows w(i) N(i) / D: in the domain the rational basis
// functions, which sum to 1; outside it D stays at its value at the nearer
// end, so nothing jumps there; all weights 1 show the plain functions.
TEST(RationeleBasisFuncties, DelenDoorDeGewogenSomInHetDomeinEnAanDeRandDaarbuiten)
{
    ModelOpstelling o;
    o.zet_kromme({{0, 0}, {1000, 0}, {2000, 500}, {3000, 0}, {4000, 500}, {5000, 0}}, 3);
    const std::vector<double> w = {1, 4, 0.5, 2, 1, 0.25};
    o.zet_gewichten(w);
    const std::vector<double> t = o.knopen();
    BasisFuncties basis(o.kromme);
    ASSERT_TRUE(basis.rationeel());
    const int n = o.c->graad(), k = 3;
    // The denominator is built from the textbook functions, so an error in basis cannot cancel out
    // of the comparison.
    auto gewogen_som = [&](int q, double u) {
        double som = 0;
        for (int i = 0; i <= n; ++i)
            som += w[i] * leerboek::basis(t, k, i, q, u);
        return som;
    };
    for (int q : basis.intervallen()) {
        for (double u : {t[q], (t[q] + t[q + 1]) / 2, t[q + 1]}) {
            const std::vector<double> R = basis.getoond(u, q);
            double D = gewogen_som(q, u);
            // The domain runs from 0 to 4. Before it D stays at (1 + 4) / 2 = 2.5, the weighted
            // sum at 0, and after it at (1 + 0.25) / 2 = 0.625, the one at 4.
            if (q < k - 1)
                D = gewogen_som(k - 1, t[k - 1]);
            else if (q > n)
                D = gewogen_som(n, t[n + 1]);
            double som = 0;
            for (int i = 0; i <= n; ++i) {
                EXPECT_NEAR(R[i], w[i] * leerboek::basis(t, k, i, q, u) / D, 1e-12) << i << " bij " << u;
                som += R[i];
            }
            if (q >= k - 1 && q <= n) {
                EXPECT_NEAR(som, 1.0, 1e-12);
            }
        }
    }
    // Continuous where the domain begins and ends.
    for (int i = 0; i <= n; ++i) {
        // The same knot is evaluated once from the interval outside the domain and once from the
        // one inside.
        EXPECT_NEAR(basis.getoond(t[k - 1], k - 2)[i], basis.getoond(t[k - 1], k - 1)[i], 1e-12);
        EXPECT_NEAR(basis.getoond(t[n + 1], n)[i], basis.getoond(t[n + 1], n + 1)[i], 1e-12);
    }

    o.zet_gewichten(std::vector<double>(6, 1.0));
    EXPECT_FALSE(basis.rationeel());
    // The vectors must be exactly equal. At -1.5, outside the domain, the plain functions sum to
    // only 0.125, so dividing by their own sum there would show up.
    EXPECT_EQ(basis.getoond(-1.5, 0), basis.waarden(-1.5, 0));
}

TEST(BasisFunctiesZonderKromme, GeenWaarden)
{
    ModelOpstelling o;
    // The order of -1 makes the curve unusable while its two points remain, which is why waarden
    // still gives two entries, both 0.
    o.zet_kromme({{0, 0}, {1000, 0}}, -1);
    BasisFuncties basis(o.kromme);
    EXPECT_FALSE(basis.bruikbaar());
    EXPECT_TRUE(basis.intervallen().empty());
    EXPECT_EQ(basis.interval(0), -1);
    EXPECT_EQ(basis.waarden(0, 0), std::vector<double>(2, 0.0));
}
