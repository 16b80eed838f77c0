// Placing labels clear of each other and of points: the preferred place
// when free, else a free place near the point, else (nothing free, or the
// work for one label used up) the preferred place after all.
#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <random>

#include "geometry/Labelplaatsing.h"

namespace {
using namespace labelplaatsing;

const Rechthoek beeld{0, 0, 800, 600};

// A label of 60 x 16 pixels with its point at (x, y), preferred above right of it.
Wens label_bij(double x, double y) { return {x, y, {x + 4, y - 20, x + 64, y - 4}}; }

// How far the point is from the nearest point of the rectangle.
double afstand(double x, double y, const Rechthoek& r)
{
    const double dx = std::max({r.links - x, 0.0, x - r.rechts});
    const double dy = std::max({r.boven - y, 0.0, y - r.onder});
    return std::hypot(dx, dy);
}

Rechthoek in_beeld(const Rechthoek& r)
{
    return {std::max(r.links, beeld.links), std::max(r.boven, beeld.boven), std::min(r.rechts, beeld.rechts),
            std::min(r.onder, beeld.onder)};
}

// What shows of them: outside the view labels may lie over each other.
void verwacht_los_van_elkaar(const std::vector<Plek>& plekken)
{
    for (std::size_t i = 0; i < plekken.size(); ++i)
        for (std::size_t j = i + 1; j < plekken.size(); ++j)
            EXPECT_FALSE(in_beeld(plekken[i].vak).snijdt(in_beeld(plekken[j].vak))) << i << " and " << j;
}

}  // namespace

TEST(Labelplaatsing, VrijBlijftHetOpZijnPlekBezetSchuiftHetDichtbijOpzij)
{
    const struct {
        const char* wat;
        std::vector<Wens> labels;
        std::vector<Schijf> punten;
        std::vector<bool> verplaatst;
    } gevallen[] = {
        {"alone", {label_bij(100, 100)}, {{100, 100, 5}}, {false}},
        {"far apart", {label_bij(100, 100), label_bij(400, 100)}, {}, {false, false}},
        {"a point under the place", {label_bij(100, 100)}, {{130, 90, 5}}, {true}},
        {"a point just beside it", {label_bij(100, 100)}, {{130, 110, 5}}, {false}},
        {"the same place twice", {label_bij(100, 100), label_bij(100, 100)}, {}, {false, true}},
        {"overlapping places", {label_bij(100, 100), label_bij(130, 105), label_bij(110, 95)}, {}, {false, true, true}},
        {"out of view stays", {label_bij(100, -200), label_bij(100, -200)}, {}, {false, false}},
    };
    for (const auto& g : gevallen) {
        const std::vector<Plek> plekken = plaats(g.labels, g.punten, beeld);
        ASSERT_EQ(plekken.size(), g.labels.size()) << g.wat;
        verwacht_los_van_elkaar(plekken);
        for (std::size_t i = 0; i < plekken.size(); ++i) {
            const Plek& p = plekken[i];
            const Wens& w = g.labels[i];
            EXPECT_EQ(p.verplaatst, g.verplaatst[i]) << g.wat << " " << i;
            EXPECT_DOUBLE_EQ(p.vak.breedte(), w.voorkeur.breedte()) << g.wat;
            EXPECT_DOUBLE_EQ(p.vak.hoogte(), w.voorkeur.hoogte()) << g.wat;
            for (const Schijf& s : g.punten)
                EXPECT_FALSE(s.snijdt(p.vak)) << g.wat << " " << i;
            if (p.verplaatst) {
                EXPECT_TRUE(p.vak.binnen(beeld)) << g.wat;
                EXPECT_LT(afstand(w.x, w.y, p.vak), 5 * w.voorkeur.hoogte()) << g.wat << ": near its point";
            } else {
                EXPECT_DOUBLE_EQ(p.vak.links, w.voorkeur.links) << g.wat;
                EXPECT_DOUBLE_EQ(p.vak.boven, w.voorkeur.boven) << g.wat;
            }
        }
    }
}

TEST(Labelplaatsing, SchijfEnRechthoekRakenElkaarAlleenBinnenDeStraal)
{
    const Rechthoek r{10, 10, 20, 20};
    EXPECT_TRUE((Schijf{15, 15, 1}).snijdt(r)) << "inside";
    EXPECT_TRUE((Schijf{25, 15, 5.5}).snijdt(r)) << "beside an edge";
    EXPECT_FALSE((Schijf{25, 15, 5}).snijdt(r)) << "touching";
    EXPECT_FALSE((Schijf{24, 24, 5.6}).snijdt(r)) << "beside the corner, out of reach";
    EXPECT_TRUE((Schijf{24, 24, 5.7}).snijdt(r)) << "reaching the corner";
    EXPECT_FALSE(r.snijdt({20, 10, 30, 20})) << "edges touching";
    EXPECT_TRUE(r.snijdt({19.5, 19.5, 30, 30}));
}

// A crowd at one point: as many as fit near it move aside, the rest are
// left out rather than search on; those shown stay clear of each other and
// of the point.
TEST(Labelplaatsing, EenMenigteOpEenPuntBlijftBegrensd)
{
    std::vector<Wens> labels(5000, label_bij(400, 300));
    const std::vector<Schijf> punten = {{400, 300, 6}};
    const std::vector<Plek> plekken = plaats(labels, punten, beeld);
    ASSERT_EQ(plekken.size(), labels.size());
    std::vector<Plek> vrij;
    for (std::size_t i = 0; i < plekken.size(); ++i)
        if (plekken[i].getoond)
            vrij.push_back(plekken[i]);
    EXPECT_TRUE(plekken[0].getoond) << "the first finds a place";
    EXPECT_GT(vrij.size(), 10u) << "the places around the point are used";
    EXPECT_LT(vrij.size(), 200u) << "only places near the point are tried";
    verwacht_los_van_elkaar(vrij);
    for (const Plek& p : vrij)
        EXPECT_FALSE(punten[0].snijdt(p.vak));
}

