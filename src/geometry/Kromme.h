#pragma once
#include <optional>
#include <string>
#include <vector>

#include "geometry/Homogeen.h"
#include "geometry/Punt.h"

// A curve as plain values, as the editor holds it: the control points P(0)
// ... P(n), one weight a point, the order k and the knots t(0) ... t(n+k)
// (without the knot vector's spare entry). The curve is drawn on its domain
// [t(k-1), t(n+1)].
struct Kromme {
    std::vector<Punt> punten;
    std::vector<double> gewichten;
    int orde = 0;
    std::vector<double> knopen;

    int aantal_punten() const { return static_cast<int>(punten.size()); }
    double domein_begin() const { return knopen[static_cast<std::size_t>(orde - 1)]; }
    double domein_einde() const { return knopen[punten.size()]; }

    // What keeps the curve from being one an operation can take: sizes that
    // do not fit (one weight a point, points + order knots, order at least 2
    // and at most the number of points), values that are not finite,
    // decreasing knots or a weight of 0 or less. Nothing when it is sound.
    std::optional<std::string> gebrek() const;

    // Every weight the same: a polynomial curve, whose weights an operation
    // keeps exactly as they are.
    bool is_polynomiaal() const;

    // The control points as (w x, w y, w).
    std::vector<Homogeen> homogeen() const;
};

// Points and weights from homogeneous control points. A result of a
// polynomial curve takes the weight vast_gewicht everywhere, so weights that
// were all equal stay exactly so. Nothing when a weight is 0 or not finite,
// or negative while alleen_positief, or a point does not fit a coordinate.
std::optional<Kromme> uit_homogeen(const std::vector<Homogeen>& h, int orde, std::vector<double> knopen,
                                   std::optional<double> vast_gewicht, bool alleen_positief = true);
