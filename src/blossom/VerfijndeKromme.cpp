#include "blossom/VerfijndeKromme.h"

#include <algorithm>
#include <utility>

#include "geometry/KnoopVector.h"

VerfijndeKromme::VerfijndeKromme(int orde, std::vector<double> knopen,
                                 std::vector<HomogeenPunt> punten)
    : k_(orde), t_(std::move(knopen)), P_(std::move(punten))
{
}

double VerfijndeKromme::domein_begin() const { return t_[static_cast<std::size_t>(k_ - 1)]; }

double VerfijndeKromme::domein_eind() const { return t_[t_.size() - static_cast<std::size_t>(k_)]; }

// Boehm's insertion of u into the knot interval mu with t(mu) <= u < t(mu+1):
// the points up to P(mu-k+1) stay, P(mu-k+2) ... P(mu-1) give way to the k - 1
// new points mu-k+2 ... mu, and the points from P(mu) on move up one place.
std::optional<double> VerfijndeKromme::voeg_knoop_in(double t)
{
    const std::optional<double> u = plaats_voor(t);
    if (!u)
        return std::nullopt;
    const int mu = interval_van(*u);
    const int eerste = mu - k_ + 2;
    std::vector<HomogeenPunt> nieuw;
    nieuw.reserve(static_cast<std::size_t>(k_ - 1));
    for (int i = eerste; i <= mu; ++i)
        nieuw.push_back(nieuw_punt(i, *u));
    P_.erase(P_.begin() + eerste, P_.begin() + mu);
    P_.insert(P_.begin() + eerste, nieuw.begin(), nieuw.end());
    t_.insert(t_.begin() + mu + 1, *u);
    return u;
}

// The value that goes in for t. Only a value below the end of the domain
// splits a piece of the curve; one at or past the end would lengthen it.
std::optional<double> VerfijndeKromme::plaats_voor(double t) const
{
    const double begin = domein_begin(), eind = domein_eind();
    if (!(t >= begin && t <= eind))
        return std::nullopt;
    const int m = static_cast<int>(t_.size());
    double u = KnoopVector::ingevoegde_waarde(t_.data(), m, t);
    if (!(u < eind))
        u = KnoopVector::ingevoegde_waarde(t_.data(), m, omlaag_geschoven(t));
    if (!(u >= begin && u < eind))
        return std::nullopt;
    return u;
}

// t lowered by a millionth at every knot equal to it, from the last knot down.
double VerfijndeKromme::omlaag_geschoven(double t) const
{
    for (auto i = t_.rbegin(); i != t_.rend(); ++i)
        if (*i == t)
            t = t - KnoopVector::miljoenste;
    return t;
}

// The last knot index mu with t(mu) <= u; for u inside the domain t(mu+1) > u.
int VerfijndeKromme::interval_van(double u) const
{
    return static_cast<int>(std::upper_bound(t_.begin(), t_.end(), u) - t_.begin()) - 1;
}

// New point i is the polar form f(t(i+1), ..., t(i+k-2), u) of the piece on
// knot interval mu: one step of the recursion on its last argument, between
// tL = t(i) and tR = t(i+k-1), whose polar forms are P(i-1) and P(i).
// tR - tL > 0, since the interval [t(mu), t(mu+1)] lies between them. With
// alfa = 1 - beta equal weights stay exactly equal, so a curve without
// weights stays one.
HomogeenPunt VerfijndeKromme::nieuw_punt(int i, double u) const
{
    const double tL = t_[static_cast<std::size_t>(i)];
    const double tR = t_[static_cast<std::size_t>(i + k_ - 1)];
    const double beta = (u - tL) / (tR - tL);
    const double alfa = 1 - beta;
    return meng_homogeen(P_[static_cast<std::size_t>(i - 1)], alfa, P_[static_cast<std::size_t>(i)],
                         beta);
}
