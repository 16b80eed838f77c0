/*
 * Checks how a knot vector is laid out, extended and searched. Except for the empty vector, each
 * test first calls kromme, which gives the model uniform knots, and then works on them through
 * o.kromme or o.vec; both act on the same knots and the same openuniform flag. One spare slot
 * follows the last knot and is not counted by knopenlengte.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/ModelOpstelling.h"

namespace {

// A polygon of aantal points with the order fixed, so the knot vector has
// aantal + orde knots, laid out uniformly.
void kromme(ModelOpstelling& o, int aantal, int orde)
{
    std::vector<Punt> punten;
    for (int i = 0; i < aantal; ++i)
        punten.emplace_back(1000.0f * i, 0.0f);
    o.zet_kromme(punten, orde);
}

TEST(KnoopVector, NieuwIsLeeg)
{
    ModelOpstelling o;
    EXPECT_EQ(o.vec->knopenlengte(), 0);
    EXPECT_FALSE(o.vec->openuniform);
}

TEST(KnoopVector, UniformBeginBijMinKPlusEen)
{
    ModelOpstelling o;
    kromme(o, 3, 3);
    // Raised by hand, so the check below proves that zet_uniform lowers it again. The knots start
    // at 1 - orde: -2 for order 3, -3 for order 4.
    o.vec->openuniform = true;
    o.kromme.zet_uniform();
    EXPECT_EQ(o.knopen(), (std::vector<double>{-2, -1, 0, 1, 2, 3}));
    EXPECT_FALSE(o.vec->openuniform);
    kromme(o, 4, 4);
    EXPECT_EQ(o.knopen(), (std::vector<double>{-3, -2, -1, 0, 1, 2, 3, 4}));
}

TEST(KnoopVector, OpenUniformTotOpHetMiljoenste)
{
    // Knots in an end group lie millionths apart instead of being equal. The lower group steps up
    // by u; the upper one lies 4u and 3u below the last knot, so it is no mirror image. With 3
    // points the two groups use up all 6 knots; with 6 points three interior knots remain.
    const double u = 0.000001;
    struct Geval {
        int aantal;  // points, order 3
        std::vector<double> knopen;
    };
    const double s = (8 - 6 * u) / 4;  // (t6 - t2) / (interior knots + 1)
    const std::vector<Geval> gevallen = {
        {3, {-2, -2 + u, -2 + 2 * u, 3 - 4 * u, 3 - 3 * u, 3}},
        {6, {-2, -2 + u, -2 + 2 * u, -2 + 2 * u + s, -2 + 2 * u + 2 * s, -2 + 2 * u + 3 * s, 6 - 4 * u, 6 - 3 * u, 6}},
    };
    for (const Geval& g : gevallen) {
        ModelOpstelling o;
        kromme(o, g.aantal, 3);
        o.kromme.zet_open_uniform();
        EXPECT_TRUE(o.vec->openuniform);
        const std::vector<double> knopen = o.knopen();
        ASSERT_EQ(knopen.size(), g.knopen.size());
        for (std::size_t i = 0; i < knopen.size(); ++i)
            EXPECT_NEAR(knopen[i], g.knopen[i], 1e-12) << "knoop " << i;
        // The spare slot after the knots is no knot and stays 0.
        EXPECT_EQ(o.vec->knoop(o.vec->knopenlengte()), 0.0);
    }
    // The tolerance here is wider than the largest offset, 4u, so each end group reads as a triple
    // knot.
    ModelOpstelling o;
    kromme(o, 6, 3);
    o.kromme.zet_open_uniform();
    const std::vector<double> afgerond = {-2, -2, -2, 0, 2, 4, 6, 6, 6};
    for (int i = 0; i < 9; ++i)
        EXPECT_NEAR(o.vec->knoop(i), afgerond[static_cast<std::size_t>(i)], 0.00001);
}

TEST(KnoopVector, OpenUniformMetTeWeinigPuntenBlijftUniform)
{
    ModelOpstelling o;
    kromme(o, 2, 3);  // 5 knots, fewer than two end groups of 3
    o.kromme.zet_open_uniform();
    EXPECT_EQ(o.knopen(), (std::vector<double>{-2, -1, 0, 1, 2}));
    EXPECT_FALSE(o.vec->openuniform);
}

TEST(KnoopVector, KnoopInvoegenOpZijnPlaats)
{
    struct Geval {
        double t, gezien;  // the argument, and its value afterwards
        std::vector<double> knopen;
    };
    // A free value goes in at its sorted place, also before the first or after the last knot. A
    // taken one moves up a millionth, and t reports the value really stored.
    const std::vector<Geval> gevallen = {
        {2.5, 2.5, {-2, -1, 0, 1, 2, 2.5, 3, 4, 5, 6}},
        {2, 2.000001, {-2, -1, 0, 1, 2, 2.000001, 3, 4, 5, 6}},
        {-7, -7, {-7, -2, -1, 0, 1, 2, 3, 4, 5, 6}},
        {9, 9, {-2, -1, 0, 1, 2, 3, 4, 5, 6, 9}},
    };
    for (const Geval& g : gevallen) {
        ModelOpstelling o;
        kromme(o, 6, 3);  // -2 ... 6
        double t = g.t;
        o.vec->voeg_knooppunt_toe(t);
        EXPECT_EQ(t, g.gezien);
        EXPECT_EQ(o.knopen(), g.knopen) << "t = " << g.t;
        EXPECT_EQ(o.vec->knoop(10), 0.0);
    }
}

TEST(KnoopVector, InvoegenNaastGelijkeWaardenSchuiftDoor)
{
    ModelOpstelling o;
    kromme(o, 3, 3);
    // One step up from 1 lands on 1.000001, which is taken too, so the value moves on to 1.000002,
    // at index 3.
    o.zet_knopen({0, 1, 1.000001, 2, 3, 4});
    double t = 1;
    o.vec->voeg_knooppunt_toe(t);
    EXPECT_DOUBLE_EQ(t, 1.000002);
    const std::vector<double> knopen = o.knopen();
    ASSERT_EQ(knopen.size(), 7u);
    EXPECT_EQ(knopen[1], 1);
    EXPECT_EQ(knopen[2], 1.000001);
    EXPECT_EQ(knopen[3], t);
    EXPECT_EQ(knopen[4], 2);
}

TEST(KnoopVector, SegmentVanEenParameter)
{
    ModelOpstelling o;
    kromme(o, 6, 3);  // n = 5, knots -2 ... 6, domain [0, 4]
    // A value on a knot belongs to the segment starting there, so 1 gives 2 and the domain end 4
    // gives 5. Below the domain the answer stays 1; far above it, 6.
    const std::vector<std::pair<double, int>> gevallen = {
        {0.5, 1}, {0, 1}, {-5, 1}, {1, 2}, {3.9, 4}, {4, 5}, {6, 6}, {100, 6},
    };
    for (const auto& [t, segment] : gevallen)
        EXPECT_EQ(o.kromme.geef_segment(t), segment) << "t = " << t;
}

TEST(KnoopVector, VergelijkVector)
{
    ModelOpstelling o;
    kromme(o, 4, 3);
    o.zet_knopen({0, 0, 0, 1, 2, 3, 3, 3});
    struct Geval {
        std::vector<double> waarden;
        int lengte, uit, lengte_na;
    };
    // The run starts at the first knot not below the first value and lasts while knots and values
    // agree. The result is the index just past it, and lengte becomes the number matched: {1, 2,
    // 3} starts at knot 3 and gives 6 and 3. No knot compares as reaching NaN, so that search ends
    // at 8.
    const std::vector<Geval> gevallen = {
        {{0, 0, 1}, 3, 2, 2}, {{0.5, 1}, 2, 3, 0},        {{1, 2, 3}, 3, 6, 3},
        {{2, 2}, 2, 5, 1},    {{7, 8}, 2, 8, 0},           // beyond every knot
        {{NAN, 1}, 2, 8, 0},  {{3, 3, 3, 3, 3}, 5, 8, 3},  // the run stops at the last knot
    };
    for (const Geval& g : gevallen) {
        int lengte = g.lengte;
        EXPECT_EQ(o.vec->vergelijk_vector(lengte, g.waarden.data()), g.uit) << g.waarden[0];
        EXPECT_EQ(lengte, g.lengte_na) << g.waarden[0];
    }
}

TEST(KnoopVector, RestartHoudtDeWaarden)
{
    ModelOpstelling o;
    kromme(o, 3, 3);
    o.vec->restart();
    EXPECT_EQ(o.vec->knopenlengte(), 0);
    EXPECT_EQ(o.vec->knoop(1), -1);
}

TEST(KnoopVector, KnoopBuitenDeVectorIsEenFout)
{
    ModelOpstelling o;
    kromme(o, 3, 3);
    // Six knots take indices 0 to 5 and the spare slot is 6, so 7 is the first index refused.
    EXPECT_THROW(o.vec->knoop(7), std::out_of_range);
    EXPECT_THROW(o.vec->zet_knoop(-1, 0), std::out_of_range);
    EXPECT_NO_THROW(o.vec->zet_knoop(6, 5));  // the spare slot
}

}  // namespace
