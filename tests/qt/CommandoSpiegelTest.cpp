/*
 * Drives an editor window through VensterOpstelling with points, keys and button clicks, and
 * checks that the Qt actions show the state the editor holds. verwacht_gespiegeld walks the tables
 * menuboom() and knoppenbalk() and compares their actions with CommandoStatus; this proves
 * agreement, not that the state itself is right, so checks on named commands follow it. Each test
 * builds its own window, and within a test the steps build on the curve left by the earlier ones.
 * The last two tests compare the toolbar and the menu bar with the same tables.
 */
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include "VensterOpstelling.h"
#include "editor/MenuBoom.h"
#include "editor/Tolvane.h"
#include "editor/qt/Commandobalk.h"
#include "geometry/coordinaten.h"
#include "platform/qt/Plaatje.h"

namespace {

// Every action and menu against the editor's command state.
void verwacht_gespiegeld(VensterOpstelling& o, const char* toestand)
{
    const CommandoStatus& s = o.t().status;
    for (const MenuItem& m : menuboom()) {
        // A caption of "-" marks a separator, which has no state to mirror.
        if (m.caption == "-")
            continue;
        QAction* a = o.menu(m.naam);
        // A failing ASSERT returns from this helper only, and the calling test goes on; it also
        // requires the helper to return void.
        ASSERT_NE(a, nullptr) << m.naam;
        EXPECT_EQ(a->isEnabled(), s.menu(m.naam).enabled) << toestand << ": " << m.naam;
        // A submenu has two enabled flags, one on its action and one on the QMenu, and both must
        // follow the editor. The check mark is compared just for items that are not submenus.
        if (m.is_menu) {
            EXPECT_EQ(o.w().commandos().menu(m.naam)->isEnabled(), s.menu(m.naam).enabled)
                << toestand << ": " << m.naam;
        } else {
            EXPECT_EQ(a->isChecked(), s.menu(m.naam).checked) << toestand << ": " << m.naam;
        }
    }
    for (const KnopItem& k : knoppenbalk()) {
        if (k.scheiding)
            continue;
        QAction* a = o.knop(k.sleutel);
        EXPECT_EQ(a->isEnabled(), s.knop(k.sleutel).enabled) << toestand << ": " << k.sleutel;
        EXPECT_EQ(a->isChecked(), s.knop(k.sleutel).checked) << toestand << ": " << k.sleutel;
    }
}

bool aan(VensterOpstelling& o, const char* naam) { return o.menu(naam)->isEnabled(); }
bool gemarkeerd(VensterOpstelling& o, const char* naam) { return o.menu(naam)->isChecked(); }

}  // namespace

