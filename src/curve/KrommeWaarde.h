#pragma once
#include "curve/Krommeuitkomst.h"
#include "geometry/Kromme.h"

class KrommeToestand;

// The editor's curve as a plain value and back, for the operations on plain
// curves (raising the order, removing a knot, the wavelet details).

// Points, weights, order and the knots t(0) ... t(m-1) (without the spare
// entry) as the curve holds them.
Kromme als_kromme(const KrommeToestand& kromme);

// The value becomes the curve: points, weights, order and knots; the knot
// vector counts as open uniform when it is that layout, and the largest
// weight is found anew.
void zet_kromme(const Kromme& waarde, KrommeToestand& kromme);

// A command's new curve (uitkomst.kromme, which must be there) becomes the
// curve as zet_kromme makes it; after knots went in the knot vector keeps
// counting as the layout it counted as.
void zet_uitkomst(const Krommeuitkomst& uitkomst, KrommeToestand& kromme);
