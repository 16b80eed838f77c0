#pragma once
#include <string>

#include "geometry/Punt.h"

class Tolvane;

// A mode of the left click on the canvas: whether it is on, what a click
// does and what the status bar says of it. Tolvane::klikmodus gives the
// first mode that is on, in the order colouring the segments of a control
// point, colouring the control points of a segment, inserting a knot,
// placing a data point of the interpolation; adding a control point, the
// last, is always on.
struct Klikmodus {
    bool (Tolvane::*aan)() const;  // null: always on
    void (Tolvane::*klik)(const Punt& p);
    const char* naam;    // the mode, as the status bar names it without a curve
    const char* uitleg;  // what a click does; empty for adding a control point
    bool vraagt_kromme;  // without a curve drawn a click does nothing

    // The status bar's text of the mode; kromme: whether a curve is drawn.
    std::string tekst(bool kromme) const;
};