TEST(CommandoSpiegel, ActionsFollowTheEditorThroughAnEditingSession)
{
    VensterOpstelling o;
    verwacht_gespiegeld(o, "start");
    EXPECT_FALSE(aan(o, "mntBewerkenUndo"));
    EXPECT_FALSE(aan(o, "mntBewerkenKnopen"));
    EXPECT_FALSE(aan(o, "mntBeeldBezier"));
    EXPECT_TRUE(aan(o, "mntBewerkenWavelet"));
    EXPECT_TRUE(gemarkeerd(o, "mntBeeldKnopenVector"));
    EXPECT_TRUE(gemarkeerd(o, "mntBeeldKnooppunten"));
    EXPECT_TRUE(gemarkeerd(o, "mntbeeldsleepdetail"));
    EXPECT_TRUE(gemarkeerd(o, "mntBeeldDetailHigh"));
    EXPECT_FALSE(gemarkeerd(o, "mntBeeldDetailLow"));
    // These buttons need a curve to work on, and a fresh window has no points yet.
    for (const char* k : {"Undo", "Redo", "ZetOrde", "Uniform", "OpenUniform", "Spline", "Helft",
                          "Mengfuncties"})
        EXPECT_FALSE(o.knop(k)->isEnabled()) << k;

    o.punt(100, 300);
    o.punt(200, 100);
    verwacht_gespiegeld(o, "two points");
    EXPECT_TRUE(aan(o, "mntBewerkenUndo"));
    EXPECT_TRUE(aan(o, "mntBewerkenKnopen"));
    EXPECT_TRUE(o.knop("ZetOrde")->isEnabled());

    o.punt(400, 100);
    o.punt(500, 300);
    o.klik_knop("ZetOrde");
    verwacht_gespiegeld(o, "order set");
    EXPECT_EQ(o.t().kromme().c.orde, 4);
    // This mark and the next were on at the start and must have gone off by now.
    EXPECT_FALSE(gemarkeerd(o, "mntBeeldKnopenVector"));
    EXPECT_FALSE(gemarkeerd(o, "mntBeeldKnooppunten"));
    // Four points at order 4 give 4 - 4 + 1 = 1 segment. The fifth point, placed further down,
    // makes it two, and the command is enabled again.
    EXPECT_FALSE(aan(o, "mntBewerkenWavelet")) << "one segment";
    EXPECT_TRUE(o.knop("Mengfuncties")->isEnabled());

    o.toets("Ctrl+F9");
    // The mirror may not be checked between this call and the next point: the actions would still
    // show the old detail level.
    o.t().kies_menu("mntBeeldDetailLow");  // not through the shell: mirrored at the next event
    o.punt(550, 400);
    verwacht_gespiegeld(o, "Bezier, low detail, two segments");
    EXPECT_TRUE(gemarkeerd(o, "mntBeeldBezier"));
    EXPECT_TRUE(gemarkeerd(o, "mntBeeldDetailLow"));
    // The two detail levels exclude each other, so choosing low must also clear the mark on high.
    EXPECT_FALSE(gemarkeerd(o, "mntBeeldDetailHigh"));
    EXPECT_TRUE(aan(o, "mntBewerkenWavelet"));

    o.toets("Del");
    verwacht_gespiegeld(o, "new curve");
    EXPECT_FALSE(gemarkeerd(o, "mntBeeldBezier"));
    EXPECT_TRUE(aan(o, "mntBewerkenUndo")) << "the curve before is one undo away";
    // The new curve is a fresh step, so there is nothing after it to redo; the undo below creates
    // that.
    EXPECT_FALSE(aan(o, "mntBewerkenRedo"));

    o.toets("F1");
    verwacht_gespiegeld(o, "undo of the new curve");
    EXPECT_EQ(o.t().kromme().c.graad(), 4);
    EXPECT_TRUE(aan(o, "mntBewerkenRedo"));
}

TEST(CommandoSpiegel, BlendingButtonIsPressedWhileThePanelIsOn)
{
    VensterOpstelling o;
    for (QPoint p : {QPoint(100, 300), QPoint(200, 100), QPoint(400, 300)})
        o.punt(p.x(), p.y());
    // The blending button is disabled in a fresh window, so the points and this key come before
    // the first click on it.
    o.toets("F4");

    // One click has to show in four places: the editor's flag, the button, the menu item and the
    // panel beside the drawing.
    o.klik_knop("Mengfuncties");
    EXPECT_TRUE(o.t().mengstat());
    EXPECT_TRUE(o.knop("Mengfuncties")->isChecked());
    EXPECT_TRUE(gemarkeerd(o, "mntBeeldMengFuncties"));
    EXPECT_GT(o.w().meng().width(), 0);
    EXPECT_TRUE(o.w().meng().isVisible());

    o.klik_knop("Mengfuncties");
    EXPECT_FALSE(o.t().mengstat());
    EXPECT_FALSE(o.knop("Mengfuncties")->isChecked());
    EXPECT_FALSE(gemarkeerd(o, "mntBeeldMengFuncties"));
    // A panel that is off is shrunk to 0 by 0, so its size is tested here.
    EXPECT_EQ(o.w().meng().size(), QSize(0, 0));
}

