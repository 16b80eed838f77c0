#pragma once
// Raising the order as the editor did before: every new point the polar
// form of a raised polynomial piece, by de Boor's triangle on one knot
// interval with the other arguments held on it. Kept here as the row beside
// the convex method, for its speed and its error at high orders.
#include <algorithm>
#include <optional>
#include <vector>

#include "blossom/Poolwaarden.h"
#include "geometry/Kromme.h"

namespace blossomverhoging {

// Every knot value once more, and around the domain only the knots the new
// order needs: k before its last knot of the domain's start, k after its
// first knot of the domain's end. This is the knot vector on which the whole
// old spline is raised with coefficients that are convex combinations of the
// old ones (every knot once more), cut down to the points the domain uses, so
// positive weights stay positive.
inline std::vector<double> verhoogde_knopen(const Kromme& k)
{
    std::vector<double> t;
    for (std::size_t i = 0; i < k.knopen.size(); ++i) {
        t.push_back(k.knopen[i]);
        if (i + 1 == k.knopen.size() || k.knopen[i + 1] != k.knopen[i])
            t.push_back(k.knopen[i]);
    }
    const auto begin = std::upper_bound(t.begin(), t.end(), k.domein_begin()) - 1;
    const auto einde = std::lower_bound(t.begin(), t.end(), k.domein_einde());
    return {begin - k.orde, einde + k.orde + 1};
}

// The sum of the polar forms that leave out one of the n arguments, each;
// b has n coefficients left. Halving the arguments shares the work: the
// forms that leave out one of the first half all take the second half.
inline Homogeen weglaatsom(const Blossomtoestand<Homogeen>& b, const double* u, int n)
{
    if (n == 1)
        return b.waarde();
    const int half = n / 2;
    Blossomtoestand<Homogeen> links = b, rechts = b;
    for (int j = half; j < n; ++j)
        links.pas_toe(u[j]);
    for (int j = 0; j < half; ++j)
        rechts.pas_toe(u[j]);
    return weglaatsom(links, u, half) + weglaatsom(rechts, u + half, n - half);
}

class Verhoging {
public:
    explicit Verhoging(const Kromme& k)
        : oud_(k), c_(k.homogeen()), t_(verhoogde_knopen(k)), n_(static_cast<int>(t_.size()) - (k.orde + 1) - 1)
    {}

    std::vector<Homogeen> punten() const
    {
        std::vector<Homogeen> uit;
        for (int i = 0; i <= n_; ++i)
            uit.push_back(punt(i));
        return uit;
    }

    const std::vector<double>& knopen() const { return t_; }

private:
    int orde() const { return oud_.orde + 1; }
    double t(int i) const { return t_[static_cast<std::size_t>(i)]; }
    bool leeg(int l) const { return !(t(l) < t(l + 1)); }

    // New point i: f(t(i+1), ..., t(i+k)) of the raised piece of a domain
    // interval of its B-spline, or of the nearest one (arguments held on it).
    Homogeen punt(int i) const
    {
        const int k = oud_.orde;
        std::vector<double> u(t_.begin() + i + 1, t_.begin() + i + k + 1);
        const int l = interval_bij(i);
        if (l < i || l > i + k)
            for (double& x : u)
                x = std::clamp(x, t(l), t(l + 1));
        Blossomtoestand<Homogeen> b(oud_.knopen, k, c_, oud_interval(l));
        return (1.0 / k) * weglaatsom(b, u.data(), k);
    }

    // A nonempty interval of the new domain among i ... i + k, else the
    // nearest one outside that range.
    int interval_bij(int i) const
    {
        const int eerste = orde() - 1, laatste = n_;
        for (int l = std::max(i, eerste); l <= std::min(i + orde() - 1, laatste); ++l)
            if (!leeg(l))
                return l;
        for (int afstand = 1;; ++afstand) {
            const int links = i - afstand, rechts = i + orde() - 1 + afstand;
            if (links >= eerste && links <= laatste && !leeg(links))
                return links;
            if (rechts >= eerste && rechts <= laatste && !leeg(rechts))
                return rechts;
        }
    }

    // The old knot interval that begins where new interval l begins.
    int oud_interval(int l) const
    {
        const auto& t = oud_.knopen;
        return static_cast<int>(std::upper_bound(t.begin(), t.end(), this->t(l)) - t.begin()) - 1;
    }

    const Kromme& oud_;
    std::vector<Homogeen> c_;
    std::vector<double> t_;
    int n_;
};

// The raised curve, or nothing when a point does not fit.
inline std::optional<Kromme> verhoog(const Kromme& kromme)
{
    const Verhoging v(kromme);
    const std::optional<double> vast =
        kromme.is_polynomiaal() ? std::optional<double>(kromme.gewichten.front()) : std::nullopt;
    return uit_homogeen(v.punten(), kromme.orde + 1, v.knopen(), vast);
}

}  // namespace blossomverhoging
