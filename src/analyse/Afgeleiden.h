#pragma once
#include <array>
#include <optional>
#include <vector>

#include "geometry/Kromme.h"

// The first and second derivative of a curve at a parameter, and what
// follows from them: the speed |C'|, the curvature and the osculating
// circle. A rational curve is differentiated as the quotient of its
// homogeneous curve (w x, w y) and its weight curve w.
namespace analyse {

using Vector2 = std::array<double, 2>;

// At a knot the curve may have two derivatives: that of the knot interval
// left of the parameter and that of the interval right of it.
enum class Kant { links, rechts };

struct Afgeleide {
    double t = 0;
    Vector2 punt{};    // C(t)
    Vector2 eerste{};  // C'(t)
    Vector2 tweede{};  // C''(t)

    double snelheid() const;
    // (x'y'' - y'x'') / |C'|^3: positive where the curve turns towards its
    // left normal (-y', x'); not a number where C' is 0.
    double kromming() const;
    // The unit left normal (-y', x') / |C'|; nothing where C' is 0.
    std::optional<Vector2> normaal() const;
    // The centre of the osculating circle, nothing where the curvature is 0
    // or not a number.
    std::optional<Vector2> middelpunt() const;
};

// C, C' and C'' at t, moved into the domain, on the knot interval right of
// t (or at the domain's end, the last one), or with Kant::links the one left
// of it (at the domain's begin the first one). Nothing when the curve is
// not sound (Kromme::gebrek) or its weight curve is 0 at t.
std::optional<Afgeleide> afgeleide(const Kromme& k, double t, Kant kant = Kant::rechts);
// The same for a curve known to be sound, without checking it again (the
// check reads every point, weight and knot).
std::optional<Afgeleide> afgeleide_van_gave(const Kromme& k, double t, Kant kant = Kant::rechts);
// The same for a sound curve at t in the domain, on knot interval l as
// knoopinterval gives it for t: what a walk along the intervals (the
// curvature comb) asks at every sample, without checking the curve again.
std::optional<Afgeleide> afgeleide_in(const Kromme& k, double t, int l);

// The knot interval l (t(l) < t(l+1)) of the domain used for t at that side.
// -1 when the domain has no such interval.
int knoopinterval(const Kromme& k, double t, Kant kant);

}  // namespace analyse
