/*
 * Finds a curve through given points by solving a linear system. interpoleer spaces the points
 * along a parameter axis with parameters, turns those into knots with gemiddelde_knopen, fills one
 * Bandstelsel row per point with the basis values there, and solves for x and y together; the
 * solved right-hand sides are the control points. The order is clamped before the knots are made,
 * which gemiddelde_knopen relies on. When a step fails, kromme stays empty and melding says why.
 */
#include "analyse/Interpolatie.h"

#include <algorithm>
#include <cmath>

#include "analyse/BasisTabel.h"
#include "analyse/Afgeleiden.h"

namespace analyse {

namespace {

// The coordinates a curve file can hold, with room to spare.
constexpr double grootste_coordinaat = 1e9;

// A band matrix of n rows whose row r holds columns r - onder ... r + boven,
// solved by Gaussian elimination with row exchanges within the band (which
// widen the upper band by onder).
class Bandstelsel {
public:
    // A row stores onder cells left of the diagonal, the diagonal itself and 2 * onder cells to
    // its right; onder = 2 gives 7 cells, the last 2 of them room for what row exchanges bring in.
    Bandstelsel(int n, int onder) : n_(n), onder_(onder), breedte_(3 * onder + 1), a_(std::size_t(n) * breedte_, 0.0) {}

    // Unchecked: a column outside the band would land outside the row's own cells, so in_band has
    // to hold first.
    double& operator()(int r, int c) { return a_[std::size_t(r) * breedte_ + std::size_t(c - r + onder_)]; }
    bool in_band(int r, int c) const { return c - r >= -onder_ && c - r <= 2 * onder_ && c >= 0 && c < n_; }

    // Solves for the two right-hand sides in place; false when a pivot is (nearly) 0.
    bool los_op(std::vector<double>& x, std::vector<double>& y)
    {
        for (int k = 0; k < n_; ++k) {
            int beste = k;
            for (int r = k + 1; r <= std::min(n_ - 1, k + onder_); ++r)
                if (std::fabs(waarde(r, k)) > std::fabs(waarde(beste, k)))
                    beste = r;
            // The negated comparison also refuses a NaN pivot. On false, x and y are left partly
            // eliminated and are no solution.
            if (!(std::fabs(waarde(beste, k)) > 1e-12))
                return false;
            if (beste != k) {
                // Left of column k only eliminated values remain, which are not read again, so zet
                // may drop the ones that fall outside row beste's band.
                for (int c = std::max(0, k - onder_); c <= std::min(n_ - 1, k + 2 * onder_); ++c) {
                    const double a = waarde(k, c), b = waarde(beste, c);
                    zet(k, c, b), zet(beste, c, a);
                }
                std::swap(x[std::size_t(k)], x[std::size_t(beste)]);
                std::swap(y[std::size_t(k)], y[std::size_t(beste)]);
            }
            for (int r = k + 1; r <= std::min(n_ - 1, k + onder_); ++r) {
                const double f = waarde(r, k) / waarde(k, k);
                if (f == 0)
                    continue;
                for (int c = k; c <= std::min(n_ - 1, k + 2 * onder_); ++c)
                    zet(r, c, waarde(r, c) - f * waarde(k, c));
                x[std::size_t(r)] -= f * x[std::size_t(k)];
                y[std::size_t(r)] -= f * y[std::size_t(k)];
            }
        }
        // Back substitution runs upwards because row k needs the final x and y of the rows below
        // it. Exchanges can have stretched row k to column k + 2 * onder_, hence that bound.
        for (int k = n_ - 1; k >= 0; --k) {
            for (int c = k + 1; c <= std::min(n_ - 1, k + 2 * onder_); ++c) {
                x[std::size_t(k)] -= waarde(k, c) * x[std::size_t(c)];
                y[std::size_t(k)] -= waarde(k, c) * y[std::size_t(c)];
            }
            x[std::size_t(k)] /= waarde(k, k);
            y[std::size_t(k)] /= waarde(k, k);
        }
        return true;
    }

private:
    double waarde(int r, int c) const
    {
        return in_band(r, c) ? a_[std::size_t(r) * breedte_ + std::size_t(c - r + onder_)] : 0;
    }
    void zet(int r, int c, double v)
    {
        if (in_band(r, c))
            (*this)(r, c) = v;
    }

