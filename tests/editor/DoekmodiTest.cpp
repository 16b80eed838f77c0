/*
 * Checks which mode takes a mouse press on the canvas or in the knot strip, how many versions a
 * drag stores, and which text the status bar gives for the modes. Two tables drive the
 * parameterised tests: a row's menus are chosen in order on a started editor, and then the mode or
 * the text is asked for. The drag tests send press, move and release to the editor itself and
 * count versions against a number taken after the setup. The tests build their own editors, so no
 * chosen mode carries over from one to the next.
 */
#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

#include "editor/Doekmodus.h"
#include "platform/Muis.h"
#include "storage/Opslag.h"
#include "support/EditorOpstelling.h"
#include "weights/GewichtenForm.h"

namespace {

// With order 4 these four points give one segment and 4 + 4 = 8 knots, numbered 0 to 7. The drag
// tests press exactly on points 1 and 2, so their coordinates must change along with these.
const std::vector<Punt> vier_punten = {{1000, 1000}, {3000, 4000}, {6000, 4000}, {8000, 1000}};

// Which mode takes a press, given the views and modes chosen before it.
struct Modusgeval {
    // Becomes the last part of the test's name, so it has to be unique in the table and made of
    // letters, digits and underscores only.
    const char* naam;
    bool met_kromme;
    // Chosen in this order before the press; a menu the editor refuses fails the test in the
    // setup.
    std::vector<Menu> gekozen;
    Muisdruk druk;
    const char* modus;
};

constexpr int links = muis::links, rechts = muis::rechts, midden = muis::midden;
constexpr int shift = muis::shift, ctrl = muis::ctrl;

// Rows with two modes on settle which one wins: Shift with the left button goes to De Boor before
// insertion, a colouring goes before insertion, and insertion goes before interpolation. The right
// button drags whatever of these is on, except with Ctrl. Button 8 is none of the three known ones
// and gets "Geen".
const Modusgeval doekgevallen[] = {
    {"links_voegt_punten_toe", true, {}, {links, 2000, 2000}, "Punten toevoegen"},
    {"midden_verschuift_het_zicht", true, {}, {midden, 2000, 2000}, "Zicht verschuiven"},
    {"rechts_sleept", true, {}, {rechts, 2000, 2000}, "Slepen"},
    {"ctrl_rechts_verwijdert_een_punt", true, {}, {rechts, 2000, 2000, ctrl}, "Punt verwijderen"},
    {"ctrl_links_voegt_toe", true, {}, {links, 2000, 2000, ctrl}, "Punten toevoegen"},
    {"shift_links_zonder_deboor", true, {}, {links, 2000, 2000, shift}, "Punten toevoegen"},
    {"shift_links_met_deboor", true, {Menu::mntBeeldDeBoor}, {links, 2000, 2000, shift}, "De Boor vastzetten"},
    {"links_met_deboor_zonder_shift", true, {Menu::mntBeeldDeBoor}, {links, 2000, 2000}, "Punten toevoegen"},
    {"invoegmodus", true, {Menu::mntBewerkenSplinePunt}, {links, 2000, 2000}, "Knoop invoegen"},
    {"shift_links_deboor_voor_invoegen",
     true,
     {Menu::mntBewerkenSplinePunt, Menu::mntBeeldDeBoor},
     {links, 2000, 2000, shift},
     "De Boor vastzetten"},
    {"rechts_in_invoegmodus_sleept", true, {Menu::mntBewerkenSplinePunt}, {rechts, 2000, 2000}, "Slepen"},
    {"segmenten_kleuren", true, {Menu::mntBeeldSegmentperControl}, {links, 2000, 2000}, "Segmenten per controlepunt"},
    {"controlepunten_kleuren",
     true,
     {Menu::mntBeeldControlperSegment},
     {links, 2000, 2000},
     "Controlepunten per segment"},
    {"kleuren_voor_invoegen",
     true,
     {Menu::mntBewerkenSplinePunt, Menu::mntBeeldSegmentperControl},
     {links, 2000, 2000},
     "Segmenten per controlepunt"},
    {"interpoleren", true, {Menu::mntBewerkenInterpoleren}, {links, 2000, 2000}, "Interpoleren"},
    {"invoegen_voor_interpoleren",
     true,
     {Menu::mntBewerkenInterpoleren, Menu::mntBewerkenSplinePunt},
     {links, 2000, 2000},
     "Knoop invoegen"},
    {"rechts_bij_interpoleren_sleept", true, {Menu::mntBewerkenInterpoleren}, {rechts, 2000, 2000}, "Slepen"},
    {"shift_links_zonder_kromme", false, {}, {links, 2000, 2000, shift}, "Punten toevoegen"},
    {"rechts_zonder_kromme_sleept", false, {}, {rechts, 2000, 2000}, "Slepen"},
    {"een_andere_knop", true, {}, {8, 2000, 2000}, "Geen"},
};

class DoekmodiTest : public ::testing::TestWithParam<Modusgeval> {
protected:
    void SetUp() override
    {
        o.start();
        if (GetParam().met_kromme) {
            // A failed assertion in SetUp keeps the test body from running, so no press is judged
            // without the curve its row asks for.
            ASSERT_TRUE(o.maak_kromme(4, vier_punten));
        }
        for (Menu menu : GetParam().gekozen)
            ASSERT_TRUE(t().kies_menu(menu)) << menu_naam(menu);
    }
    Tolvane& t() { return o.t(); }
    EditorOpstelling o;
};

}  // namespace

