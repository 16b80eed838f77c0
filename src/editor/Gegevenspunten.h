#pragma once
#include <map>
#include <optional>
#include <vector>

#include "geometry/Punt.h"

// The data points of "Interpo&leren": those of the curve shown, and beside
// them those of every version that interpolation stored, in memory only (a
// curve file holds the curve, not the points it was made through). Undo and
// redo show a version's own points again; a version number stored anew
// drops the points of it and of every number above it; a version stored by
// any other change of the curve has none, so the points shown go.
class Gegevenspunten {
public:
    std::vector<Punt> punten;

    // The next version that is stored is the curve through punten.
    void hoort_bij_volgende_versie() { bij_volgende_ = true; }
    // The curve shown was stored as version `versie`; nieuw when that number
    // was written now (false when the curve equalled the version shown).
    void opgeslagen(int versie, bool nieuw);
    // Version `versie` is shown again.
    void toon(int versie);
    // The data point within bereik of (x, y), the nearest one.
    std::optional<int> bij(float x, float y, double bereik) const;

private:
    bool bij_volgende_ = false;
    std::map<int, std::vector<Punt>> per_versie_;
};
