#pragma once
#include <QRect>
#include <QSize>

class QWidget;

// Where an auxiliary window opens: beside the main window, never over the
// main window's menu bar and toolbar. All rectangles are window frames in
// screen coordinates.
//
// Right of the main window when it fits on the screen there, else left of
// it; else on the wider side, made narrower to fit, while that side leaves
// at least smalste pixels; else over the main window's client area, its top
// at client_boven (the bottom of the toolbar).
QRect plaats_naast(const QRect& hoofd, int client_boven, QSize grootte, const QRect& scherm);

// The narrowest a window beside the main window is made.
constexpr int smalste = 150;

// Moves (and if need be narrows) the window venster to its place beside the
// top-level window of client, the main window's client area.
void zet_naast(QWidget& venster, const QWidget& client);
