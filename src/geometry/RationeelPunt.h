#pragma once
#include <cmath>
#include <optional>
#include <vector>

#include "geometry/Afronding.h"
#include "geometry/Punt.h"

// The point of the sums of a rational combination (the coordinates times
// their coefficients, and the coefficients): divided and made whole; nothing
// when the coefficients sum to 0 or the point is not finite.
inline std::optional<Punt> rationeel_gemaakt(double sx, double sy, double sw)
{
    if (sw == 0)
        return std::nullopt;
#if defined(__GNUC__)
    // Both divisions at once, each exactly as on its own, and both roundings:
    // rond_even's steps lane by lane.
    typedef double twee __attribute__((vector_size(16)));
    typedef long long twee_bits __attribute__((vector_size(16)));
    const twee q = twee{sx, sy} / twee{sw, sw};
    const twee_bits teken = reinterpret_cast<twee_bits>(twee{-0.0, -0.0});  // the sign bits
    const twee grootte = reinterpret_cast<twee>(reinterpret_cast<twee_bits>(q) & ~teken);
    const twee heel = {0x1p52, 0x1p52};
    const twee_bits klein = grootte < heel;
    const twee_bits r = reinterpret_cast<twee_bits>((grootte + heel) - heel) | (reinterpret_cast<twee_bits>(q) & teken);
    const twee rond = reinterpret_cast<twee>((klein & r) | (~klein & reinterpret_cast<twee_bits>(q)));
    const double x = rond[0];
    const double y = rond[1];
#else
    const double x = rond_even(sx / sw);
    const double y = rond_even(sy / sw);
#endif
    if (!std::isfinite(x) || !std::isfinite(y))
        return std::nullopt;
    return Punt(naar_float(x), naar_float(y));
}

// The rational combination of orde consecutive control points from
// beginindex with coefficients that are already weighted and rounded to 32
// bits: c(i, j) for term i, which belongs to point j = beginindex + i. Terms
// past the last point are skipped; the sum of the points times their
// coefficients is divided by the sum of the coefficients and made whole.
// Nothing when no term counts or the coefficients sum to 0.
template <class Coefficient>
std::optional<Punt> rationele_combinatie(const std::vector<Punt>& punten, int orde, Coefficient&& c, int beginindex)
{
    const int graad = static_cast<int>(punten.size()) - 1;
    double sx = 0, sy = 0, sw = 0;
    for (int i = 0; i < orde; ++i) {
        const int j = i + beginindex;
        if (j > graad || j < 0)
            continue;
        const auto jj = static_cast<std::size_t>(j);
        const double ci = c(i, j);
        sx += punten[jj].X * ci;
        sy += punten[jj].Y * ci;
        sw += ci;
    }
    return rationeel_gemaakt(sx, sy, sw);
}

// The rational combination with the coefficients verhoudingen(0 ...
// orde-1): each coefficient times its point's weight, rounded to 32 bits.
// gewicht(j) gives the weight of point j. Shared by the polygon and the
// drawing loops, which read the weights once per run.
template <class Gewicht>
std::optional<Punt> rationeel_punt(const std::vector<Punt>& punten, int orde, Gewicht&& gewicht,
                                   const double* verhoudingen, int beginindex)
{
    return rationele_combinatie(
        punten, orde, [&](int i, int j) -> double { return naar_float(gewicht(j) * verhoudingen[i]); }, beginindex);
}
