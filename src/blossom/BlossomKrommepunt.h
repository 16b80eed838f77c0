#pragma once
#include <optional>
#include <vector>

#include "geometry/Punt.h"

class KrommeToestand;

// The rational combination of a coefficient table with the control points,
// for the drawing loops: KrommeToestand::zoek_coord's combination, with the
// weights taken once per drawing run instead of once per term. The curve
// must not change during the run.
class BlossomKrommepunt {
public:
    void bereid_voor(const KrommeToestand& kromme);
    // orde consecutive points from beginindex with the coefficients
    // verhoudingen(0 ... orde-1); nothing when no term counts or the weights sum to 0.
    std::optional<Punt> punt(const double* verhoudingen, int beginindex) const;

private:
    int orde_ = 0;
    int graad_ = -1;
    const std::vector<Punt>* punten_ = nullptr;
    std::vector<double> gewichten_;
};
