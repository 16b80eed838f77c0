// Knot insertion, halving and the colourings through the editor's canvas and menus.
#include <gtest/gtest.h>

#include "settings/Kleurtjes.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "geometry/KnoopVector.h"
#include "geometry/coordinaten.h"
#include "platform/Muis.h"
#include "support/EditorOpstelling.h"

namespace {

using Soort = OpnameTekenvlak::Soort;

// Order 3 over five points: three clicks, the order, two more clicks.
class InvoegenInDeEditor : public ::testing::Test {
protected:
    void SetUp() override
    {
        o.start();
        o.klik(0, 0);
        o.klik(1000, 0);
        o.klik(1000, 1000);
        o.t().kies_menu(Menu::mntBewerkenKnopenZetOrde);
        o.klik(2000, 1000);
        o.klik(3000, 0);
        ASSERT_EQ(c().orde, 3);
        ASSERT_EQ(c().graad(), 4);
        versies = o.aantal_versies();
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
    o.t().kies_menu(Menu::mntBewerkenSplinePunt);  // the colouring decides what the click does
    ASSERT_TRUE(o.t().kies_menu(Menu::mntBeeldSegmentperControl));
    o.Doek.vergeet();
    o.klik(1010, 990);  // nearest to P(2)
    EXPECT_EQ(o.aantal_versies(), versies);
    EXPECT_EQ(c().graad(), 4);
    EXPECT_EQ(vec().knopenlengte(), 8);
    EXPECT_TRUE(bevat(gemarkeerd(), Punt(1000, 1000)));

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

// Steep lines of order 2 through whole twips, uniform knots. The curve
// point nearest to a click beside them is the foot of its perpendicular: a
// click 20 or 300 twips right of the middle of (0, 0) (100, 10000) is beside
// the middle of the domain, and one 300 right and 20 above a sample (where
// one coordinate alone gave the end of the domain) beside its own foot.
class NaastEenSteileLijn : public ::testing::Test {
protected:
    struct Klik {
        const char* naam;
        float x, y;
    };
    static constexpr Klik klikken[] = {
        {"20 right of the middle", 50 + 20, 5000},
        {"300 right of the middle", 50 + 300, 5000},
        {"300 right of and 20 above a sample", 40 + 300, 4000 + 20},
    };

    // A new editor with the line through these points, the order 2 chosen.
    void maak_lijn(const std::vector<Punt>& punten)
    {
        o = std::make_unique<EditorOpstelling>();
        o->start();
        for (const Punt& p : punten)
            o->klik(p.X, p.Y);
        o->dialogen.getallen.push_back(std::vector<double>{2});
        ASSERT_TRUE(o->t().kies_menu(Menu::mntBewerkenKnopenOrdeKiezen));
        ASSERT_EQ(o->t().kromme().c.orde, 2);
    }

    // The parameter of the foot of the perpendicular from the click on the
    // first edge, which is segment 0.
    double voetpunt(const Klik& k) const
    {
        const Punt& A = o->t().kromme().c.punten(0);
        const Punt& B = o->t().kromme().c.punten(1);
        const double ux = B.X - A.X, uy = B.Y - A.Y;
        const double u = ((k.x - A.X) * ux + (k.y - A.Y) * uy) / (ux * ux + uy * uy);
        const KnoopVector& vec = o->t().kromme().vec;
        return vec.knoop(1) + u * (vec.knoop(2) - vec.knoop(1));
    }

    std::unique_ptr<EditorOpstelling> o;
};

TEST_F(NaastEenSteileLijn, DeKlikVoegtDeKnoopInBijHetVoetpunt)
{
    for (const Klik& k : klikken) {
        SCOPED_TRACE(k.naam);
        maak_lijn({Punt(0, 0), Punt(100, 10000)});
        const double verwacht = voetpunt(k);
        ASSERT_TRUE(o->t().kies_menu(Menu::mntBewerkenSplinePunt));
        o->klik(k.x, k.y);
        const KnoopVector& vec = o->t().kromme().vec;
        ASSERT_EQ(vec.knopenlengte(), 5);
        EXPECT_NEAR(vec.knoop(2), verwacht, 1e-3);
        EXPECT_NEAR(o->t().kromme().c.punten(1).Y, 10000 * (verwacht - vec.knoop(1)), 10);
    }
}

TEST_F(NaastEenSteileLijn, ShiftKlikZetDeBoorsParameterOpHetVoetpunt)
{
    for (const Klik& k : klikken) {
        SCOPED_TRACE(k.naam);
        maak_lijn({Punt(0, 0), Punt(100, 10000)});
        ASSERT_TRUE(o->t().kies_menu(Menu::mntBeeldDeBoor));
        o->t().Doek_MouseDown(muis::links, k.x, k.y, muis::shift);
        o->t().Doek_MouseUp(muis::links, k.x, k.y);
        ASSERT_TRUE(o->t().deboor_stappen().vast());
        EXPECT_NEAR(*o->t().deboor_stappen().vast(), voetpunt(k), 1e-3);
    }
}

// Two segments, P0 (0, 0) P1 (100, 10000) P2 (200, 20000): a click 300
// right of and 20 above the sample near (42, 4211) is beside segment 0.
TEST_F(NaastEenSteileLijn, ControlepuntenPerSegmentKleurenHetSegmentVanDeKlik)
{
    maak_lijn({Punt(0, 0), Punt(100, 10000), Punt(200, 20000)});
    o->dialogen.kleuren.push_back(rgb(10, 20, 30));
    o->t().instellingen().kleurknop_Click("beeldkleur");
    ASSERT_TRUE(o->t().kies_menu(Menu::mntBeeldControlperSegment));
    o->klik(42 + 300, 4211 + 20);
    o->Doek.vergeet();
    o->t().Doek_Paint();
    std::vector<float> hoogten;
    for (const auto& op : o->Doek.van_soort(OpnameTekenvlak::Soort::Cirkel))
        if (op.kleur == rgb(10, 20, 30))
            hoogten.push_back(static_cast<float>(op.y1));
    std::sort(hoogten.begin(), hoogten.end());
    EXPECT_EQ(hoogten, (std::vector<float>{0, 10000})) << "P0 and P1, the points of segment 0";
}

}  // namespace
