#pragma once
#include "curve/Krommeuitkomst.h"

class KrommeToestand;

// Inserts a knot for t, in homogeneous coordinates: the refined polygon,
// weights and knots, the curve as it was within the single precision of the
// points. Only parameters in the domain are inserted: no curve and nothing
// to tell otherwise, and no curve and why not when a new point cannot be
// stored.
Krommeuitkomst maak_spline(const KrommeToestand& kromme, double t);
// Halves every segment of the curve as it is now: all midpoints are taken
// before the first knot goes in, and the result is rounded once.
Krommeuitkomst splits_in_helft(const KrommeToestand& kromme);
