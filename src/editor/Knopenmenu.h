#pragma once
#include "geometry/coordinaten.h"

// What the menu "Knopenvector" and its item "ZetOrde" keep of the curves
// shown before. Points without an order decide the menu (enabled from two
// points on) and, from two points on, switch ZetOrde on; more than seven
// points with an order switch ZetOrde off (the button has a rule of its
// own). Where nothing decides (the menu for a curve with an order, ZetOrde
// for fewer than two points or a curve of up to seven), each stays as the
// curve that decided left it. Every change of the curve shown (a
// stored version, undo, redo, a curve opened) and "Interpo&leren" switched
// tell it (Tolvane::volg_knopenmenu).
struct Knopenmenu {
    bool aan = true;      // "Knopenvector" enabled
    bool zetorde = true;  // its "ZetOrde" enabled

    // c: the polygon shown now. met_interpolatie: "Interpo&leren" is on and
    // shows a curve, which the knot commands (the order among them) reach.
    void volg(const coordinaten& c, bool met_interpolatie)
    {
        if (c.graad() > 6)
            zetorde = false;
        if (c.orde <= 0) {
            aan = c.graad() > 0;
            zetorde = zetorde || aan;
        }
        if (met_interpolatie)
            aan = true;
    }
};
