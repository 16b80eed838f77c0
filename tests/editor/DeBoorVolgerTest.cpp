// De Boor's parameter under the mouse on its own: which parameter the
// triangle shows, when a move changes it, and when a repaint looks for it
// again under a mouse that stood still.
#include <gtest/gtest.h>

#include "editor/DeBoorVolger.h"
#include "support/ModelOpstelling.h"

namespace {

class DeBoorVolgerTest : public ::testing::Test, protected ModelOpstelling {
protected:
    void SetUp() override { zet_kromme({{0, 0}, {1000, 0}, {2000, 1000}, {3000, 0}}, 3); }
    double begin() const { return kromme.vec.knoop(2); }
    double eind() const { return kromme.vec.knoop(kromme.vec.knopenlengte() - 3); }

    DeBoorVolger volger;
};

TEST_F(DeBoorVolgerTest, HetVasteGaatVoorDanDeMuisDanHetMiddenBinnenHetDomein)
{
    ASSERT_LT(begin(), eind());
    EXPECT_DOUBLE_EQ(volger.parameter(kromme, std::nullopt), (begin() + eind()) / 2);
    volger.zet(eind() + 5);  // past the end: at the end
    EXPECT_DOUBLE_EQ(volger.parameter(kromme, std::nullopt), eind());
    volger.zet(begin());
    EXPECT_DOUBLE_EQ(volger.parameter(kromme, eind()), eind());
    volger.vergeet();
    EXPECT_FALSE(volger.t());
}

TEST_F(DeBoorVolgerTest, EenBewegingVerzetAlleenEenVolgendeDriehoek)
{
    const double t = (begin() + eind()) / 3;
    EXPECT_FALSE(volger.volg({1, 1}, t, false));  // not following: nothing moves
    EXPECT_FALSE(volger.t());
    EXPECT_TRUE(volger.volg({1, 1}, t, true));
    EXPECT_EQ(volger.t(), t);
    EXPECT_FALSE(volger.volg({2, 2}, t, true));             // the same parameter: no repaint needed
    EXPECT_FALSE(volger.volg({3, 3}, std::nullopt, true));  // off the curve: it stays
    EXPECT_EQ(volger.t(), t);
}

TEST_F(DeBoorVolgerTest, EenHertekeningZoektAlleenOnderEenMuisDieNietsVond)
{
    const Punt muis(2000, 1000);
    const double onder_muis = zoek_twaarde(muis);
    ASSERT_NE(onder_muis, begin());
    volger.volg(muis, begin(), true);  // found there: the repaint keeps it
    volger.voor_tekening(true, zoeker);
    EXPECT_EQ(volger.t(), begin());
    volger.voor_tekening(false, zoeker);  // a repaint without the triangle following
    EXPECT_EQ(volger.t(), begin());
    volger.voor_tekening(true, zoeker);  // nothing found since the last repaint: the curve may have moved
    EXPECT_DOUBLE_EQ(*volger.t(), onder_muis);
}

}  // namespace
