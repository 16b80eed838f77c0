/*
 * Computes knot layouts as plain vectors; the open layout starts from the uniform one and
 * overwrites all but its two end knots.
 */
#include "geometry/KnoopIndeling.h"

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
    for (int j = m - 2; j >= m - k; --j)
        t(j) = t(m - 1) - (m - j + 1) * miljoenste;
    const int binnen = m - 2 * k;
    // With 8 knots of order 3, t(2) is about -2 and t(5) about 5, so the two inner knots divide
    // that gap into three steps of about 7/3.
    const double stap = (t(m - k) - t(k - 1)) / (binnen + 1);
    for (int i = 0; i < binnen; ++i)
        t(k + i) = t(k - 1) + (i + 1) * stap;
    return knopen;
}
