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
    BlossomMonster& monster();

    // Whether the approximation may be used (the default); without it every
    // point comes from its table. The points are the same either way.
    void zet_benaderen(bool aan);

private:
    std::optional<Punt> punt_van_de_tabel(double t, int s);
    // Orders 3 and 4 on a segment where the approximation takes its entries
    // straight from the basis values: what the table path does for the
    // segment's samples, with the knots, their reciprocals and the bound
    // taken once a segment (neem_vak, after a sample of the table path
    // there). Nothing is returned when a coefficient is not certain or t
    // lies outside where the placement holds; then the table path decides.
    struct Vak {
        int s = -1;  // the segment, -1 for none
        bool strikt = false;
        double links = 0, rechts = 0;
        double tl[4] = {}, tr[4] = {}, inv[7] = {};
        double grens = 0;
        const double* w = nullptr;
        const Punt* P = nullptr;
    };
    void neem_vak(int s);
#if defined(__GNUC__)
    __attribute__((noinline))
#endif
    std::optional<Punt>
    punt_vast(double t, int s);
    template <int K>
    bool punt_in_vak(double t, std::optional<Punt>& uit) const;

    int orde_ = 0;
    int m_ = 0;
    bool benaderen_ = true;
    bool vast_ = false;  // orders 3 and 4 with the approximation
    Vak vak_;
    // The fixed path leaves the sample behind its point; monster() takes it.
    bool monster_achter_ = false;
    double achter_t_ = 0;
    int achter_s_ = 0;

    // Order 2 takes its two coefficients without the tables on segments 0 ... lineair_tot_.
    bool lineair_ = false;
    int lineair_tot_ = -1;
    const double* knopen_ = nullptr;
    const double* gewichten_ = nullptr;
    const std::vector<Punt>* punten_ = nullptr;
    std::unique_ptr<BlossomMonster> monster_;
    std::unique_ptr<BlossomKrommepunt> punt_;
};
