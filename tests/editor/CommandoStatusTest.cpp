// The command state as a value the editor computes from its state: asked
// twice it is the same, and no repaint changes it, whatever the views; and
// the rules in which an item keeps what an earlier curve left it, where the
// menu item "ZetOrde" and its button differ.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "editor/MenuBoom.h"
#include "support/EditorOpstelling.h"

namespace {

// The items in which two states differ, by name; empty when they are the same.
std::string verschil(const CommandoStatus& a, const CommandoStatus& b)
{
    std::string uit;
    // Only enabled and checked are compared. Each difference adds a name and a space, menu items
    // first and buttons after them, so a failing test prints which items moved.
    for (const MenuItem& m : menuboom())
        if (a.menu(m.id).enabled != b.menu(m.id).enabled || a.menu(m.id).checked != b.menu(m.id).checked)
            uit += m.naam + " ";
    for (const KnopItem& k : knoppenbalk())
        if (a.knop(k.id).enabled != b.knop(k.id).enabled || a.knop(k.id).checked != b.knop(k.id).checked)
            uit += k.sleutel + " ";
    return uit;
}

// The range is half open, so calls can continue one another: 0 to 1 and then 1 to 7 give seven
// points. They lie 800 apart in x while y cycles through 1000, 1300 and 1600, so no two clicks
// fall on the same place.
void klik_punten(EditorOpstelling& o, int van, int tot)
{
    for (int i = van; i < tot; ++i)
        o.klik(500.f + 800.f * i, 1000.f + 300.f * (i % 3));
}

}  // namespace

TEST(CommandoStatus, TweeKeerGelijkEnTekenenVerandertHetNiet)
{
    struct Beeldkeuze {
        const char* naam;
        // Chosen in this order once the curve exists, because an item such as mntBeeldAfgeleiden
        // is disabled without one.
        std::vector<Menu> aan;
    };
    const Beeldkeuze keuzes[] = {
        {"zoals bij de start", {}},
        {"Bezier, zonder knooppunten", {Menu::mntBeeldBezier, Menu::mntBeeldKnooppunten}},
        {"mengfuncties, zonder strook", {Menu::mntBeeldMengFuncties, Menu::mntBeeldKnopenVector}},
        {"de Boor en poolvormen", {Menu::mntBeeldDeBoor, Menu::mntBeeldPoolvormen, Menu::mntBeeldVorigeKromme}},
        {"instrumenten",
         {Menu::mntBeeldAfgeleiden, Menu::mntBeeldKrommingskam, Menu::mntBeeldGewichtsbollen,
          Menu::mntBeeldBasisfuncties}},
        {"presentatie, weinig detail, kleuring",
         {Menu::mntBeeldPresentatieDrie, Menu::mntBeeldDetailLow, Menu::mntbeeldsleepdetail,
          Menu::mntBeeldSegmentperControl}},
    };
    for (const Beeldkeuze& keuze : keuzes) {
        // A new editor for every choice, so that the views of one do not carry over into the next.
        EditorOpstelling o;
        o.start();
        ASSERT_TRUE(o.maak_kromme(4, {{1000, 1000}, {2500, 3000}, {4000, 1200}, {5500, 2800}, {7000, 1500}}));
        for (const Menu m : keuze.aan)
            ASSERT_TRUE(o.t().kies_menu(m)) << keuze.naam << ": " << m;
        Tolvane& t = o.t();
        // Taken by value after the views are set. Everything below is compared with this one
        // state, so a change that builds up over several drawings shows as well.
        const CommandoStatus voor = t.commandostatus();
        EXPECT_EQ(verschil(t.commandostatus(), voor), "") << keuze.naam << ": twice";
        // The entries run in order on the same editor: the export comes after the resize and so
        // works at the changed size.
        const std::vector<std::pair<const char*, std::function<void()>>> tekeningen = {
            {"repaint", [&] { t.Doek_Paint(); }},
            {"blending panel", [&] { t.toon_meng(); }},
            {"basis window", [&] { t.basis_Paint(); }},
            {"another size",
             [&] {
                 o.venster.client_b = 5000;
                 o.venster.client_h = 3500;
                 t.Form_Resize();
                 t.Doek_Paint();
             }},
            {"export", [&] { EXPECT_EQ(t.exporteer((o.map.pad() / "beeld.svg").string()), ""); }},
        };
        for (const auto& [wat, teken] : tekeningen) {
            teken();
            EXPECT_EQ(verschil(t.commandostatus(), voor), "") << keuze.naam << ": " << wat;
        }
    }
}

