/*
 * Samples the curve interval by interval, then builds the teeth in a second pass, because their
 * common scale depends on all samples. The first pass gathers runs of derivatives, the bounding
 * box and the absolute curvatures; from these the scale is chosen and rounded with rond_omlaag.
 */
#include "analyse/Krommingskam.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace analyse {

// Tries 5, 2 and 1 times the power of ten at or below x: 37 has power 10, 50 is too large, so 20
// is returned. Zero, negative, infinite and NaN input gives 0.
double rond_omlaag(double x)
{
    if (!(x > 0) || !std::isfinite(x))
        return 0;
    const double macht = std::pow(10.0, std::floor(std::log10(x)));
    for (double f : {5.0, 2.0, 1.0})
        if (f * macht <= x * (1 + 1e-12))
            return f * macht;
    return macht / 2;  // x just below a power of ten by rounding
}

namespace {

// Looks only at intervals inside the domain; repeated knots give intervals of length 0, which are
// skipped.
std::vector<int> niet_lege_intervallen(const Kromme& k)
{
    std::vector<int> uit;
    for (int l = k.orde - 1; l < k.aantal_punten(); ++l)
        if (k.knopen[static_cast<std::size_t>(l)] < k.knopen[static_cast<std::size_t>(l) + 1])
            uit.push_back(l);
    return uit;
}

}  // namespace

Kam krommingskam(const Kromme& k, int monsters)
{
    Kam kam;
    if (k.gebrek())
        return kam;
    const std::vector<int> intervallen = niet_lege_intervallen(k);
    if (intervallen.empty())
        return kam;
    // At least 2 samples also keeps the division by per_interval - 1 below from being by 0.
    const int per_interval = std::max(2, monsters / static_cast<int>(intervallen.size()));
    std::vector<std::vector<std::pair<Afgeleide, Kant>>> rijen(1);
    double xmin = std::numeric_limits<double>::max(), ymin = xmin, xmax = -xmin, ymax = -xmin;
    std::vector<double> krommingen;
    const Afgeleiden afgeleiden(k);
    for (int l : intervallen) {
        const double van = k.knopen[static_cast<std::size_t>(l)], tot = k.knopen[static_cast<std::size_t>(l) + 1];
        for (int j = 0; j < per_interval; ++j) {
            // The last sample takes tot itself, so rounding cannot carry it past the knot.
            const double t = j + 1 == per_interval ? tot : van + (tot - van) * j / (per_interval - 1);
            const Kant kant = j == 0 ? Kant::rechts : Kant::links;
            const std::optional<Afgeleide> a = afgeleiden.op(t, kant);
            if (!a || !a->normaal() || !std::isfinite(a->kromming())) {
                // Opens a new run only if the current one has teeth, so successive unusable
                // samples do not pile up empty runs.
                if (!rijen.back().empty())
                    rijen.emplace_back();
                continue;
            }
            rijen.back().emplace_back(*a, kant);
            xmin = std::min(xmin, a->punt[0]), xmax = std::max(xmax, a->punt[0]);
            ymin = std::min(ymin, a->punt[1]), ymax = std::max(ymax, a->punt[1]);
            krommingen.push_back(std::fabs(a->kromming()));
        }
    }
    const double grootte = std::hypot(xmax - xmin, ymax - ymin);
    // The teeth are scaled by a high percentile, not the largest: one sharp
    // bend (a curve's end, a knot) would leave every other tooth too short to see.
    double grootste = 0;
    if (!krommingen.empty()) {
        const auto plek = krommingen.begin() + static_cast<std::ptrdiff_t>((krommingen.size() - 1) * kam_percentiel);
        std::nth_element(krommingen.begin(), plek, krommingen.end());
        grootste = *plek;
    }
    // A curvature this small against the size is rounding on a straight curve: no comb.
    constexpr double recht = 1e-9;
    // With size 200 and curvature 0.05, 200 / 5 / 0.05 = 800 rounds down to 500, a tooth of 25
    // where 40 is allowed. Without samples the box is still inverted and grootte infinite; 0 times
    // that is NaN, so the scale becomes 0.
    kam.schaal = grootste * grootte > recht ? rond_omlaag(grootte / 5 / grootste) : 0;
    for (const auto& rij : rijen) {
        if (rij.empty())
            continue;
        std::vector<Tand> tanden;
        for (const auto& [a, kant] : rij) {
            // The sampling loop kept only points that have a normal, so there is a value to
            // dereference.
            const Vector2 n = *a.normaal();
            const double lengte = a.kromming() * kam.schaal;
            tanden.push_back({a.t, a.punt, {a.punt[0] - lengte * n[0], a.punt[1] - lengte * n[1]}, a.kromming(), kant});
        }
        kam.rijen.push_back(std::move(tanden));
    }
    return kam;
}

}  // namespace analyse
