/*
 * Measures how far two curves lie apart at equal parameters and words the result for a refusal.
 * The range is first cut to what both domains share, then split at the knots of both curves, and
 * each stretch is sampled evenly. A golden section search between the neighbours of the largest
 * sample sharpens it. Infinity stands for a distance that cannot be computed, and passes through
 * to the wording.
 */
#include "refinement/KrommeAfstand.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "blossom/Poolwaarden.h"

namespace {

constexpr int monsters_per_interval = 32;

// Keeps references to both curves, so they must outlive it; the homogeneous points are computed
// once, not for every parameter.
class Vergelijking {
public:
    Vergelijking(const Kromme& a, const Kromme& b) : a_(a), b_(b), ha_(a.homogeen()), hb_(b.homogeen()) {}

    double afstand(double u) const
    {
        const Homogeen p = krommewaarde(a_.knopen, a_.orde, ha_, u);
        const Homogeen q = krommewaarde(b_.knopen, b_.orde, hb_, u);
        // Written as a negation so that a NaN weight is caught as well as 0 or less.
        if (!(p.w > 0) || !(q.w > 0))
            return std::numeric_limits<double>::infinity();
        const double d = std::hypot(p.wx / p.w - q.wx / q.w, p.wy / p.w - q.wy / q.w);
        // Infinity minus infinity gives NaN, which would make later comparisons false; it counts
        // as infinitely far instead.
        return std::isnan(d) ? std::numeric_limits<double>::infinity() : d;
    }

    // The largest distance near u, between the neighbouring samples links
    // and rechts (golden section; the distance is smooth there).
    double verfijnd(double links, double rechts) const
    {
        // g is about 0.618 and g * g = 1 - g, so one inner point can be reused at each step. From
        // 0 and 1 the points are 0.382 and 0.618; if the right one is larger, links becomes 0.382,
        // x1 0.618 and only x2 = 0.764 is new.
        const double g = (std::sqrt(5.0) - 1) / 2;
        double x1 = rechts - g * (rechts - links), x2 = links + g * (rechts - links);
        double f1 = afstand(x1), f2 = afstand(x2);
        for (int stap = 0; stap < 40; ++stap) {
            if (f1 < f2) {
                links = x1;
                x1 = x2, f1 = f2;
                x2 = links + g * (rechts - links), f2 = afstand(x2);
            } else {
                rechts = x2;
                x2 = x1, f2 = f1;
                x1 = rechts - g * (rechts - links), f1 = afstand(x1);
            }
        }
        return std::max(f1, f2);
    }

private:
    const Kromme& a_;
    const Kromme& b_;
    std::vector<Homogeen> ha_, hb_;
};

// The knots of both curves between van and tot, with van and tot, in order.
std::vector<double> grenzen(const Kromme& a, const Kromme& b, double van, double tot)
{
    std::vector<double> g = {van, tot};
    for (const Kromme* k : {&a, &b})
        for (const double t : k->knopen)
            if (t > van && t < tot)
                g.push_back(t);
    std::sort(g.begin(), g.end());
    // With van equal to tot one value remains, so there is no stretch and only tot is sampled.
    g.erase(std::unique(g.begin(), g.end()), g.end());
    return g;
}

}  // namespace

double grootste_afstand(const Kromme& a, const Kromme& b, double van, double tot)
{
    van = std::max({van, a.domein_begin(), b.domein_begin()});
    tot = std::min({tot, a.domein_einde(), b.domein_einde()});
    if (!(van <= tot))
        return 0.0;
    const Vergelijking v(a, b);
    std::vector<double> u;
    const std::vector<double> g = grenzen(a, b, van, tot);
    for (std::size_t i = 0; i + 1 < g.size(); ++i)
        for (int j = 0; j < monsters_per_interval; ++j)
            u.push_back(g[i] + (g[i + 1] - g[i]) * j / monsters_per_interval);
    u.push_back(tot);
    std::size_t beste = 0;
    double grootste = -1;
    for (std::size_t i = 0; i < u.size(); ++i)
        if (const double d = v.afstand(u[i]); !(d <= grootste)) {
            grootste = d;
            beste = i;
            if (std::isinf(d))
                return d;
        }
    if (u.size() < 2)
        return grootste;
    const double links = u[beste > 0 ? beste - 1 : 0], rechts = u[std::min(beste + 1, u.size() - 1)];
    // The search evaluates inner points only and can end below the sample it started from, so the
    // larger counts.
    return std::max(grootste, v.verfijnd(links, rechts));
}

std::string afstand_als_tekst(double d)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, d < 1e6 ? "%.2f" : "%.3g", d);
    return buffer;
}

std::string verschuiving_als_tekst(double d, double grens)
{
    if (std::isinf(d))
        return "de kromme zou onbegrensd ver verschuiven";
    // As many decimals as show that d is above grens.
    std::string tekst = afstand_als_tekst(d);
    const std::string grenstekst = afstand_als_tekst(grens);
    char buffer[64];
    for (int decimalen = 3; tekst == grenstekst && decimalen <= 6; ++decimalen) {
        std::snprintf(buffer, sizeof buffer, "%.*f", decimalen, d);
        tekst = buffer;
    }
    return "de kromme zou " + tekst + " eenheden verschuiven, meer dan " + grenstekst;
}
