#pragma once
#include <optional>
#include <vector>

#include "geometry/Homogeen.h"
#include "geometry/Kromme.h"

// A working copy of a curve of order k (knots t(0) ... t(m-1), control points
// in homogeneous coordinates) on which knots are inserted without changing
// the curve. Everything stays in double precision until the caller stores the
// result, so that a run of insertions (halving) is rounded only once.
//
// Each new control point is the polar form of the polynomial piece the knot
// falls in, at its own knots and the new one; for a rational curve the polar
// form of the weighted points (w·X, w·Y, w), so the new weights are the polar
// form of the weights. Beside them the polygon with weight 1 everywhere is
// refined alike: where a weight is 0 the point has no influence, and its
// place is that polygon's point (bewaarbaar_punt). Knots are taken by index,
// which keeps repeated knot values (a knot dragged onto its neighbours) right.
class VerfijndeKromme {
public:
    // Knots must be finite and non-decreasing, m = number of points + k.
    // plaatsen are the points with weight 1 (Homogeen::van(p, 1)).
    VerfijndeKromme(int orde, std::vector<double> knopen, std::vector<Homogeen> punten, std::vector<Homogeen> plaatsen);
    // The curve's points and weights, its order and knots; the weights need
    // only be finite.
    explicit VerfijndeKromme(const Kromme& kromme);

    // Inserts a knot for the parameter t of the domain and returns the value
    // stored: t itself, or, when t is a knot already, t raised by a millionth
    // at every knot equal to it (as the knot vector does). Where that would
    // leave the domain (t at its end) the knot goes a millionth below
    // instead. Nothing is inserted, and nothing returned, for a t outside the
    // domain or when no value inside it is free.
    std::optional<double> voeg_knoop_in(double t);
    // The values one after the other, each as voeg_knoop_in inserts it, in
    // one sweep: for values in rising order (the middles of the segments)
    // each insertion moves only the points and knots around it. Returns how
    // many went in.
    int voeg_knopen_in(const std::vector<double>& waarden);

    double domein_begin() const;
    double domein_eind() const;
    const std::vector<double>& knopen() const { return t_; }
    const std::vector<Homogeen>& punten() const { return P_; }
    const std::vector<Homogeen>& plaatsen() const { return Q_; }
    // The refined curve as it is stored (bewaarbaar_punt): points in single
    // precision, the weights as they are; nothing when a point cannot be stored.
    std::optional<Kromme> kromme() const;

private:
    class Invoeging;

    int k_;
    std::vector<double> t_;
    std::vector<Homogeen> P_;
    std::vector<Homogeen> Q_;
};
