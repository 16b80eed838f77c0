#include "refinement/OrdeVerhogen.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "curve/KrommeToestand.h"
#include "refinement/KrommeAfstand.h"

namespace {

const std::string weigering = "De orde kan niet worden verhoogd: ";

// A piece of a spline: the B-splines of order `orde` that lie wholly on the
// knots t, with their coefficients c (t has c.size() + orde knots).
struct Stuk {
    std::vector<double> t;
    std::vector<Homogeen> c;
    int orde = 0;

    // Boehm's insertion of u, t.front() < u < t.back(). Every new
    // coefficient is a convex combination of two old ones (a B-spline that
    // would reach past the piece has coefficient 0).
    void voeg_in(double u)
    {
        const int l = static_cast<int>(std::upper_bound(t.begin(), t.end(), u) - t.begin()) - 1;
        const int m = static_cast<int>(c.size());
        std::vector<Homogeen> nieuw(static_cast<std::size_t>(m) + 1);
        for (int i = 0; i <= m; ++i) {
            const Homogeen links = i > 0 ? coef(i - 1) : Homogeen{};
            const Homogeen rechts = i < m ? coef(i) : Homogeen{};
            if (i <= l - orde + 1) {
                nieuw[static_cast<std::size_t>(i)] = rechts;
            } else if (i > l) {
                nieuw[static_cast<std::size_t>(i)] = links;
            } else {
                const double a = (u - knoop(i)) / (knoop(i + orde - 1) - knoop(i));
                nieuw[static_cast<std::size_t>(i)] = (1 - a) * links + a * rechts;
            }
        }
        c = std::move(nieuw);
        t.insert(t.begin() + l + 1, u);
    }

    double knoop(int i) const { return t[static_cast<std::size_t>(i)]; }
    const Homogeen& coef(int i) const { return c[static_cast<std::size_t>(i)]; }
};

// Every knot value once more: the knot vector of the raised spline.
std::vector<double> elke_knoop_eens_meer(const std::vector<double>& t)
{
    std::vector<double> uit;
    for (std::size_t i = 0; i < t.size(); ++i) {
        uit.push_back(t[i]);
        if (i + 1 == t.size() || t[i + 1] != t[i])
            uit.push_back(t[i]);
    }
    return uit;
}

// The raised spline on all of its knots, from the identity (Prautzsch and
// Piper)
//   N(i, k) = 1/k  sum over j = i ... i+k of  N(i, k+1) on t with t(j) twice:
// for each j, the B-splines of order k + 1 with t(j) doubled carry the old
// coefficients of the points i = j-k ... j, and inserting the other knot
// values once more takes that piece onto the raised knots. Only convex
// combinations, so the work is as exact at order 100 as at order 3.
class Verhoging {
public:
    explicit Verhoging(const Kromme& k)
        : k_(k.orde),
          t_(k.knopen),
          c_(k.homogeen()),
          hoog_(elke_knoop_eens_meer(t_)),
          q_(hoog_.size() - static_cast<std::size_t>(k_) - 1),
          geraakt_(q_.size())
    {
        const int n = static_cast<int>(c_.size()) - 1;
        for (int j = 0; j <= n + k_; ++j)
            tel_op(stuk(j, std::max(0, j - k_), std::min(n, j)));
        vul_ongeraakte_punten();
    }

    // The points and knots that the domain needs: k knots on each side of it.
    std::vector<Homogeen> punten() const { return {q_.begin() + begin(), q_.begin() + (eind() - k_)}; }
    std::vector<double> knopen() const { return {hoog_.begin() + begin(), hoog_.begin() + eind() + 1}; }

private:
    // Points van ... tot on the knots with t(j) doubled, order k + 1.
    Stuk stuk(int j, int van, int tot) const
    {
        Stuk s;
        s.orde = k_ + 1;
        s.c.assign(c_.begin() + van, c_.begin() + tot + 1);
        for (int x = van; x <= tot + k_ + 1; ++x)
            s.t.push_back(t_[static_cast<std::size_t>(x <= j ? x : x - 1)]);
        const double eigen = t_[static_cast<std::size_t>(j)];
        for (int x = van + 1; x <= tot + k_; ++x)
            if (knoop(x) != knoop(x - 1) && knoop(x) != eigen && knoop(x) < s.t.back())
                s.voeg_in(knoop(x));
        return s;
    }