TEST(CommandoSpiegel, SplineButtonAndMenuItemShowTheInsertionMode)
{
    VensterOpstelling o;
    for (QPoint p : {QPoint(100, 300), QPoint(200, 100), QPoint(400, 300)})
        o.punt(p.x(), p.y());
    o.toets("F4");
    o.klik_knop("Spline");
    EXPECT_TRUE(o.t().segment());
    EXPECT_TRUE(o.knop("Spline")->isChecked());
    EXPECT_TRUE(gemarkeerd(o, "mntBewerkenSplinePunt"));
    // The hint belongs to the mode: it appears when the mode goes on and must be empty again once
    // it is off.
    EXPECT_EQ(o.w().modustekst().text(), "Klik op de kromme voegt een knoop in");
    o.klik_knop("Spline");
    EXPECT_FALSE(o.t().segment());
    EXPECT_FALSE(o.knop("Spline")->isChecked());
    EXPECT_FALSE(gemarkeerd(o, "mntBewerkenSplinePunt"));
    EXPECT_TRUE(o.w().modustekst().text().isEmpty());

    o.toets("F8");  // halving switches the mode on
    EXPECT_TRUE(o.knop("Spline")->isChecked());
    EXPECT_TRUE(gemarkeerd(o, "mntBewerkenSplinePunt"));
    o.toets("F1");  // the version before the halving has the mode off
    EXPECT_FALSE(o.t().segment());
    // Nobody clicked the button this time; its pressed state has to follow the undo.
    EXPECT_FALSE(o.knop("Spline")->isChecked());
}

TEST(CommandoSpiegel, ToolbarShowsTheButtonsWithTooltipsAndIcons)
{
    VensterOpstelling o;
    QToolBar* balk = o.w().commandos().balk();
    std::vector<std::string> volgorde;
    // mid(2) drops the first two characters of the object name, which leaves the table's key.
    // Separators are entered as "sep1", the key their rows must carry for the lists to match.
    for (QAction* a : balk->actions())
        volgorde.push_back(a->isSeparator() ? "sep1" : a->objectName().mid(2).toStdString());
    std::vector<std::string> verwacht;
    // Separator rows stay in the expected list, so a separator in the wrong place fails the test
    // too.
    for (const KnopItem& k : knoppenbalk())
        verwacht.push_back(k.sleutel);
    EXPECT_EQ(volgorde, verwacht);

    for (const KnopItem& k : knoppenbalk()) {
        if (k.scheiding)
            continue;
        EXPECT_EQ(o.knop(k.sleutel)->toolTip().toStdString(), knop_tooltip(k));
        EXPECT_FALSE(o.knop(k.sleutel)->icon().isNull()) << k.sleutel;
    }
    // The loop above takes its expected text from knop_tooltip, so an error in that function could
    // pass unseen; the literal text here pins down the form, label first and then the key in
    // brackets.
    EXPECT_EQ(o.knop("Undo")->toolTip(), "Ongedaan maken (F1)");
    EXPECT_EQ(o.knop("Undo")->text(), "Ongedaan maken");
    // The description sits on the widget the toolbar made for the action, not on the action
    // itself.
    EXPECT_EQ(balk->widgetForAction(o.knop("Nieuw"))->accessibleDescription(), "Niewe kromme");
    EXPECT_FALSE(balk->isMovable());
    EXPECT_EQ(o.w().toolBarArea(balk), Qt::TopToolBarArea);
}

TEST(CommandoSpiegel, MenuBarHoldsTheTreeWithItsCaptions)
{
    VensterOpstelling o;
    for (const MenuItem& m : menuboom()) {
        // An item with an empty ouder has no parent menu to be looked up in.
        if (m.caption == "-" || m.ouder.empty())
            continue;
        QMenu* ouder = o.w().commandos().menu(m.ouder);
        ASSERT_NE(ouder, nullptr) << m.naam;
        QAction* a = o.menu(m.naam);
        // contains() compares pointers: the parent menu must hold the very action that o.menu()
        // returns, not one with the same text.
        EXPECT_TRUE(ouder->actions().contains(a)) << m.naam;
        EXPECT_EQ(a->text().toStdString(), m.caption);
    }
}
