#pragma once
#include <cmath>
#include <optional>
#include <vector>

#include "geometry/Afronding.h"
#include "geometry/Punt.h"

// The rational combination of orde consecutive control points from
// beginindex with the coefficients verhoudingen(0 ... orde-1): each
// coefficient times its point's weight, rounded to 32 bits, divided by the sum
// of those products, and the result made whole. Terms past the last point are
// skipped; nothing when no term counts or the weights sum to 0. gewicht(j)
// gives the weight of point j. Shared by the polygon and the drawing loops,
// which read the weights once per run.
template <class Gewicht>
std::optional<Punt> rationeel_punt(const std::vector<Punt>& punten, int orde, Gewicht&& gewicht,
                                   const double* verhoudingen, int beginindex)
{
    const int graad = static_cast<int>(punten.size()) - 1;
    double sx = 0, sy = 0, sw = 0;
    for (int i = 0; i < orde; ++i) {
        const int j = i + beginindex;
        if (j > graad || j < 0)
            continue;
        const auto jj = static_cast<std::size_t>(j);
        const double c = naar_float(gewicht(j) * verhoudingen[i]);
        sx += punten[jj].X * c;
        sy += punten[jj].Y * c;
        sw += c;
    }
    if (sw == 0)
        return std::nullopt;
#if defined(__GNUC__)
    // Both divisions at once, each exactly as on its own.
    typedef double twee __attribute__((vector_size(16)));
    const twee q = twee{sx, sy} / twee{sw, sw};
    const double x = rond_even(q[0]);
    const double y = rond_even(q[1]);
#else
    const double x = rond_even(sx / sw);
    const double y = rond_even(sy / sw);
#endif
    if (!std::isfinite(x) || !std::isfinite(y))
        return std::nullopt;
    return Punt(naar_float(x), naar_float(y));
}
