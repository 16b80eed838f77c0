/*
 * Opens the real main window on a temporary program folder and drives it with Qt's test events.
 * The constructor starts the window and waits until it is exposed and active, so that tests can
 * send input straight away. Mouse helpers take canvas pixels and send them to the top-level
 * window, while menu and button helpers look up the actions of the command bar.
 */
#include "support/qt/VensterOpstelling.h"

#include <QAction>
#include <QFile>
#include <QTest>
#include <QToolBar>
#include <gtest/gtest.h>

#include "editor/Tolvane.h"
#include "editor/qt/Commandobalk.h"
#include "platform/qt/Plaatje.h"
#include "platform/qt/QtVoorkeuren.h"

// dialogen refers to the caller's object when one is given, which must then outlive this one.
// Failures are noted with EXPECT, since ASSERT returns and cannot be used in a constructor.
VensterOpstelling::VensterOpstelling(bool met_instellingen, NepDialogen* andere, bool qt_dialogen, QSettings* plaatsen)
    : dialogen(andere ? *andere : eigen_dialogen)
{
    EXPECT_TRUE(map.isValid());
    if (met_instellingen) {
        // Opening for writing creates the file; it is closed at the end of this block, before the
        // editor starts.
        QFile instellingen(map.filePath("tolvane"));
        EXPECT_TRUE(instellingen.open(QIODevice::WriteOnly));  // empty: the defaults
    }
    // Every window starts at the designed size, whatever a test before it left for the user.
    QtVoorkeuren().zet_getal("presentatie/aan", 0);
    ProgrammaMappen mappen;
    mappen.data = TOLVANE_DATA_DIR;
    mappen.schrijf = map.path().toStdString();
    venster = std::make_unique<HoofdVenster>(mappen, qt_dialogen ? nullptr : &dialogen);
    // The remembered place is handed over before start().
    if (plaatsen)
        venster->onthoud_plaats(*plaatsen);
    venster->start();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(venster.get()));
    venster->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(venster.get()));
}

VensterOpstelling::~VensterOpstelling() = default;

Tolvane& VensterOpstelling::t() { return venster->editor(); }

// With the canvas at (10, 40) in the window, its pixel (5, 5) becomes (15, 45).
QPoint VensterOpstelling::in_venster(QWidget& widget, QPoint p) { return widget.mapTo(venster.get(), p); }

void VensterOpstelling::druk(QPoint pixel, Qt::MouseButton knop, Qt::KeyboardModifiers toetsen)
{
    QTest::mousePress(venster->windowHandle(), knop, toetsen, in_venster(venster->Doek(), pixel));
}

void VensterOpstelling::beweeg(QPoint pixel)
{
    QTest::mouseMove(venster->windowHandle(), in_venster(venster->Doek(), pixel));
}

void VensterOpstelling::los(QPoint pixel, Qt::MouseButton knop, Qt::KeyboardModifiers toetsen)
{
    QTest::mouseRelease(venster->windowHandle(), knop, toetsen, in_venster(venster->Doek(), pixel));
}

void VensterOpstelling::klik(QPoint pixel, Qt::MouseButton knop, Qt::KeyboardModifiers toetsen)
{
    druk(pixel, knop, toetsen);
    los(pixel, knop, toetsen);
}

void VensterOpstelling::toets(const std::string& sneltoets)
{
    // Only the first key combination of a sequence is sent. An empty one fails the test and
    // returns before reeks[0] is read.
    const QKeySequence reeks(QString::fromStdString(sneltoets));
    ASSERT_FALSE(reeks.isEmpty()) << sneltoets;
    const QKeyCombination combinatie = reeks[0];
    QTest::keyClick(venster.get(), combinatie.key(), combinatie.keyboardModifiers());
}

void VensterOpstelling::klik_knop(Knop sleutel)
{
    QAction* actie = knop(sleutel);
    ASSERT_NE(actie, nullptr) << sleutel;
    // The toolbar gives null for an action it does not show, hence the second check. The click
    // lands in the middle of the button, as no position is passed.
    QWidget* knopwidget = venster->commandos().balk()->widgetForAction(actie);
    ASSERT_NE(knopwidget, nullptr) << sleutel;
    QTest::mouseClick(knopwidget, Qt::LeftButton);
}

QAction* VensterOpstelling::menu(Menu naam) { return venster->commandos().menu_actie(naam); }

QAction* VensterOpstelling::knop(Knop sleutel) { return venster->commandos().knop_actie(sleutel); }
