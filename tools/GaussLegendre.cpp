/*
 * Computes the nodes and weights on [-1, 1] once, in the constructor, by Newton steps on the
 * Legendre polynomial. knopen and gewichten map them onto an interval in the same order, so equal
 * indices belong together.
 */
#include "tools/GaussLegendre.h"

#include <cmath>
#include <numbers>

namespace {

struct Legendre {
    long double waarde;
    long double afgeleide;
};

// P_n(x) by the three-term recurrence, with its derivative.
Legendre legendre(int n, long double x)
{
    long double vorige = 1.0L;
    long double huidige = x;
    for (int m = 2; m <= n; ++m) {
        const long double volgende = ((2 * m - 1) * x * huidige - (m - 1) * vorige) / m;
        vorige = huidige;
        huidige = volgende;
    }
    // Divides by x * x - 1, so x may not be 1 or -1; the roots lie strictly between them.
    const long double afgeleide = n * (x * huidige - vorige) / (x * x - 1.0L);
    return {huidige, afgeleide};
}

}  // namespace

GaussLegendre::GaussLegendre(int punten) : x_(punten), w_(punten)
{
    const int n = punten;
    for (int i = 0; i < n; ++i) {
        // Chebyshev-like first guess; Newton converges from there for every n.
        long double x = std::cos(std::numbers::pi_v<long double> * (i + 0.75L) / (n + 0.5L));
        // The cap ends the loop where rounding keeps the step from falling below 1e-19.
        for (int stap = 0; stap < 100; ++stap) {
            const long double dx = legendre(n, x).waarde / legendre(n, x).afgeleide;
            x -= dx;
            if (std::fabs(dx) < 1e-19L)
                break;
        }
        const long double d = legendre(n, x).afgeleide;
        x_[i] = x;
        w_[i] = 2.0L / ((1.0L - x * x) * d * d);
    }
}

std::vector<long double> GaussLegendre::knopen(long double a, long double b) const
{
    std::vector<long double> uit;
    for (const long double x : x_)
        uit.push_back((a + b) / 2 + (b - a) / 2 * x);
    return uit;
}

std::vector<long double> GaussLegendre::gewichten(long double a, long double b) const
{
    std::vector<long double> uit;
    // Weights only scale with half the length, without a shift; together they add up to b - a.
    for (const long double w : w_)
        uit.push_back((b - a) / 2 * w);
    return uit;
}
