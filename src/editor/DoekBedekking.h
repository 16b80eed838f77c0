#pragma once

#include "platform/Omvang.h"

// The canvas's size and what lies over it (the knot strip, the blending
// panel, a lesson's caption; empty boxes when they are off), in window units.
struct DoekBedekking {
    double breedte = 0, hoogte = 0;
    Omvang strook, paneel, bijschrift;
    // Whether window point (x, y) of the canvas shows, clear of the boxes over it.
    bool vrij(double x, double y) const;
    bool operator==(const DoekBedekking& ander) const;
};
