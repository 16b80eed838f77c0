#pragma once
#include "geometry/KnoopVector.h"

// A right drag of a control point on the canvas: from the press to the
// release, the point follows the mouse at a coarser drawing step, and the
// release stores one version and puts the step back.
struct PuntSlepen {
    bool bezig = false;
    int index = 0;         // the point being moved
    double oude_stap = 0;  // the drawing step before the drag
    // The canvas keeps a layer without what the point moves (its disk, its
    // two edges, the segments it is a control point of); a move draws those
    // over it. Any full repaint ends this.
    bool snel = false;
};

// A middle drag on the canvas pans the view: the canvas point under the
// press stays under the mouse. It changes the view only, never the curve.
struct ZichtSlepen {
    bool bezig = false;
    float x = 0, y = 0;  // the canvas point held
};

// A right drag of a knot on the knot strip: the knot follows the mouse (the
// curve with it, while it follows drags); the release places the knot and
// stores one version. A press on a stack of knots at one place waits for
// the first move: its direction picks the knot of the stack that can move
// that way (the last one to the right, the first to the left).
struct KnoopSlepen {
    bool bezig = false;
    int index = 0;  // the knot under the press (also kept by a left press)
    KnoopStapel stapel;
    float begin_x = 0;
    bool gekozen = true;  // the knot to move is known

    void begin(int knoop, const KnoopStapel& onder, float X)
    {
        index = knoop;
        stapel = onder;
        begin_x = X;
        gekozen = onder.veelvoud() == 1;
    }
    // At a move to X: once the direction shows, the knot of the stack.
    void kies(float X, int knopenlengte)
    {
        if (gekozen || X == begin_x)
            return;
        index = KnoopVector::beweegbare_knoop(stapel, knopenlengte, X > begin_x ? 1 : -1);
        gekozen = true;
    }
};
