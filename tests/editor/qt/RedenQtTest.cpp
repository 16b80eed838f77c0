// The status bar says why a command is disabled while the mouse is over its
// menu item or toolbar button, as it shows the help of an enabled item.
#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <gtest/gtest.h>

#include "editor/MenuHulp.h"
#include "editor/Tolvane.h"
#include "editor/qt/Commandobalk.h"
#include "support/qt/VensterOpstelling.h"

namespace {

// The menu that holds item, opened, with the mouse moved onto the item.
QMenu& wijs_aan(VensterOpstelling& o, Menu ouder, Menu item)
{
    QMenu& menu = *o.w().commandos().menu(ouder);
    menu.popup(o.w().mapToGlobal(QPoint(20, 20)));
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&menu));
    const QRect vak = menu.actionGeometry(o.menu(item));
    QTest::mouseMove(&menu, vak.center());
    QTest::qWait(10);
    return menu;
}

// What the status bar's first field shows: a menu item's help (or reason) while one is under the mouse.
std::string bericht(VensterOpstelling& o) { return o.w().statustekst().text().toStdString(); }

}  // namespace

TEST(RedenQt, UitgeschakeldMenuItemZegtWaarom)
{
    VensterOpstelling o;
    QAction* actie = o.menu(Menu::mntBewerkenWavelet);
    ASSERT_FALSE(actie->isEnabled());  // an empty canvas
    const std::string reden = o.t().waarom_uit(Menu::mntBewerkenWavelet);
    ASSERT_FALSE(reden.empty());
    EXPECT_EQ(actie->statusTip().toStdString(), reden);

    QMenu& menu = wijs_aan(o, Menu::mntBewerken, Menu::mntBewerkenWavelet);
    EXPECT_EQ(bericht(o), reden);
    QTest::mouseMove(&menu, menu.actionGeometry(o.menu(Menu::mntBewerkenDetails)).center());
    QTest::qWait(10);
    EXPECT_EQ(bericht(o), o.t().waarom_uit(Menu::mntBewerkenDetails));
    menu.hide();
    EXPECT_NE(bericht(o), o.t().waarom_uit(Menu::mntBewerkenDetails)) << "the position shows again";
}

// An enabled item shows its help again, and a disabled toolbar button the
// reason of its command.
TEST(RedenQt, IngeschakeldItemEnKnop)
{
    VensterOpstelling o;
    o.punt(100, 300);
    o.punt(200, 100);
    o.punt(400, 100);
    o.punt(500, 300);
    o.toets("F4");
    o.punt(550, 400);
    o.toets("F6");
    ASSERT_TRUE(o.menu(Menu::mntBewerkenWavelet)->isEnabled());
    EXPECT_EQ(o.menu(Menu::mntBewerkenWavelet)->statusTip().toStdString(), menu_hulp(Menu::mntBewerkenWavelet));

    QAction* redo = o.knop(Knop::Redo);
    ASSERT_FALSE(redo->isEnabled());
    QWidget* knop = o.w().commandos().balk()->widgetForAction(redo);
    ASSERT_NE(knop, nullptr);
    QTest::mouseMove(o.w().windowHandle(), o.in_venster(*knop, knop->rect().center()));
    QTest::qWait(10);
    EXPECT_EQ(bericht(o), o.t().waarom_uit(Knop::Redo));
    EXPECT_FALSE(o.t().waarom_uit(Knop::Redo).empty());
}
