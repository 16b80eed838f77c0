/*
 * Turns the arguments of a polar form into a table of control point coefficients, and such a table
 * into a point. The fast route hands the knots, order and arguments to a reusable engine. The
 * reference route recurses on the knots: each step trades the last argument for a knot beside the
 * run that opens the list, until the whole list is a run of knots and stands for one control
 * point.
 */
#include "blossom/BlossomFunctie.h"

#include <algorithm>

#include "blossom/BlossomDriehoek.h"
#include "blossom/BlossomRekenaar.h"
#include "blossom/Poolpunt.h"
#include "curve/KrommeToestand.h"

BlossomFunctie::BlossomFunctie(const KrommeToestand& kromme)
    : kromme_(kromme), rekenaar_(std::make_unique<BlossomRekenaar>())
{}

// Defined here because unique_ptr needs the complete BlossomRekenaar to delete it, and the header
// only declares that class.
BlossomFunctie::~BlossomFunctie() = default;

std::vector<double> BlossomFunctie::blossom(const std::vector<double>& punten, int begin) const
{
    const int k = kromme_.c.orde;
    const KnoopVector& vec = kromme_.vec;
    if (k < 2 || static_cast<int>(punten.size()) < k - 1)
        return std::vector<double>(static_cast<std::size_t>(std::max(k, 0)) + 1, 0.0);
    rekenaar_->bereid_voor(vec.waarden(), vec.knopenlengte(), k);
    const int grootte = rekenaar_->bereken(punten.data(), begin);
    const std::vector<double>& tabel = rekenaar_->tabel();
    return std::vector<double>(tabel.begin(), tabel.begin() + grootte);
}

std::vector<double> BlossomFunctie::blossom_referentie(const std::vector<double>& punten, int begin) const
{
    return referentie_stap(punten, begin, 0);
}

// The recursion on the knots as it stands, one call per sub-blossom. Where the
// arguments leave the knot vector the table is 0. Strictly increasing knots
// end it after k - 1 levels; on repeated knots the run it finds need not grow,
// so it is cut off there.
std::vector<double> BlossomFunctie::referentie_stap(const std::vector<double>& punten, int begin, int diepte) const
{
    const int k = kromme_.c.orde;
    const KnoopVector& vec = kromme_.vec;
    const int m = std::min(vec.knopenlengte(), static_cast<int>(vec.waarden().size()));
    std::vector<double> tabel(static_cast<std::size_t>(std::max(k, 0)) + 1, 0.0);
    if (k < 2 || m < 2 || static_cast<int>(punten.size()) < k - 1 || diepte >= k)
        return tabel;
    auto t = [&vec](int i) { return vec.knoop(i); };

    int g = k - 1;
    bool ok = true;
    // The steps below rely on g holding, after this call, the length of the run of knots that
    // opens the list, and on s being the index of the knot after it.
    const int s = vec.vergelijk_vector(g, punten.data());
    if (g > 0 && punten[g - 1] >= t(m - 1))
        ok = false;
    if (ok && punten[0] <= t(0))
        return tabel;

    if (g == k - 1) {
        if (!ok)
            return tabel;
        // With begin >= 0, a first knot not found in the window leaves j at k, the spare entry,
        // which combineer_tabellen drops one level up.
        int j = 0;
        while (j < k && !(begin + j > 0 && begin + j < m && t(begin + j) == punten[0]))
            ++j;
        if (begin < 0)
            j -= 1;
        tabel[static_cast<std::size_t>(j)] = 1.0;
        return tabel;
    }
    if (!ok || s >= m || s - g - 1 < 0)
        return tabel;

    const double tR = t(s);
    const double tL = t(s - g - 1);
    const double u = punten[static_cast<std::size_t>(k - 2)];
    // Both lists drop u. For k = 4, g = 1, s = 6 and arguments (t(5), v, u), tL is t(4) and tR is
    // t(6), so X starts (t(4), t(5), v) and Y starts (t(5), t(6), v).
    std::vector<double> X(static_cast<std::size_t>(k), 0.0), Y(static_cast<std::size_t>(k), 0.0);
    X[0] = tL;
    for (int i = 1; i <= k - 2; ++i)
        X[i] = punten[i - 1];
    for (int i = 0; i < g; ++i)
        Y[i] = punten[i];
    Y[g] = tR;
    for (int i = g + 1; i <= k - 2; ++i)
        Y[i] = punten[i - 1];
    const std::vector<double> rX = referentie_stap(X, begin, diepte + 1);
    const std::vector<double> rY = referentie_stap(Y, begin, diepte + 1);
    const double alfa = (tR - u) / (tR - tL);
    const double beta = (u - tL) / (tR - tL);
    return combineer_tabellen(rX, rY, k - 1, alfa, beta);
}

std::vector<double> BlossomFunctie::combineer_tabellen(const std::vector<double>& P, const std::vector<double>& Q,
                                                       int n, double a, double b)
{
    std::vector<double> uit(static_cast<std::size_t>(std::max(n, -1) + 1), 0.0);
    for (int i = 0; i <= n; ++i) {
        const auto j = static_cast<std::size_t>(i);
        const double p = j < P.size() ? P[j] : 0.0;
        const double q = j < Q.size() ? Q[j] : 0.0;
        uit[j] = meng_twee(p, a, q, b);
    }
    return uit;
}

Punt BlossomFunctie::bereken_punt(const std::vector<double>& tabel, int begin_index) const
{
    const coordinaten& c = kromme_.c;
    // Capped at the order, so the spare entry of a table that was never combined stays out of the
    // sum.
    const int aantal = std::min(c.orde, static_cast<int>(tabel.size()));
    return lineair_punt(c.alle_punten(), c.graad(), tabel.data(), std::max(aantal, 0), begin_index);
}
