#pragma once
#include "editor/MenuBoom.h"
#include <QKeySequence>
#include <QPoint>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "editor/qt/HoofdVenster.h"
#include "support/NepDialogen.h"

class QAction;
class QSettings;
class Tolvane;

// A started main window on the offscreen platform: a temporary program folder
// with a settings file (so no first-start dialog), scripted dialogs, and the
// window shown and active. Mouse and keys go through the window, as a user's would.
// With qt_dialogen the window shows Qt's own dialogs and windows instead of
// the scripted ones (for a test that opens no modal dialog). With plaatsen
// the window keeps its place there (taken before the start).
class VensterOpstelling {
public:
    explicit VensterOpstelling(bool met_instellingen = true, NepDialogen* dialogen = nullptr, bool qt_dialogen = false,
                               QSettings* plaatsen = nullptr);
    ~VensterOpstelling();

    HoofdVenster& w() { return *venster; }
    Tolvane& t();

    // Mouse on the canvas; positions in canvas pixels.
    void druk(QPoint pixel, Qt::MouseButton knop = Qt::LeftButton, Qt::KeyboardModifiers toetsen = {});
    void beweeg(QPoint pixel);
    void los(QPoint pixel, Qt::MouseButton knop = Qt::LeftButton, Qt::KeyboardModifiers toetsen = {});
    void klik(QPoint pixel, Qt::MouseButton knop = Qt::LeftButton, Qt::KeyboardModifiers toetsen = {});
    // A point placed with a left click at canvas pixel (x, y).
    void punt(int x, int y) { klik({x, y}); }
    // The first key combination of a shortcut text such as "Ctrl+F9".
    void toets(const std::string& sneltoets);
    void klik_knop(Knop sleutel);

    QAction* menu(Menu naam);
    QAction* knop(Knop sleutel);
    // A position of widget w in the main window's coordinates.
    QPoint in_venster(QWidget& w, QPoint p);

    QTemporaryDir map;
    NepDialogen eigen_dialogen;
    NepDialogen& dialogen;
    std::unique_ptr<HoofdVenster> venster;
};
