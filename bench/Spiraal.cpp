/*
 * Builds a repeatable test curve without random numbers, so equal arguments give equal curves; the
 * radius grows from 400 to just under 4000.
 */
#include "Spiraal.h"

#include <algorithm>
#include <cmath>

CurveGegevens spiraal(int punten, int orde, bool rationeel)
{
    CurveGegevens c;
    for (int i = 0; i < punten; ++i) {
        const double hoek = 0.35 * i;
        const double r = 400 + 3600.0 * i / std::max(punten, 1);
        c.punten.emplace_back(static_cast<float>(std::round(4600 + r * std::cos(hoek))),
                              static_cast<float>(std::round(3700 + r * std::sin(hoek))));
        c.gewichten.push_back(rationeel ? std::exp2(std::sin(1.7 * i)) : 1.0);
        c.grootste_gewicht = std::max(c.grootste_gewicht, c.gewichten.back());
    }
    c.orde = orde;
    const int m = punten + orde;
    // Knot orde - 1 is 0: order 4 gives -3, -2, -1, 0, 1 and so on.
    for (int i = 0; i < m; ++i)
        c.knopen.push_back(i - orde + 1);  // the spare entry stays 0
    return c;
}
