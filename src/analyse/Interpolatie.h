#pragma once
#include <optional>
#include <string>
#include <vector>

#include "geometry/Kromme.h"
#include "geometry/Punt.h"

// Global interpolation: the curve of a given order that passes through
// data points D(0) ... D(n) at parameters u(0) < ... < u(n), with knots
// from the parameters by averaging and the control points solved from
// the banded system sum_j N(j)(u(i)) P(j) = D(i).
namespace analyse {

enum class Parametrisatie { uniform, koordlengte, centripetaal };

// The parameters of the data points, from 0 to the number of segments of a
// curve of this order: equal steps, steps as long as the chords between the
// points, or as their square roots. Nothing when two consecutive points
// coincide (the chord parametrisations would give two points one parameter).
std::optional<std::vector<double>> parameters(const std::vector<Punt>& punten, int orde, Parametrisatie soort);

// The knots of order k from the parameters by averaging: k times u(0),
// the averages of k - 1 consecutive inner parameters, k times u(n).
std::vector<double> gemiddelde_knopen(const std::vector<double>& u, int orde);

struct Interpolant {
    std::optional<Kromme> kromme;  // nothing with fewer than two points, or on a refusal
    std::string melding;           // why it was refused, in Dutch; empty otherwise
};

// The curve of order min(orde, number of points) through the points, its
// knots and control points rounded to what a curve file holds (single
// precision), all weights 1. Fewer than two points: no curve and no
// message. Consecutive points that coincide, or a system without a usable
// solution: no curve and a message.
Interpolant interpoleer(const std::vector<Punt>& punten, int orde, Parametrisatie soort);

}  // namespace analyse
