#pragma once
#include "geometry/coordinaten.h"

// What the menu "Knopenvector" and its item "ZetOrde" keep of the curves
// shown before. Points without an order decide both: from two points on the
// menu is enabled, and ZetOrde with it; a curve of more than seven points
// switches ZetOrde off (the button has a rule of its own). Where nothing
// decides, as for a curve with an order of up to seven points, each stays
// as the curve that decided left it. Every command and event that changes
// the curve shown tells it (Tolvane::volg_knopenmenu).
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