TEST_P(DoekmodiTest, DeEersteModusDieDeDrukNeemt)
{
    // This only asks for the mode and sends no press, so the curve stays as the setup made it. The
    // names are compared as text, not as pointers.
    EXPECT_STREQ(Doekmodi::op_doek(t(), GetParam().druk).naam(), GetParam().modus);
}

INSTANTIATE_TEST_SUITE_P(Doek, DoekmodiTest, ::testing::ValuesIn(doekgevallen),
                         [](const ::testing::TestParamInfo<Modusgeval>& info) { return info.param.naam; });

// The strip: a right click removes a knot in the removal mode; every other press takes the knot under it.
TEST(Strookmodi, VerwijdermodusNeemtAlleenDeRechtsklik)
{
    EditorOpstelling o;
    o.start();
    ASSERT_TRUE(o.maak_kromme(4, vier_punten));
    ASSERT_TRUE(o.t().kies_menu(Menu::mntBewerkenSplineHelft));  // knot 4 is the one halving put in
    const float x = o.strookpositie(4);
    // The same press at the same place is asked before and after the mode goes on, so the mode
    // alone makes the difference.
    EXPECT_STREQ(Doekmodi::op_strook(o.t(), {rechts, x, 700}).naam(), "Knoop kiezen");
    ASSERT_TRUE(o.t().kies_menu(Menu::mntBewerkenKnoopVerwijderen));
    EXPECT_STREQ(Doekmodi::op_strook(o.t(), {rechts, x, 700}).naam(), "Knoop verwijderen");
    EXPECT_STREQ(Doekmodi::op_strook(o.t(), {links, x, 700}).naam(), "Knoop kiezen");

    // A right double click is one more press: it removes the knot as a click does.
    const int knopen = o.t().kromme().vec.knopenlengte(), versie = o.t().opslag().versie();
    // The earlier questions removed nothing, so the knot still lies at x for this press to take.
    o.t().Knopen_DblClick(rechts, x, 700);
    EXPECT_EQ(o.t().kromme().vec.knopenlengte(), knopen - 1);
    EXPECT_EQ(o.t().opslag().versie(), versie + 1);
}

// Each drag ends in one transaction: one version at the release, wherever
// the mouse is then, or none for what changes no curve.
class SleepgebarenTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        o.start();
        ASSERT_TRUE(o.maak_kromme(4, vier_punten));
        // Taken last, so that versions stored while the curve was built do not count in erbij().
        versies = t().opslag().versie();
    }
    Tolvane& t() { return o.t(); }
    int erbij() { return t().opslag().versie() - versies; }
    EditorOpstelling o;
    int versies = 0;
};

