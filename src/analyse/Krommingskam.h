#pragma once
#include <vector>

#include "analyse/Afgeleiden.h"

// The curvature comb: at samples along the curve a tooth along the normal,
// on the side away from the centre of curvature, as long as the curvature
// there times the comb's scale.
namespace analyse {

struct Tand {
    double t = 0;
    Vector2 voet{};  // the curve point
    Vector2 top{};   // voet - kromming * schaal * normaal
    double kromming = 0;
    Kant kant = Kant::rechts;  // the knot interval whose derivatives it has
};

struct Kam {
    // A run of teeth whose tops are joined; a point where the curve has no
    // normal (C' = 0) ends a run.
    std::vector<std::vector<Tand>> rijen;
    double schaal = 0;  // canvas units of tooth per unit of curvature
};

// About this many teeth over the whole domain (a comb, not a filled band),
// at least two on every knot interval.
constexpr int kam_monsters = 160;
constexpr double kam_percentiel = 0.9;

// The comb of the curve, sampled on every knot interval from its begin to
// its end (each end with the derivatives of the interval, so a jump at a
// knot shows as two teeth). The scale is a round number (1, 2 or 5 times a
// power of ten) that makes the teeth at most a fifth of the curve's size
// (the diagonal of the box round its samples) but for the longest tenth
// (kam_percentiel), so the comb grows with the curve. Empty when the curve
// is not sound.
Kam krommingskam(const Kromme& k, int monsters = kam_monsters);

// The largest round number (1, 2 or 5 times a power of ten) not above x > 0.
double rond_omlaag(double x);

}  // namespace analyse
