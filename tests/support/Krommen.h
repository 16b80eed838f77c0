#pragma once
#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "geometry/Kromme.h"
#include "support/BlossomLeerboek.h"

// Curves for the tests of the operations on plain curves: random ones, and
// the textbook evaluation (support/BlossomLeerboek.h) to compare them by.
namespace krommen {

// The curve point at u of the domain, by de Boor's algorithm in homogeneous
// coordinates.
inline leerboek::Punt2 punt_op(const Kromme& k, double u)
{
    const int l = leerboek::interval(k.knopen, k.orde, u);
    const auto h = leerboek::de_boor(k.knopen, leerboek::als_double(k.punten), k.gewichten, k.orde, l, u);
    return {h[0] / h[2], h[1] / h[2]};
}

// The largest distance between the points of a and b at equal parameters,
// sampled `per_interval` times on every nonempty knot interval of a's domain.
inline double afstand(const Kromme& a, const Kromme& b, int per_interval = 50)
{
    double grootste = 0;
    for (int l = a.orde - 1; l < a.aantal_punten(); ++l) {
        const double van = a.knopen[static_cast<std::size_t>(l)], tot = a.knopen[static_cast<std::size_t>(l) + 1];
        if (!(van < tot))
            continue;
        for (int j = 0; j <= per_interval; ++j) {
            const double u = van + (tot - van) * j / per_interval;
            const auto p = punt_op(a, u), q = punt_op(b, u);
            grootste = std::max(grootste, std::hypot(p[0] - q[0], p[1] - q[1]));
        }
    }
    return grootste;
}

// Points anywhere in [0, 20000) x [0, 20000), not whole.
inline std::vector<Punt> willekeurige_punten(std::mt19937& toeval, int aantal)
{
    std::uniform_real_distribution<float> c(0.f, 20000.f);
    std::vector<Punt> p;
    for (int i = 0; i < aantal; ++i)
        p.emplace_back(c(toeval), c(toeval));
    return p;
}

// All 1, or each between 1/32 and 32 (evenly on a logarithmic scale).
inline std::vector<double> willekeurige_gewichten(std::mt19937& toeval, int aantal, bool rationeel)
{
    std::uniform_real_distribution<double> e(-5.0, 5.0);
    std::vector<double> w;
    for (int i = 0; i < aantal; ++i)
        w.push_back(rationeel ? std::exp2(e(toeval)) : 1.0);
    return w;
}

inline Kromme kromme(std::vector<Punt> punten, std::vector<double> gewichten, int orde, std::vector<double> knopen)
{
    Kromme k;
    k.punten = std::move(punten);
    k.gewichten = std::move(gewichten);
    k.orde = orde;
    k.knopen = std::move(knopen);
    return k;
}

// Random points and weights (see above) of this order on these knots.
inline Kromme willekeurige_kromme(std::mt19937& toeval, int orde, bool rationeel, std::vector<double> knopen)
{
    const int punten = static_cast<int>(knopen.size()) - orde;
    return kromme(willekeurige_punten(toeval, punten), willekeurige_gewichten(toeval, punten, rationeel), orde,
                  std::move(knopen));
}

}  // namespace krommen
