/*
 * Drives a whole editor through clicks and commands and checks which menu items and toolbar
 * buttons are enabled or checked in each state. Most tests let bouw bring a fresh EditorOpstelling
 * to a number of points, with or without an order, then act through kies_menu, Tb_ButtonClick or
 * the handlers themselves and read the outcome from status and the mode flags. The last two tests
 * need no editor: they check the menu tree and the toolbar table.
 */
#include <gtest/gtest.h>

#include <map>

#include "editor/MenuBoom.h"
#include "geometry/coordinaten.h"
#include "support/EditorOpstelling.h"

namespace {

// One row of the state table: how to build the state, and the enabled flag expected per menu item
// and button. A name left out of a map is not checked for that state.
struct Toestand {
    const char* naam;
    int punten;
    bool met_orde;  // ZetOrde after the points
    std::map<std::string, bool> menu;
    std::map<std::string, bool> knoppen;
};

// Starts the editor before the first click, then places the points 800 apart in X while Y cycles
// through 1000, 1300 and 1600, so that no two coincide.
void bouw(EditorOpstelling& o, const Toestand& t)
{
    o.start();
    for (int i = 0; i < t.punten; ++i)
        o.klik(500.f + 800.f * i, 1000.f + 300.f * (i % 3));
    // Calls the handler directly, so building a state does not depend on the menu being enabled.
    if (t.met_orde)
        o.t().mntBewerkenKnopenZetOrde_Click();
}

}  // namespace

TEST(EditorStatus, MenusEnKnoppenVolgenDeToestand)
{
    // The rows mark the limits: one point is too few for the knots menu and two are enough. With
    // eight points and no order the ZetOrde button is off while its menu item stays on, so the two
    // have separate rules.
    const Toestand toestanden[] = {
        {"start", 0, false,
         {{"mntBewerkenUndo", false}, {"mntBewerkenRedo", false}, {"mntBewerkenKnopen", false},
          {"mntBewerkenSpline", false}, {"mntBeeldBezier", false}, {"mntBeeldMengFuncties", false},
          {"mntBeeldKnopenVector", false}, {"mntBeeldControlperSegment", false},
          {"mntBeeldSegmentperControl", false}, {"mntBewerkenWavelet", true}},
         {{"Undo", false}, {"Redo", false}, {"ZetOrde", false}, {"Uniform", false},
          {"OpenUniform", false}, {"Spline", false}, {"Helft", false}, {"Mengfuncties", false},
          {"Nieuw", true}, {"Gewicht", true}}},
        {"een punt", 1, false,
         {{"mntBewerkenKnopen", false}, {"mntBewerkenUndo", true}},
         {{"ZetOrde", false}, {"Undo", true}}},
        {"twee punten", 2, false,
         {{"mntBewerkenKnopen", true}, {"mntBewerkenKnopenZetOrde", true}, {"mntBewerkenWavelet", true}},
         {{"ZetOrde", true}}},
        {"acht punten zonder orde", 8, false,
         {{"mntBewerkenKnopenZetOrde", true}},
         {{"ZetOrde", false}}},
        {"vier punten met orde", 4, true,
         {{"mntBewerkenWavelet", false}, {"mntBeeldBezier", true}, {"mntBewerkenSpline", true},
          {"mntBeeldKnopenVector", true}},
         {{"Uniform", true}, {"OpenUniform", true}, {"Spline", true}, {"Helft", true},
          {"Mengfuncties", true}}},
    };
    for (const Toestand& t : toestanden) {
        // A new editor for each row keeps undo versions and modes of one state out of the next.
        EditorOpstelling o;
        bouw(o, t);
        for (const auto& [naam, aan] : t.menu)
            EXPECT_EQ(o.t().status.menu(naam).enabled, aan) << t.naam << ": " << naam;
        for (const auto& [sleutel, aan] : t.knoppen)
            EXPECT_EQ(o.t().status.knop(sleutel).enabled, aan) << t.naam << ": " << sleutel;
    }
}