// "Knopenvector" and its "ZetOrde" keep what the last curve that decided
// left them: points without an order decide both, a curve of more than seven
// points switches the menu item off; the button follows the points alone.
TEST(CommandoStatus, KnopenmenuHoudtWatDeLaatsteBeslissendeKrommeLiet)
{
    // The three flags are the expected enabled states after the step: the menu "Knopenvector", its
    // "ZetOrde" and the button.
    struct Stap {
        const char* wat;
        std::function<void(EditorOpstelling&)> doe;
        bool knopen, zetorde_menu, zetorde_knop;
    };
    // The item is captured by value because the returned function outlives this call. A failed
    // ASSERT leaves only that function, so the loop below still goes on to its checks.
    auto kies = [](Menu m) { return [m](EditorOpstelling& o) { ASSERT_TRUE(o.t().kies_menu(m)) << m; }; };
    // The order matters, as each step starts from what the previous ones left. With eight points
    // both "ZetOrde" items go off; the Undo back to seven brings back the button but not the menu
    // item, which stays off until two new points without an order decide again.
    const Stap stappen[] = {
        {"start", [](EditorOpstelling&) {}, false, true, false},
        {"een punt", [](EditorOpstelling& o) { klik_punten(o, 0, 1); }, false, true, false},
        {"zeven punten", [](EditorOpstelling& o) { klik_punten(o, 1, 7); }, true, true, true},
        {"orde 7", kies(Menu::mntBewerkenKnopenZetOrde), true, true, true},
        {"acht punten met orde", [](EditorOpstelling& o) { o.klik(9000, 7000); }, true, false, false},
        {"Undo: zeven punten met orde", kies(Menu::mntBewerkenUndo), true, false, true},
        {"Nieuw", kies(Menu::mntBestandNieuw), false, false, false},
        {"Undo: de kromme voor Nieuw", kies(Menu::mntBewerkenUndo), false, false, true},
        {"Interpoleren aan", kies(Menu::mntBewerkenInterpoleren), true, false, true},
        {"Interpoleren uit", kies(Menu::mntBewerkenInterpoleren), true, false, true},
        {"Nieuw, twee punten",
         [&kies](EditorOpstelling& o) {
             kies(Menu::mntBestandNieuw)(o);
             klik_punten(o, 0, 2);
         },
         true, true, true},
    };
    // One editor for the whole series, since the kept states depend on its history.
    EditorOpstelling o;
    o.start();
    for (const Stap& s : stappen) {
        s.doe(o);
        // Read before the repaint, so the expected values cannot come from the drawing; the second
        // reading below shows that the repaint leaves them alone.
        const CommandoStatus status = o.t().commandostatus();
        EXPECT_EQ(status.menu(Menu::mntBewerkenKnopen).enabled, s.knopen) << s.wat;
        EXPECT_EQ(status.menu(Menu::mntBewerkenKnopenZetOrde).enabled, s.zetorde_menu) << s.wat;
        EXPECT_EQ(status.knop(Knop::ZetOrde).enabled, s.zetorde_knop) << s.wat;
        o.t().Doek_Paint();
        EXPECT_EQ(verschil(o.t().commandostatus(), status), "") << s.wat << ": a repaint";
    }
}

// While no lesson plays, the step items (in "Lesstappen", disabled then)
// show what they showed when the last lesson closed; before any, enabled.
TEST(CommandoStatus, LesstappenTonenWatZeBijHetSluitenToonden)
{
    EditorOpstelling o;
    o.start();
    ASSERT_TRUE(o.t().kies_menu(Menu::mntBestandLesOpnemen));
    ASSERT_TRUE(o.maak_kromme(3, {{1000, 1000}, {2500, 3000}, {4000, 1200}, {5500, 2800}}));
    ASSERT_TRUE(o.t().kies_menu(Menu::mntBewerkenSplineHelft));
    // The name has to be queued before the item is chosen again, because that second choice ends
    // the recording and saves it.
    o.dialogen.op_te_slaan.push_back((o.map.pad() / "kort").string());  // the extension is added
    ASSERT_TRUE(o.t().kies_menu(Menu::mntBestandLesOpnemen));
    const std::string les = (o.map.pad() / "kort.les").string();

    auto stappen = [&o] {
        const CommandoStatus s = o.t().commandostatus();
        // The order is next, previous, first, last, so at the first step only next and last are
        // enabled, and at the last step only the two in the middle.
        return std::vector<bool>{s.menu(Menu::mntBestandLesVolgende).enabled, s.menu(Menu::mntBestandLesVorige).enabled,
                                 s.menu(Menu::mntBestandLesEerste).enabled, s.menu(Menu::mntBestandLesLaatste).enabled};
    };
    const std::vector<bool> alle{true, true, true, true}, eerste{true, false, false, true},
        laatste{false, true, true, false};
    EXPECT_EQ(stappen(), alle) << "before any lesson";
    ASSERT_TRUE(o.t().open_les(les));
    // Moving to the last step first makes the state at closing differ from both the one before any
    // lesson and the one at opening.
    ASSERT_TRUE(o.t().kies_menu(Menu::mntBestandLesLaatste));
    EXPECT_EQ(stappen(), laatste);
    ASSERT_TRUE(o.t().kies_menu(Menu::mntBestandLesSluiten));
    EXPECT_FALSE(o.t().commandostatus().menu(Menu::mntBestandLesStappen).enabled);
    EXPECT_EQ(stappen(), laatste) << "closed at its last step";
    o.t().Doek_Paint();
    EXPECT_EQ(stappen(), laatste) << "closed at its last step, after a repaint";
    // Opening starts at the first step again. Closing there must replace the state kept from the
    // earlier close, so the latest close is the one that counts.
    ASSERT_TRUE(o.t().open_les(les));
    EXPECT_EQ(stappen(), eerste);
    ASSERT_TRUE(o.t().kies_menu(Menu::mntBestandLesSluiten));
    EXPECT_EQ(stappen(), eerste) << "closed at its first step";
}
