#include <gtest/gtest.h>

#include <functional>
#include <random>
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
        {"veelvoud k", [](int k, int p, std::mt19937&) { return met_veelvoud(k, p, k); }},
        {"veelvoud k+1", [](int k, int p, std::mt19937&) { return met_veelvoud(k, p, k + 1); }},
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

}  // namespace

// Orders 2 to 11 on every layout, polynomial and rational: the curve stays
// where it was on its domain (de Boor on both), the knots are the old ones
// with each value once more and k of them on either side of the domain, the
// weights stay positive and a polynomial curve keeps its weights.
TEST(OrdeVerhogen, KeepsTheCurveOnEveryKnotLayout)
{
    std::mt19937 toeval(2011);
    for (const Knoopsoort& soort : knoopsoorten())
        for (int k = 2; k <= 11; ++k)
            for (const bool rationeel : {false, true}) {
                SCOPED_TRACE(soort.naam + ", orde " + std::to_string(k) + (rationeel ? ", rationeel" : ""));
                const int punten = k + 5;
                const Kromme oud = krommen::willekeurige_kromme(toeval, k, rationeel, soort.knopen(k, punten, toeval));
                ASSERT_FALSE(oud.gebrek()) << *oud.gebrek();
                if (!(oud.domein_begin() < oud.domein_einde()))
                    continue;

                const Ordeverhoging v = verhoog_orde(oud);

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
TEST(OrdeVerhogen, BezierCurveGetsTheTextbookPoints)
{
    const Kromme oud = krommen::kromme({{0, 0}, {3000, 6000}, {6000, 0}}, {1, 1, 1}, 3, {0, 0, 0, 1, 1, 1});
    const Ordeverhoging v = verhoog_orde(oud);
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
TEST(OrdeVerhogen, RefusesWhatCannotBeRaised)
{
    const std::vector<Punt> p = {{0, 0}, {1000, 0}, {2000, 1000}};
    const std::vector<std::pair<std::string, Kromme>> gevallen = {
        {"geen domein", krommen::kromme(p, {1, 1, 1}, 3, {0, 1, 2, 2, 3, 4})},
        {"gewicht 0 of kleiner", krommen::kromme(p, {1, 0, 1}, 3, {0, 1, 2, 3, 4, 5})},
        {"knopen nemen af", krommen::kromme(p, {1, 1, 1}, 3, {0, 1, 3, 2, 4, 5})},
        {"orde", krommen::kromme(p, {1, 1, 1}, 4, {0, 1, 2, 3, 4, 5, 6})},
        {"hoogste orde", [] {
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
        const Ordeverhoging v = verhoog_orde(kromme);
        EXPECT_FALSE(v.kromme) << naam;
        EXPECT_EQ(v.melding.rfind("De orde kan niet worden verhoogd: ", 0), 0u) << v.melding;
    }
}
