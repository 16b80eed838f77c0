#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <random>
#include <regex>
#include <string>
#include <vector>

#include "geometry/KnoopIndeling.h"
#include "curve/KrommeToestand.h"
#include "refinement/OrdeVerhogen.h"
#include "support/Krommen.h"

namespace {

using Indeling = std::function<std::vector<double>(int orde, int punten, std::mt19937&)>;

struct Knoopsoort {
    std::string naam;
    Indeling knopen;
};

// Non-decreasing knots from random steps, some of them 0.
std::vector<double> met_herhalingen(int aantal, std::mt19937& toeval)
{
    std::uniform_int_distribution<int> stap(0, 3);
    std::vector<double> t = {-2.0};
    while (static_cast<int>(t.size()) < aantal)
        t.push_back(t.back() + 0.5 * stap(toeval));
    return t;
}

// Stacks of equal knots, often higher than the order: a step of 1 after one
// knot in five.
std::vector<double> met_stapels(int aantal, std::mt19937& toeval)
{
    std::uniform_int_distribution<int> stap(0, 4);
    std::vector<double> t = {0.0};
    while (static_cast<int>(t.size()) < aantal)
        t.push_back(t.back() + (stap(toeval) == 0 ? 1 : 0));
    return t;
}

// Knots 0, 1, 2, ... with the value in the middle of the domain `veelvoud` times.
std::vector<double> met_veelvoud(int orde, int punten, int veelvoud)
{
    std::vector<double> t;
    const int m = orde + punten, midden = (orde - 1 + punten) / 2;
    for (int i = 0; t.size() < static_cast<std::size_t>(m); ++i)
        for (int j = 0; j < (i == midden ? veelvoud : 1) && t.size() < static_cast<std::size_t>(m); ++j)
            t.push_back(i);
    return t;
}

std::vector<Knoopsoort> knoopsoorten()
{
    return {
        {"open uniform", [](int k, int p, std::mt19937&) { return open_uniforme_knopen(p + k, k); }},
        {"uniform", [](int k, int p, std::mt19937&) { return uniforme_knopen(p + k, k); }},
        {"geklemd",
         [](int k, int p, std::mt19937&) {
             std::vector<double> t(static_cast<std::size_t>(k), 0.0);
             for (int i = 1; i < p - k + 1; ++i)
                 t.push_back(i);
             t.insert(t.end(), static_cast<std::size_t>(k), p - k + 1.0);
             return t;
         }},
        {"herhaald", [](int k, int p, std::mt19937& toeval) { return met_herhalingen(p + k, toeval); }},
        {"stapels", [](int k, int p, std::mt19937& toeval) { return met_stapels(p + k, toeval); }},
        {"veelvoud k", [](int k, int p, std::mt19937&) { return met_veelvoud(k, p, k); }},
        {"veelvoud k+1", [](int k, int p, std::mt19937&) { return met_veelvoud(k, p, k + 1); }},
        {"veelvoud k+5",
         [](int k, int p, std::mt19937&) {
             std::vector<double> t = uniforme_knopen(p + k, k);
             std::fill(t.begin() + k, t.begin() + 2 * k + 5, t[static_cast<std::size_t>(k)]);
             return t;
         }},
        {"leeg eerste segment",
         [](int k, int p, std::mt19937&) {
             std::vector<double> t = uniforme_knopen(p + k, k);
             t[static_cast<std::size_t>(k)] = t[static_cast<std::size_t>(k) - 1];
             return t;
         }},
    };
}

// Every knot value once more, then as many knots dropped at each end as
// leave k before the domain's start (counted from its last copy) and k after
// the domain's end (from its first copy).
std::vector<double> verwachte_knopen(const Kromme& k)
{
    std::vector<double> t = k.knopen;
    for (std::size_t i = 0; i < k.knopen.size(); ++i)
        if (i == 0 || k.knopen[i] != k.knopen[i - 1])
            t.push_back(k.knopen[i]);
    std::sort(t.begin(), t.end());
    int laatste_begin = 0, eerste_einde = static_cast<int>(t.size()) - 1;
    for (int i = 0; i < static_cast<int>(t.size()); ++i)
        if (t[static_cast<std::size_t>(i)] == k.domein_begin())
            laatste_begin = i;
    for (int i = static_cast<int>(t.size()) - 1; i >= 0; --i)
        if (t[static_cast<std::size_t>(i)] == k.domein_einde())
            eerste_einde = i;
    return std::vector<double>(t.begin() + (laatste_begin - k.orde), t.begin() + (eerste_einde + k.orde + 1));
}

// The issue's curve that raising by blossoms threw far off: order 30, knots 0
// and 8 thirty times with 1 ... 7 between, the points zigzagging along x.
Kromme zigzag_van_orde_30()
{
    std::vector<double> t(30, 0.0);
    for (int i = 1; i <= 7; ++i)
        t.push_back(i);
    t.insert(t.end(), 30, 8.0);
    std::vector<Punt> p;
    for (int i = 0; i < 37; ++i)
        p.emplace_back(300.f * i, 5000.f + (i % 2 ? -4000.f : 4000.f));
    return krommen::kromme(p, std::vector<double>(37, 1.0), 30, t);
}

// The smallest box around the control points.
std::array<float, 4> kader(const Kromme& k)
{
    std::array<float, 4> b = {k.punten[0].X, k.punten[0].Y, k.punten[0].X, k.punten[0].Y};
    for (const Punt& p : k.punten)
        b = {std::min(b[0], p.X), std::min(b[1], p.Y), std::max(b[2], p.X), std::max(b[3], p.Y)};
    return b;
}

// Raises the order one step at a time up to the highest: every step lies
// within 0.01 of the curve before it and of the first curve (de Boor on
// both, sampled `monsters` times an interval), and its points within the box
// of the first points, as convex combinations of them do. Then the highest
// order is refused.
void verhoog_tot_de_hoogste_orde(const Kromme& begin, int monsters)
{
    const std::array<float, 4> b = kader(begin);
    Kromme kromme = begin;
    while (kromme.orde < KrommeToestand::hoogste_orde) {
        SCOPED_TRACE("naar orde " + std::to_string(kromme.orde + 1));
        const Krommeuitkomst v = verhoog_orde(kromme);
        ASSERT_TRUE(v.kromme) << v.melding;
        EXPECT_LE(krommen::afstand(kromme, *v.kromme, monsters), 0.01);
        EXPECT_LE(krommen::afstand(begin, *v.kromme, monsters), 0.01);
        const std::array<float, 4> nieuw = kader(*v.kromme);
        EXPECT_GE(nieuw[0], b[0] - 0.01f);
        EXPECT_GE(nieuw[1], b[1] - 0.01f);
        EXPECT_LE(nieuw[2], b[2] + 0.01f);
        EXPECT_LE(nieuw[3], b[3] + 0.01f);
        for (const double w : v.kromme->gewichten)
            ASSERT_GT(w, 0);
        kromme = *v.kromme;
    }
    EXPECT_FALSE(verhoog_orde(kromme).kromme);
}

}  // namespace