    int n_, onder_;
    std::size_t breedte_;
    std::vector<double> a_;
};

}  // namespace

// Adds up the steps, then scales the sums so that the last equals the segment count. Chords of 4
// and 9 with centripetaal give 0, 2, 5; at order 3 there is one segment, so the result is 0, 0.4,
// 1.
std::optional<std::vector<double>> parameters(const std::vector<Punt>& punten, int orde, Parametrisatie soort)
{
    const int n = static_cast<int>(punten.size()) - 1;
    if (n < 1)
        return std::nullopt;
    std::vector<double> u(std::size_t(n) + 1, 0.0);
    for (int i = 1; i <= n; ++i) {
        const Punt& a = punten[std::size_t(i) - 1];
        const Punt& b = punten[std::size_t(i)];
        const double koorde = std::hypot(double(b.X) - a.X, double(b.Y) - a.Y);
        // Applies to uniform as well, and a NaN distance is refused too.
        if (!(koorde > 0))
            return std::nullopt;
        const double stap = soort == Parametrisatie::uniform       ? 1.0
                            : soort == Parametrisatie::koordlengte ? koorde
                                                                   : std::sqrt(koorde);
        u[std::size_t(i)] = u[std::size_t(i) - 1] + stap;
    }
    const int k = std::min(orde, n + 1);
    const double segmenten = n + 2 - k;
    const double totaal = u.back();
    for (double& v : u)
        v = v / totaal * segmenten;
    u.back() = segmenten;
    return u;
}

// Needs orde from 2 to the number of parameters: at 1 the average would divide by p = 0. For u =
// 0, 1, 2, 3 and order 3 the only inner knot is (1 + 2) / 2 = 1.5, giving 0, 0, 0, 1.5, 3, 3, 3:
// points plus order knots.
std::vector<double> gemiddelde_knopen(const std::vector<double>& u, int orde)
{
    const int n = static_cast<int>(u.size()) - 1;
    const int p = orde - 1;
    std::vector<double> t(std::size_t(p) + 1, u.front());
    for (int j = 1; j <= n - p; ++j) {
        double som = 0;
        for (int i = j; i <= j + p - 1; ++i)
            som += u[std::size_t(i)];
        t.push_back(som / p);
    }
    for (int i = 0; i <= p; ++i)
        t.push_back(u.back());
    return t;
}

Interpolant interpoleer(const std::vector<Punt>& punten, int orde, Parametrisatie soort)
{
    Interpolant uit;
    const int aantal = static_cast<int>(punten.size());
    if (aantal < 2)
        return uit;
    // std::clamp requires its lower bound not to exceed the upper, which the test for two points
    // above guarantees.
    const int k = std::clamp(orde, 2, aantal);
    const std::optional<std::vector<double>> u = parameters(punten, k, soort);
    if (!u) {
        uit.melding =
            "Twee opeenvolgende gegevenspunten vallen samen: door beide gaat geen kromme met een eigen "
            "parameter. De kromme blijft zoals ze was.";
        return uit;
    }
    Kromme kromme;
    kromme.orde = k;
    // The knots as a curve file holds them, so the stored curve is the one computed.
    for (double t : gemiddelde_knopen(*u, k))
        kromme.knopen.push_back(static_cast<float>(t));
    kromme.punten.assign(std::size_t(aantal), Punt());
    kromme.gewichten.assign(std::size_t(aantal), 1.0);

    Bandstelsel stelsel(aantal, k - 1);
    std::vector<double> x, y;
    for (int i = 0; i < aantal; ++i) {
        const int l = knoopinterval(kromme, (*u)[std::size_t(i)], Kant::rechts);
        // The knots were rounded to single precision but the parameters were not, so the parameter
        // is held within the domain of the rounded knots.
        const BasisTabel basis(kromme.knopen, k - 1, l,
                               std::clamp((*u)[std::size_t(i)], kromme.domein_begin(), kromme.domein_einde()));
        // Only these k basis functions can be non-zero on interval l; the remaining cells of the
        // row keep their initial 0.
        for (int j = l - k + 1; j <= l; ++j)
            if (stelsel.in_band(i, j))
                stelsel(i, j) = basis.waarde(k - 1, j);
        x.push_back(punten[std::size_t(i)].X);
        y.push_back(punten[std::size_t(i)].Y);
    }
    bool bruikbaar = stelsel.los_op(x, y);
    for (int i = 0; bruikbaar && i < aantal; ++i) {
        const double px = x[std::size_t(i)], py = y[std::size_t(i)];
        // A NaN fails these comparisons as well, so it ends the loop before it can reach a control
        // point.
        bruikbaar = std::fabs(px) < grootste_coordinaat && std::fabs(py) < grootste_coordinaat;
        if (bruikbaar)
            kromme.punten[std::size_t(i)] = Punt(static_cast<float>(px), static_cast<float>(py));
    }
    if (!bruikbaar || kromme.gebrek()) {
        uit.melding =
            "Het stelsel van de interpolatie heeft geen bruikbare oplossing (liggen gegevenspunten te dicht "
            "bij elkaar?). De kromme blijft zoals ze was.";
        return uit;
    }
    uit.kromme = std::move(kromme);
    return uit;
}

}  // namespace analyse
