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
    // The same point from coefficients known only to within rel * N(i) + abs
    // of verhoudingen(i) (N(i) >= 0, as the true ones), in steps: the
    // weighted coefficients (rounded to 32 bits) of terms van ... orde-1 as
    // far as the bound makes them certain; the first term it does not, or
    // orde. That term's coefficient then comes from its true value
    // (exacte_coefficient), and the search goes on after it; at the end
    // punt_van_coefficienten gives exactly what punt gives for the true ones.
    int zekere_coefficienten(const double* N, double rel, double abs, int beginindex, int van);
    void exacte_coefficient(int i, double verhouding, int beginindex);
    std::optional<Punt> punt_van_coefficienten(int beginindex) const;
    // The bound that zekere_coefficienten first tests every weighted
    // coefficient against (with zeker::ver_van_grens), for the bound rel, abs.
    double grens_voor_elk(double rel, double abs) const;
    // The weights of the points, taken at bereid_voor.
    const std::vector<double>& gewichten() const { return gewichten_; }

private:
    int orde_ = 0;
    int graad_ = -1;
    const std::vector<Punt>* punten_ = nullptr;
    std::vector<double> gewichten_;
    double grootste_gewicht_ = 0;                         // in magnitude
    std::vector<double> zeker_;                           // the coefficients found so far
    double grens_ = 0, grens_rel_ = -1, grens_abs_ = -1;  // its bound, and what it was made for
};