// Orders 2 to 11 and higher ones up to the highest (where raising the order
// by blossoms gave way), on every layout with eight segments, polynomial and
// rational: the curve stays where it was on its domain (de Boor on both), the
// knots are the old ones with each value once more and k of them on either
// side of the domain, the weights stay positive and a polynomial curve keeps
// its weights.
TEST(OrdeVerhogen, HoudtDeKrommeBijElkeKnoopindeling)
{
    std::mt19937 toeval(2011);
    std::vector<int> ordes = {16, 24, 28, 40, 60, 80, KrommeToestand::hoogste_orde - 1};
    for (int k = 2; k <= 11; ++k)
        ordes.push_back(k);
    for (const Knoopsoort& soort : knoopsoorten())
        for (const int k : ordes)
            for (const bool rationeel : {false, true}) {
                SCOPED_TRACE(soort.naam + ", orde " + std::to_string(k) + (rationeel ? ", rationeel" : ""));
                const int punten = k + 7;
                const Kromme oud = krommen::willekeurige_kromme(toeval, k, rationeel, soort.knopen(k, punten, toeval));
                ASSERT_FALSE(oud.gebrek()) << *oud.gebrek();
                if (!(oud.domein_begin() < oud.domein_einde()))
                    continue;

                const Krommeuitkomst v = verhoog_orde(oud);

                ASSERT_TRUE(v.kromme) << v.melding;
                const Kromme& nieuw = *v.kromme;
                EXPECT_EQ(nieuw.orde, k + 1);
                EXPECT_EQ(nieuw.knopen, verwachte_knopen(oud));
                ASSERT_EQ(nieuw.aantal_punten() + nieuw.orde, static_cast<int>(nieuw.knopen.size()));
                EXPECT_EQ(nieuw.domein_begin(), oud.domein_begin());
                EXPECT_EQ(nieuw.domein_einde(), oud.domein_einde());
                EXPECT_LE(krommen::afstand(oud, nieuw), 0.01);
                for (const double w : nieuw.gewichten)
                    EXPECT_GT(w, 0);
                if (!rationeel) {
                    EXPECT_EQ(nieuw.gewichten, std::vector<double>(nieuw.gewichten.size(), 1.0));
                }
            }
}

