/*
 * Drives the main window with clicks, keys, menu items and toolbar buttons, and checks that its Qt
 * actions show the enabled and checked state the editor reports. The full comparison in
 * verwacht_gespiegeld holds the menu tree and the button list against one snapshot of
 * commandostatus(); single expectations beside it pin what that state must be, since the
 * comparison alone would pass if both sides were wrong alike. Within a test the steps build on one
 * curve and must keep their order. The last two tests hold the toolbar and the menu bar against
 * knoppenbalk() and menuboom() instead of against the state.
 */
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QToolBar>
#include <QTest>
#include <QToolButton>
#include <cmath>
#include <gtest/gtest.h>

#include "support/qt/VensterOpstelling.h"
#include "editor/MenuBoom.h"
#include "editor/Tolvane.h"
#include "editor/qt/Commandobalk.h"
#include "geometry/coordinaten.h"
#include "platform/qt/Plaatje.h"
#include "platform/qt/Twips.h"
#include "storage/Opslag.h"

namespace {

// Every action and menu against the editor's command state.
void verwacht_gespiegeld(VensterOpstelling& o, const char* toestand)
{
    // The status is asked of the editor at the moment of the call, while the actions are read as
    // the window last left them; an action not brought up to date after an event therefore differs
    // here.
    const CommandoStatus s = o.t().commandostatus();
    for (const MenuItem& m : menuboom()) {
        if (m.caption == "-")
            continue;
        QAction* a = o.menu(m.id);
        // A missing action ends only this helper: ASSERT_NE returns from the function it stands
        // in, and the calling test goes on.
        ASSERT_NE(a, nullptr) << m.naam;
        EXPECT_EQ(a->isEnabled(), s.menu(m.id).enabled) << toestand << ": " << m.naam;
        // An item that opens a submenu has a QMenu besides its action, and both must be enabled
        // alike. The check mark is compared only for items that are not menus.
        if (m.is_menu) {
            EXPECT_EQ(o.w().commandos().menu(m.id)->isEnabled(), s.menu(m.id).enabled) << toestand << ": " << m.naam;
        } else {
            EXPECT_EQ(a->isChecked(), s.menu(m.id).checked) << toestand << ": " << m.naam;
        }
    }
    for (const KnopItem& k : knoppenbalk()) {
        if (k.scheiding)
            continue;
        QAction* a = o.knop(k.id);
        EXPECT_EQ(a->isEnabled(), s.knop(k.id).enabled) << toestand << ": " << k.sleutel;
        EXPECT_EQ(a->isChecked(), s.knop(k.id).checked) << toestand << ": " << k.sleutel;
    }
}

// These two read the action in the window, not the editor's status, so they test what the user
// sees.
bool aan(VensterOpstelling& o, Menu naam) { return o.menu(naam)->isEnabled(); }
bool gemarkeerd(VensterOpstelling& o, Menu naam) { return o.menu(naam)->isChecked(); }

}  // namespace

// One session in which each step rests on the curve the step before left: no points, two, four
// with an order, five in Bezier form, a new curve, and the undo of it.
TEST(CommandoSpiegel, OpdrachtenVolgenDeEditorDoorEenBewerkingssessie)
{
    VensterOpstelling o;
    verwacht_gespiegeld(o, "start");
    EXPECT_FALSE(aan(o, Menu::mntBewerkenUndo));
    EXPECT_FALSE(aan(o, Menu::mntBewerkenKnopen));
    EXPECT_FALSE(aan(o, Menu::mntBeeldBezier));
    EXPECT_FALSE(aan(o, Menu::mntBewerkenWavelet)) << "no curve";
    EXPECT_TRUE(gemarkeerd(o, Menu::mntBeeldKnopenVector));
    EXPECT_TRUE(gemarkeerd(o, Menu::mntBeeldKnooppunten));
    EXPECT_TRUE(gemarkeerd(o, Menu::mntbeeldsleepdetail));
    EXPECT_TRUE(gemarkeerd(o, Menu::mntBeeldDetailHigh));
    EXPECT_FALSE(gemarkeerd(o, Menu::mntBeeldDetailLow));
    for (Knop k : {Knop::Undo, Knop::Redo, Knop::ZetOrde, Knop::Uniform, Knop::OpenUniform, Knop::Spline, Knop::Helft,
                   Knop::Mengfuncties})
        EXPECT_FALSE(o.knop(k)->isEnabled()) << k;

    o.punt(100, 300);
    o.punt(200, 100);
    verwacht_gespiegeld(o, "two points");
    EXPECT_TRUE(aan(o, Menu::mntBewerkenUndo));
    EXPECT_TRUE(aan(o, Menu::mntBewerkenKnopen));
    EXPECT_TRUE(o.knop(Knop::ZetOrde)->isEnabled());

    o.punt(400, 100);
    o.punt(500, 300);
    o.klik_knop(Knop::ZetOrde);
    verwacht_gespiegeld(o, "order set");
    // Four points at order 4 make one segment: points - order + 1 = 4 - 4 + 1.
    EXPECT_EQ(o.t().kromme().c.orde, 4);
    EXPECT_FALSE(gemarkeerd(o, Menu::mntBeeldKnopenVector));
    EXPECT_FALSE(gemarkeerd(o, Menu::mntBeeldKnooppunten));
    EXPECT_FALSE(aan(o, Menu::mntBewerkenWavelet)) << "one segment";
    EXPECT_TRUE(o.knop(Knop::Mengfuncties)->isEnabled());

    o.toets("Ctrl+F9");
    o.t().kies_menu(Menu::mntBeeldDetailLow);  // not through the shell: mirrored at the next event
    // The fifth point makes a second segment (5 - 4 + 1 = 2), and is also the event at which the
    // low detail chosen above reaches the actions.
    o.punt(550, 400);
    EXPECT_FALSE(aan(o, Menu::mntBewerkenWavelet)) << "uniform knots";
    o.toets("F6");
    verwacht_gespiegeld(o, "Bezier, low detail, two segments");
    EXPECT_TRUE(gemarkeerd(o, Menu::mntBeeldBezier));
    EXPECT_TRUE(gemarkeerd(o, Menu::mntBeeldDetailLow));
    EXPECT_FALSE(gemarkeerd(o, Menu::mntBeeldDetailHigh));
    EXPECT_TRUE(aan(o, Menu::mntBewerkenWavelet));

    o.toets("Del");
    verwacht_gespiegeld(o, "new curve");
    EXPECT_FALSE(gemarkeerd(o, Menu::mntBeeldBezier));
    EXPECT_TRUE(aan(o, Menu::mntBewerkenUndo)) << "the curve before is one undo away";
    EXPECT_FALSE(aan(o, Menu::mntBewerkenRedo));

    o.toets("F1");
    verwacht_gespiegeld(o, "undo of the new curve");
    // graad() is one less than the number of points, whatever the order: 4 means the five points
    // are back.
    EXPECT_EQ(o.t().kromme().c.graad(), 4);
    EXPECT_TRUE(aan(o, Menu::mntBewerkenRedo));
}