    // Adds the piece, a run of the raised knots from a last copy of its
    // first value on, to the raised points.
    void tel_op(const Stuk& s)
    {
        if (!(s.t.front() < s.t.back()))
            return;  // every B-spline of the piece is 0
        const auto kopieen = std::upper_bound(s.t.begin(), s.t.end(), s.t.front()) - s.t.begin();
        const auto laatste = std::upper_bound(hoog_.begin(), hoog_.end(), s.t.front()) - hoog_.begin();
        const std::size_t eerste = static_cast<std::size_t>(laatste - kopieen);
        for (std::size_t i = 0; i < s.c.size(); ++i) {
            q_[eerste + i] += (1.0 / k_) * s.c[i];
            geraakt_[eerste + i] = true;
        }
    }

    // A point that no piece reaches belongs to a B-spline that is 0 (k + 2
    // equal knots): it takes the place of its neighbour, so that it has a
    // weight and lies among the points.
    void vul_ongeraakte_punten()
    {
        const auto eerste = std::find(geraakt_.begin(), geraakt_.end(), true) - geraakt_.begin();
        if (eerste == static_cast<long>(geraakt_.size()))
            return;
        for (std::size_t i = 0; i < q_.size(); ++i)
            if (!geraakt_[i])
                q_[i] = i < static_cast<std::size_t>(eerste) ? q_[static_cast<std::size_t>(eerste)] : q_[i - 1];
    }

    // The last copy of the domain's start, less k; the first of its end, plus k.
    long begin() const
    {
        return std::upper_bound(hoog_.begin(), hoog_.end(), t_[static_cast<std::size_t>(k_ - 1)]) - hoog_.begin() - 1 -
               k_;
    }
    long eind() const { return std::lower_bound(hoog_.begin(), hoog_.end(), t_[c_.size()]) - hoog_.begin() + k_; }

    double knoop(int i) const { return t_[static_cast<std::size_t>(i)]; }

    int k_;
    const std::vector<double>& t_;
    std::vector<Homogeen> c_;
    std::vector<double> hoog_;
    std::vector<Homogeen> q_;
    std::vector<bool> geraakt_;
};

// How far the raised curve can lie from the curve at most. Its weights are
// those of the exact points and its points these rounded to single precision,
// so at every parameter it is a convex combination of the roundings away from
// the exact raised curve; that one differs from the curve by the rounding of
// the convex combinations in double precision alone.
double afrondingsgrens(const Kromme& oud, const std::vector<Homogeen>& exact, const Kromme& nieuw)
{
    double grootste_punt = 0, grens = 0;
    for (const Punt& p : oud.punten)
        grootste_punt = std::max({grootste_punt, std::abs(double(p.X)), std::abs(double(p.Y))});
    for (std::size_t i = 0; i < exact.size(); ++i) {
        const Homogeen& q = exact[i];
        grens = std::max(grens, std::hypot(q.wx / q.w - nieuw.punten[i].X, q.wy / q.w - nieuw.punten[i].Y));
    }
    return grens + 64.0 * oud.orde * std::numeric_limits<double>::epsilon() * grootste_punt;
}

}  // namespace

Krommeuitkomst verhoog_orde(const Kromme& kromme)
{
    if (const auto gebrek = kromme.gebrek())
        return {std::nullopt, weigering + *gebrek + "."};
    if (kromme.orde >= KrommeToestand::hoogste_orde)
        return {std::nullopt,
                weigering + "de orde is al " + std::to_string(kromme.orde) + ", de hoogste orde die de editor aankan."};
    if (!(kromme.domein_begin() < kromme.domein_einde()))
        return {std::nullopt, weigering + geen_domein_reden + "."};
    const Verhoging v(kromme);
    const std::optional<double> vast =
        kromme.is_polynomiaal() ? std::optional<double>(kromme.gewichten.front()) : std::nullopt;
    const std::vector<Homogeen> exact = v.punten();
    auto nieuw = uit_homogeen(exact, kromme.orde + 1, v.knopen(), vast);
    if (!nieuw)
        return {std::nullopt, weigering + "een gewicht of punt van de nieuwe kromme valt buiten het bereik."};
    if (afrondingsgrens(kromme, exact, *nieuw) <= ordeverhoging_grens)
        return {std::move(nieuw), {}};
    // Far from the origin: the curve itself decides.
    const double d = grootste_afstand(kromme, *nieuw, kromme.domein_begin(), kromme.domein_einde());
    if (!(d <= ordeverhoging_grens))
        return {std::nullopt, weigering + verschuiving_als_tekst(d, ordeverhoging_grens) + "."};
    return {std::move(nieuw), {}};
}
