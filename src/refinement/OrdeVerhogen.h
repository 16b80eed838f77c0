#pragma once
#include <optional>
#include <string>

#include "geometry/Kromme.h"

// Degree elevation: the same curve with order k + 1. Every knot value is in
// the knot vector once more, so the curve keeps its continuity at every knot;
// outside the domain [t(k-1), t(n+1)] only the k knots nearest to it stay on
// each side (the new order needs k there), so the domain stays the same. On
// its domain the new curve is the old one exactly (up to rounding to
// single-precision coordinates); outside it, where the curve is not drawn,
// nothing is promised. Rational curves are raised in homogeneous coordinates,
// and each new point is a convex combination of old ones, so the weights stay
// positive; a polynomial curve keeps its weights. Every control point is the
// polar form of the raised polynomial piece of a domain interval it belongs
// to: the average of the old polar form over the k ways to leave one of its
// k arguments out. A point whose B-spline is zero on the whole domain (a knot
// of multiplicity k + 1 or more) lies on the curve where a neighbouring
// segment ends.
struct Ordeverhoging {
    std::optional<Kromme> kromme;  // nothing when the order cannot be raised
    std::string melding;           // why not, in Dutch
};

Ordeverhoging verhoog_orde(const Kromme& kromme);
