/*
 * Builds knot vectors as plain values and recognises one of their shapes. The open layout starts
 * from the uniform one and overwrites all but its two end values. The test measures against an
 * ideal with coinciding end knots, so its tolerance must cover the gaps the builder leaves.
 */
#include "geometry/KnoopIndeling.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr double miljoenste = 0.000001;
}

std::vector<double> uniforme_knopen(int aantal, int orde)
{
    std::vector<double> t;
    for (int i = 0; i < aantal; ++i)
        t.push_back(i - orde + 1);
    return t;
}

std::vector<double> open_uniforme_knopen(int aantal, int orde)
{
    const int m = aantal, k = orde;
    std::vector<double> knopen = uniforme_knopen(m, k);
    if (k < 1 || m < 2 * k)
        return knopen;
    auto t = [&knopen](int i) -> double& { return knopen[static_cast<std::size_t>(i)]; };
    for (int i = 1; i <= k - 1; ++i)
        t(i) = t(0) + i * miljoenste;
    // Runs down to t(m - k), which ends k + 1 millionths below t(m - 1).
    for (int j = m - 2; j >= m - k; --j)
        t(j) = t(m - 1) - (m - j + 1) * miljoenste;
    // Both end groups must be set by now. For m = 7, k = 3 one knot remains, halfway between t(2)
    // and t(4), near 1.
    const int binnen = m - 2 * k;
    const double stap = (t(m - k) - t(k - 1)) / (binnen + 1);
    for (int i = 0; i < binnen; ++i)
        t(k + i) = t(k - 1) + (i + 1) * stap;
    return knopen;
}

bool is_open_uniform_herschaald(std::span<const double> knopen, int orde)
{
    const int m = static_cast<int>(knopen.size()), k = orde;
    if (k < 1 || m < 2 * k)
        return false;
    const auto t = [&knopen](int i) { return knopen[static_cast<std::size_t>(i)]; };
    const int segmenten = m - 2 * k + 1;
    const double begin = t(k - 1), einde = t(m - k), span = (einde - begin) / segmenten;
    if (!(span > 0) || !std::isfinite(span))
        return false;
    const double grootte = std::fmax(std::fabs(t(0)), std::fabs(t(m - 1)));
    const double ruimte =
        std::fmin((k + 2) * miljoenste + 32 * std::numeric_limits<float>::epsilon() * grootte, 1e-3 * span);
    for (int i = 0; i < m; ++i) {
        // The clamp gives the first k knots step 0 and the last k step segmenten.
        const int stap = std::clamp(i - k + 1, 0, segmenten);
        // Negated so that a NaN knot fails too.
        if (!(std::fabs(t(i) - (begin + stap * span)) <= ruimte))
            return false;
    }
    return true;
}
