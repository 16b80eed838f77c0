#pragma once

#include "platform/Omvang.h"

class Tekenvlak;

// What part of the drawing the canvas shows: the canvas point at its
// top-left corner and the canvas units per window unit, the same along x and
// y, so a circle stays round whatever the window's shape. Normal zoom is
// (0, 0) with one canvas unit per window unit. A resize keeps both, so the
// drawing keeps its place and size and the window shows more or less of it;
// a zoom keeps the point in the middle of the canvas where it is. Panning
// moves the view and keeps its scale.
class DoekZicht {
public:
    void normaal();
    // Canvas units per window unit times factor, about the middle of a
    // canvas of breedte x hoogte window units.
    void zoem(double factor, double breedte, double hoogte);
    // Canvas units per window unit times factor, about window point (x, y),
    // which keeps showing the same canvas point.
    void zoem_om(double factor, double x, double y);
    // The view moved dx, dy canvas units: what showed at (x, y) now shows
    // where (x - dx, y - dy) showed.
    void verschuif(double dx, double dy);
    // The view that shows inhoud (canvas units) as large as it fits in the
    // middle of gebied (window units from the canvas's top-left corner),
    // with rand window units free on every side. A box without extent is
    // shown at one canvas unit per window unit. False, and the view stays,
    // when gebied has no room inside its margins.
    bool pas_in(const Omvang& inhoud, const Omvang& gebied, double rand);
    // Canvas units per window unit.
    double eenheid() const { return eenheid_; }
    // Where canvas point (x, y) shows, in window units from the canvas's top-left corner.
    double venster_x(double x) const { return (x - links_) / eenheid_; }
    double venster_y(double y) const { return (y - boven_) / eenheid_; }
    // Sets the canvas's coordinate system from its size in window units.
    void zet_op(Tekenvlak& doek) const;

private:
    double links_ = 0, boven_ = 0;
    double eenheid_ = 1;
};
