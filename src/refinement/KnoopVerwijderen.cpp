#include "refinement/KnoopVerwijderen.h"

#include <algorithm>
#include <cmath>
#include <limits>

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
// and the points before and after that run unchanged, P(eerste - 1) =
// Q(eerste - 1) and P(laatste + 1) = Q(laatste) among them. These are one
// relation more than there are points. Two solutions in the least-squares
// sense (both exact when the knot can go without a change): one of every
// relation, which may move the two points at the ends of the run as well,
// and one that keeps those two and solves the run's relations alone. Either
// spreads what does not fit instead of piling it up where a solution from
// both ends (Tiller's) would meet; which of them moves the curve less
// depends on the curve, so both are measured.
class Oplosser {
public:
    Oplosser(const Kromme& kromme, const Knoop& knoop, const std::vector<double>& zonder)
        : p_(kromme.homogeen()),
          t_(zonder),
          k_(kromme.orde),
          v_(knoop.waarde),
          eerste_(knoop.laatste - kromme.orde + 1),
          laatste_(knoop.eerste - 1)
    {}

    std::vector<Homogeen> punten_met_vaste_einden() const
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

    std::vector<Homogeen> punten_uit_alle_relaties() const
    {
        std::vector<Homogeen> q = punten_met_vaste_einden();
        const std::vector<Homogeen> x = alle_relaties();
        std::copy(x.begin(), x.end(), q.begin() + (eerste_ - 1));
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

    // Q(eerste - 1) ... Q(laatste) from every relation that inserting the
    // knot again gives for them, the two ends included:
    //   P(eerste - 1) = Q(eerste - 1),  P(laatste + 1) = Q(laatste),
    // in the least-squares sense. The system is lower bidiagonal; Givens
    // rotations make it upper bidiagonal (no squared condition as with the
    // normal equations).
    std::vector<Homogeen> alle_relaties() const
    {
        const int m = laatste_ - eerste_ + 1;  // unknowns 0 ... m
        std::vector<double> boven(static_cast<std::size_t>(m) + 1), diag(static_cast<std::size_t>(m) + 1);
        std::vector<Homogeen> b(static_cast<std::size_t>(m) + 1);
        double rij_diag = 1;  // the row being reduced: its entry at column j
        Homogeen rij_b = p(eerste_ - 1);
        for (int j = 0; j <= m; ++j) {
            // The next row: relation i = eerste + j, or the last end.
            const int i = eerste_ + j;
            const double links = j < m ? 1 - a(i) : 1, rechts = j < m ? a(i) : 0;
            const Homogeen pi = j < m ? p(i) : p(laatste_ + 1);
            const double r = std::hypot(rij_diag, links), c = rij_diag / r, s = links / r;
            const auto u = static_cast<std::size_t>(j);
            diag[u] = r;
            boven[u] = s * rechts;
            b[u] = c * rij_b + s * pi;
            rij_diag = c * rechts;
            rij_b = c * pi - s * rij_b;
        }
        std::vector<Homogeen> x(static_cast<std::size_t>(m) + 1);
        for (int j = m; j >= 0; --j) {
            const auto u = static_cast<std::size_t>(j);
            const Homogeen rest = j < m ? b[u] - boven[u] * x[u + 1] : b[u];
            x[u] = (1 / diag[u]) * rest;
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
    Verwijdering(const Kromme& kromme, int index, double grens) : kromme_(kromme), index_(index), grens_(grens) {}

    Krommeuitkomst uitkomst() const
    {
        if (const auto gebrek = kromme_.gebrek())
            return weiger(*gebrek);
        const auto& t = kromme_.knopen;
        if (index_ < 0 || index_ >= static_cast<int>(t.size()))
            return weiger("er is geen knoop met dit nummer");
        if (!(kromme_.domein_begin() < kromme_.domein_einde()))
            return weiger(geen_domein_reden);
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
    // A candidate for the curve without the knot, and how far it moves the curve.
    struct Kandidaat {
        std::optional<Kromme> kromme;
        double d = std::numeric_limits<double>::infinity();
        bool aanvaardbaar(double grens) const
        {
            return d <= grens &&
                   std::all_of(kromme->gewichten.begin(), kromme->gewichten.end(), [](double w) { return w > 0; });
        }
    };

    Kandidaat meet(const std::vector<Homogeen>& q, const std::vector<double>& zonder, double van, double tot) const
    {
        const std::optional<double> vast =
            kromme_.is_polynomiaal() ? std::optional<double>(kromme_.gewichten.front()) : std::nullopt;
        // Weights of 0 or less are let through here to measure the move first.
        Kandidaat c{uit_homogeen(q, kromme_.orde, zonder, vast, false)};
        if (c.kromme)
            c.d = grootste_afstand(kromme_, *c.kromme, van, tot);
        return c;
    }

    // The candidates, each measured on the curve: the least-squares solution
    // of every relation, and the one that keeps the points at both ends of
    // the run. The one that moves the curve least is taken.
    Krommeuitkomst neem_weg(const Knoop& knoop, const std::vector<double>& zonder) const
    {
        const int k = kromme_.orde;
        const Oplosser oplosser(kromme_, knoop, zonder);
        const auto& t = kromme_.knopen;
        const double van = t[static_cast<std::size_t>(oplosser.eerste_geraakt())];
        const double tot = t[static_cast<std::size_t>(oplosser.laatste_geraakt() + k)];
        std::vector<Kandidaat> kandidaten;
        if (knoop.veelvoud() > k) {  // B-spline eerste is zero: its point goes
            std::vector<Homogeen> q = kromme_.homogeen();
            q.erase(q.begin() + knoop.eerste);
            kandidaten.push_back(meet(q, zonder, van, tot));
        } else {
            kandidaten.push_back(meet(oplosser.punten_uit_alle_relaties(), zonder, van, tot));
            if (knoop.veelvoud() < k)  // at multiplicity k both take the mean of two points
                kandidaten.push_back(meet(oplosser.punten_met_vaste_einden(), zonder, van, tot));
        }
        const Kandidaat* beste = nullptr;
        for (const Kandidaat& c : kandidaten)
            if (c.kromme && c.aanvaardbaar(grens_) && (!beste || c.d < beste->d))
                beste = &c;
        if (beste)
            return {std::move(*beste->kromme), {}, beste->d};
        for (const Kandidaat& c : kandidaten)
            if (c.kromme && (!beste || c.d < beste->d))
                beste = &c;
        if (!beste)
            return weiger("een gewicht of punt van de nieuwe kromme zou buiten het bereik vallen");
        if (!(beste->d <= grens_))
            return weiger(verschuiving_als_tekst(beste->d, grens_), beste->d);
        return weiger("een gewicht van de nieuwe kromme zou 0 of kleiner worden", beste->d);
    }

    Krommeuitkomst weiger(const std::string& reden, double verschuiving = 0) const
    {
        std::string knoop = "Knoop " + std::to_string(index_);
        if (index_ >= 0 && index_ < static_cast<int>(kromme_.knopen.size()))
            knoop += " (" + getal_als_tekst(kromme_.knopen[static_cast<std::size_t>(index_)]) + ")";
        return {std::nullopt, knoop + " kan niet worden verwijderd: " + reden + ". De kromme is niet veranderd.",
                verschuiving};
    }

    const Kromme& kromme_;
    int index_;
    double grens_;
};

}  // namespace

Krommeuitkomst verwijder_knoop(const Kromme& kromme, int index, double grens)
{
    return Verwijdering(kromme, index, grens).uitkomst();
}
