#include "refinement/KnoopVerwijderen.h"

#include <algorithm>
#include <cmath>

#include "refinement/KrommeAfstand.h"

namespace {

// The run of equal knots around one occurrence.
struct Knoop {
    double waarde = 0;
    int eerste = 0, laatste = 0;  // first and last index with this value
    int veelvoud() const { return laatste - eerste + 1; }
};

Knoop knoop_bij(const std::vector<double>& t, int index)
{
    Knoop k{t[static_cast<std::size_t>(index)], index, index};
    while (k.eerste > 0 && t[static_cast<std::size_t>(k.eerste) - 1] == k.waarde)
        --k.eerste;
    while (k.laatste + 1 < static_cast<int>(t.size()) && t[static_cast<std::size_t>(k.laatste) + 1] == k.waarde)
        ++k.laatste;
    return k;
}

// The control points of the curve without the knot. Inserting the knot again
// would give
//   P(i) = (1 - a(i)) Q(i-1) + a(i) Q(i),  i = eerste ... laatste,
// and the points before and after that run unchanged. These are one
// relation more than there are unknown points: the unknown points are
// solved in the least-squares sense (exactly, when the knot can go without a
// change), so what does not fit is spread over the run instead of piling up
// where a solution from both ends (Tiller's) would meet.
class Oplosser {
public:
    Oplosser(const Kromme& kromme, const Knoop& knoop, const std::vector<double>& zonder)
        : p_(kromme.homogeen()), t_(zonder), k_(kromme.orde), v_(knoop.waarde),
          eerste_(knoop.laatste - kromme.orde + 1), laatste_(knoop.eerste - 1)
    {
    }

    std::vector<Homogeen> punten() const
    {
        const int n = static_cast<int>(p_.size()) - 1;
        std::vector<Homogeen> q(static_cast<std::size_t>(n));
        for (int j = 0; j < n; ++j)
            q[static_cast<std::size_t>(j)] = j < eerste_ ? p(j) : p(j + 1);
        if (laatste_ < eerste_) {  // the knot had multiplicity k: two points become one
            q[static_cast<std::size_t>(eerste_ - 1)] = 0.5 * (p(eerste_ - 1) + p(eerste_));
            return q;
        }
        const std::vector<Homogeen> x = kleinste_kwadraten(q);
        for (std::size_t u = 0; u < x.size(); ++u)
            q[static_cast<std::size_t>(eerste_) + u] = x[u];
        return q;
    }

    // The old points whose B-splines the change reaches: eerste - 1 ... laatste + 1.
    int eerste_geraakt() const { return std::max(eerste_ - 1, 0); }
    int laatste_geraakt() const { return std::min(laatste_ + 1, static_cast<int>(p_.size()) - 1); }

private:
    // Q(eerste) ... Q(laatste - 1) from the normal equations of the
    // relations, which are tridiagonal and positive definite.
    std::vector<Homogeen> kleinste_kwadraten(const std::vector<Homogeen>& q) const
    {
        const int m = laatste_ - eerste_;
        std::vector<double> diagonaal(static_cast<std::size_t>(m)), naast(static_cast<std::size_t>(m));
        std::vector<Homogeen> rechts(static_cast<std::size_t>(m));
        for (int i = eerste_; i <= laatste_; ++i) {
            const double c[2] = {1 - a(i), a(i)};
            const int u[2] = {i - 1 - eerste_, i - eerste_};
            Homogeen b = p(i);
            for (int z = 0; z < 2; ++z)
                if (u[z] < 0 || u[z] >= m)
                    b = b - c[z] * q[static_cast<std::size_t>(i - 1 + z)];
            for (int z = 0; z < 2; ++z) {
                if (u[z] < 0 || u[z] >= m)
                    continue;
                diagonaal[static_cast<std::size_t>(u[z])] += c[z] * c[z];
                rechts[static_cast<std::size_t>(u[z])] += c[z] * b;
            }
            if (u[0] >= 0 && u[1] < m)
                naast[static_cast<std::size_t>(u[0])] += c[0] * c[1];
        }
        return los_tridiagonaal_op(diagonaal, naast, rechts);
    }

