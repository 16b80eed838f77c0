#pragma once
#include <optional>
#include <string>

#include "curve/Krommeuitkomst.h"
#include "geometry/Kromme.h"

// How far the curve may move when a knot is removed, in canvas units.
inline constexpr double knoop_verwijdergrens = 0.5;

// Knot removal: one occurrence of knot `index` goes, and one control point.
// The new points are the ones from which inserting the knot again (Boehm)
// gives the old points back as nearly as the old curve allows: the removal
// relations, solved in the least-squares sense in homogeneous coordinates
// (exact when the knot can go without a change; Tiller's algorithm solves
// the same relations from both ends and leaves the misfit where they meet).
// Two such solutions are measured on the curve itself, over the parameters
// the change reaches: that of every relation, the two points at the ends of
// the run included, and that which keeps those two; the one that moves the
// curve least is taken, and must stay within grens (a refusal names its
// distance). Only knots of the domain can go, and only when the domain stays
// as it is. A knot of multiplicity above the order takes a control point
// whose B-spline is zero, and goes without moving the curve. A polynomial
// curve keeps its weights. The answer is the curve without the knot, or
// nothing and why the knot stays, with how far the curve moves or would move
// (verschuiving).
Krommeuitkomst verwijder_knoop(const Kromme& kromme, int index, double grens = knoop_verwijdergrens);
