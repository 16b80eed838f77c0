#pragma once
#include <cmath>
#include <optional>

#include "geometry/Afronding.h"
#include "geometry/Punt.h"

// A control point of a rational curve in homogeneous coordinates
// (w x, w y, w): the curve is the ordinary B-spline combination of these,
// divided by its last coordinate, so it refines, raises and coarsens
// linearly in this form.
struct Homogeen {
    double wx = 0, wy = 0, w = 0;

    static Homogeen van(const Punt& p, double gewicht) { return {gewicht * p.X, gewicht * p.Y, gewicht}; }
};

inline Homogeen operator+(const Homogeen& a, const Homogeen& b) { return {a.wx + b.wx, a.wy + b.wy, a.w + b.w}; }

inline Homogeen operator-(const Homogeen& a, const Homogeen& b) { return {a.wx - b.wx, a.wy - b.wy, a.w - b.w}; }

inline Homogeen operator*(double f, const Homogeen& a) { return {f * a.wx, f * a.wy, f * a.w}; }

inline Homogeen& operator+=(Homogeen& a, const Homogeen& b) { return a = a + b; }

// Whether a value fits a single-precision field of a curve file.
inline bool eindig_als_float(double waarde) { return std::isfinite(naar_float(waarde)); }

// The point w x / w, w y / w in single precision, to be stored with the
// weight h.w; nothing when it cannot be stored: a weight of 0 with a place
// that is not 0 (a point at infinity), or a coordinate or weight that is not
// finite in single precision. A point of weight 0 has no influence and lies
// where plaats says: the same combination of the points taken with weight 1
// (Homogeen::van(p, 1)), whose w x and w y are then the plain combination of
// the places.
inline std::optional<Punt> bewaarbaar_punt(const Homogeen& h, const Homogeen& plaats)
{
    double X = plaats.wx, Y = plaats.wy;
    if (h.w != 0) {
        X = h.wx / h.w;
        Y = h.wy / h.w;
    } else if (h.wx != 0 || h.wy != 0) {
        return std::nullopt;
    }
    if (!eindig_als_float(X) || !eindig_als_float(Y) || !eindig_als_float(h.w))
        return std::nullopt;
    return Punt(naar_float(X), naar_float(Y));
}