    // Symmetric tridiagonal: diagonaal on the diagonal, naast(i) at (i, i+1).
    static std::vector<Homogeen> los_tridiagonaal_op(std::vector<double> diagonaal, const std::vector<double>& naast,
                                                     std::vector<Homogeen> x)
    {
        const std::size_t m = diagonaal.size();
        for (std::size_t i = 1; i < m; ++i) {
            const double f = naast[i - 1] / diagonaal[i - 1];
            diagonaal[i] -= f * naast[i - 1];
            x[i] = x[i] - f * x[i - 1];
        }
        for (std::size_t i = m; i-- > 0;) {
            if (i + 1 < m)
                x[i] = x[i] - naast[i] * x[i + 1];
            x[i] = (1 / diagonaal[i]) * x[i];
        }
        return x;
    }

    const Homogeen& p(int i) const { return p_[static_cast<std::size_t>(i)]; }
    double t(int i) const { return t_[static_cast<std::size_t>(i)]; }
    double a(int i) const { return (v_ - t(i)) / (t(i + k_ - 1) - t(i)); }

    std::vector<Homogeen> p_;
    const std::vector<double>& t_;
    int k_;
    double v_;
    int eerste_, laatste_;
};

class Verwijdering {
public:
    Verwijdering(const Kromme& kromme, int index, double grens)
        : kromme_(kromme), index_(index), grens_(grens)
    {
    }

    Knoopverwijdering uitkomst() const
    {
        if (const auto gebrek = kromme_.gebrek())
            return weiger(*gebrek);
        const auto& t = kromme_.knopen;
        if (index_ < 0 || index_ >= static_cast<int>(t.size()))
            return weiger("er is geen knoop met dit nummer");
        const Knoop knoop = knoop_bij(t, index_);
        if (knoop.waarde < kromme_.domein_begin() || knoop.waarde > kromme_.domein_einde())
            return weiger("hij ligt buiten het domein van de kromme");
        std::vector<double> zonder = t;
        zonder.erase(zonder.begin() + knoop.laatste);
        const int n = kromme_.aantal_punten() - 1;
        if (zonder[static_cast<std::size_t>(kromme_.orde - 1)] != kromme_.domein_begin() ||
            zonder[static_cast<std::size_t>(n)] != kromme_.domein_einde())
            return weiger("hij begrenst het domein; zonder hem zou de kromme korter worden");
        if (n < kromme_.orde)
            return weiger("de kromme zou minder punten krijgen dan haar orde");
        return neem_weg(knoop, zonder);
    }

private:
    Knoopverwijdering neem_weg(const Knoop& knoop, const std::vector<double>& zonder) const
    {
        const int k = kromme_.orde;
        const Oplosser oplosser(kromme_, knoop, zonder);
        std::vector<Homogeen> q = kromme_.homogeen();
        if (knoop.veelvoud() > k)  // B-spline eerste is zero: its point goes
            q.erase(q.begin() + knoop.eerste);
        else
            q = oplosser.punten();
        const std::optional<double> vast =
            kromme_.is_polynomiaal() ? std::optional<double>(kromme_.gewichten.front()) : std::nullopt;
        // Weights of 0 or less are let through here to measure the move first.
        std::optional<Kromme> nieuw = uit_homogeen(q, k, zonder, vast, false);
        if (!nieuw)
            return weiger("een gewicht of punt van de nieuwe kromme zou buiten het bereik vallen");
        const auto& t = kromme_.knopen;
        const double van = t[static_cast<std::size_t>(oplosser.eerste_geraakt())];
        const double tot = t[static_cast<std::size_t>(oplosser.laatste_geraakt() + k)];
        const double d = grootste_afstand(kromme_, *nieuw, van, tot);
        if (!(d <= grens_))
            return weiger(verschuiving_als_tekst(d, grens_), d);
        for (const double w : nieuw->gewichten)
            if (!(w > 0))
                return weiger("een gewicht van de nieuwe kromme zou 0 of kleiner worden", d);
        return {std::move(nieuw), d, {}};
    }

    Knoopverwijdering weiger(const std::string& reden, double verschuiving = 0) const
    {
        std::string knoop = "Knoop " + std::to_string(index_);
        if (index_ >= 0 && index_ < static_cast<int>(kromme_.knopen.size()))
            knoop += " (" + getal_als_tekst(kromme_.knopen[static_cast<std::size_t>(index_)]) + ")";
        return {std::nullopt, verschuiving, knoop + " kan niet worden verwijderd: " + reden + "."};
    }

    const Kromme& kromme_;
    int index_;
    double grens_;
};

} // namespace

Knoopverwijdering verwijder_knoop(const Kromme& kromme, int index, double grens)
{
    return Verwijdering(kromme, index, grens).uitkomst();
}
