#pragma once
#include <optional>

#include "editor/BasisPlot.h"

// What the basis-function window shows besides the curve: whether it is
// open, the function highlighted (pointed at in the window, or its control
// point on the canvas) and the cursor at the parameter of the curve point
// under the mouse.
struct BasisVenster {
    bool aan = false;
    std::optional<int> gemarkeerd;
    std::optional<double> cursor;
    // The plot without its cursor, kept so that moving the cursor draws only the cursor.
    BasisPlot::Laag laag;
};
