#include "analyse/Afgeleiden.h"

#include "analyse/BasisTabel.h"
#include "geometry/Homogeen.h"

#include <algorithm>
#include <cmath>

namespace analyse {

namespace {

Vector2 min(const Vector2& a, const Vector2& b) { return {a[0] - b[0], a[1] - b[1]}; }
Vector2 maal(double f, const Vector2& a) { return {f * a[0], f * a[1]}; }

}  // namespace

int knoopinterval(const Kromme& k, double t, Kant kant)
{
    const int eerste = k.orde - 1, laatste = k.aantal_punten() - 1;
    auto knoop = [&k](int i) { return k.knopen[static_cast<std::size_t>(i)]; };
    int gevonden = -1;
    for (int l = eerste; l <= laatste; ++l) {
        if (!(knoop(l) < knoop(l + 1)))
            continue;
        if (kant == Kant::rechts) {
            gevonden = l;  // the last one whose begin lies at or left of t
            if (knoop(l + 1) > t)
                break;
        } else {
            gevonden = l;  // the first one whose end lies at or right of t
            if (knoop(l + 1) >= t)
                break;
        }
    }
    return gevonden;
}

namespace {

// knoopinterval for a sound curve (its knots do not decrease), by halving:
// j is the first end t(eerste + 1) ... t(laatste + 1) beyond t (at or
// beyond it from the left); when interval j - 1 is not empty, no interval
// before it ends beyond t, so it is the one the walk stops at. Otherwise
// (t past the domain's end, an empty first interval) the walk itself.
int knoopinterval_van_gave(const Kromme& k, double t, Kant kant)
{
    const auto begin = k.knopen.begin() + k.orde, eind = k.knopen.begin() + k.aantal_punten() + 1;
    const auto j = kant == Kant::rechts ? std::upper_bound(begin, eind, t) : std::lower_bound(begin, eind, t);
    if (j != eind && *(j - 1) < *j)
        return static_cast<int>(j - k.knopen.begin()) - 1;
    return knoopinterval(k, t, kant);
}

}  // namespace

std::optional<Afgeleide> afgeleide(const Kromme& k, double t, Kant kant)
{
    if (k.gebrek())
        return std::nullopt;
    return afgeleide_van_gave(k, t, kant);
}

std::optional<Afgeleide> afgeleide_van_gave(const Kromme& k, double t, Kant kant)
{
    if (!std::isfinite(t))
        return std::nullopt;
    const double u = std::clamp(t, k.domein_begin(), k.domein_einde());
    const int l = knoopinterval_van_gave(k, u, kant);
    if (l < 0)
        return std::nullopt;
    return afgeleide_in(k, u, l);
}

std::optional<Afgeleide> afgeleide_in(const Kromme& k, double u, int l)
{
    const int p = k.orde - 1;
    const BasisTabel basis(k.knopen, p, l, u);

    // The homogeneous curve and its derivatives: (w x, w y, w).
    std::array<Homogeen, 3> a{};
    for (int i = l - p; i <= l; ++i) {
        const Punt& punt = k.punten[static_cast<std::size_t>(i)];
        const double w = k.gewichten[static_cast<std::size_t>(i)];
        for (int d = 0; d <= 2; ++d) {
            const double n = basis.afgeleide(d, p, i);
            a[d] += Homogeen{n * w * punt.X, n * w * punt.Y, n * w};
        }
    }
    const double w = a[0].w, w1 = a[1].w, w2 = a[2].w;
    if (w == 0 || !std::isfinite(w))
        return std::nullopt;
    Afgeleide uit;
    uit.t = u;
    uit.punt = {a[0].wx / w, a[0].wy / w};
    // The quotient rule: A = w C, so A' = w' C + w C' and A'' = w'' C + 2 w' C' + w C''.
    uit.eerste = maal(1 / w, min(Vector2{a[1].wx, a[1].wy}, maal(w1, uit.punt)));
    uit.tweede = maal(1 / w, min(min(Vector2{a[2].wx, a[2].wy}, maal(2 * w1, uit.eerste)), maal(w2, uit.punt)));
    return uit;
}

double Afgeleide::snelheid() const { return std::hypot(eerste[0], eerste[1]); }

double Afgeleide::kromming() const
{
    const double v = snelheid();
    if (!(v > 0))
        return std::nan("");
    return (eerste[0] * tweede[1] - eerste[1] * tweede[0]) / (v * v * v);
}

std::optional<Vector2> Afgeleide::normaal() const
{
    const double v = snelheid();
    if (!(v > 0) || !std::isfinite(v))
        return std::nullopt;
    return Vector2{-eerste[1] / v, eerste[0] / v};
}

std::optional<Vector2> Afgeleide::middelpunt() const
{
    const double kappa = kromming();
    const std::optional<Vector2> n = normaal();
    if (!n || !std::isfinite(kappa) || kappa == 0)
        return std::nullopt;
    return Vector2{punt[0] + (*n)[0] / kappa, punt[1] + (*n)[1] / kappa};
}

}  // namespace analyse
