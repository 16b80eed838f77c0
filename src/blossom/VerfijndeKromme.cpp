#include "blossom/VerfijndeKromme.h"

#include <algorithm>
#include <utility>

#include "blossom/Voortgang.h"
#include "geometry/KnoopVector.h"

// Insertions into the knots and points of a curve, one after the other, on
// sequences that follow a sweep from left to right (Voortgang). Every value
// is read through the position it has after the insertions before it, so
// the result is that of the insertions made one by one on whole vectors.
class VerfijndeKromme::Invoeging {
public:
    Invoeging(int k, std::vector<double>& t, std::vector<Homogeen>& P, std::vector<Homogeen>& Q)
        : k_(k), t_(std::move(t)), P_(std::move(P)), Q_(std::move(Q))
    {}

    std::optional<double> voeg_in(double t);
    void geef_terug(std::vector<double>& t, std::vector<Homogeen>& P, std::vector<Homogeen>& Q)
    {
        t = t_.geheel();
        P = P_.geheel();
        Q = Q_.geheel();
    }

private:
    double knoop(int i) const { return t_[static_cast<std::size_t>(i)]; }
    int lengte() const { return static_cast<int>(t_.size()); }
    std::optional<double> plaats_voor(double t) const;
    double opgeschoven(double t) const;
    double omlaag_geschoven(double t) const;
    int eerste_boven(double u) const;
    void nieuwe_punten(int eerste, int mu, double u, std::vector<Homogeen>& P, std::vector<Homogeen>& Q) const;

    int k_;
    Voortgang<double> t_;
    Voortgang<Homogeen> P_;
    Voortgang<Homogeen> Q_;
};

VerfijndeKromme::VerfijndeKromme(int orde, std::vector<double> knopen, std::vector<Homogeen> punten,
                                 std::vector<Homogeen> plaatsen)
    : k_(orde), t_(std::move(knopen)), P_(std::move(punten)), Q_(std::move(plaatsen))
{}

namespace {

std::vector<Homogeen> met_gewicht_1(const std::vector<Punt>& punten)
{
    std::vector<Homogeen> plaatsen;
    for (const Punt& p : punten)
        plaatsen.push_back(Homogeen::van(p, 1));
    return plaatsen;
}

}  // namespace

VerfijndeKromme::VerfijndeKromme(const Kromme& kromme)
    : VerfijndeKromme(kromme.orde, kromme.knopen, kromme.homogeen(), met_gewicht_1(kromme.punten))
{}

std::optional<Kromme> VerfijndeKromme::kromme() const
{
    Kromme k;
    for (std::size_t i = 0; i < P_.size(); ++i) {
        const std::optional<Punt> p = bewaarbaar_punt(P_[i], Q_[i]);
        if (!p)
            return std::nullopt;
        k.punten.push_back(*p);
        k.gewichten.push_back(P_[i].w);
    }
    k.orde = k_;
    k.knopen = t_;
    return k;
}

double VerfijndeKromme::domein_begin() const { return t_[static_cast<std::size_t>(k_ - 1)]; }

double VerfijndeKromme::domein_eind() const { return t_[t_.size() - static_cast<std::size_t>(k_)]; }

std::optional<double> VerfijndeKromme::voeg_knoop_in(double t)
{
    Invoeging invoeging(k_, t_, P_, Q_);
    const std::optional<double> u = invoeging.voeg_in(t);
    invoeging.geef_terug(t_, P_, Q_);
    return u;
}

int VerfijndeKromme::voeg_knopen_in(const std::vector<double>& waarden)
{
    Invoeging invoeging(k_, t_, P_, Q_);
    int aantal = 0;
    for (const double t : waarden)
        aantal += invoeging.voeg_in(t) ? 1 : 0;
    invoeging.geef_terug(t_, P_, Q_);
    return aantal;
}