// The point ends exactly where the button is released, far outside the canvas and with a negative
// x: the position is not held to the canvas.
TEST_F(SleepgebarenTest, EenPuntLosgelatenBuitenHetDoekIsEenVersie)
{
    t().Doek_MouseDown(rechts, 3000, 4000);
    t().Doek_MouseMove(rechts, 50000, -40000);
    t().Doek_MouseMove(rechts, -90000, 70000);
    EXPECT_EQ(erbij(), 0) << "the moves store nothing";
    t().Doek_MouseUp(rechts, -90000, 70000);
    EXPECT_EQ(erbij(), 1);
    EXPECT_EQ(t().kromme().c.punten(1).X, -90000);
    EXPECT_EQ(t().kromme().c.punten(1).Y, 70000);
    t().Doek_MouseUp(rechts, 0, 0);
    EXPECT_EQ(erbij(), 1) << "a second release has no drag to end";
}

// The release stores the version, not the distance moved: a press and release on the same spot
// count as well.
TEST_F(SleepgebarenTest, EenPuntSlepenZonderBewegenIsOokEenVersie)
{
    t().Doek_MouseDown(rechts, 3000, 4000);
    t().Doek_MouseUp(rechts, 3000, 4000);
    EXPECT_EQ(erbij(), 1);
    EXPECT_EQ(t().kromme().c.punten(1).X, 3000);
}

// The drag stays with the mode that took the press. The count of 1 also shows that choosing two
// modes halfway stored nothing.
TEST_F(SleepgebarenTest, EenModusDieTijdensHetSlepenWisseltNeemtHetLoslatenNiet)
{
    const int knopen = t().kromme().vec.knopenlengte();
    t().Doek_MouseDown(rechts, 6000, 4000);
    ASSERT_TRUE(t().kies_menu(Menu::mntBewerkenSplinePunt));
    ASSERT_TRUE(t().kies_menu(Menu::mntBewerkenInterpoleren));
    t().Doek_MouseMove(rechts, 6500, 4500);
    t().Doek_MouseUp(rechts, 6500, 4500);
    EXPECT_EQ(erbij(), 1);
    EXPECT_EQ(t().kromme().c.punten(2).X, 6500);
    EXPECT_EQ(t().kromme().vec.knopenlengte(), knopen) << "no knot was inserted";
    EXPECT_TRUE(t().instrumenten().gegevens.punten.empty()) << "no data point was placed";
}

TEST_F(SleepgebarenTest, HetZichtEnEenLosZonderDrukBewarenNiets)
{
    t().Doek_MouseDown(midden, 3000, 3000);
    t().Doek_MouseMove(midden, 5000, 1000);
    t().Doek_MouseUp(midden, 5000, 1000);
    // From here on the releases have no press before them, one on the canvas and one in the strip.
    t().Doek_MouseUp(rechts, 5000, 1000);
    t().Knopen_MouseUp(rechts, o.strookpositie(4), 700);
    EXPECT_EQ(erbij(), 0);
}

TEST_F(SleepgebarenTest, EenRechtsklikOpEenLeegDoekBewaartNiets)
{
    // An editor of its own, since the fixture's already has a curve; its versions are therefore
    // counted apart from erbij().
    EditorOpstelling leeg;
    leeg.start();
    const int voor = leeg.t().opslag().versie();
    leeg.t().Doek_MouseDown(rechts, 3000, 3000);
    leeg.t().Doek_MouseMove(rechts, 5000, 1000);
    leeg.t().Doek_MouseUp(rechts, 5000, 1000);
    EXPECT_EQ(leeg.t().opslag().versie(), voor);
    // graad() is the number of points less one, so below 0 means that the drag created no point.
    EXPECT_LT(leeg.t().kromme().c.graad(), 0);
}

TEST_F(SleepgebarenTest, EenKnoopSlepenIsEenVersieOokBuitenDeStrook)
{
    const float x = o.strookpositie(4);
    t().Knopen_MouseDown(links, x, 700);
    t().Knopen_MouseUp(links, x + 50, 700);
    EXPECT_EQ(erbij(), 0) << "a left press only takes the knot";
    t().Knopen_MouseDown(rechts, x, 700);
    t().Knopen_MouseMove(rechts, x + 40, 700);
    EXPECT_EQ(erbij(), 0);
    // Released far above the strip, which must still end the drag and store it.
    t().Knopen_MouseUp(rechts, x + 40, -3000);
    EXPECT_EQ(erbij(), 1);
    EXPECT_FALSE(t().kromme().vec.openuniform);
}

