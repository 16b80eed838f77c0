#pragma once
#include <cmath>
#include <optional>

#include "geometry/Afronding.h"
#include "geometry/Punt.h"

// A control point with its weight in homogeneous coordinates (w·X, w·Y, w),
// the form in which a rational curve refines or coarsens linearly. X and Y
// are carried beside them, combined like the rest: where the weight is 0 the
// point has no influence and its place is the plain combination of the
// points.
struct HomogeenPunt {
    double wx = 0, wy = 0, w = 0;
    double x = 0, y = 0;

    static HomogeenPunt van(const Punt& p, double gewicht) { return {gewicht * p.X, gewicht * p.Y, gewicht, p.X, p.Y}; }
};

// a · alfa + b · beta, every coordinate alike.
inline HomogeenPunt meng_homogeen(const HomogeenPunt& a, double alfa, const HomogeenPunt& b, double beta)
{
    return {a.wx * alfa + b.wx * beta, a.wy * alfa + b.wy * beta, a.w * alfa + b.w * beta, a.x * alfa + b.x * beta,
            a.y * alfa + b.y * beta};
}

// Whether a value fits a single-precision field of a curve file.
inline bool eindig_als_float(double waarde) { return std::isfinite(naar_float(waarde)); }

// A control point and weight as the model stores them.
struct GewogenPunt {
    Punt punt;
    double gewicht = 0;
};

// The point w·X / w, w·Y / w with its weight; nothing when it cannot be
// stored: a weight of 0 with a place that is not 0 (a point at infinity), or
// a coordinate or weight that is not finite in single precision.
inline std::optional<GewogenPunt> naar_gewogen_punt(const HomogeenPunt& h)
{
    double X = h.x, Y = h.y;
    if (h.w != 0) {
        X = h.wx / h.w;
        Y = h.wy / h.w;
    } else if (h.wx != 0 || h.wy != 0) {
        return std::nullopt;
    }
    if (!eindig_als_float(X) || !eindig_als_float(Y) || !eindig_als_float(h.w))
        return std::nullopt;
    return GewogenPunt{Punt(naar_float(X), naar_float(Y)), h.w};
}
