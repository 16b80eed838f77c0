#include "analyse/Afgeleiden.h"

#include <algorithm>
#include <cmath>

namespace analyse {

namespace {

// The values of the basis functions of degree 0 ... p that are not 0 on knot
// interval l: waarden[q][j] belongs to function l - q + j of degree q.
class BasisTabel {
public:
    BasisTabel(const std::vector<double>& t, int p, int l, double u) : t_(t), l_(l)
    {
        waarden_.assign(static_cast<std::size_t>(p) + 1, {});
        waarden_[0] = {1.0};
        for (int q = 1; q <= p; ++q) {
            std::vector<double>& rij = waarden_[static_cast<std::size_t>(q)];
            rij.assign(static_cast<std::size_t>(q) + 1, 0.0);
            for (int j = 0; j <= q; ++j) {
                const int i = l - q + j;
                rij[static_cast<std::size_t>(j)] =
                    deel(u - knoop(i), knoop(i + q) - knoop(i)) * waarde(q - 1, i) +
                    deel(knoop(i + q + 1) - u, knoop(i + q + 1) - knoop(i + 1)) * waarde(q - 1, i + 1);
            }
        }
    }

    // Function i of degree q, 0 where it is not among those of the interval.
    double waarde(int q, int i) const
    {
        const int j = i - (l_ - q);
        if (j < 0 || j > q)
            return 0;
        return waarden_[static_cast<std::size_t>(q)][static_cast<std::size_t>(j)];
    }

    // Derivative d of function i of degree q, from the functions one degree
    // lower: q (N(i, q-1) / (t(i+q) - t(i)) - N(i+1, q-1) / (t(i+q+1) - t(i+1))).
    double afgeleide(int d, int q, int i) const
    {
        if (d == 0)
            return waarde(q, i);
        if (q == 0)
            return 0;
        return q * (deel(afgeleide(d - 1, q - 1, i), knoop(i + q) - knoop(i)) -
                    deel(afgeleide(d - 1, q - 1, i + 1), knoop(i + q + 1) - knoop(i + 1)));
    }

private:
    double knoop(int i) const { return t_[static_cast<std::size_t>(i)]; }
    // A term over an empty knot span counts as 0.
    static double deel(double teller, double noemer) { return noemer != 0 ? teller / noemer : 0; }

    const std::vector<double>& t_;
    int l_;
    std::vector<std::vector<double>> waarden_;
};

using Homogeen3 = std::array<double, 3>;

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

std::optional<Afgeleide> afgeleide(const Kromme& k, double t, Kant kant)
{
    if (k.gebrek() || !std::isfinite(t))
        return std::nullopt;
    const double u = std::clamp(t, k.domein_begin(), k.domein_einde());
    const int l = knoopinterval(k, u, kant);
    if (l < 0)
        return std::nullopt;
    const int p = k.orde - 1;
    const BasisTabel basis(k.knopen, p, l, u);

    // The homogeneous curve and its derivatives: (w x, w y, w).
    std::array<Homogeen3, 3> a{};
    for (int i = l - p; i <= l; ++i) {
        const Punt& punt = k.punten[static_cast<std::size_t>(i)];
        const double w = k.gewichten[static_cast<std::size_t>(i)];
        for (int d = 0; d <= 2; ++d) {
            const double n = basis.afgeleide(d, p, i);
            a[d][0] += n * w * punt.X;
            a[d][1] += n * w * punt.Y;
            a[d][2] += n * w;
        }
    }
    const double w = a[0][2], w1 = a[1][2], w2 = a[2][2];
    if (w == 0 || !std::isfinite(w))
        return std::nullopt;
    Afgeleide uit;
    uit.t = u;
    uit.punt = {a[0][0] / w, a[0][1] / w};
    // The quotient rule: A = w C, so A' = w' C + w C' and A'' = w'' C + 2 w' C' + w C''.
    uit.eerste = maal(1 / w, min(Vector2{a[1][0], a[1][1]}, maal(w1, uit.punt)));
    uit.tweede = maal(1 / w, min(min(Vector2{a[2][0], a[2][1]}, maal(2 * w1, uit.eerste)), maal(w2, uit.punt)));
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
