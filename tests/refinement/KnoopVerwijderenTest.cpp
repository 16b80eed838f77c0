#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "geometry/KnoopIndeling.h"
#include "refinement/KnoopVerwijderen.h"
#include "support/Krommen.h"

namespace {

// Boehm's insertion of u into the domain, in homogeneous coordinates, the
// new points rounded to single precision as the editor stores them.
Kromme voeg_in(const Kromme& k, double u)
{
    const int n = k.aantal_punten() - 1, o = k.orde;
    const auto& t = k.knopen;
    int l = o - 1;
    while (l < n && t[static_cast<std::size_t>(l) + 1] <= u)
        ++l;
    std::vector<std::array<double, 3>> h;
    for (int i = 0; i <= n; ++i) {
        const auto j = static_cast<std::size_t>(i);
        h.push_back({k.gewichten[j] * k.punten[j].X, k.gewichten[j] * k.punten[j].Y, k.gewichten[j]});
    }
    Kromme uit = k;
    uit.punten.clear();
    uit.gewichten.clear();
    for (int i = 0; i <= n + 1; ++i) {
        std::array<double, 3> q;
        if (i <= l - o + 1) {
            q = h[static_cast<std::size_t>(i)];
        } else if (i > l) {
            q = h[static_cast<std::size_t>(i) - 1];
        } else {
            const double a = (u - t[static_cast<std::size_t>(i)]) /
                             (t[static_cast<std::size_t>(i + o - 1)] - t[static_cast<std::size_t>(i)]);
            for (std::size_t c = 0; c < 3; ++c)
                q[c] = (1 - a) * h[static_cast<std::size_t>(i) - 1][c] + a * h[static_cast<std::size_t>(i)][c];
        }
        uit.punten.emplace_back(static_cast<float>(q[0] / q[2]), static_cast<float>(q[1] / q[2]));
        uit.gewichten.push_back(k.is_polynomiaal() ? k.gewichten[0] : q[2]);
    }
    uit.knopen.insert(uit.knopen.begin() + l + 1, u);
    return uit;
}

int index_van(const std::vector<double>& t, double waarde)
{
    return static_cast<int>(std::find(t.begin(), t.end(), waarde) - t.begin());
}

std::vector<double> geklemd(int orde, int punten)
{
    std::vector<double> t(static_cast<std::size_t>(orde), 0.0);
    for (int i = 1; i < punten - orde + 1; ++i)
        t.push_back(i);
    t.insert(t.end(), static_cast<std::size_t>(orde), punten - orde + 1.0);
    return t;
}

// Knots 0, 1, 2, ... with the value 3 `veelvoud` times.
std::vector<double> met_veelvoud(int orde, int punten, int veelvoud)
{
    std::vector<double> t;
    for (int i = 0; t.size() < static_cast<std::size_t>(orde + punten); ++i)
        for (int j = 0; j < (i == orde ? veelvoud : 1) && t.size() < static_cast<std::size_t>(orde + punten); ++j)
            t.push_back(i);
    return t;
}

struct Invoeging {
    std::string naam;
    std::vector<double> (*knopen)(int orde, int punten);
    bool bij_bestaande_knoop;  // the inserted value is a knot already (the one at index orde)
};

}  // namespace

// A knot inserted by Boehm's rule and removed again gives the former curve,
// knots and weights back, for orders 2 to 11, on several layouts, in
// between knots and on a knot already there (up to multiplicity k).
TEST(KnoopVerwijderen, KnotJustInsertedGoesAndTheCurveComesBack)
{
    const std::vector<Invoeging> gevallen = {
        {"open uniform", [](int k, int p) { return open_uniforme_knopen(p + k, k); }, false},
        {"uniform", [](int k, int p) { return uniforme_knopen(p + k, k); }, false},
        {"geklemd", geklemd, false},
        {"op een knoop", [](int k, int p) { return uniforme_knopen(p + k, k); }, true},
        {"tot veelvoud k", [](int k, int p) { return met_veelvoud(k, p, k - 1); }, true},
    };
    std::mt19937 toeval(1402);
    for (const Invoeging& g : gevallen)
        for (int k = 2; k <= 11; ++k)
            for (const bool rationeel : {false, true}) {
                SCOPED_TRACE(g.naam + ", orde " + std::to_string(k) + (rationeel ? ", rationeel" : ""));
                const int punten = k + 4;
                const Kromme oud = krommen::willekeurige_kromme(toeval, k, rationeel, g.knopen(k, punten));
                std::uniform_real_distribution<double> plek(0.1, 0.9);
                const double u = g.bij_bestaande_knoop
                                     ? oud.knopen[static_cast<std::size_t>(k)]
                                     : oud.domein_begin() + plek(toeval) * (oud.domein_einde() - oud.domein_begin());
                const Kromme ingevoegd = voeg_in(oud, u);
                ASSERT_LE(krommen::afstand(oud, ingevoegd), 0.01);

                const Knoopverwijdering v = verwijder_knoop(ingevoegd, index_van(ingevoegd.knopen, u));

                ASSERT_TRUE(v.kromme) << v.melding;
                EXPECT_TRUE(v.melding.empty());
                EXPECT_EQ(v.kromme->knopen, oud.knopen);
                EXPECT_LE(krommen::afstand(oud, *v.kromme), 0.01);
                EXPECT_LE(v.verschuiving, 0.01);
                // The points in homogeneous coordinates: a point of small weight
                // may move far while its part of the curve stays small.
                ASSERT_EQ(v.kromme->aantal_punten(), punten);
                const double grootste_gewicht = *std::max_element(oud.gewichten.begin(), oud.gewichten.end());
                for (int i = 0; i < punten; ++i) {
                    const auto j = static_cast<std::size_t>(i);
                    const double w = v.kromme->gewichten[j], w0 = oud.gewichten[j];
                    EXPECT_NEAR(w * v.kromme->punten[j].X, w0 * oud.punten[j].X, 0.05 * grootste_gewicht) << i;
                    EXPECT_NEAR(w * v.kromme->punten[j].Y, w0 * oud.punten[j].Y, 0.05 * grootste_gewicht) << i;
                    if (rationeel)
                        EXPECT_NEAR(w, w0, 1e-6 * grootste_gewicht) << i;
                    else
                        EXPECT_EQ(w, 1.0) << i;
                }
            }
}

