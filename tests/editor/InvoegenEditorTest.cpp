// Knot insertion, halving and the colourings through the editor's canvas and menus.
#include <gtest/gtest.h>

#include "settings/Kleurtjes.h"

#include <vector>

#include "geometry/KnoopVector.h"
#include "geometry/coordinaten.h"
#include "support/EditorOpstelling.h"

namespace {

using Soort = OpnameTekenvlak::Soort;

// Order 3 over five points: three clicks, the order, two more clicks.
class InvoegenInDeEditor : public ::testing::Test {
protected:
    // The order command takes the number of points present, so it has to come after the third
    // click; the last two clicks then leave it at 3.
    void SetUp() override
    {
        o.start();
        o.klik(0, 0);
        o.klik(1000, 0);
        o.klik(1000, 1000);
        o.t().mntBewerkenKnopenZetOrde_Click();
        o.klik(2000, 1000);
        o.klik(3000, 0);
        ASSERT_EQ(c().orde, 3);
        // graad() is the index of the last control point, so five points give 4.
        ASSERT_EQ(c().graad(), 4);
        versies = o.aantal_versies();
        // The colour has to be queued before the button is clicked, because the dialog answers
        // from this list. Choosing it adds no version, so the count taken just above stays a valid
        // baseline.
        o.dialogen.kleuren.push_back(rgb(10, 20, 30));
        o.t().instellingen().kleurknop_Click("beeldkleur");
    }

    const coordinaten& c() { return o.t().kromme().c; }
    const KnoopVector& vec() { return o.t().kromme().vec; }

    // Disks drawn in the highlight colour since the canvas was last emptied.
    std::vector<Punt> gemarkeerd() const
    {
        std::vector<Punt> r;
        for (const auto& op : o.Doek.van_soort(Soort::Cirkel))
            if (op.kleur == rgb(10, 20, 30))
                r.push_back(Punt(static_cast<float>(op.x1), static_cast<float>(op.y1)));
        return r;
    }

    static bool bevat(const std::vector<Punt>& punten, const Punt& p)
    {
        for (const Punt& q : punten)
            if (q.isgelijkaan(p))
                return true;
        return false;
    }

    EditorOpstelling o;
    int versies = 0;
};

TEST_F(InvoegenInDeEditor, KlikInInvoegmodusVoegtEenKnoopToe)
{
    ASSERT_TRUE(o.t().kies_menu(Menu::mntBewerkenSplinePunt));
    EXPECT_TRUE(o.t().segment());
    o.klik(1125, 875);  // the curve point at t = 1.5
    EXPECT_EQ(o.aantal_versies(), versies + 1);
    ASSERT_EQ(c().graad(), 5);
    ASSERT_EQ(vec().knopenlengte(), 9);
    // The knots run -2, -1, 0, ... 5, so 1.5 lands between knoop(3) = 1 and the old knoop(4) = 2.
    EXPECT_EQ(vec().knoop(4), 1.5);
    // Insertion replaces P(2) by two points on the polygon's legs: 0.25 P(1) + 0.75 P(2) = (1000,
    // 750) and 0.75 P(2) + 0.25 P(3) = (1250, 1000).
    EXPECT_TRUE(c().punten(2).isgelijkaan(Punt(1000, 750)));
    EXPECT_TRUE(c().punten(3).isgelijkaan(Punt(1250, 1000)));
}

TEST_F(InvoegenInDeEditor, HelftHalveertAllesInEenVersie)
{
    ASSERT_TRUE(o.t().kies_menu(Menu::mntBewerkenSplineHelft));
    EXPECT_EQ(o.aantal_versies(), versies + 1);
    // The domain [0, 3] has three segments, so 0.5, 1.5 and 2.5 each add one knot and one point: 4
    // + 3 = 7 and 8 + 3 = 11.
    EXPECT_EQ(c().graad(), 7);
    EXPECT_EQ(vec().knopenlengte(), 11);
    EXPECT_TRUE(o.t().segment());
    EXPECT_EQ(vec().knoop(3), 0.5);
    EXPECT_EQ(vec().knoop(7), 2.5);
}

TEST_F(InvoegenInDeEditor, SegmentenPerControlepuntVeranderenNiets)
{
    o.t().mntBewerkenSplinePunt_Click();  // the colouring decides what the click does
    ASSERT_TRUE(o.t().kies_menu(Menu::mntBeeldSegmentperControl));
    o.Doek.vergeet();
    o.klik(1010, 990);  // nearest to P(2)
    EXPECT_EQ(o.aantal_versies(), versies);
    EXPECT_EQ(c().graad(), 4);
    EXPECT_EQ(vec().knopenlengte(), 8);
    EXPECT_TRUE(bevat(gemarkeerd(), Punt(1000, 1000)));

    // Emptying the recording again makes the next check depend on the repaint alone, not on disks
    // left from the click.
    o.Doek.vergeet();
    o.t().Doek_Paint();  // drawn again on every repaint
    EXPECT_TRUE(bevat(gemarkeerd(), Punt(1000, 1000)));
}

TEST_F(InvoegenInDeEditor, ControlepuntenPerSegmentVeranderenNiets)
{
    ASSERT_TRUE(o.t().kies_menu(Menu::mntBeeldControlperSegment));
    o.Doek.vergeet();
    o.klik(1125, 875);  // in segment 1, shaped by P(1), P(2), P(3)
    EXPECT_EQ(o.aantal_versies(), versies);
    EXPECT_EQ(c().graad(), 4);
    // Without this the disks drawn by the click could be counted along with those of the repaint,
    // and the exact count of 3 would fail.
    o.Doek.vergeet();
    o.t().Doek_Paint();
    const std::vector<Punt> punten = gemarkeerd();
    EXPECT_EQ(punten.size(), 3u);
    for (int i = 1; i <= 3; ++i)
        EXPECT_TRUE(bevat(punten, c().punten(i))) << i;
}

}  // namespace
