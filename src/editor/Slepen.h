#pragma once
#include <memory>

#include "geometry/KnoopVector.h"

class Tolvane;

// A drag begun by a press on the canvas or the knot strip: it follows the
// mouse while its button is held and ends at the release in one
// transaction of the editor (Tolvane::pas_toe), which stores one version or
// none. The strategies are those of src/editor/Sleepgebaren.cpp: a control
// point, a data point of the interpolation and the view on the canvas, a
// knot on the strip, a weight in the weights window.
class Sleepgebaar {
public:
    virtual ~Sleepgebaar() = default;
    // A move with the button held; false when the drag ended by itself
    // (what it held is gone), and the editor drops it.
    virtual bool beweeg(Tolvane& t, float X, float Y) = 0;
    // The release: what the drag changed, as one transaction.
    virtual void los(Tolvane& t, float X, float Y) = 0;
    // While a control point is dragged the view stays, so the point stays under the mouse.
    virtual bool houdt_zicht_vast() const { return false; }
    // A data point of the interpolation is dragged: the drag ends when the data points go.
    virtual bool sleept_gegeven() const { return false; }
};

// The drags going on: one for each button of the canvas that drags, one on
// the strip and one in the weights window.
struct Sleepgebaren {
    std::unique_ptr<Sleepgebaar> rechts, midden, strook, gewicht;
};

// What a control point's drag leaves for the drawing: from the press to the
// release the point follows the mouse at a coarser drawing step, which the
// release puts back.
struct PuntSlepen {
    int index = 0;         // the point being moved
    double oude_stap = 0;  // the drawing step before the drag
    // The canvas keeps a layer without what the point moves (its disk, its
    // two edges, the segments it is a control point of); a move draws those
    // over it. Any full repaint ends this.
    bool snel = false;
};

// The knot under a press on the knot strip (kept by a left press too) and,
// while a right drag moves it, which knot of a stack moves: a press on a
// stack of knots at one place waits for the first move, whose direction
// picks the knot of the stack that can move that way (the last one to the
// right, the first to the left).
struct KnoopSlepen {
    int index = 0;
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
