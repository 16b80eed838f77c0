// The knot strip drawn by the knot vector, and picking and placing knots on it.
#include <gtest/gtest.h>

#include <cmath>

#include "support/StrookOpstelling.h"

namespace {
using Soort = OpnameTekenvlak::Soort;

const std::vector<double> uniform_min2_tot_6 = {-2, -1, 0, 1, 2, 3, 4, 5, 6};

// Order 3 on the knots -2 ... 6; with breedtestap 200 and vectorlengte 800
// knot i lies at x = 100 + 100 i.
class KnopenStrook : public ::testing::Test {
protected:
    void SetUp() override { o.kromme_op(3, uniform_min2_tot_6); }

    std::vector<double> knopen() const
    {
        return {o.vec->waarden().begin(), o.vec->waarden().begin() + o.vec->knopenlengte()};
    }

    StrookOpstelling o;
};

TEST_F(KnopenStrook, TekentLijnKnopenEnGrevilleStrepen)
{
    o.teken_vector();
    const auto& r = o.Knopen.opnamen;
    ASSERT_EQ(r.size(), 1u + 1u + 9u + 7u);  // clear, base line, knots, ticks

    EXPECT_EQ(r[0].soort, Soort::Wis);
    const auto& lijn = r[1];
    EXPECT_EQ(lijn.soort, Soort::Lijn);
    EXPECT_DOUBLE_EQ(lijn.x1, 100);
    EXPECT_DOUBLE_EQ(lijn.y1, 500);
    EXPECT_DOUBLE_EQ(lijn.x2, 900);
    EXPECT_DOUBLE_EQ(lijn.y2, 500);
    EXPECT_EQ(lijn.kleur, 0);
    EXPECT_EQ(lijn.lijndikte, 4);

    // Virtual knots first, then the real ones over them.
    const int volgorde[] = {0, 1, 7, 8, 2, 3, 4, 5, 6};
    for (int p = 0; p < 9; ++p) {
        const auto& cirkel = r[static_cast<std::size_t>(2 + p)];
        const int i = volgorde[p];
        SCOPED_TRACE("knoop " + std::to_string(i));
        EXPECT_EQ(cirkel.soort, Soort::Cirkel);
        EXPECT_DOUBLE_EQ(cirkel.x1, 100 + 100 * i);
        EXPECT_DOUBLE_EQ(cirkel.y1, 500);
        EXPECT_DOUBLE_EQ(cirkel.x2, 60);
        EXPECT_EQ(cirkel.kleur, p < 4 ? o.editorvelden.virtueel : o.editorvelden.Reeel);
    }

    for (int j = 0; j < 7; ++j) {
        const auto& streep = r[static_cast<std::size_t>(11 + j)];
        SCOPED_TRACE("streep " + std::to_string(j));
        EXPECT_EQ(streep.soort, Soort::Lijn);
        EXPECT_DOUBLE_EQ(streep.x1, 250 + 100 * j);
        EXPECT_DOUBLE_EQ(streep.x2, 250 + 100 * j);
        EXPECT_DOUBLE_EQ(streep.y1, 50);
        EXPECT_DOUBLE_EQ(streep.y2, 0);
        EXPECT_EQ(streep.kleur, 0);
        EXPECT_EQ(streep.lijndikte, 4);
    }
}

TEST_F(KnopenStrook, LegeVectorLaatDeStrookStaan)
{
    o.vec->dimensioneer_knopenvector(0);
    o.teken_vector();
    EXPECT_TRUE(o.Knopen.opnamen.empty());
}

TEST_F(KnopenStrook, ZoektDeDichtstbijzijndeKnoop)
{
    const struct {
        float X;
        int knoop;
    } gevallen[] = {
        {450, 4},   // value 1.5, halfway between knots 3 and 4: the higher one
        {430, 3},   // 1.3
        {470, 4},   // 1.7
        {500, 4},   // on knot 4
        {100, 0},   // on the first knot
        {900, 8},   // on the last knot
        {-500, 0},  // far left of the line
        {5000, 8},  // far right of the line
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(o.zoek_knooppunt(g.X), g.knoop) << "X = " << g.X;
}

TEST_F(KnopenStrook, PlaatstEenKnoopTussenZijnBuren)
{
    const struct {
        float X;
        int index;
        int knoop;
        double waarde;
    } gevallen[] = {
        {650, 4, 4, 3 - 0.000001},  // 3.5 lies beyond knot 5: a millionth below it
        {600, 4, 4, 3},             // exactly onto the neighbour: a double knot
        {475, 4, 4, 1.75},          // inside: the value under the mouse
        {150, 4, 4, 1 + 0.000001},  // -1.5 lies before knot 3: a millionth above it
        {-1000, 1, 1, -2 + 0.000001},
    };
    for (const auto& g : gevallen) {
        SetUp();
        o.plaats_knooppunt(g.X, g.index);
        std::vector<double> verwacht = uniform_min2_tot_6;
        verwacht[static_cast<std::size_t>(g.knoop)] = g.waarde;
        EXPECT_EQ(knopen(), verwacht) << "X = " << g.X;
    }
}

// Dropped within vangst of a neighbour (knots 1, 2, 3 at x = 400, 500, 600),
// a knot goes onto it as when dragged past it: a stack the strip shows.
TEST_F(KnopenStrook, OpDeSchijfVanEenBuurGaatDeKnoopErOp)
{
    const struct {
        float X;
        double waarde;
        int veelvoud;  // of knot 4's stack
    } gevallen[] = {
        {580, 3 - 0.000001, 2}, {570, 3 - 0.000001, 2}, {560, 2.6, 1}, {600, 3, 2},
        {420, 1 + 0.000001, 2}, {430, 1 + 0.000001, 2}, {440, 1.4, 1}, {500, 2, 1},
    };
    for (const auto& g : gevallen) {
        SetUp();
        o.plaats_knooppunt(g.X, 4, 30);
        EXPECT_DOUBLE_EQ(o.vec->knoop(4), g.waarde) << "X = " << g.X;
        EXPECT_EQ(o.vec->stapel_van(4, o.maat, 60).veelvoud(), g.veelvoud) << "X = " << g.X;
    }
}

TEST_F(KnopenStrook, EersteEnLaatsteKnoopBewegenNooit)
{
    for (int index : {-1, 0, 8, 9}) {
        o.plaats_knooppunt(300, index);
        EXPECT_EQ(knopen(), uniform_min2_tot_6) << "index " << index;
    }
}

TEST_F(KnopenStrook, SlepenGaatNooitVoorbijEenBuurDieMinderDanEenMiljoensteVerderLigt)
{
    // A triple knot at 0: dragging the middle one further either way leaves
    // it on its neighbours, so the knots stay in order.
    o.kromme_op(3, {-2, -1, 0, 0, 0, 3, 4, 5, 6});
    for (float X : {900.0f, 100.0f}) {
        o.plaats_knooppunt(X, 3);
        EXPECT_EQ(o.vec->knoop(3), 0) << "X = " << X;
    }
}

TEST_F(KnopenStrook, OpenUniformeGroepenLiggenOpElkaar)
{
    o.kromme_op(3, std::vector<double>(9, 0.0));
    o.kromme.zet_open_uniform();
    o.teken_vector();
    const auto cirkels = o.Knopen.van_soort(Soort::Cirkel);
    ASSERT_EQ(cirkels.size(), 9u);
    // The virtual circles come first: knots 0, 1 and then 7, 8.
    EXPECT_NEAR(cirkels[0].x1, 100, 0.01);
    EXPECT_NEAR(cirkels[1].x1, 100, 0.01);
    EXPECT_NEAR(cirkels[2].x1, 900, 0.01);
    EXPECT_NEAR(cirkels[3].x1, 900, 0.01);
}

// What the strip does where its mapping breaks down: nothing fails, every
// position drawn is a number, and the strip shows what it can.
TEST_F(KnopenStrook, AlleKnopenGelijkStaanInHetMiddenVanDeLijn)
{
    o.kromme_op(3, std::vector<double>(9, 2.0));
    o.teken_vector();
    const auto cirkels = o.Knopen.van_soort(Soort::Cirkel);
    ASSERT_EQ(cirkels.size(), 9u);
    for (const auto& c : cirkels)
        EXPECT_DOUBLE_EQ(c.x1, 500);
    const auto lijnen = o.Knopen.van_soort(Soort::Lijn);
    ASSERT_EQ(lijnen.size(), 1u + 7u);
    for (std::size_t j = 1; j < lijnen.size(); ++j)
        EXPECT_DOUBLE_EQ(lijnen[j].x1, 500);

    EXPECT_EQ(o.zoek_knooppunt(900), 0);
    o.plaats_knooppunt(900, 4);
    EXPECT_EQ(o.vec->knoop(4), 2.0);
}

TEST_F(KnopenStrook, OrdeEenHeeftGeenStrepen)
{
    o.kromme_op(1, {0, 1});
    o.teken_vector();
    const auto cirkels = o.Knopen.van_soort(Soort::Cirkel);
    ASSERT_EQ(cirkels.size(), 2u);
    EXPECT_DOUBLE_EQ(cirkels[0].x1, 100);
    EXPECT_DOUBLE_EQ(cirkels[1].x1, 900);
    EXPECT_EQ(cirkels[0].kleur, o.editorvelden.Reeel);      // with k = 1 every knot is real
    EXPECT_EQ(o.Knopen.van_soort(Soort::Lijn).size(), 1u);  // the base line only
}

TEST_F(KnopenStrook, LijnZonderLengte)
{
    o.maat.vectorlengte = 0;
    o.teken_vector();
    for (const auto& r : o.Knopen.opnamen) {
        EXPECT_TRUE(std::isfinite(r.x1));
        EXPECT_TRUE(std::isfinite(r.x2));
    }
    EXPECT_EQ(o.zoek_knooppunt(50), 0);
    EXPECT_EQ(o.zoek_knooppunt(150), 8);
    o.plaats_knooppunt(150, 4);
    EXPECT_EQ(knopen(), uniform_min2_tot_6);
}
}  // namespace
