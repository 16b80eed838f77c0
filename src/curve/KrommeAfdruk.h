#pragma once
#include <vector>

#include "geometry/Punt.h"

class KrommeToestand;

// A copy of everything an evaluation of the curve reads (order, knots,
// points, weights), to tell whether a curve is still the one something was
// computed from. Values are compared bit for bit, so a NaN equals itself.
class KrommeAfdruk {
public:
    // The curve as it is now.
    void neem(const KrommeToestand& kromme);
    bool gelijk_aan(const KrommeToestand& kromme) const;
    // Forgets the copy: no curve is then equal to it.
    void vergeet() { geldig_ = false; }

private:
    bool geldig_ = false;
    int orde_ = 0;
    int knopenlengte_ = 0;
    int graad_ = -1;
    std::vector<double> knopen_;
    std::vector<Punt> punten_;
    std::vector<double> gewichten_;
};
