#pragma once
#include <optional>

#include "storage/CurveBestand.h"

// What the mouse last pointed at, for the commands that work on it from
// the menu: the control point it was over on the canvas and the knot (the
// first of its stack) it was over on the strip. Kept until the mouse is
// over another one.
struct Aanwijzing {
    std::optional<int> punt;
    std::optional<int> knoop;
};

// The curve before the last left click and the versions around it, so that
// a double click on a control point takes back what its first click did
// (a point added there, a knot inserted) before it opens the point's dialog.
struct LaatsteKlik {
    CurveGegevens voor;
    int versie_voor = -1;    // the version shown before the click
    int versie_na = -1;      // and after it
    bool veranderd = false;  // the click added a point or inserted a knot
};
