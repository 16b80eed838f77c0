/*
 * Drives the weights window with simulated mouse presses, moves and releases, and checks the
 * weights, the recorded drawing and the calls to the rest of the program. A drag is a right press
 * that picks a marker, moves that change its weight, and a release that stores a version and has
 * the curve redrawn. The set-up counts versions and redraws and notes their order as v and h in
 * volgorde. The canvas keeps a record of what is drawn until vergeet empties it, so that call
 * comes before the drawing to be checked.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "support/GewichtenOpstelling.h"

namespace {
using Soort = OpnameTekenvlak::Soort;
// Bits of a button mask: a move with left and right both down carries links + rechts = 3, which is
// not equal to rechts.
constexpr int links = 1, rechts = 2, midden = 4;

// Three weights on a canvas 600 wide and 400 high: rand 40, eenheid 32,
// columns at 150, 300 and 450, weight 1 at height 200.
class GewichtenVensterTest : public ::testing::Test {
protected:
    // Googletest builds a new fixture for each test, so weights and counters left by one test do
    // not reach the next.
    GewichtenOpstelling o{3, 600, 400};
    GewichtenForm& f() { return o.form(); }
    // The press lands on the marker's present place, asked anew for each drag, so the weight must
    // have a place on the scale. The move to halfway makes the weight change more than once before
    // the release.
    void sleep(int index, float naar_y)
    {
        const Punt p = f().positie_gewicht(index);
        o.druk(rechts, p.X, p.Y);
        o.beweeg(rechts, p.X, (p.Y + naar_y) / 2);
        o.beweeg(rechts, p.X, naar_y);
        o.los(rechts, p.X, naar_y);
    }
};

TEST_F(GewichtenVensterTest, MarkersStaanOpDeLogaritmischeSchaal)
{
    // The height is 200 - 32 * log2(weight): 2 gives 168 and 0.5 gives 232, equally far from the
    // line of weight 1.
    o.zet_gewichten({1, 2, 0.5});
    o.gewichten_doek.vergeet();
    f().Doek_Paint();
    const auto m = o.markers();
    ASSERT_EQ(m.size(), 3u);
    const double x[] = {150, 300, 450}, y[] = {200, 168, 232};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(m[i].x1, x[i]) << i;
        EXPECT_EQ(m[i].y1, y[i]) << i;
        EXPECT_EQ(m[i].x2, o.v.BollenStraal) << i;
        EXPECT_EQ(m[i].kleur, o.v.kleur(i)) << i;
        EXPECT_EQ(m[i].vulkleur, o.v.Bezierkleur) << i;
    }
}

TEST_F(GewichtenVensterTest, SchaalHeeftRodeLijnEnElfStreepjesPerKolom)
{
    o.gewichten_doek.vergeet();
    f().Doek_Paint();
    const auto& r = o.gewichten_doek.opnamen;
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(r.front().soort, Soort::Wis);  // the canvas keeps its drawing: clear first
    const auto lijnen = o.gewichten_doek.van_soort(Soort::Lijn);
    // The red line comes first, then for each column its axis and eleven ticks; the indices below
    // rest on that order.
    ASSERT_EQ(lijnen.size(), 1u + 3 * 12);
    const auto& rood = lijnen[0];
    EXPECT_EQ(rood.kleur, rgb(225, 0, 0));
    EXPECT_EQ(rood.lijndikte, 1);
    EXPECT_EQ(rood.y1, 200);
    EXPECT_EQ(rood.x2, 600);
    const auto& as = lijnen[1 + 12];  // the second column's axis
    EXPECT_EQ(as.lijndikte, 4);
    EXPECT_EQ(as.x1, 300);
    EXPECT_EQ(as.y1, 40);
    EXPECT_EQ(as.y2, 360);
    const auto& laatste_streep = lijnen[1 + 12 + 11];
    EXPECT_EQ(laatste_streep.x1, 250);
    EXPECT_EQ(laatste_streep.x2, 350);
    EXPECT_EQ(laatste_streep.y1, 360);
}

TEST_F(GewichtenVensterTest, SlepenZetHetGewichtNaarDeHoogte)
{
    struct Geval {
        float y;
        double gewicht;
    };
    // The scale runs from 40 (weight 32) to 360 (weight 1/32), and heights beyond it are held at
    // its ends. Height 120 is (200 - 120) / 32 = 2.5 units up, so 2^2.5. The drags follow without
    // a reset, each starting where the last one ended.
    const Geval gevallen[] = {
        {-5000, 32}, {10, 32},        {39.9f, 32},        {40, 32},        {120, std::pow(2.0, 2.5)},
        {200, 1},    {360, 1.0 / 32}, {360.1f, 1.0 / 32}, {395, 1.0 / 32}, {1e6f, 1.0 / 32},
    };
    for (const Geval& g : gevallen) {
        sleep(1, g.y);
        EXPECT_DOUBLE_EQ(f().gewicht(1), g.gewicht) << "y = " << g.y;
        EXPECT_EQ(f().gewicht(0), 1);
        EXPECT_EQ(f().gewicht(2), 1);
    }
}

TEST_F(GewichtenVensterTest, AlleenHetLoslatenSlaatOpEnHertekentDeKromme)
{
    o.druk(rechts, 450, 200);
    EXPECT_EQ(f().gekozen_gewicht(), 2);
    o.beweeg(rechts, 450, 136);  // two steps up: weight 4
    EXPECT_DOUBLE_EQ(f().gewicht(2), 4);
    EXPECT_EQ(o.versies, 0);
    EXPECT_EQ(o.hertekeningen, 0);
    EXPECT_EQ(f().get_grootste_gewicht(), 1);  // found again only at the release
    o.gewichten_doek.vergeet();
    // No move reported this height, so the release itself must set the weight: (200 - 104) / 32 =
    // 3, and 2^3 = 8.
    o.los(rechts, 450, 104);
    EXPECT_DOUBLE_EQ(f().gewicht(2), 8);
    EXPECT_DOUBLE_EQ(f().get_grootste_gewicht(), 8);
    EXPECT_EQ(o.volgorde, "vh") << "the repaint shows the menus with the new version";
    const auto m = o.markers();
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[2].y1, 104);  // the weights canvas shows the new place
}

TEST_F(GewichtenVensterTest, AndereKnoppenTijdensSlepenDoenNiets)
{
    o.druk(rechts, 150, 200);
    // Height 10 lies above the scale, so a move that was wrongly accepted would show as weight 32.
    o.beweeg(links + rechts, 150, 10);
    o.beweeg(links, 150, 10);
    o.los(links, 150, 10);
    EXPECT_EQ(o.alle_gewichten(), (std::vector<double>{1, 1, 1}));
    EXPECT_EQ(o.versies, 0);
}

TEST_F(GewichtenVensterTest, ZonderRechtsDrukkenSleeptNiets)
{
    sleep(1, 136);  // a finished drag; weight 1 stays the chosen one
    const auto voor = o.alle_gewichten();
    // A chosen weight is not enough to drag: without a new press the weights stay, and the count
    // stays at the one version of the finished drag.
    o.beweeg(rechts, 150, 10);
    o.los(rechts, 150, 10);
    EXPECT_EQ(o.alle_gewichten(), voor);
    EXPECT_EQ(o.versies, 1);
}

TEST_F(GewichtenVensterTest, GelijkeAfstandKiestDeLaagsteIndex)
{
    struct Geval {
        float x, y;
        int index;
    };
    // x = 225 is 75 from the columns at 150 and 300, so the tie goes to index 0. Points far off
    // the canvas still choose the nearest marker.
    const Geval gevallen[] = {
        {225, 200, 0}, {375, 200, 1}, {375, 0, 1},   {300, 9000, 1},
        {-1e6f, 0, 0}, {1e6f, 0, 2},  {451, 200, 2}, {224, 200, 0},
    };
    for (const Geval& g : gevallen) {
        o.druk(rechts, g.x, g.y);
        EXPECT_EQ(f().gekozen_gewicht(), g.index) << g.x << ", " << g.y;
    }
    // The presses had no release, and a press with the right button stores nothing.
    EXPECT_EQ(o.versies, 0);
}

TEST_F(GewichtenVensterTest, EenAndereKlikMaaktDeKrommeNietRationeelAlsEenVersie)
{
    for (int knop : {links, midden}) {
        o.zet_gewichten({2, 0.25, 8});
        // Starts at 8, so the 1 expected below shows that the click also renewed the largest
        // weight.
        o.kromme.gewichten.zet_grootste_gewicht(8);
        o.volgorde.clear();
        o.gewichten_doek.vergeet();
        o.druk(knop, 10, 10);
        EXPECT_EQ(o.alle_gewichten(), (std::vector<double>{1, 1, 1})) << knop;
        EXPECT_EQ(f().get_grootste_gewicht(), 1) << knop;
        EXPECT_EQ(o.volgorde, "vh") << knop << ": a version, then the curve drawn again";
        const auto m = o.markers();
        ASSERT_EQ(m.size(), 3u);
        for (const auto& marker : m)
            EXPECT_EQ(marker.y1, 200);
    }
    // Weights that are 1 already: nothing changes, so no version.
    o.volgorde.clear();
    o.druk(links, 10, 10);
    EXPECT_EQ(o.volgorde, "h");
    // Only the largest weight is off (a weight was set without looking for it again).
    o.kromme.gewichten.zet_grootste_gewicht(4);
    o.volgorde.clear();
    o.druk(links, 10, 10);
    EXPECT_EQ(f().get_grootste_gewicht(), 1);
    EXPECT_EQ(o.volgorde, "vh");
}

TEST_F(GewichtenVensterTest, GewichtenZonderPlaatsWordenNietGetekendOfGekozen)
{
    // 0 and negative numbers have no logarithm, hence no height on the scale.
    o.zet_gewichten({0, -2, 1});
    o.gewichten_doek.vergeet();
    f().Doek_Paint();
    const auto m = o.markers();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[0].x1, 450);
    o.druk(rechts, 150, 200);  // where weight 0 would be: the nearest drawn marker
    EXPECT_EQ(f().gekozen_gewicht(), 2);

    o.zet_gewichten({0, 0, std::nan("")});
    o.druk(rechts, 450, 200);  // nothing drawn: the first weight
    EXPECT_EQ(f().gekozen_gewicht(), 0);
    // The new weight follows from the pointer's height alone, 2^0 = 1 at 200, so the old value of
    // 0 plays no part.
    o.los(rechts, 150, 200);
    EXPECT_DOUBLE_EQ(f().gewicht(0), 1);  // dragged back onto the scale
}

TEST(GewichtenVensterLeeg, RechtsKlikkenOpEenLegeTabelDoetNiets)
{
    // With no weights the chosen index stays -1, and the move and release after it must not use it
    // to reach into the table.
    GewichtenOpstelling o{0, 600, 400};
    GewichtenForm& f = o.form();
    o.druk(rechts, 100, 100);
    EXPECT_EQ(f.gekozen_gewicht(), -1);
    o.beweeg(rechts, 100, 10);
    o.los(rechts, 100, 10);
    EXPECT_EQ(o.versies, 0);
    EXPECT_EQ(o.hertekeningen, 0);
    EXPECT_TRUE(o.markers().empty());
    EXPECT_EQ(f.aantal_gewichten(), 0);
}

TEST_F(GewichtenVensterTest, ActiverenHoudtDeGrootteVast)
{
    o.gewichtenform->gewichtstat = true;
    for (bool maximaal : {false, true}) {
        o.gewichten_venster.maximaal = maximaal;
        // Repeated, because a size that crept a little at each activation would show up here.
        for (int keer = 0; keer < 3; ++keer) {
            o.gewichten_doek.vergeet();
            f().Form_Activate();
            EXPECT_EQ(o.gewichten_venster.client_b, 600);
            EXPECT_EQ(o.gewichten_doek.breedte(), 600);
            EXPECT_EQ(o.gewichten_doek.hoogte(), 400);
            EXPECT_EQ(o.markers().size(), 3u);  // laid out and drawn again
        }
    }
    o.gewichtenform->gewichtstat = false;
    o.gewichten_doek.vergeet();
    f().Form_Activate();
    EXPECT_TRUE(o.gewichten_doek.opnamen.empty());
}

TEST_F(GewichtenVensterTest, EenAndereVenstergrootteGeeftEenNieuweSchaal)
{
    o.gewichten_venster.client_b = 800;
    o.gewichten_venster.client_h = 1000;
    f().Form_Load();
    EXPECT_EQ(o.gewichten_doek.breedte(), 800);
    EXPECT_EQ(o.gewichten_doek.hoogte(), 1000);
    // The scale follows the new canvas: rand is 1000 / 10 = 100, eenheid (1000 - 2 * 100) / 10 =
    // 80, and three weights divide the width into four, 800 / 4 = 200.
    f().Form_Resize();
    EXPECT_EQ(f().rand(), 100);
    EXPECT_EQ(f().eenheid(), 80);
    EXPECT_EQ(f().kolombreedte(), 200);
    EXPECT_EQ(f().positie_gewicht(0).Y, 500);
}

TEST_F(GewichtenVensterTest, SluitenBewaartDeGewichten)
{
    o.gewichtenform->gewichtstat = true;
    // Ends above the scale, so the weight becomes 32, which cannot be mistaken for the starting
    // value 1 after closing.
    sleep(0, 10);
    f().Form_QueryUnload();
    EXPECT_FALSE(o.gewichtenform->gewichtstat);
    EXPECT_EQ(f().gewicht(0), 32);
}
}  // namespace