TEST(CommandoSpiegel, MengknopIsIngedruktZolangHetPaneelAanStaat)
{
    VensterOpstelling o;
    for (QPoint p : {QPoint(100, 300), QPoint(200, 100), QPoint(400, 300)})
        o.punt(p.x(), p.y());
    // The order has to be set first: without a curve the button is disabled.
    o.toets("F4");

    o.klik_knop(Knop::Mengfuncties);
    EXPECT_TRUE(o.t().mengstat());
    EXPECT_TRUE(o.knop(Knop::Mengfuncties)->isChecked());
    EXPECT_TRUE(gemarkeerd(o, Menu::mntBeeldMengFuncties));
    EXPECT_GT(o.w().meng().width(), 0);
    EXPECT_TRUE(o.w().meng().isVisible());

    o.klik_knop(Knop::Mengfuncties);
    EXPECT_FALSE(o.t().mengstat());
    EXPECT_FALSE(o.knop(Knop::Mengfuncties)->isChecked());
    EXPECT_FALSE(gemarkeerd(o, Menu::mntBeeldMengFuncties));
    // Switched off, the panel is recognised by its size of zero by zero, the same as at the start.
    EXPECT_EQ(o.w().meng().size(), QSize(0, 0));
}

// The insert mode is one state of the editor, segment(), that shows in three places: the button,
// the menu item and the mode text. A second click must clear all three.
TEST(CommandoSpiegel, SplineknopEnMenuitemTonenDeInvoegmodus)
{
    VensterOpstelling o;
    for (QPoint p : {QPoint(100, 300), QPoint(200, 100), QPoint(400, 300)})
        o.punt(p.x(), p.y());
    o.toets("F4");
    o.klik_knop(Knop::Spline);
    EXPECT_TRUE(o.t().segment());
    EXPECT_TRUE(o.knop(Knop::Spline)->isChecked());
    EXPECT_TRUE(gemarkeerd(o, Menu::mntBewerkenSplinePunt));
    EXPECT_EQ(o.w().modustekst().text(), "Klik op de kromme voegt een knoop in");
    o.klik_knop(Knop::Spline);
    EXPECT_FALSE(o.t().segment());
    EXPECT_FALSE(o.knop(Knop::Spline)->isChecked());
    EXPECT_FALSE(gemarkeerd(o, Menu::mntBewerkenSplinePunt));
    EXPECT_TRUE(o.w().modustekst().text().isEmpty());

    o.toets("F8");  // halving switches the mode on
    EXPECT_TRUE(o.knop(Knop::Spline)->isChecked());
    EXPECT_TRUE(gemarkeerd(o, Menu::mntBewerkenSplinePunt));
    o.toets("F1");  // the version before the halving has the mode off
    EXPECT_FALSE(o.t().segment());
    EXPECT_FALSE(o.knop(Knop::Spline)->isChecked());
}