// At order 4 each point after the fourth adds a segment, so the clicks step through 1, 2 and 3
// segments; only 2 of these enables the command.
TEST(EditorStatus, WaveletVolgtHetAantalSegmenten)
{
    EditorOpstelling o;
    bouw(o, {"", 4, true, {}, {}});
    EXPECT_FALSE(o.t().status.menu("mntBewerkenWavelet").enabled);  // 1 segment
    o.klik(9000, 5000);                                               // 2 segments
    EXPECT_TRUE(o.t().status.menu("mntBewerkenWavelet").enabled);
    o.klik(9000, 6000);  // 3 segments
    EXPECT_FALSE(o.t().status.menu("mntBewerkenWavelet").enabled);
}

TEST(EditorStatus, ZetOrdeVerbergtDeStrookEnSchakeltKnooppuntenOm)
{
    EditorOpstelling o;
    bouw(o, {"", 4, true, {}, {}});
    EXPECT_EQ(o.t().kromme().c.orde, 4);
    EXPECT_FALSE(o.t().status.menu("mntBeeldKnopenVector").checked);
    EXPECT_FALSE(o.t().knopenstat());
    EXPECT_FALSE(o.t().status.menu("mntBeeldKnooppunten").checked);
    EXPECT_FALSE(o.t().stijl().knooppunten);
    // A hidden strip shows as a width of zero.
    EXPECT_EQ(o.Knopen.breedte(), 0);
}

// An order makes the point count matter to the menu item: the eighth point disables it here, while
// the table above expects it enabled for eight points without an order.
TEST(EditorStatus, ZetOrdeVanHetMenuBlijftAanNaEenOrdeTotMeerDanZevenPunten)
{
    EditorOpstelling o;
    bouw(o, {"", 7, true, {}, {}});
    EXPECT_TRUE(o.t().status.menu("mntBewerkenKnopenZetOrde").enabled);
    o.klik(9000, 7000);
    EXPECT_FALSE(o.t().status.menu("mntBewerkenKnopenZetOrde").enabled);
}

// Commands must be harmless by both routes: kies_menu refuses them with false, and a direct call
// of the handler or button, which skips that check, leaves the curve as it was.
TEST(EditorStatus, OnbereikbareCommandosDoenNiets)
{
    EditorOpstelling o;
    o.start();
    EXPECT_FALSE(o.t().kies_menu("mntBewerkenSplineHelft"));  // no order: its menu is disabled
    EXPECT_FALSE(o.t().kies_menu("mntBewerkenKnopenZetOrde"));
    EXPECT_FALSE(o.t().kies_menu("mntBestand"));  // a menu is no command
    EXPECT_FALSE(o.t().kies_menu("bestaat niet"));
    o.t().Tb_ButtonClick("Helft");
    o.t().mntBewerkenSplineHelft_Click();
    o.t().mntBewerkenKnopenZetOrde_Click();
    o.t().mntBewerkenKnopenOpenUniform_Click();
    // -1 means that no order is set, and the single version is the one present after the start, so
    // none of the calls stored another.
    EXPECT_EQ(o.t().kromme().c.orde, -1);
    EXPECT_EQ(o.aantal_versies(), 1);
    // An enabled command returns true, which shows that the refusals above come from the state and
    // not from kies_menu itself.
    EXPECT_TRUE(o.t().kies_menu("mntBeeldDetailLow"));
}

TEST(EditorStatus, KnoppenSplineEnMengfuncties)
{
    EditorOpstelling o;
    bouw(o, {"", 4, true, {}, {}});
    Tolvane& t = o.t();
    // The button and the menu item show the insertion mode while it is on.
    t.Tb_ButtonClick("Spline");
    EXPECT_TRUE(t.segment());
    EXPECT_TRUE(t.status.knop("Spline").checked);
    EXPECT_TRUE(t.status.menu("mntBewerkenSplinePunt").checked);
    t.Tb_ButtonClick("Spline");
    EXPECT_FALSE(t.segment());
    EXPECT_FALSE(t.status.knop("Spline").checked);
    EXPECT_FALSE(t.status.menu("mntBewerkenSplinePunt").checked);
    // The same mode switched on from the menu must show on the button too, since both stand for
    // one flag.
    EXPECT_TRUE(t.kies_menu("mntBewerkenSplinePunt"));
    EXPECT_TRUE(t.status.knop("Spline").checked);

    t.Tb_ButtonClick("Mengfuncties");
    EXPECT_TRUE(t.mengstat());
    EXPECT_TRUE(t.status.knop("Mengfuncties").checked);
    EXPECT_TRUE(t.status.menu("mntBeeldMengFuncties").checked);
    t.Tb_ButtonClick("Mengfuncties");
    EXPECT_FALSE(t.mengstat());
    EXPECT_FALSE(t.status.knop("Mengfuncties").checked);
    EXPECT_FALSE(t.status.menu("mntBeeldMengFuncties").checked);
}

