/*
 * Keeps punten in step with the version shown: storing a version can file the points under its
 * number or clear them, showing one brings its points back, and both end a pending
 * hoort_bij_volgende_versie.
 */
#include "editor/Gegevenspunten.h"

#include <cmath>

void Gegevenspunten::opgeslagen(int versie, bool nieuw)
{
    // With points kept for 2, 3 and 5, storing 3 anew drops those of 3 and 5.
    if (nieuw)
        per_versie_.erase(per_versie_.lower_bound(versie), per_versie_.end());
    if (bij_volgende_)
        per_versie_[versie] = punten;
    else if (nieuw)
        punten.clear();
    bij_volgende_ = false;
}

void Gegevenspunten::toon(int versie)
{
    const auto gevonden = per_versie_.find(versie);
    punten = gevonden == per_versie_.end() ? std::vector<Punt>() : gevonden->second;
    bij_volgende_ = false;
}

std::optional<int> Gegevenspunten::bij(float x, float y, double bereik) const
{
    std::optional<int> beste;
    double kortste = bereik;
    for (std::size_t i = 0; i < punten.size(); ++i) {
        const double d = std::hypot(double(punten[i].X) - x, double(punten[i].Y) - y);
        // A point exactly bereik away counts, and of equally near points the last wins.
        if (d <= kortste) {
            kortste = d;
            beste = static_cast<int>(i);
        }
    }
    return beste;
}
