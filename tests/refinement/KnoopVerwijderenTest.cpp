#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "geometry/KnoopIndeling.h"
#include "refinement/KnoopVerwijderen.h"
#include "support/Krommen.h"

namespace {

using Hom = std::array<double, 3>;

std::vector<Hom> homogeen_van(const Kromme& k)
{
    std::vector<Hom> h;
    for (std::size_t j = 0; j < k.punten.size(); ++j)
        h.push_back({k.gewichten[j] * k.punten[j].X, k.gewichten[j] * k.punten[j].Y, k.gewichten[j]});
    return h;
}

// The knot interval of the domain that Boehm's rule inserts u into.
int invoeginterval(const std::vector<double>& t, int o, int n, double u)
{
    int l = o - 1;
    while (l < n && t[static_cast<std::size_t>(l) + 1] <= u)
        ++l;
    return l;
}

// Boehm's insertion of u into the domain: the n + 2 coefficients after it.
std::vector<Hom> boehm(const std::vector<double>& t, int o, const std::vector<Hom>& h, double u)
{
    const int n = static_cast<int>(h.size()) - 1, l = invoeginterval(t, o, n, u);
    std::vector<Hom> uit;
    for (int i = 0; i <= n + 1; ++i) {
        const auto j = static_cast<std::size_t>(i);
        if (i <= l - o + 1) {
            uit.push_back(h[j]);
        } else if (i > l) {
            uit.push_back(h[j - 1]);
        } else {
            const double a = (u - t[j]) / (t[j + static_cast<std::size_t>(o) - 1] - t[j]);
            uit.push_back({(1 - a) * h[j - 1][0] + a * h[j][0], (1 - a) * h[j - 1][1] + a * h[j][1],
                           (1 - a) * h[j - 1][2] + a * h[j][2]});
        }
    }
    return uit;
}

// Homogeneous points as a curve of order o on knots t, rounded to single
// precision as the editor stores them; a polynomial curve keeps weight w.
Kromme als_kromme(const std::vector<Hom>& h, int o, std::vector<double> t, std::optional<double> w)
{
    Kromme k = krommen::kromme({}, {}, o, std::move(t));
    for (const Hom& q : h) {
        k.punten.emplace_back(static_cast<float>(q[0] / q[2]), static_cast<float>(q[1] / q[2]));
        k.gewichten.push_back(w ? *w : q[2]);
    }
    return k;
}

std::optional<double> vast_gewicht(const Kromme& k)
{
    return k.is_polynomiaal() ? std::optional<double>(k.gewichten[0]) : std::nullopt;
}

// Boehm's insertion of u into the domain, in homogeneous coordinates.
Kromme voeg_in(const Kromme& k, double u)
{
    std::vector<double> t = k.knopen;
    t.insert(t.begin() + invoeginterval(t, k.orde, k.aantal_punten() - 1, u) + 1, u);
    return als_kromme(boehm(k.knopen, k.orde, homogeen_van(k), u), k.orde, t, vast_gewicht(k));
}

// The yardstick of a removal: the points on the knots without t(index) from
// which inserting it again gives the points of k as nearly as can be, in
// homogeneous coordinates: the least-squares solution of all of Boehm's
// relations A Q = P, by the normal equations and Gaussian elimination.
Kromme kleinste_kwadraten_zonder(const Kromme& k, int index)
{
    const double u = k.knopen[static_cast<std::size_t>(index)];
    std::vector<double> zonder = k.knopen;
    zonder.erase(zonder.begin() + index);
    const std::size_t n = k.punten.size() - 1, m = n + 1;
    std::vector<std::vector<double>> a(m, std::vector<double>(n));  // A, column by column
    for (std::size_t j = 0; j < n; ++j) {
        std::vector<Hom> e(n, Hom{0, 0, 0});
        e[j][0] = 1;
        const std::vector<Hom> kolom = boehm(zonder, k.orde, e, u);
        for (std::size_t i = 0; i < m; ++i)
            a[i][j] = kolom[i][0];
    }
    const std::vector<Hom> p = homogeen_van(k);
    std::vector<std::vector<double>> v(n, std::vector<double>(n + 3));  // [A^T A | A^T P]
    for (std::size_t r = 0; r < n; ++r)
        for (std::size_t i = 0; i < m; ++i) {
            for (std::size_t c = 0; c < n; ++c)
                v[r][c] += a[i][r] * a[i][c];
            for (std::size_t c = 0; c < 3; ++c)
                v[r][n + c] += a[i][r] * p[i][c];
        }
    for (std::size_t c = 0; c < n; ++c) {
        const auto spil =
            std::max_element(v.begin() + static_cast<long>(c), v.end(),
                             [c](const auto& x, const auto& y) { return std::abs(x[c]) < std::abs(y[c]); });
        std::swap(v[c], *spil);
        for (std::size_t r = 0; r < n; ++r)
            if (r != c) {
                const double f = v[r][c] / v[c][c];
                for (std::size_t x = c; x < n + 3; ++x)
                    v[r][x] -= f * v[c][x];
            }
    }
    std::vector<Hom> q;
    for (std::size_t r = 0; r < n; ++r)
        q.push_back({v[r][n] / v[r][r], v[r][n + 1] / v[r][r], v[r][n + 2] / v[r][r]});
    return als_kromme(q, k.orde, zonder, vast_gewicht(k));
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
TEST(KnoopVerwijderen, EenNetIngevoegdeKnoopGaatEnDeKrommeKomtTerug)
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

                const Krommeuitkomst v = verwijder_knoop(ingevoegd, index_van(ingevoegd.knopen, u));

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
TEST(KnoopVerwijderen, EenKnoopDieNietKanGaanWordtGeweigerdMetDeAfstand)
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

            const Krommeuitkomst v = verwijder_knoop(kromme, index);

            EXPECT_FALSE(v.kromme);
            EXPECT_GT(v.verschuiving, knoop_verwijdergrens);
            EXPECT_EQ(v.melding.rfind("Knoop " + std::to_string(index) + " (", 0), 0u) << v.melding;
            EXPECT_NE(v.melding.find("de kromme zou "), std::string::npos) << v.melding;
            EXPECT_NE(v.melding.find(" eenheden verschuiven, meer dan 0.50."), std::string::npos) << v.melding;

            const Krommeuitkomst ruim = verwijder_knoop(kromme, index, v.verschuiving * 1.001);
            ASSERT_TRUE(ruim.kromme) << ruim.melding;
            EXPECT_NEAR(krommen::afstand(kromme, *ruim.kromme, 400), v.verschuiving, 0.002 * v.verschuiving + 0.01);
        }
}

