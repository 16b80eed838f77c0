#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "curve/KrommeAfdruk.h"
#include "geometry/Punt.h"

class BlossomFunctie;
class Krommepunten;

// Picks the curve parameter of a click: the curve is sampled evenly over
// its domain and the nearest sample refined towards its nearer neighbour.
// The samples stay until the curve changes, so moving the mouse over a
// curve that stays as it is only searches them.
class KrommeZoeker {
public:
    explicit KrommeZoeker(const BlossomFunctie& b);
    ~KrommeZoeker();

    // The parameter of the curve point nearest to p, within the domain;
    // 0 without a curve to pick from.
    double zoek_twaarde(const Punt& p);

    // The samples of the last search.
    const std::vector<Punt>& monsterpunten() const { return monsterpunten_; }
    double monsterstap() const { return monsterstap_; }

private:
    // The samples of the curve as it is now, taken anew only when it changed.
    void bemonster_kromme();
    void neem_monsters();

    const BlossomFunctie& b_;
    std::unique_ptr<Krommepunten> punten_;
    KrommeAfdruk bemonsterd_;  // the curve the samples belong to
    float zoekstap_ = static_cast<float>(1.0 / 9.0);
    std::vector<Punt> monsterpunten_;
    std::vector<std::optional<Punt>> monsters_;
    double monsterstap_ = 0;
    float zoekmarge_ = 500;
};