// A Bezier curve of order 3 raised by hand: the ends stay, the inner points
// divide the polygon's legs in thirds.
TEST(OrdeVerhogen, BezierkrommeKrijgtDePuntenUitHetLeerboek)
{
    const Kromme oud = krommen::kromme({{0, 0}, {3000, 6000}, {6000, 0}}, {1, 1, 1}, 3, {0, 0, 0, 1, 1, 1});
    const Krommeuitkomst v = verhoog_orde(oud);
    ASSERT_TRUE(v.kromme);
    const std::vector<std::pair<float, float>> verwacht = {{0, 0}, {2000, 4000}, {4000, 4000}, {6000, 0}};
    ASSERT_EQ(v.kromme->aantal_punten(), 4);
    for (std::size_t i = 0; i < verwacht.size(); ++i) {
        EXPECT_NEAR(v.kromme->punten[i].X, verwacht[i].first, 1e-3) << i;
        EXPECT_NEAR(v.kromme->punten[i].Y, verwacht[i].second, 1e-3) << i;
    }
    EXPECT_EQ(v.kromme->knopen, (std::vector<double>{0, 0, 0, 0, 1, 1, 1, 1}));
}

// No domain, or a curve that is not sound: refused, with the reason.
TEST(OrdeVerhogen, WeigertWatNietVerhoogdKanWorden)
{
    const std::vector<Punt> p = {{0, 0}, {1000, 0}, {2000, 1000}};
    const std::vector<std::pair<std::string, Kromme>> gevallen = {
        {"geen domein", krommen::kromme(p, {1, 1, 1}, 3, {0, 1, 2, 2, 3, 4})},
        {"gewicht 0 of kleiner", krommen::kromme(p, {1, 0, 1}, 3, {0, 1, 2, 3, 4, 5})},
        {"knopen nemen af", krommen::kromme(p, {1, 1, 1}, 3, {0, 1, 3, 2, 4, 5})},
        {"orde", krommen::kromme(p, {1, 1, 1}, 4, {0, 1, 2, 3, 4, 5, 6})},
        {"hoogste orde",
         [] {
             const int k = KrommeToestand::hoogste_orde;
             std::vector<Punt> punten;
             std::vector<double> knopen;
             for (int i = 0; i < k; ++i)
                 punten.emplace_back(static_cast<float>(100 * i), static_cast<float>(i % 5));
             for (int i = 0; i < 2 * k; ++i)
                 knopen.push_back(i);
             return krommen::kromme(punten, std::vector<double>(static_cast<std::size_t>(k), 1.0), k, knopen);
         }()},
    };
    for (const auto& [naam, kromme] : gevallen) {
        const Krommeuitkomst v = verhoog_orde(kromme);
        EXPECT_FALSE(v.kromme) << naam;
        EXPECT_EQ(v.melding.rfind("De orde kan niet worden verhoogd: ", 0), 0u) << v.melding;
    }
}

