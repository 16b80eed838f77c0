#pragma once
#include <optional>
#include <string>

#include "curve/Krommeuitkomst.h"
#include "geometry/Kromme.h"

// How far the raised curve may lie from the curve it was, in canvas units.
inline constexpr double ordeverhoging_grens = 0.01;

// Degree elevation: the same curve with order k + 1. Every knot value is in
// the knot vector once more, so the curve keeps its continuity at every knot;
// outside the domain [t(k-1), t(n+1)] only the k knots nearest to it stay on
// each side (the new order needs k there), so the domain stays the same.
// Every new point is a convex combination of old ones, computed through
// convex combinations only (each B-spline of order k is the mean of k + 1
// B-splines of order k + 1 with one of its knots doubled, and knot insertion
// brings those onto the new knots), so the result is as exact at the highest
// order as at a low one and positive weights stay positive (a point whose
// B-spline is zero, on k + 2 equal knots, takes its neighbour's place when no
// combination reaches it). Rational curves
// are raised in homogeneous coordinates; a polynomial curve keeps its
// weights. A result that lies more than ordeverhoging_grens from the curve
// (rounding to single-precision coordinates far from the origin) is refused:
// the rounding of the points bounds the distance, and where that bound is
// above the limit the distance is measured on the curve. No curve, and why
// not, when the order cannot be raised.
Krommeuitkomst verhoog_orde(const Kromme& kromme);