// Knots that only the domain's shape keeps, and requests that do not fit.
TEST(KnoopVerwijderen, WeigertKnopenBuitenOfOpDeGrenzenVanHetDomein)
{
    const std::vector<Punt> p = {{0, 0}, {1000, 0}, {2000, 1000}, {3000, 0}, {4000, 1000}};
    const Kromme uniform = krommen::kromme(p, {1, 1, 1, 1, 1}, 3, uniforme_knopen(8, 3));
    const Kromme klem = krommen::kromme(p, {1, 1, 1, 1, 1}, 3, geklemd(3, 5));
    const Kromme geen_domein = krommen::kromme(p, {1, 1, 1, 1, 1}, 3, {1, 1, 1, 1, 1, 1, 1, 2});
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
        {&geen_domein, 0, "de kromme heeft geen domein (het begin en het einde vallen samen)"},
    };
    for (const Geval& g : gevallen) {
        const Krommeuitkomst v = verwijder_knoop(*g.kromme, g.index);
        EXPECT_FALSE(v.kromme) << g.index;
        EXPECT_NE(v.melding.find(" kan niet worden verwijderd: " + g.reden + ". De kromme is niet veranderd."),
                  std::string::npos)
            << v.melding;
    }
    EXPECT_EQ(
        verwijder_knoop(klem, 2).melding,
        "Knoop 2 (0) kan niet worden verwijderd: hij begrenst het domein; zonder hem zou de kromme korter worden. "
        "De kromme is niet veranderd.");
}