TEST_F(SleepgebarenTest, EenGewichtSlepenIsEenVersieEnEenLosZonderPlekGeen)
{
    ASSERT_TRUE(t().kies_menu(Menu::mntBeeldGewichten));
    GewichtenForm& g = t().gewichten();
    g.Form_Load();
    g.Form_Resize();
    // Taken again after the weights window is opened and laid out, so that only the drags below
    // count.
    versies = t().opslag().versie();
    const Punt p = g.positie_gewicht(1);
    t().gewichten_MouseDown(rechts, p.X, p.Y);
    t().gewichten_MouseMove(rechts, p.X, p.Y / 2);
    EXPECT_EQ(erbij(), 0);
    // The height of the release decides, not that of the last move at p.Y / 2: above the canvas
    // the weight comes to 32.
    t().gewichten_MouseUp(rechts, p.X, -5000);
    EXPECT_EQ(erbij(), 1);
    EXPECT_EQ(g.gewicht(1), 32);

    t().gewichten_MouseDown(rechts, p.X, p.Y);
    // NaN compares false with every number, so a range check alone can let it through. The drag
    // must end here all the same, which the release after it shows by changing nothing.
    t().gewichten_MouseUp(rechts, p.X, std::numeric_limits<float>::quiet_NaN());
    EXPECT_EQ(erbij(), 1) << "a release at no height sets no weight";
    t().gewichten_MouseUp(rechts, p.X, 0);
    EXPECT_EQ(erbij(), 1) << "and a second release has no drag to end";
    EXPECT_EQ(g.gewicht(1), 32);
}

namespace {
// The status bar's text of the modes, as the modes give it.
struct Tekstgeval {
    const char* naam;
    std::vector<Menu> gekozen;
    // Empty when the mode has nothing to tell, as for adding points.
    const char* tekst;
};

// A canvas mode and the strip's removal mode can be on together; their texts are then joined with
// "; ", the canvas first.
const Tekstgeval tekstgevallen[] = {
    {"punten_toevoegen", {}, ""},
    {"invoegen", {Menu::mntBewerkenSplinePunt}, "Klik op de kromme voegt een knoop in"},
    {"segmenten", {Menu::mntBeeldSegmentperControl}, "Klik kleurt de segmenten van een controlepunt"},
    {"controlepunten", {Menu::mntBeeldControlperSegment}, "Klik kleurt de controlepunten van een segment"},
    {"interpoleren",
     {Menu::mntBewerkenInterpoleren},
     "Interpoleren: klik plaatst een gegevenspunt, rechts slepen verschuift het"},
    {"verwijderen", {Menu::mntBewerkenKnoopVerwijderen}, "Rechtsklik op een knoop in de strook verwijdert hem"},
    {"invoegen_en_verwijderen",
     {Menu::mntBewerkenSplinePunt, Menu::mntBewerkenKnoopVerwijderen},
     "Klik op de kromme voegt een knoop in; Rechtsklik op een knoop in de strook verwijdert hem"},
    {"deboor", {Menu::mntBeeldDeBoor}, "de Boor: Shift + klik op de kromme zet t vast"},
};

// Holds nothing but the row: the test builds its own editor, with a curve in each case.
class ModustekstTest : public ::testing::TestWithParam<Tekstgeval> {};
}  // namespace

TEST_P(ModustekstTest, DeTekstVanDeModi)
{
    EditorOpstelling o;
    o.start();
    ASSERT_TRUE(o.maak_kromme(4, vier_punten));
    for (Menu menu : GetParam().gekozen)
        ASSERT_TRUE(o.t().kies_menu(menu)) << menu_naam(menu);
    EXPECT_EQ(o.t().modustekst(), GetParam().tekst);
}

INSTANTIATE_TEST_SUITE_P(Modi, ModustekstTest, ::testing::ValuesIn(tekstgevallen),
                         [](const ::testing::TestParamInfo<Tekstgeval>& info) { return info.param.naam; });