// A random crowd: a label moved aside was free of every label before it
// and of every point, and lies in view.
TEST(Labelplaatsing, WatOpzijGaatIsVrijVanWatErAlStond)
{
    std::mt19937 toeval(18);
    std::uniform_real_distribution<double> x(0, 800), y(0, 600), breedte(10, 300);
    std::vector<Wens> labels;
    std::vector<Schijf> punten;
    for (int i = 0; i < 600; ++i) {
        const double px = x(toeval), py = y(toeval), w = breedte(toeval);
        labels.push_back({px, py, {px + 5, py + 5, px + 5 + w, py + 21}});
        punten.push_back({px, py, 4});
    }
    const std::vector<Plek> plekken = plaats(labels, punten, beeld);
    ASSERT_EQ(plekken.size(), labels.size());
    int verplaatst = 0, weg = 0;
    for (std::size_t j = 0; j < plekken.size(); ++j) {
        if (!plekken[j].getoond) {
            ++weg;
            continue;
        }
        if (!plekken[j].verplaatst) {
            EXPECT_DOUBLE_EQ(plekken[j].vak.links, labels[j].voorkeur.links);
        } else {
            ++verplaatst;
            EXPECT_TRUE(plekken[j].vak.binnen(beeld));
        }
        for (std::size_t i = 0; i < j; ++i) {
            if (plekken[i].getoond) {
                ASSERT_FALSE(in_beeld(plekken[i].vak).snijdt(in_beeld(plekken[j].vak))) << i << " and " << j;
            }
        }
        for (const Schijf& s : punten)
            ASSERT_FALSE(s.snijdt(plekken[j].vak)) << j;
    }
    EXPECT_GT(verplaatst, 30);
    EXPECT_GT(weg, 0) << "a crowd this dense leaves some out";
}

// Labels wider than the view find no place wholly in it: each stays where
// it wanted to be when that is free of those shown before it, and is left
// out otherwise.
// Labels wider than the view can lie wholly inside it nowhere: all are left
// out, each after its bounded search.
TEST(Labelplaatsing, TeBredeLabelsVallenWeg)
{
    std::vector<Wens> labels;
    for (int i = 0; i < 3000; ++i) {
        const double y = 10 + (i * 37) % 580;
        labels.push_back({400, y, {-2000, y - 8, 3000, y + 8}});
    }
    const std::vector<Plek> plekken = plaats(labels, {}, beeld);
    ASSERT_EQ(plekken.size(), labels.size());
    for (std::size_t i = 0; i < plekken.size(); ++i) {
        EXPECT_FALSE(plekken[i].verplaatst) << i;
        EXPECT_FALSE(plekken[i].getoond) << i;
    }
}

// A label at the edge of the view, or on a covered part of it, moves wholly
// inside the free part, or is left out where there is none.
TEST(Labelplaatsing, AanDeRandOfOpEenBedektDeelSchuiftHetLabel)
{
    const Rechthoek paneel{600, 0, 800, 200};
    const struct {
        const char* wat;
        Wens label;
        std::vector<Rechthoek> bedekt;
        bool getoond;
    } gevallen[] = {
        {"past the right edge", label_bij(790, 300), {paneel}, true},
        {"past the top", label_bij(300, 10), {paneel}, true},
        {"on the panel", label_bij(610, 100), {paneel}, true},
        {"half on the panel", label_bij(560, 100), {paneel}, true},
        {"all of the view covered", label_bij(300, 300), {beeld}, false},
        {"past the edge, the rest covered", label_bij(790, 300), {{0, 0, 800, 590}}, false},
    };
    for (const auto& g : gevallen) {
        const std::vector<Plek> plekken = plaats({g.label}, {}, beeld, g.bedekt);
        ASSERT_EQ(plekken.size(), 1u);
        const Plek& p = plekken[0];
        EXPECT_EQ(p.getoond, g.getoond) << g.wat;
        if (!p.getoond)
            continue;
        EXPECT_TRUE(p.vak.binnen(beeld)) << g.wat;
        EXPECT_FALSE(p.vak.snijdt(paneel)) << g.wat;
        EXPECT_LT(afstand(g.label.x, g.label.y, p.vak), 5 * g.label.voorkeur.hoogte()) << g.wat;
    }
}

TEST(Labelplaatsing, GeenBruikbaarBeeldOfGeenGetallen)
{
    const double nan = std::nan("");
    const std::vector<Wens> labels = {label_bij(100, 100), label_bij(100, 100), {nan, 1, {nan, 0, 1, 1}}};
    for (const Rechthoek& b : {Rechthoek{0, 0, 0, 0}, Rechthoek{0, 0, nan, 600}, Rechthoek{0, 0, 1e300, 1e300}}) {
        const std::vector<Plek> plekken = plaats(labels, {{nan, 0, 3}, {0, 0, -1}}, b);
        ASSERT_EQ(plekken.size(), 3u);
        EXPECT_FALSE(plekken[0].verplaatst);
        EXPECT_FALSE(plekken[2].getoond) << "no finite place";
    }
}
