#pragma once
#include <vector>

#include "geometry/Punt.h"

class BlossomFunctie;

// Picks the curve parameter of a click: the curve is sampled evenly over
// its domain and the nearest sample refined towards its nearer neighbour.
// The samples of the last search stay readable.
class KrommeZoeker {
public:
    explicit KrommeZoeker(const BlossomFunctie& b) : b_(b) {}

    // The parameter of the curve point nearest to p, within the domain;
    // 0 without a curve to pick from.
    double zoek_twaarde(const Punt& p);

    const std::vector<Punt>& monsterpunten() const { return monsterpunten_; }
    double monsterstap() const { return monsterstap_; }

private:
    void bemonster_kromme();

    const BlossomFunctie& b_;
    float zoekstap_ = static_cast<float>(1.0 / 9.0);
    std::vector<Punt> monsterpunten_;
    double monsterstap_ = 0;
    float zoekmarge_ = 500;
};
