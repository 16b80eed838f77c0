#pragma once
#include <vector>

#include "geometry/Kromme.h"

namespace analyse {

// The share of every control point in the curve point at t (moved into the
// domain): w(i) N(i)(t) / sum w(j) N(j)(t), on the knot interval right of t.
// The shares are 0 outside the k points of that interval and sum to 1.
// Empty when the curve is not sound or its weights sum to 0 there.
std::vector<double> aandelen(const Kromme& k, double t);

}  // namespace analyse
