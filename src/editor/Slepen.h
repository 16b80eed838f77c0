#pragma once

// A right drag of a control point on the canvas: from the press to the
// release, the point follows the mouse at a coarser drawing step, and the
// release stores one version and puts the step back.
struct PuntSlepen {
    bool bezig = false;
    int index = 0;          // the point being moved
    double oude_stap = 0;   // the drawing step before the drag
};

// A right drag of a knot on the knot strip: only the strip follows the
// mouse; the release places the knot, stores one version and repaints.
struct KnoopSlepen {
    bool bezig = false;
    int index = 0;  // the knot under the press (also kept by a left press)
};
