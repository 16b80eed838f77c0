#pragma once
#include <vector>

#include "geometry/Punt.h"

// The sum of tabel(j) * P(begin_index + j) over j = 0 ... aantal - 1, taken
// in that order without weights and not made whole; terms without a control
// point (outside 0 ... graad) are left out. The one combination of
// BlossomFunctie::bereken_punt and of its fast form (BlossomPoolpunt).
inline Punt lineair_punt(const std::vector<Punt>& punten, int graad, const double* tabel, int aantal, int begin_index)
{
    double sx = 0, sy = 0;
    for (int j = 0; j < aantal; ++j) {
        const int i = j + begin_index;
        if (i > graad || i < 0)
            continue;
        const Punt& P = punten[static_cast<std::size_t>(i)];
        sx = sx + P.X * tabel[j];
        sy = sy + P.Y * tabel[j];
    }
    return Punt(static_cast<float>(sx), static_cast<float>(sy));
}
