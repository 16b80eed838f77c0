// Global interpolation, checked by de Boor at parameters computed here.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "analyse/Interpolatie.h"
#include "support/Krommen.h"

using analyse::Parametrisatie;

namespace {

// The parameters of the points on [0, segments] as the course defines them.
std::vector<double> eigen_parameters(const std::vector<Punt>& d, int k, Parametrisatie soort)
{
    std::vector<double> u{0};
    for (std::size_t i = 1; i < d.size(); ++i) {
        const double koorde = std::hypot(double(d[i].X) - d[i - 1].X, double(d[i].Y) - d[i - 1].Y);
        u.push_back(u.back() + (soort == Parametrisatie::uniform       ? 1
                                : soort == Parametrisatie::koordlengte ? koorde
                                                                       : std::sqrt(koorde)));
    }
    const double segmenten = static_cast<double>(d.size()) + 1 - k;
    const double totaal = u.back();
    for (double& v : u)
        v *= segmenten / totaal;
    return u;
}

// Points along a wavy line with uneven gaps, as a student clicks them.
std::vector<Punt> gegevens(std::mt19937& toeval, int aantal)
{
    std::uniform_real_distribution<float> stap(200, 3000), zijwaarts(-4000, 4000);
    std::vector<Punt> d;
    float x = 1000;
    for (int i = 0; i < aantal; ++i) {
        x += stap(toeval);
        d.emplace_back(x, 8000 + zijwaarts(toeval));
    }
    return d;
}

}  // namespace

TEST(Interpolatie, DeKrommeGaatDoorElkGegevenspunt)
{
    std::mt19937 toeval(4);
    for (Parametrisatie soort : {Parametrisatie::uniform, Parametrisatie::koordlengte, Parametrisatie::centripetaal})
        for (int k = 2; k <= 8; ++k)
            for (int aantal : {k, k + 1, 12, 30}) {
                SCOPED_TRACE(::testing::Message() << "soort " << int(soort) << " orde " << k << " punten " << aantal);
                const std::vector<Punt> d = gegevens(toeval, aantal);
                const analyse::Interpolant uit = analyse::interpoleer(d, k, soort);
                ASSERT_TRUE(uit.kromme) << uit.melding;
                const Kromme& kromme = *uit.kromme;
                EXPECT_FALSE(kromme.gebrek());
                EXPECT_EQ(kromme.orde, k);
                EXPECT_EQ(kromme.aantal_punten(), aantal);
                const std::vector<double> u = eigen_parameters(d, k, soort);
                // Knots by averaging k - 1 consecutive inner parameters, as a file holds them.
                for (int j = 1; j <= aantal - k; ++j) {
                    double som = 0;
                    for (int i = j; i < j + k - 1; ++i)
                        som += u[i];
                    EXPECT_NEAR(kromme.knopen[j + k - 1], som / (k - 1), 1e-6 * (1 + som));
                    EXPECT_EQ(kromme.knopen[j + k - 1], static_cast<float>(kromme.knopen[j + k - 1]));
                }
                for (int i = 0; i < aantal; ++i) {
                    const auto p =
                        krommen::punt_op(kromme, std::clamp(u[i], kromme.domein_begin(), kromme.domein_einde()));
                    EXPECT_LT(std::hypot(p[0] - d[i].X, p[1] - d[i].Y), 0.5) << "point " << i;
                }
            }
}

TEST(Interpolatie, OrdeHoogstensHetAantalPunten)
{
    const std::vector<Punt> d = {Punt(0, 0), Punt(1000, 2000), Punt(3000, 0)};
    const analyse::Interpolant uit = analyse::interpoleer(d, 6, Parametrisatie::koordlengte);
    ASSERT_TRUE(uit.kromme);
    EXPECT_EQ(uit.kromme->orde, 3);
    EXPECT_EQ(analyse::interpoleer(d, 1, Parametrisatie::uniform).kromme->orde, 2);
}

TEST(Interpolatie, WeigeringenZonderKromme)
{
    // Fewer than two points: no curve and nothing to tell.
    for (const std::vector<Punt>& d : {std::vector<Punt>{}, std::vector<Punt>{Punt(5, 5)}}) {
        const analyse::Interpolant uit = analyse::interpoleer(d, 4, Parametrisatie::koordlengte);
        EXPECT_FALSE(uit.kromme);
        EXPECT_TRUE(uit.melding.empty());
    }
    // Two consecutive points at one place: refused with a reason, for every parametrisation.
    const std::vector<Punt> samen = {Punt(0, 0), Punt(1000, 500), Punt(1000, 500), Punt(3000, 0)};
    for (Parametrisatie soort : {Parametrisatie::uniform, Parametrisatie::koordlengte, Parametrisatie::centripetaal}) {
        const analyse::Interpolant uit = analyse::interpoleer(samen, 4, soort);
        EXPECT_FALSE(uit.kromme);
        EXPECT_NE(uit.melding.find("vallen samen"), std::string::npos);
    }
    // A point that comes back later is no coincidence of consecutive points: a loop.
    const std::vector<Punt> lus = {Punt(0, 0), Punt(2000, 0), Punt(2000, 2000), Punt(0, 0), Punt(-2000, 1000)};
    EXPECT_TRUE(analyse::interpoleer(lus, 4, Parametrisatie::centripetaal).kromme);
}
