#pragma once
#include <optional>
#include <string>

#include "geometry/Kromme.h"

// How far the curve may move when a knot is removed, in canvas units.
inline constexpr double knoop_verwijdergrens = 0.5;

// Knot removal: one occurrence of knot `index` goes, and one control point.
// The new points are the ones from which inserting the knot again (Boehm)
// gives the old points back as nearly as the old curve allows: the standard
// removal relations, solved in the least-squares sense (exact when the knot
// can go without a change; Tiller's algorithm solves the same relations from
// both ends and leaves the misfit where they meet). How far the curve then
// moves is measured on the curve itself, over the parameters the change
// reaches, and must stay within grens. Only knots of the domain can go, and
// only when the domain stays as it is. A knot of multiplicity above the
// order takes a control point whose B-spline is zero, and goes without
// moving the curve. Rational curves in homogeneous coordinates; a polynomial
// curve keeps its weights.
struct Knoopverwijdering {
    std::optional<Kromme> kromme;  // the curve without the knot; nothing when it stays
    double verschuiving = 0;       // how far the curve moves, or would move (infinite: it has no points there)
    std::string melding;           // why the knot stays, in Dutch
};

Knoopverwijdering verwijder_knoop(const Kromme& kromme, int index, double grens = knoop_verwijdergrens);