// A knot more often than the order carries a control point whose B-spline is
// zero: that point goes with it and the curve does not move at all.
TEST(KnoopVerwijderen, KnoopBovenDeOrdeGaatZonderDeKrommeTeVerschuiven)
{
    std::mt19937 toeval(5);
    for (const int k : {2, 3, 5}) {
        const int punten = k + 5;
        const Kromme kromme = krommen::willekeurige_kromme(toeval, k, true, met_veelvoud(k, punten, k + 1));
        const Krommeuitkomst v = verwijder_knoop(kromme, index_van(kromme.knopen, k));
        ASSERT_TRUE(v.kromme) << v.melding;
        EXPECT_EQ(v.kromme->aantal_punten(), punten - 1);
        EXPECT_EQ(v.verschuiving, 0.0);
        EXPECT_LE(krommen::afstand(kromme, *v.kromme), 1e-6);
    }
}

// A rational curve of order 2 whose knot 0.048 the points at both ends of the
// run, kept where they were, let go only 0.5087 units away: the
// least-squares fit of every relation moves the curve 0.2663 units, and so
// the knot goes, no farther than that fit takes the curve.
TEST(KnoopVerwijderen, KnoopGaatAlsDeBesteBenaderingBinnenDeGrensBlijft)
{
    const Kromme kromme =
        krommen::kromme({{787.609f, 8594.418f}, {1064.768f, 8541.247f}, {6059.864f, 7581.229f}, {7766.609f, 4649.700f}},
                        {2.030507, 2.040092, 2.230200, 0.246977}, 2, {0, 0, 0.048, 1, 2, 2});
    const double maat = krommen::afstand(kromme, kleinste_kwadraten_zonder(kromme, 2), 2000);
    ASSERT_NEAR(maat, 0.2663, 0.0005);

    const Krommeuitkomst v = verwijder_knoop(kromme, 2);

    ASSERT_TRUE(v.kromme) << v.melding;
    EXPECT_EQ(v.kromme->knopen, (std::vector<double>{0, 0, 1, 2, 2}));
    const double d = krommen::afstand(kromme, *v.kromme, 2000);
    EXPECT_LE(d, maat + 1e-3);
    EXPECT_NEAR(v.verschuiving, d, 1e-3);
}

// Knots inserted and the points then moved up to a unit, orders 2 to 6,
// plain and rational: the curve without the knot lies no farther from the
// curve than the least-squares fit written here, and whenever that fit stays
// within the limit the knot goes; a refusal names a distance no larger.
TEST(KnoopVerwijderen, VerschuiftDeKrommeNietVerderDanDeKleinsteKwadraten)
{
    std::mt19937 toeval(817);
    int binnen = 0;
    for (int geval = 0; geval < 300; ++geval) {
        const int k = 2 + geval % 5;
        const bool rationeel = geval % 2 == 1;
        SCOPED_TRACE("geval " + std::to_string(geval) + ", orde " + std::to_string(k));
        const int punten = k + 3;
        const Kromme oud = krommen::willekeurige_kromme(
            toeval, k, rationeel, geval % 3 ? uniforme_knopen(punten + k, k) : geklemd(k, punten));
        std::uniform_real_distribution<double> plek(0.05, 0.95);
        std::uniform_real_distribution<float> schok(-1.f, 1.f);
        const double u = oud.domein_begin() + plek(toeval) * (oud.domein_einde() - oud.domein_begin());
        Kromme kromme = voeg_in(oud, u);
        for (Punt& p : kromme.punten)
            p = Punt(p.X + schok(toeval), p.Y + schok(toeval));
        const int index = index_van(kromme.knopen, u);
        const double maat = krommen::afstand(kromme, kleinste_kwadraten_zonder(kromme, index), 200);

        const Krommeuitkomst v = verwijder_knoop(kromme, index);

        EXPECT_LE(v.verschuiving, 1.01 * maat + 1e-3);
        if (maat <= 0.45) {
            ++binnen;
            ASSERT_TRUE(v.kromme) << v.melding << " (de maat: " << maat << ")";
        }
        if (v.kromme) {
            EXPECT_LE(krommen::afstand(kromme, *v.kromme, 200), maat + 1e-3);
        } else {
            EXPECT_NE(v.melding.find(" eenheden verschuiven, meer dan 0.50."), std::string::npos) << v.melding;
        }
    }
    EXPECT_GT(binnen, 30);  // the cases reach the limit from both sides
}