// A knot the curve needs stays: the curve is not given back, the message says
// how far it would move, and that distance is the real one (with a larger
// tolerance the same removal goes through, and the result lies that far away).
TEST(KnoopVerwijderen, KnotThatCannotGoIsRefusedWithTheDistance)
{
    std::mt19937 toeval(77);
    for (const bool rationeel : {false, true})
        for (const int k : {2, 4, 7}) {
            SCOPED_TRACE("orde " + std::to_string(k) + (rationeel ? ", rationeel" : ""));
            const int punten = k + 4;
            std::vector<double> gewichten;
            for (int i = 0; i < punten; ++i)
                gewichten.push_back(rationeel ? 1 + 0.5 * (i % 3) : 1.0);
            const Kromme kromme = krommen::kromme(krommen::willekeurige_punten(toeval, punten), gewichten, k,
                                                  open_uniforme_knopen(punten + k, k));
            const int index = k + 1;

            const Knoopverwijdering v = verwijder_knoop(kromme, index);

            EXPECT_FALSE(v.kromme);
            EXPECT_GT(v.verschuiving, knoop_verwijdergrens);
            EXPECT_EQ(v.melding.rfind("Knoop " + std::to_string(index) + " (", 0), 0u) << v.melding;
            EXPECT_NE(v.melding.find("de kromme zou "), std::string::npos) << v.melding;
            EXPECT_NE(v.melding.find(" eenheden verschuiven, meer dan 0.50."), std::string::npos) << v.melding;

            const Knoopverwijdering ruim = verwijder_knoop(kromme, index, v.verschuiving * 1.001);
            ASSERT_TRUE(ruim.kromme) << ruim.melding;
            EXPECT_NEAR(krommen::afstand(kromme, *ruim.kromme, 400), v.verschuiving, 0.002 * v.verschuiving + 0.01);
        }
}

// Knots that only the domain's shape keeps, and requests that do not fit.
TEST(KnoopVerwijderen, RefusesKnotsOutsideOrBoundingTheDomain)
{
    const std::vector<Punt> p = {{0, 0}, {1000, 0}, {2000, 1000}, {3000, 0}, {4000, 1000}};
    const Kromme uniform = krommen::kromme(p, {1, 1, 1, 1, 1}, 3, uniforme_knopen(8, 3));
    const Kromme klem = krommen::kromme(p, {1, 1, 1, 1, 1}, 3, geklemd(3, 5));
    struct Geval {
        const Kromme* kromme;
        int index;
        std::string reden;
    };
    const std::vector<Geval> gevallen = {
        {&uniform, 0, "hij ligt buiten het domein van de kromme"},
        {&uniform, 7, "hij ligt buiten het domein van de kromme"},
        {&klem, 2, "hij begrenst het domein; zonder hem zou de kromme korter worden"},
        {&klem, 5, "hij begrenst het domein; zonder hem zou de kromme korter worden"},
        {&uniform, 8, "er is geen knoop met dit nummer"},
        {&uniform, -1, "er is geen knoop met dit nummer"},
    };
    for (const Geval& g : gevallen) {
        const Knoopverwijdering v = verwijder_knoop(*g.kromme, g.index);
        EXPECT_FALSE(v.kromme) << g.index;
        EXPECT_NE(v.melding.find(" kan niet worden verwijderd: " + g.reden + "."), std::string::npos) << v.melding;
    }
    EXPECT_EQ(verwijder_knoop(klem, 2).melding,
              "Knoop 2 (0) kan niet worden verwijderd: hij begrenst het domein; zonder hem zou de kromme korter worden.");
}

// A knot more often than the order carries a control point whose B-spline is
// zero: that point goes with it and the curve does not move at all.
TEST(KnoopVerwijderen, KnotAboveTheOrderGoesWithoutMovingTheCurve)
{
    std::mt19937 toeval(5);
    for (const int k : {2, 3, 5}) {
        const int punten = k + 5;
        const Kromme kromme = krommen::willekeurige_kromme(toeval, k, true, met_veelvoud(k, punten, k + 1));
        const Knoopverwijdering v = verwijder_knoop(kromme, index_van(kromme.knopen, k));
        ASSERT_TRUE(v.kromme) << v.melding;
        EXPECT_EQ(v.kromme->aantal_punten(), punten - 1);
        EXPECT_EQ(v.verschuiving, 0.0);
        EXPECT_LE(krommen::afstand(kromme, *v.kromme), 1e-6);
    }
}
