#pragma once

#include <vector>

#include "platform/Omvang.h"

// The canvas's size and what lies over it (the knot strip, the blending
// panel, a lesson's caption; empty boxes when they are off), in window units.
struct DoekBedekking {
    double breedte = 0, hoogte = 0;
    Omvang strook, paneel, bijschrift;
    // Whether window point (x, y) of the canvas shows, clear of the boxes over it.
    bool vrij(double x, double y) const;
    // The parts of the canvas clear of the strip along its foot, the caption
    // across its top and the panel in its top-right corner: beside the panel
    // and below it, or the one part while there is no panel.
    std::vector<Omvang> vrije_vlakken() const;
    bool operator==(const DoekBedekking& ander) const;
};