// Boehm's insertion of u into the knot interval mu with t(mu) <= u < t(mu+1):
// the points up to P(mu-k+1) stay, P(mu-k+2) ... P(mu-1) give way to the k - 1
// new points mu-k+2 ... mu, and the points from P(mu) on move up one place.
std::optional<double> VerfijndeKromme::Invoeging::voeg_in(double t)
{
    const std::optional<double> u = plaats_voor(t);
    if (!u)
        return std::nullopt;
    const int mu = eerste_boven(*u) - 1;
    const int eerste = mu - k_ + 2;
    t_.neem_tot(static_cast<std::size_t>(mu + k_));
    P_.neem_tot(static_cast<std::size_t>(mu + 1));
    Q_.neem_tot(static_cast<std::size_t>(mu + 1));
    std::vector<Homogeen> nieuw, nieuwe_plaatsen;
    nieuwe_punten(eerste, mu, *u, nieuw, nieuwe_plaatsen);
    P_.vervang(static_cast<std::size_t>(eerste), static_cast<std::size_t>(mu), nieuw);
    Q_.vervang(static_cast<std::size_t>(eerste), static_cast<std::size_t>(mu), nieuwe_plaatsen);
    t_.vervang(static_cast<std::size_t>(mu + 1), static_cast<std::size_t>(mu + 1), {*u});
    return u;
}

// The value that goes in for t. Only a value below the end of the domain
// splits a piece of the curve; one at or past the end would lengthen it.
std::optional<double> VerfijndeKromme::Invoeging::plaats_voor(double t) const
{
    const double begin = knoop(k_ - 1), eind = knoop(lengte() - k_);
    if (!(t >= begin && t <= eind))
        return std::nullopt;
    double u = opgeschoven(t);
    if (!(u < eind))
        u = opgeschoven(omlaag_geschoven(t));
    if (!(u >= begin && u < eind))
        return std::nullopt;
    return u;
}

// t raised by a millionth at every knot equal to it, from the first knot up
// (KnoopVector::ingevoegde_waarde). The knots are in order: those below t
// never meet it, and past the first knot above the raised value nothing
// changes any more.
double VerfijndeKromme::Invoeging::opgeschoven(double t) const
{
    const int m = lengte();
    int lo = 0, hi = m;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (knoop(mid) < t)
            lo = mid + 1;
        else
            hi = mid;
    }
    for (int i = lo; i < m && knoop(i) <= t; ++i)
        if (knoop(i) == t)
            t = t + KnoopVector::miljoenste;
    return t;
}

// t lowered by a millionth at every knot equal to it, from the last knot down.
double VerfijndeKromme::Invoeging::omlaag_geschoven(double t) const
{
    for (int i = eerste_boven(t) - 1; i >= 0 && knoop(i) >= t; --i)
        if (knoop(i) == t)
            t = t - KnoopVector::miljoenste;
    return t;
}

// The first knot index whose knot lies above u (the number of knots when none does).
int VerfijndeKromme::Invoeging::eerste_boven(double u) const
{
    int lo = 0, hi = lengte();
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        if (knoop(mid) <= u)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

// New point i = eerste ... mu is the polar form f(t(i+1), ..., t(i+k-2), u)
// of the piece on knot interval mu: one step of the recursion on its last
// argument, between tL = t(i) and tR = t(i+k-1), whose polar forms are P(i-1)
// and P(i). tR - tL > 0, since the interval [t(mu), t(mu+1)] lies between
// them. With alfa = 1 - beta equal weights stay exactly equal, so a curve
// without weights stays one. The places take the same step.
void VerfijndeKromme::Invoeging::nieuwe_punten(int eerste, int mu, double u, std::vector<Homogeen>& P,
                                               std::vector<Homogeen>& Q) const
{
    P.reserve(static_cast<std::size_t>(k_ - 1));
    Q.reserve(static_cast<std::size_t>(k_ - 1));
    for (int i = eerste; i <= mu; ++i) {
        const double tL = knoop(i);
        const double tR = knoop(i + k_ - 1);
        const double beta = (u - tL) / (tR - tL);
        const double alfa = 1 - beta;
        const auto links = static_cast<std::size_t>(i - 1), rechts = static_cast<std::size_t>(i);
        P.push_back(alfa * P_[links] + beta * P_[rechts]);
        Q.push_back(alfa * Q_[links] + beta * Q_[rechts]);
    }
}