// The removal mode through its menu item: marked, the strip shown, the
// status bar saying what a right click does; a real right click on a knot
// that halving put in takes it out again.
TEST(CommandoSpiegel, VerwijdermodusIsGemarkeerdEnVerwijdertEenAangeklikteKnoop)
{
    VensterOpstelling o;
    for (QPoint p : {QPoint(100, 300), QPoint(200, 100), QPoint(400, 100), QPoint(500, 300)})
        o.punt(p.x(), p.y());
    o.toets("F4");
    o.toets("F8");
    o.menu(Menu::mntBewerkenKnoopVerwijderen)->trigger();
    EXPECT_TRUE(gemarkeerd(o, Menu::mntBewerkenKnoopVerwijderen));
    EXPECT_EQ(o.w().modustekst().text(),
              "Klik op de kromme voegt een knoop in; Rechtsklik op een knoop in de strook verwijdert hem");
    Plaatje& strook = o.w().Knopen();
    ASSERT_GT(strook.height(), 0);

    // A reference into the editor's state, so that knopenlengte() gives the new count after the
    // click; m and versie are copies from before it.
    const KrommeToestand& k = o.t().kromme();
    const int m = k.vec.knopenlengte(), versie = o.t().opslag().versie();
    const int index = k.c.orde;  // the middle of the first segment, put in by halving
    const StrookMaat& maat = o.t().strook();
    // The knot's place along the strip: a margin of half a breedtestap, then its share of the
    // whole knot range times vectorlengte. With ends at 0 and 1 and the knot at 0.5, that is half
    // of vectorlengte past the margin.
    const double x = maat.breedtestap / 2 +
                     (k.vec.knoop(index) - k.vec.knoop(0)) * maat.vectorlengte / (k.vec.knoop(m - 1) - k.vec.knoop(0));
    // x is in twips, the mouse in whole pixels, so the place is rounded to the nearest pixel;
    // in_venster then turns a point of the strip into one of the window.
    const QPoint op_knoop =
        o.in_venster(strook, QPoint(static_cast<int>(std::lround(twips::naar_pixels_x(x))), strook.height() / 2));
    // Sent to the window rather than to the strip, so that Qt itself has to find the widget under
    // the mouse.
    QTest::mouseClick(o.w().windowHandle(), Qt::RightButton, {}, op_knoop);

    EXPECT_TRUE(o.dialogen.meldingen.empty());
    EXPECT_EQ(k.vec.knopenlengte(), m - 1);
    EXPECT_EQ(o.t().opslag().versie(), versie + 1);
    o.menu(Menu::mntBewerkenKnoopVerwijderen)->trigger();
    EXPECT_FALSE(gemarkeerd(o, Menu::mntBewerkenKnoopVerwijderen));
}

TEST(CommandoSpiegel, WerkbalkToontDeKnoppenMetUitlegEnPictogrammen)
{
    VensterOpstelling o;
    QToolBar* balk = o.w().commandos().balk();
    std::vector<std::string> volgorde;
    // The first two characters of an action's object name are a prefix; what follows is the
    // button's key. Separators are entered as "sep1", the key they must have in knoppenbalk() for
    // the lists to be equal.
    for (QAction* a : balk->actions())
        volgorde.push_back(a->isSeparator() ? "sep1" : a->objectName().mid(2).toStdString());
    std::vector<std::string> verwacht;
    for (const KnopItem& k : knoppenbalk())
        verwacht.push_back(k.sleutel);
    EXPECT_EQ(volgorde, verwacht);

    for (const KnopItem& k : knoppenbalk()) {
        if (k.scheiding)
            continue;
        EXPECT_EQ(o.knop(k.id)->toolTip().toStdString(), knop_tooltip(k));
        EXPECT_FALSE(o.knop(k.id)->icon().isNull()) << k.sleutel;
    }
    // The loop compares with knop_tooltip(), so a change there would pass unnoticed; these
    // literals pin the wording itself.
    EXPECT_EQ(o.knop(Knop::Undo)->toolTip(), "Ongedaan maken (F1, Ctrl+Z)");
    EXPECT_EQ(o.knop(Knop::Undo)->text(), "Ongedaan maken");
    EXPECT_EQ(balk->widgetForAction(o.knop(Knop::Nieuw))->accessibleDescription(), "Niewe kromme");
    EXPECT_FALSE(balk->isMovable());
    EXPECT_EQ(o.w().toolBarArea(balk), Qt::TopToolBarArea);
}

TEST(CommandoSpiegel, MenubalkHoudtDeBoomMetZijnOpschriften)
{
    VensterOpstelling o;
    for (const MenuItem& m : menuboom()) {
        // Separators have no text to compare, and an item without a parent hangs in no other menu.
        if (m.caption == "-" || !m.ouder)
            continue;
        QMenu* ouder = o.w().commandos().menu(*m.ouder);
        ASSERT_NE(ouder, nullptr) << m.naam;
        QAction* a = o.menu(m.id);
        EXPECT_TRUE(ouder->actions().contains(a)) << m.naam;
        EXPECT_EQ(a->text().toStdString(), m.caption);
    }
}