TEST(EditorStatus, KleuringenSchakelenElkaarUit)
{
    EditorOpstelling o;
    bouw(o, {"", 4, true, {}, {}});
    Tolvane& t = o.t();
    t.mntBeeldSegmentperControl_Click();
    EXPECT_TRUE(t.segmentenstat());
    // Switching this colouring on must clear the other flag and its check mark; a second click on
    // the same item then switches it off.
    t.mntBeeldControlperSegment_Click();
    EXPECT_TRUE(t.controlestat());
    EXPECT_FALSE(t.segmentenstat());
    EXPECT_TRUE(t.status.menu("mntBeeldControlperSegment").checked);
    EXPECT_FALSE(t.status.menu("mntBeeldSegmentperControl").checked);
    t.mntBeeldControlperSegment_Click();
    EXPECT_FALSE(t.controlestat());
    EXPECT_FALSE(t.status.menu("mntBeeldControlperSegment").checked);
}

TEST(EditorStatus, MenuboomHeeftAlleSneltoetsenEenmaal)
{
    std::map<std::string, std::string> gezien;
    for (const MenuItem& m : menuboom()) {
        if (m.sneltoets.empty())
            continue;
        // emplace fails when the key is already there, so a shortcut given to two items is
        // reported here.
        EXPECT_TRUE(gezien.emplace(m.sneltoets, m.naam).second) << m.sneltoets;
        EXPECT_NE(m.handler, nullptr) << m.naam;
    }
    EXPECT_EQ(gezien["Del"], "mntBestandNieuw");
    EXPECT_EQ(gezien["Ctrl+C"], "mntBestandExit");
    EXPECT_EQ(gezien["F3"], "mntBeeldMengFuncties");
    EXPECT_EQ(gezien["Ctrl+F9"], "mntBeeldBezier");
}

TEST(EditorStatus, KnoppenNoemenDeSneltoetsVanHunMenuitem)
{
    // The expected text is the button's own tooltip plus the shortcut of its menu item in
    // brackets. Openen, Opslaan and Spline have no brackets.
    const std::map<std::string, std::string> verwacht = {
        {"Nieuw", "Nieuwe kromme tekenen (Del)"},
        {"Openen", "Openen"},
        {"Opslaan", "Kromme opslaan"},
        {"Exit", "Exit (Ctrl+C)"},
        {"Undo", "Ongedaan maken (F1)"},
        {"Redo", "Herdoen (F2)"},
        {"Mengfuncties", "Mengfuncties tonen (F3)"},
        {"ZetOrde", "Zet Orde (F4)"},
        {"Gewicht", "Gewicht (Ctrl+F5)"},
        {"OpenUniform", "Open Uniform (F6)"},
        {"Uniform", "Uniform (F7)"},
        {"Helft", "Alle splines in helft splitsen (F8)"},
        {"Spline", "Spline aanklikken"},
    };
    for (const KnopItem& k : knoppenbalk()) {
        if (k.scheiding)
            continue;
        const MenuItem* item = zoek_menuitem(k.menuitem);
        // Stops the test on a missing item, because the next line dereferences it.
        ASSERT_NE(item, nullptr) << k.sleutel;
        EXPECT_NE(item->handler, nullptr) << k.sleutel << ": a command, not a menu";
        // Buttons outside the table only need a tooltip that begins with their own text; rfind
        // from position 0 tests just that prefix.
        if (const auto it = verwacht.find(k.sleutel); it != verwacht.end())
            EXPECT_EQ(knop_tooltip(k), it->second);
        else
            EXPECT_EQ(knop_tooltip(k).rfind(k.tooltip, 0), 0u) << k.sleutel;
    }
}
