/*
 * Checks which menu items and toolbar buttons are enabled or checked in a given state of the
 * curve, what reason a disabled one gives, and that commands out of reach change nothing. The
 * state tests start a fresh EditorOpstelling, mostly click points onto it through bouw, and then
 * read commandostatus() beside the flags and the curve behind it. The number of points and the
 * order that ZetOrde sets decide most of what is enabled. Two tests need no editor: they walk the
 * tables of menuboom() and knoppenbalk() and compare shortcuts and tooltips.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <set>

#include "editor/MenuBoom.h"
#include "geometry/coordinaten.h"
#include "support/EditorOpstelling.h"

namespace {

// A recipe for a state together with what is expected of it. The maps are partial: an item that is
// missing from them is not checked in that state. Tests that only need the recipe leave both maps
// empty.
struct Toestand {
    const char* naam;
    int punten;
    bool met_orde;  // ZetOrde after the points
    // The expected enabled flag for each item; whether it is checked plays no part here.
    std::map<Menu, bool> menu;
    std::map<Knop, bool> knoppen;
};

// Brings a fresh editor into the state by the same clicks and commands a user gives, so that
// versions for Undo arise along the way. Callers that set met_orde give at least two points,
// because ZetOrde is disabled below that.
void bouw(EditorOpstelling& o, const Toestand& t)
{
    o.start();
    // x grows by 800 for each point and y runs through 1000, 1300 and 1600, so no two points
    // coincide: the fourth lands on (2900, 1000).
    for (int i = 0; i < t.punten; ++i)
        o.klik(500.f + 800.f * i, 1000.f + 300.f * (i % 3));
    if (t.met_orde)
        o.t().kies_menu(Menu::mntBewerkenKnopenZetOrde);
}

}  // namespace

TEST(EditorStatus, MenusEnKnoppenVolgenDeToestand)
{
    // One point gives Undo something to do but no order yet; two points make ZetOrde reachable; an
    // order opens the spline, Bezier and knot commands. Wavelet stays off even at four points with
    // order 4. With eight points and no order the menu item stays enabled while the button goes
    // off, so a button does not simply copy its menu item.
    const Toestand toestanden[] = {
        {"start",
         0,
         false,
         {{Menu::mntBewerkenUndo, false},
          {Menu::mntBewerkenRedo, false},
          {Menu::mntBewerkenKnopen, false},
          {Menu::mntBewerkenSpline, false},
          {Menu::mntBeeldBezier, false},
          {Menu::mntBeeldMengFuncties, false},
          {Menu::mntBeeldKnopenVector, false},
          {Menu::mntBeeldControlperSegment, false},
          {Menu::mntBeeldSegmentperControl, false},
          {Menu::mntBewerkenWavelet, false}},
         {{Knop::Undo, false},
          {Knop::Redo, false},
          {Knop::ZetOrde, false},
          {Knop::Uniform, false},
          {Knop::OpenUniform, false},
          {Knop::Spline, false},
          {Knop::Helft, false},
          {Knop::Mengfuncties, false},
          {Knop::Nieuw, true},
          {Knop::Gewicht, true}}},
        {"een punt",
         1,
         false,
         {{Menu::mntBewerkenKnopen, false}, {Menu::mntBewerkenUndo, true}},
         {{Knop::ZetOrde, false}, {Knop::Undo, true}}},
        {"twee punten",
         2,
         false,
         {{Menu::mntBewerkenKnopen, true}, {Menu::mntBewerkenKnopenZetOrde, true}, {Menu::mntBewerkenWavelet, false}},
         {{Knop::ZetOrde, true}}},
        {"acht punten zonder orde", 8, false, {{Menu::mntBewerkenKnopenZetOrde, true}}, {{Knop::ZetOrde, false}}},
        {"vier punten met orde",
         4,
         true,
         {{Menu::mntBewerkenWavelet, false},
          {Menu::mntBeeldBezier, true},
          {Menu::mntBewerkenSpline, true},
          {Menu::mntBeeldKnopenVector, true}},
         {{Knop::Uniform, true},
          {Knop::OpenUniform, true},
          {Knop::Spline, true},
          {Knop::Helft, true},
          {Knop::Mengfuncties, true}}},
    };
    for (const Toestand& t : toestanden) {
        // Each row gets its own editor, so points and versions of one state cannot reach the next.
        EditorOpstelling o;
        bouw(o, t);
        for (const auto& [naam, aan] : t.menu)
            EXPECT_EQ(o.t().commandostatus().menu(naam).enabled, aan) << t.naam << ": " << naam;
        for (const auto& [sleutel, aan] : t.knoppen)
            EXPECT_EQ(o.t().commandostatus().knop(sleutel).enabled, aan) << t.naam << ": " << sleutel;
    }
}

// ZetOrde takes the number of points as the order, so four points give order 4. Menu marks, the
// flags behind them and the width of the strip are read side by side, so that a mark that
// disagrees with the view shows up.
TEST(EditorStatus, ZetOrdeVerbergtDeStrookEnSchakeltKnooppuntenOm)
{
    EditorOpstelling o;
    bouw(o, {"", 4, true, {}, {}});
    EXPECT_EQ(o.t().kromme().c.orde, 4);
    EXPECT_FALSE(o.t().commandostatus().menu(Menu::mntBeeldKnopenVector).checked);
    EXPECT_FALSE(o.t().knopenstat());
    EXPECT_FALSE(o.t().commandostatus().menu(Menu::mntBeeldKnooppunten).checked);
    EXPECT_FALSE(o.t().stijl().knooppunten);
    // A hidden strip is one of width 0; the control itself stays.
    EXPECT_EQ(o.Knopen.breedte(), 0);
}

// The limit of seven counts once an order is set: the eighth point disables the menu item here,
// while eight points without an order leave it enabled in the table of the first test.
TEST(EditorStatus, ZetOrdeVanHetMenuBlijftAanNaEenOrdeTotMeerDanZevenPunten)
{
    EditorOpstelling o;
    bouw(o, {"", 7, true, {}, {}});
    EXPECT_TRUE(o.t().commandostatus().menu(Menu::mntBewerkenKnopenZetOrde).enabled);
    o.klik(9000, 7000);
    EXPECT_FALSE(o.t().commandostatus().menu(Menu::mntBewerkenKnopenZetOrde).enabled);
}

// ZetOrde gives the order of the number of points, up to the highest order;
// with more points it says so and leaves the curve and its versions alone.
TEST(EditorStatus, ZetOrdeBovenDeHoogsteOrdeZegtHetEnVerandertNiets)
{
    // The two counts lie on either side of the limit: the highest order itself must still be
    // accepted, one more must be refused.
    for (const int punten : {KrommeToestand::hoogste_orde, KrommeToestand::hoogste_orde + 1}) {
        EditorOpstelling o;
        bouw(o, {"", punten, false, {}, {}});
        // Counted after the clicks, so that a difference further on comes from ZetOrde alone.
        const int versies = o.aantal_versies();
        // True in both cases: it tells that the command was reachable and ran, not that the curve
        // changed.
        EXPECT_TRUE(o.t().kies_menu(Menu::mntBewerkenKnopenZetOrde));
        if (punten <= KrommeToestand::hoogste_orde) {
            EXPECT_EQ(o.t().kromme().c.orde, punten);
            EXPECT_EQ(o.aantal_versies(), versies + 1);
            EXPECT_TRUE(o.dialogen.meldingen.empty());
            continue;
        }
        // An order of -1 marks a curve without one, and such a curve has no knots either.
        EXPECT_EQ(o.t().kromme().c.orde, -1);
        EXPECT_EQ(o.t().kromme().vec.knopenlengte(), 0);
        EXPECT_EQ(o.aantal_versies(), versies);
        // This must stop the test when it fails, because the text of the first message is read
        // next.
        ASSERT_EQ(o.dialogen.meldingen.size(), 1u);
        const std::string n = std::to_string(punten);
        EXPECT_EQ(o.dialogen.meldingen[0].tekst, "De kromme heeft " + n + " punten: ZetOrde zou haar de orde " + n +
                                                     " geven, maar de hoogste orde is " +
                                                     std::to_string(KrommeToestand::hoogste_orde) +
                                                     ". De kromme is niet veranderd.");
    }
}

// Tries commands that are disabled on an empty canvas, through the menu as well as a button. The
// return value shows the refusal; the order and the number of versions show that nothing happened
// behind it.
TEST(EditorStatus, OnbereikbareCommandosDoenNiets)
{
    EditorOpstelling o;
    o.start();
    EXPECT_FALSE(o.t().kies_menu(Menu::mntBewerkenSplineHelft));  // no order: its menu is disabled
    EXPECT_FALSE(o.t().kies_menu(Menu::mntBewerkenKnopenZetOrde));
    EXPECT_FALSE(o.t().kies_menu(Menu::mntBestand));  // a menu is no command
    // No result is read from a button click, so its effect can only show in the order and versions
    // below.
    o.t().Tb_ButtonClick(Knop::Helft);
    o.t().kies_menu(Menu::mntBewerkenSplineHelft);
    o.t().kies_menu(Menu::mntBewerkenKnopenZetOrde);
    o.t().kies_menu(Menu::mntBewerkenKnopenOpenUniform);
    EXPECT_EQ(o.t().kromme().c.orde, -1);
    // The one version is that of the start.
    EXPECT_EQ(o.aantal_versies(), 1);
    // The counterpart: a command that is reachable does return true, so the refusals above are not
    // what kies_menu gives for everything.
    EXPECT_TRUE(o.t().kies_menu(Menu::mntBeeldDetailLow));
}

// Both modes can be switched from the button and from the menu, and both places must show the same
// state whichever was used.
TEST(EditorStatus, KnoppenSplineEnMengfuncties)
{
    EditorOpstelling o;
    bouw(o, {"", 4, true, {}, {}});
    Tolvane& t = o.t();
    // The button and the menu item show the insertion mode while it is on.
    t.Tb_ButtonClick(Knop::Spline);
    EXPECT_TRUE(t.segment());
    EXPECT_TRUE(t.commandostatus().knop(Knop::Spline).checked);
    EXPECT_TRUE(t.commandostatus().menu(Menu::mntBewerkenSplinePunt).checked);
    t.Tb_ButtonClick(Knop::Spline);
    EXPECT_FALSE(t.segment());
    EXPECT_FALSE(t.commandostatus().knop(Knop::Spline).checked);
    EXPECT_FALSE(t.commandostatus().menu(Menu::mntBewerkenSplinePunt).checked);
    // Now the mode is switched on from the menu, and the button has to follow.
    EXPECT_TRUE(t.kies_menu(Menu::mntBewerkenSplinePunt));
    EXPECT_TRUE(t.commandostatus().knop(Knop::Spline).checked);

    t.Tb_ButtonClick(Knop::Mengfuncties);
    EXPECT_TRUE(t.mengstat());
    EXPECT_TRUE(t.commandostatus().knop(Knop::Mengfuncties).checked);
    EXPECT_TRUE(t.commandostatus().menu(Menu::mntBeeldMengFuncties).checked);
    t.Tb_ButtonClick(Knop::Mengfuncties);
    EXPECT_FALSE(t.mengstat());
    EXPECT_FALSE(t.commandostatus().knop(Knop::Mengfuncties).checked);
    EXPECT_FALSE(t.commandostatus().menu(Menu::mntBeeldMengFuncties).checked);
}

// At most one of the two colourings is on: choosing one switches the other off, and choosing the
// active one again switches it off too.
TEST(EditorStatus, KleuringenSchakelenElkaarUit)
{
    EditorOpstelling o;
    bouw(o, {"", 4, true, {}, {}});
    Tolvane& t = o.t();
    t.kies_menu(Menu::mntBeeldSegmentperControl);
    EXPECT_TRUE(t.segmentenstat());
    t.kies_menu(Menu::mntBeeldControlperSegment);
    EXPECT_TRUE(t.controlestat());
    EXPECT_FALSE(t.segmentenstat());
    EXPECT_TRUE(t.commandostatus().menu(Menu::mntBeeldControlperSegment).checked);
    EXPECT_FALSE(t.commandostatus().menu(Menu::mntBeeldSegmentperControl).checked);
    t.kies_menu(Menu::mntBeeldControlperSegment);
    EXPECT_FALSE(t.controlestat());
    EXPECT_FALSE(t.commandostatus().menu(Menu::mntBeeldControlperSegment).checked);
}

TEST(EditorStatus, MenuboomHeeftAlleSneltoetsenEenmaal)
{
    // Page Down and Page Up step through de Boor's levels or through a lesson.
    const std::set<Menu> gedeeld = {Menu::mntBestandLesVolgende, Menu::mntBestandLesVorige};
    // The first item found for each shortcut, so that a second one with the same key is noticed.
    std::map<std::string, Menu> gezien;
    for (const MenuItem& m : menuboom()) {
        if (m.sneltoets.empty())
            continue;
        // The function must be true for exactly four items: the two lesson steps and the two de
        // Boor steps that use the same keys.
        EXPECT_EQ(deelt_sneltoets(m.id),
                  gedeeld.count(m.id) > 0 || m.id == Menu::mntBeeldDeBoorVerder || m.id == Menu::mntBeeldDeBoorTerug)
            << m.naam;
        // The lesson pair stays out of the uniqueness check and the de Boor pair stays in, so a
        // shared key is entered once.
        if (gedeeld.count(m.id))
            continue;
        // emplace leaves an existing entry alone and then gives false, which is how a duplicate
        // shows.
        EXPECT_TRUE(gezien.emplace(m.sneltoets, m.id).second) << m.sneltoets;
        EXPECT_TRUE(m.is_commando) << m.naam;
    }
    // The loop only proves that shortcuts are unique; these lines fix which item some of them
    // belong to.
    EXPECT_EQ(gezien["Del"], Menu::mntBestandNieuw);
    EXPECT_EQ(gezien["Ctrl+C"], Menu::mntBestandExit);
    EXPECT_EQ(gezien["F3"], Menu::mntBeeldMengFuncties);
    EXPECT_EQ(gezien["Ctrl+F9"], Menu::mntBeeldBezier);
}

// A tooltip is the button's own text followed by the shortcuts of its menu item in brackets, such
// as "Ongedaan maken (F1, Ctrl+Z)". Without a shortcut the brackets fall away, as for "Spline
// aanklikken".
TEST(EditorStatus, KnoppenNoemenDeSneltoetsVanHunMenuitem)
{
    const std::map<Knop, std::string> verwacht = {
        {Knop::Nieuw, "Nieuwe kromme tekenen (Del, Ctrl+N)"},
        {Knop::Openen, "Openen (Ctrl+O)"},
        {Knop::Opslaan, "Kromme opslaan (Ctrl+S)"},
        {Knop::Exit, "Exit (Ctrl+C, Ctrl+Q)"},
        {Knop::Undo, "Ongedaan maken (F1, Ctrl+Z)"},
        {Knop::Redo, "Herdoen (F2, Ctrl+Shift+Z, Ctrl+Y)"},
        {Knop::Mengfuncties, "Mengfuncties tonen (F3)"},
        {Knop::ZetOrde, "Zet Orde (F4)"},
        {Knop::Gewicht, "Gewicht (Ctrl+F5)"},
        {Knop::OpenUniform, "Open Uniform (F6)"},
        {Knop::Uniform, "Uniform (F7)"},
        {Knop::Helft, "Alle splines in helft splitsen (F8)"},
        {Knop::Spline, "Spline aanklikken"},
        {Knop::Inzoemen, "Inzoemen (Ctrl++)"},
        {Knop::Uitzoemen, "Uitzoemen (Ctrl+-)"},
        {Knop::Normaal, "Normaal"},
        {Knop::Passend, "Passend (Ctrl+0)"},
    };
    for (const KnopItem& k : knoppenbalk()) {
        if (k.scheiding)
            continue;
        // A button without a menu item must stop the test here, since the next line dereferences
        // it.
        ASSERT_TRUE(k.menuitem) << k.sleutel;
        const MenuItem* item = &menuitem(*k.menuitem);
        EXPECT_TRUE(item->is_commando) << k.sleutel << ": a command, not a menu";
        // A button that is not in the table only has to begin with its own text: rfind from
        // position 0 looks nowhere else, and gives 0 when the text stands there.
        if (const auto it = verwacht.find(k.id); it != verwacht.end())
            EXPECT_EQ(knop_tooltip(k), it->second);
        else
            EXPECT_EQ(knop_tooltip(k).rfind(k.tooltip, 0), 0u) << k.sleutel;
    }
}

// Every command that a state disables tells why, for the status bar, in a
// sentence; an enabled one tells nothing. The toolbar's buttons give the
// reason of their command.
TEST(EditorStatus, UitgeschakeldeOpdrachtenZeggenWaarom)
{
    const Menu met_reden[] = {Menu::mntBewerkenWavelet,
                              Menu::mntBewerkenDetails,
                              Menu::mntBewerkenUndo,
                              Menu::mntBewerkenRedo,
                              Menu::mntBewerkenKnopen,
                              Menu::mntBewerkenKnopenOrdeKiezen,
                              Menu::mntBewerkenSpline,
                              Menu::mntBewerkenKnopenZetuniform,
                              Menu::mntBewerkenKnopenOpenUniform,
                              Menu::mntBewerkenKnopenKnoopTypen,
                              Menu::mntBewerkenOrdeVerhogen,
                              Menu::mntBewerkenKnoopVerwijderen,
                              Menu::mntBeeldKnopenVector,
                              Menu::mntBeeldBezier,
                              Menu::mntBeeldMengFuncties,
                              Menu::mntBeeldBasisfuncties,
                              Menu::mntBeeldPoolvormen,
                              Menu::mntBeeldDeBoor,
                              Menu::mntBeeldControlperSegment,
                              Menu::mntBeeldSegmentperControl,
                              Menu::mntBewerkenPuntWijzigen,
                              Menu::mntBewerkenPuntVerwijderen,
                              Menu::mntBeeldDeBoorStappen,
                              Menu::mntBeeldDeBoorLoslaten,
                              Menu::mntBestandLesOpnemen,
                              Menu::mntBestandLesBijschrift,
                              Menu::mntBestandLesOpenen,
                              Menu::mntBestandLesStappen,
                              Menu::mntBestandLesVolgende,
                              Menu::mntBestandLesVorige,
                              Menu::mntBestandLesEerste,
                              Menu::mntBestandLesLaatste,
                              Menu::mntBestandLesSluiten};
    const Knop knoppen[] = {Knop::Undo,        Knop::Redo,   Knop::ZetOrde, Knop::Uniform,
                            Knop::OpenUniform, Knop::Spline, Knop::Helft,   Knop::Mengfuncties};
    // The states lie around the limits of the commands: no points, too few for an order, just
    // enough, more than seven, and the lowest and a usual order.
    for (const Toestand& t :
         {Toestand{"leeg", 0, false, {}, {}}, Toestand{"een punt", 1, false, {}, {}},
          Toestand{"twee punten", 2, false, {}, {}}, Toestand{"acht punten", 8, false, {}, {}},
          Toestand{"orde 2 met twee punten", 2, true, {}, {}}, Toestand{"orde 4", 4, true, {}, {}}}) {
        EditorOpstelling o;
        bouw(o, t);
        const Tolvane& e = o.t();
        for (const Menu m : met_reden) {
            const std::string reden = e.waarom_uit(m);
            if (e.commandostatus().menu(m).enabled) {
                EXPECT_EQ(reden, "") << t.naam << ": " << m;
                continue;
            }
            // An empty reason must end the test, because front() and back() need at least one
            // character.
            ASSERT_FALSE(reden.empty()) << t.naam << ": " << m;
            // The cast is needed because isupper is undefined for a negative char.
            EXPECT_TRUE(std::isupper(static_cast<unsigned char>(reden.front())) && reden.back() == '.')
                << t.naam << ": " << m << ": " << reden;
        }
        // Reason and status must agree both ways: empty when enabled, filled when disabled.
        for (const Knop k : knoppen)
            EXPECT_EQ(e.waarom_uit(k).empty(), e.commandostatus().knop(k).enabled) << t.naam << ": " << k;
    }
    EditorOpstelling o;
    bouw(o, {"", 0, false, {}, {}});
    EXPECT_EQ(o.t().waarom_uit(Menu::mntBeeldBezier),
              "Er is nog geen kromme: klik eerst twee of meer punten op het doek en zet dan een orde (ZetOrde, F4).");
    EXPECT_EQ(o.t().waarom_uit(Knop::Undo), "Er is nog niets om ongedaan te maken.");
    // Two points without an order change the advice: the reason no longer asks for points, only
    // for an order.
    o.klik(500, 500);
    o.klik(1500, 500);
    EXPECT_EQ(o.t().waarom_uit(Knop::Helft),
              "Er is nog geen kromme: zet eerst een orde (ZetOrde, F4, of Orde kiezen..., Shift+F4).");
}
