// The blending-function plots: left virtual part, real part (sampled while
// the curve is drawn) and right virtual part, as one polyline per control point.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "support/StrookOpstelling.h"

namespace {
using Lijn = OpnameTekenvlak::Opname;
using Soort = OpnameTekenvlak::Soort;

std::vector<double> uniform(int k, int m)
{
    std::vector<double> t;
    for (int i = 0; i < m; ++i)
        t.push_back(i - k + 1);
    return t;
}

// Order 3 on the knots -2 ... 5: five control points, domain [0, 3].
class Mengfuncties : public ::testing::Test {
protected:
    void SetUp() override
    {
        o.kromme_op(3, uniform(3, 8));
        o.stap = 0.5f;
    }

    std::vector<Lijn> lijnen() const { return o.meng.van_soort(Soort::Lijn); }

    // Panel position of t on the knots -2 ... 5.
    static float x(double t) { return static_cast<float>((t + 2) / 7.0 * 1000000.0); }

    StrookOpstelling o;
};

// With step 0.5 the left part draws at -1.5, -1, -0.5 (three control
// points each), the real part at 0, 0.5, 1 | 1, 1.5, 2 | 2, 2.5, 3 and the
// right part at 3, 3.5 | 4, 4.5 (five control points each).
constexpr std::size_t links = 3 * 3, echt = 9 * 5, rechts = 4 * 5;

TEST_F(Mengfuncties, DrieDelenOpHunPlaatsOpHetPaneel)
{
    o.teken_mengfuncties();
    const auto l = lijnen();
    ASSERT_EQ(l.size(), links + echt + rechts);

    EXPECT_EQ(l[0].x1, 0);  // t(0) is the left edge
    EXPECT_EQ(l[0].x2, x(-1.5));
    EXPECT_EQ(l[links - 1].x2, x(-0.5));
    // The real part starts at t(2) = 0: 2/7 of a million.
    EXPECT_EQ(l[links].x1, x(-0.5));
    EXPECT_EQ(l[links].x2, static_cast<float>(2.0 / 7.0 * 1000000.0));
    EXPECT_NEAR(l[links].x2, 285714.3, 0.1);
    EXPECT_EQ(l[links + echt - 1].x2, x(3));
    EXPECT_EQ(l[links + echt].x2, x(3));  // the right part starts at t(5) = 3
    EXPECT_EQ(l.back().x2, x(4.5));
}

TEST_F(Mengfuncties, ElkeLijnGaatVerderWaarDeVorigeVanZijnControlepuntOphield)
{
    o.teken_mengfuncties();
    std::map<Kleur, std::vector<Lijn>> per_punt;
    for (const Lijn& l : lijnen())
        per_punt[l.kleur].push_back(l);
    ASSERT_EQ(per_punt.size(), 5u);
    for (int j = 0; j < 5; ++j) {
        const auto& reeks = per_punt[o.editorvelden.kleur(j)];
        SCOPED_TRACE("controlepunt " + std::to_string(j));
        ASSERT_FALSE(reeks.empty());
        // The first three start at the left edge; the last two, zero in the
        // left part, start at its last sample.
        EXPECT_EQ(reeks[0].x1, j < 3 ? 0.0f : x(-0.5));
        EXPECT_EQ(reeks[0].y1, 0);
        for (std::size_t i = 1; i < reeks.size(); ++i) {
            EXPECT_EQ(reeks[i].x1, reeks[i - 1].x2) << "lijn " << i;
            EXPECT_EQ(reeks[i].y1, reeks[i - 1].y2) << "lijn " << i;
        }
    }
}

TEST_F(Mengfuncties, WaardenVanDeVirtueleDelen)
{
    o.teken_mengfuncties();
    const auto l = lijnen();
    ASSERT_EQ(l.size(), links + echt + rechts);
    // t = -1.5: window -2, only control point 0 is non-zero.
    EXPECT_NEAR(l[0].y2, 12.5, 1e-5);
    EXPECT_NEAR(l[1].y2, 0, 1e-5);
    EXPECT_NEAR(l[2].y2, 0, 1e-5);
    // t = -0.5: window -1.
    EXPECT_NEAR(l[6].y2, 75, 1e-5);
    EXPECT_NEAR(l[7].y2, 12.5, 1e-5);
    EXPECT_NEAR(l[8].y2, 0, 1e-5);
    // t = 3.5 on the right: control points 3 and 4, the others zero.
    const std::size_t r = links + echt + 5;
    for (int j = 0; j < 3; ++j)
        EXPECT_EQ(l[r + j].y2, 0);
    EXPECT_NEAR(l[r + 3].y2, 12.5, 1e-5);
    EXPECT_NEAR(l[r + 4].y2, 75, 1e-5);
}

TEST_F(Mengfuncties, ReeelDeelGeeftRationeleBasisfunctiesDieTotHonderdOptellen)
{
    o.gewichtentabel->zet_gewichten(1, 2);
    o.kromme.zoek_grootste_gewicht();
    o.teken_mengfuncties();
    const auto l = lijnen();
    ASSERT_EQ(l.size(), links + echt + rechts);

    for (std::size_t stap = 0; stap < 9; ++stap) {
        double som = 0;
        for (std::size_t j = 0; j < 5; ++j)
            som += l[links + 5 * stap + j].y2;
        EXPECT_NEAR(som, 100, 1e-4) << "monster " << stap;
    }
    // t = 0.5: table 0.125, 0.75, 0.125 with weights 1, 2, 1 gives S = 1.75.
    const std::size_t r = links + 5;
    EXPECT_NEAR(l[r + 0].y2, 12.5 / 1.75, 1e-4);
    EXPECT_NEAR(l[r + 1].y2, 150 / 1.75, 1e-4);
    EXPECT_NEAR(l[r + 2].y2, 12.5 / 1.75, 1e-4);

    // The virtual parts divide by the largest weight, 2.
    EXPECT_NEAR(l[6].y2, 37.5, 1e-5);
    EXPECT_NEAR(l[7].y2, 12.5, 1e-5);
    const std::size_t rr = links + echt + 5;
    EXPECT_NEAR(l[rr + 3].y2, 6.25, 1e-5);
    EXPECT_NEAR(l[rr + 4].y2, 37.5, 1e-5);
}

TEST_F(Mengfuncties, EenAfgelopenDragerLooptVlakDoorTotHetRechterDeel)
{
    // With step 0.4 the last sample of segment 0 is 0.8, where control point
    // 0 is still 2 (of 100); it keeps that height through segments 1 and 2.
    o.stap = 0.4f;
    o.teken_mengfuncties();
    std::vector<Lijn> punt0;
    for (const Lijn& l : lijnen())
        if (l.kleur == o.editorvelden.kleur(0))
            punt0.push_back(l);

    std::vector<Lijn> vlak;
    for (const Lijn& l : punt0)
        if (l.x2 > x(0.9) && l.x2 < x(2.9))
            vlak.push_back(l);
    ASSERT_EQ(vlak.size(), 6u);  // 1, 1.4, 1.8, 2, 2.4, 2.8
    for (const Lijn& l : vlak) {
        EXPECT_NEAR(l.y1, 2, 1e-4);
        EXPECT_EQ(l.y2, l.y1);
    }
    // The first right sample, at t(5) = 3, brings it down to 0.
    auto eerste_rechts = std::find_if(punt0.begin(), punt0.end(), [&](const Lijn& l) { return l.x2 >= x(3) - 1; });
    ASSERT_NE(eerste_rechts, punt0.end());
    EXPECT_NEAR(eerste_rechts->y1, 2, 1e-4);
    EXPECT_EQ(eerste_rechts->y2, 0);
}

TEST_F(Mengfuncties, OpenUniformTekentEenMonsterPerRechterDeelinterval)
{
    o.kromme.zet_open_uniform();
    o.nieuw_plot().teken_linker_virtuele_mengfuncties();
    EXPECT_TRUE(lijnen().empty());  // one sample at t(0), which only sets the start

    o.plot->teken_rechter_virtuele_mengfuncties();
    const auto l = lijnen();
    ASSERT_EQ(l.size(), 2u * 5u);
    const double t0 = o.vec->knoop(0), t7 = o.vec->knoop(7);
    for (std::size_t i = 0; i < l.size(); ++i) {
        const double t = o.vec->knoop(i < 5 ? 5 : 6);
        EXPECT_EQ(l[i].x2, static_cast<float>((t - t0) / (t7 - t0) * 1000000.0)) << "lijn " << i;
    }
}

TEST_F(Mengfuncties, ControlepuntAchtHeeftDeKleurVanNul)
{
    o.kromme_op(3, uniform(3, 13));  // ten control points
    o.nieuw_plot().teken_linker_virtuele_mengfuncties();
    o.meng.vergeet();
    o.plot->teken_rechter_virtuele_mengfuncties();
    const auto l = lijnen();
    ASSERT_FALSE(l.empty());
    ASSERT_EQ(l.size() % 10, 0u);
    for (std::size_t i = 0; i < l.size(); ++i)
        EXPECT_EQ(l[i].kleur, o.editorvelden.kleur(static_cast<double>(i % 10 % 8))) << "lijn " << i;
    EXPECT_EQ(l[8].kleur, o.editorvelden.kleur(0));
    EXPECT_EQ(l[9].kleur, o.editorvelden.kleur(1));
}

TEST_F(Mengfuncties, ZonderLinkerMonsterBegintHetReeleDeelAanDeLinkerrand)
{
    o.teken_mengfuncties();  // leaves the panel state at the right end
    o.meng.vergeet();
    o.kromme_op(3, {0, 0, 0, 1, 2, 3, 3, 3});
    o.teken_mengfuncties();
    const auto l = lijnen();
    ASSERT_FALSE(l.empty());
    EXPECT_EQ(l[0].x1, 0);
    EXPECT_EQ(l[0].y1, 0);
}

// Where a divisor is zero or the range has no width nothing fails and no
// line gets a coordinate that is not a number.
void verwacht_eindig(const std::vector<Lijn>& lijnen)
{
    for (const Lijn& l : lijnen) {
        EXPECT_TRUE(std::isfinite(l.x1) && std::isfinite(l.y1) && std::isfinite(l.x2) && std::isfinite(l.y2));
    }
}

TEST_F(Mengfuncties, GrootsteGewichtNul)
{
    o.gewichtentabel->zet_grootste_gewicht(0);
    o.nieuw_plot().teken_linker_virtuele_mengfuncties();
    o.plot->teken_rechter_virtuele_mengfuncties();
    const auto l = lijnen();
    EXPECT_FALSE(l.empty());
    verwacht_eindig(l);
}

TEST_F(Mengfuncties, GewichtensomNulInHetReeleDeel)
{
    // At t = 0 the table is 0.5, 0.5, 0: with weights 1 and -1 the sum is 0.
    o.gewichtentabel->zet_gewichten(1, -1);
    EXPECT_NO_THROW(o.teken_mengfuncties());
    verwacht_eindig(lijnen());
}

TEST_F(Mengfuncties, AlleKnopenGelijk)
{
    o.kromme_op(3, std::vector<double>(8, 1.0));
    EXPECT_NO_THROW(o.teken_mengfuncties());
    const auto l = lijnen();
    verwacht_eindig(l);
    for (const Lijn& lijn : l)
        EXPECT_EQ(lijn.x2, 500000);  // the range is one point, in the middle
}
}  // namespace