// The zigzag of order 30 on knots with 30-fold ends, raised step by step up
// to order 100: at u = 6.104 the curve stays at (7688.59, 4991.65) (it went to
// (-13222, -37192)), everywhere within 0.01 units.
TEST(OrdeVerhogen, HerhaaldeEindknopenHoudenStandTotDeHoogsteOrde)
{
    const Kromme zigzag = zigzag_van_orde_30();
    const leerboek::Punt2 p = krommen::punt_op(zigzag, 6.104);
    EXPECT_NEAR(p[0], 7688.59, 0.01);
    EXPECT_NEAR(p[1], 4991.65, 0.01);
    const Krommeuitkomst een = verhoog_orde(zigzag);
    ASSERT_TRUE(een.kromme) << een.melding;
    const leerboek::Punt2 q = krommen::punt_op(*een.kromme, 6.104);
    EXPECT_NEAR(q[0], p[0], 0.01);
    EXPECT_NEAR(q[1], p[1], 0.01);

    verhoog_tot_de_hoogste_orde(zigzag, 16);
}

// A rational curve of order 20 on 20-fold end knots with uneven ones between,
// weights from 1/32 to 32, raised step by step to the highest order.
TEST(OrdeVerhogen, RationaleKrommeHoudtStandTotDeHoogsteOrde)
{
    std::vector<double> t(20, 0.0);
    t.insert(t.end(), {0.4, 1, 2.5, 3, 4.2});
    t.insert(t.end(), 20, 5.0);
    std::mt19937 toeval(24);
    verhoog_tot_de_hoogste_orde(krommen::willekeurige_kromme(toeval, 20, true, t), 16);
}

// Far from the origin single precision cannot hold the new points within
// 0.01 of the curve: refused, saying how far the curve would move, with the
// decimals that show it is more. Nearer, where the rounding of a point may
// pass 0.01 but the curve stays within it, the curve is raised.
TEST(OrdeVerhogen, WeigertWatEnkelePrecisieNietKanBewaren)
{
    struct Geval {
        float x;
        unsigned zaad;
        bool verhoogd;
    };
    for (const Geval g : {Geval{3.0e7f, 9, false}, Geval{1.0e6f, 10, false}, Geval{5.0e5f, 9, true}}) {
        SCOPED_TRACE(g.x);
        std::mt19937 toeval(g.zaad);
        std::vector<Punt> punten = krommen::willekeurige_punten(toeval, 8);
        for (Punt& p : punten)
            p.X += g.x;
        const Kromme ver = krommen::kromme(punten, std::vector<double>(8, 1.0), 4, open_uniforme_knopen(12, 4));

        const Krommeuitkomst v = verhoog_orde(ver);

        ASSERT_EQ(v.kromme.has_value(), g.verhoogd) << v.melding;
        if (v.kromme) {
            EXPECT_LE(krommen::afstand(ver, *v.kromme, 200), 0.01);
            continue;
        }
        std::smatch m;
        ASSERT_TRUE(std::regex_match(v.melding, m,
                                     std::regex(R"(De orde kan niet worden verhoogd: de kromme zou ([0-9.]+))"
                                                R"( eenheden verschuiven, meer dan 0\.01\.)")))
            << v.melding;
        EXPECT_NE(m[1], "0.01");
        EXPECT_GT(std::stod(m[1]), 0.01);
    }
}
