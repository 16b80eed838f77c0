#pragma once
#include <optional>
#include <vector>

#include "geometry/Punt.h"

class ModelOmgeving;

// The control polygon P(0) ... P(n) with the order of the curve. While the
// order is fixed it keeps the knot vector one knot per point in step; it
// always keeps the weight table sized to its points.
class coordinaten {
public:
    explicit coordinaten(ModelOmgeving& omgeving);

    int orde = -1;           // order k; -1 (or 0 from a file) while not set
    bool orde_gezet = false;
    int graad() const { return graad_; }  // index of the last point, -1 when empty

    // Replaces all points by the list, which has one point more.
    void splits(const std::vector<Punt>& nieuwe_punten);
    // Empties the polygon and makes room for aantal points, to be filled with zet_punt.
    void dimensioneer_punten(int aantal);
    void teken_controlepunten_in_kleur();
    // Index of the nearest point (lowest index on a tie); -1 for an empty polygon.
    int zoek_punt(float X, float Y) const;
    void zet_punt(int index, const Punt& p);
    void toevoegen(const Punt& p);
    void zet_orde();
    // The stored point; index must lie in 0 ... graad.
    const Punt& punten(int index) const;
    const std::vector<Punt>& alle_punten() const { return puntenlijst_; }
    // The rational combination of orde consecutive points from beginindex,
    // made whole; nothing when no term counts or the weights sum to 0.
    std::optional<Punt> zoek_coord(const double* verhoudingen, int beginindex) const;
    bool orde_kleiner_dan_8() const { return graad_ + 1 < 8; }
    void restart();

    // Whether the knot vector fits the polygon and order, so the curve can be evaluated.
    bool kromme_bepaald() const;

private:
    ModelOmgeving& omgeving_;
    int graad_ = -1;
    std::vector<Punt> puntenlijst_;  // entries 0 ... graad
};
