/*
 * Gives each control point's share in the curve point at a parameter: weight times basis value,
 * divided by the sum of those products.
 */
#include "analyse/Gewichtsbollen.h"

#include <algorithm>
#include <cmath>

#include "analyse/Afgeleiden.h"
#include "analyse/BasisTabel.h"

namespace analyse {

std::vector<double> aandelen(const Kromme& k, double t)
{
    if (k.gebrek() || !std::isfinite(t))
        return {};
    const double u = std::clamp(t, k.domein_begin(), k.domein_einde());
    const int l = knoopinterval(k, u, Kant::rechts);
    if (l < 0)
        return {};
    const int p = k.orde - 1;
    const BasisTabel basis(k.knopen, p, l, u);
    std::vector<double> uit(static_cast<std::size_t>(k.aantal_punten()), 0.0);
    double som = 0;
    // Functions outside l - p ... l are 0 on this interval, so their points keep share 0.
    for (int i = l - p; i <= l; ++i) {
        const auto j = static_cast<std::size_t>(i);
        uit[j] = k.gewichten[j] * basis.waarde(p, i);
        som += uit[j];
    }
    if (!(som != 0) || !std::isfinite(som))
        return {};
    // Weights 1 and 3 with basis values 0.5 each: 0.5 and 1.5 become 0.25 and 0.75.
    for (double& v : uit)
        v /= som;
    return uit;
}

}  // namespace analyse
