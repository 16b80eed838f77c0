#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "geometry/Punt.h"

class BlossomKrommepunt;
class BlossomMonster;
class KrommeToestand;

// Curve points one after another, as the drawing loops and the picking
// sample them: the point at t with the window of segment s is exactly what
// zoek_coord of the curve gives for the blossom table at (t, ..., t) with
// begin = s + 1, from the O(k^2) approximation of that table where its
// rounding is certain and from its exact entries elsewhere. The knots,
// points and weights are taken once (bereid_voor); the curve must not
// change until the next bereid_voor.
class Krommepunten {
public:
    Krommepunten();
    ~Krommepunten();

    void bereid_voor(const KrommeToestand& kromme);
    // Nothing when the weights of the window cancel.
    std::optional<Punt> punt(double t, int s);
    // The sample at t with the window of segment s alone, without its point.
    void neem_monster(double t, int s);
    // The sample of the last point, for the blending plot that follows the curve.
    BlossomMonster& monster() { return *monster_; }

    // Whether the approximation may be used (the default); without it every
    // point comes from its table. The points are the same either way.
    void zet_benaderen(bool aan);

private:
    std::optional<Punt> punt_van_de_tabel(double t, int s);

    int orde_ = 0;
    bool benaderen_ = true;
    // Order 2 takes its two coefficients without the tables on segments 0 ... lineair_tot_.
    bool lineair_ = false;
    int lineair_tot_ = -1;
    const double* knopen_ = nullptr;
    const double* gewichten_ = nullptr;
    const std::vector<Punt>* punten_ = nullptr;
    std::unique_ptr<BlossomMonster> monster_;
    std::unique_ptr<BlossomKrommepunt> punt_;
};
