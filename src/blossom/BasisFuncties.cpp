#include "blossom/BasisFuncties.h"

#include <algorithm>
#include <cmath>

#include "curve/KrommeToestand.h"

bool BasisFuncties::bruikbaar() const { return kromme_.kromme_bepaald(); }

std::vector<int> BasisFuncties::intervallen() const
{
    std::vector<int> uit;
    if (!bruikbaar())
        return uit;
    const KnoopVector& vec = kromme_.vec;
    for (int q = 0; q + 1 < vec.knopenlengte(); ++q)
        if (vec.knoop(q + 1) > vec.knoop(q))
            uit.push_back(q);
    return uit;
}

int BasisFuncties::interval(double t) const
{
    const std::vector<int> alle = intervallen();
    if (alle.empty())
        return -1;
    int gekozen = alle.front();
    for (int q : alle)
        if (kromme_.vec.knoop(q) <= t)
            gekozen = q;
    return gekozen;
}

// One triangle for the functions that can be non-zero on interval q,
// N(q-k+1) ... N(q), raised from order 1 (only N(q, 1) is 1) to order k.
// A function N(j, r) reads only the knots t(j) ... t(j+r), so none before
// t(0) or after t(m-1) is needed; 0/0 counts as 0 at repeated knots.
std::vector<double> BasisFuncties::waarden(double t, int q) const
{
    const int n = kromme_.c.graad();
    std::vector<double> uit(static_cast<std::size_t>(std::max(n + 1, 0)), 0.0);
    const KnoopVector& vec = kromme_.vec;
    const int k = kromme_.c.orde;
    if (!bruikbaar() || q < 0 || q + 1 >= vec.knopenlengte())
        return uit;
    // No index below reaches past n + k: where the knots hold that many,
    // they are read without the check of each read (the inner loop's cost).
    const std::vector<double>& knopen = vec.waarden();
    const bool binnen = n + k < static_cast<int>(knopen.size());
    auto knoop = [&](int i) { return binnen ? knopen[static_cast<std::size_t>(i)] : vec.knoop(i); };
    const int laag = std::max(0, q - k + 1);
    std::vector<double> N(static_cast<std::size_t>(q - laag + 2), 0.0);  // N[j - laag]; one spare 0
    N[static_cast<std::size_t>(q - laag)] = 1.0;
    for (int r = 2; r <= k; ++r) {
        const int hoog = std::min(q, n + k - r);
        for (int j = laag; j <= hoog; ++j) {
            const auto plek = static_cast<std::size_t>(j - laag);
            const double links = knoop(j + r - 1) - knoop(j);
            const double rechts = knoop(j + r) - knoop(j + 1);
            const double a = links > 0 ? (t - knoop(j)) / links * N[plek] : 0.0;
            const double b = rechts > 0 ? (knoop(j + r) - t) / rechts * N[plek + 1] : 0.0;
            N[plek] = a + b;
        }
        // Functions past the last one of this order are not made: the
        // next order reads them as 0.
        for (int j = hoog + 1; j <= q; ++j)
            N[static_cast<std::size_t>(j - laag)] = 0.0;
    }
    for (int i = laag; i <= std::min(q, n); ++i)
        uit[static_cast<std::size_t>(i)] = N[static_cast<std::size_t>(i - laag)];
    return uit;
}

bool BasisFuncties::rationeel() const
{
    const GewichtenTabel& g = kromme_.gewichten;
    for (int i = 0; i <= kromme_.c.graad(); ++i)
        if (g.gewicht(i) != 1.0)
            return true;
    return false;
}

double BasisFuncties::domein_begin() const { return kromme_.vec.knoop(kromme_.c.orde - 1); }

double BasisFuncties::domein_eind() const { return kromme_.vec.knoop(kromme_.c.graad() + 1); }

int BasisFuncties::eerste_domeininterval() const
{
    for (int q : intervallen())
        if (q >= kromme_.c.orde - 1 && q <= kromme_.c.graad())
            return q;
    return -1;
}

int BasisFuncties::laatste_domeininterval() const
{
    int laatste = -1;
    for (int q : intervallen())
        if (q >= kromme_.c.orde - 1 && q <= kromme_.c.graad())
            laatste = q;
    return laatste;
}

// The weighted sum of the functions at t, inside the domain; outside it,
// at the nearer end of the domain, so the rational functions join the
// domain without a jump.
double BasisFuncties::noemer(double t, int q) const
{
    const int k = kromme_.c.orde;
    const int n = kromme_.c.graad();
    if (q < k - 1) {
        q = eerste_domeininterval();
        t = domein_begin();
    } else if (q > n) {
        q = laatste_domeininterval();
        t = domein_eind();
    }
    const std::vector<double> N = waarden(t, q);
    double som = 0;
    for (int i = std::max(q - k + 1, 0); i <= std::min(q, n); ++i)  // the others are 0
        som += kromme_.gewichten.gewicht(i) * N[static_cast<std::size_t>(i)];
    return som;
}

std::vector<double> BasisFuncties::getoond(double t, int q, bool rationeel) const
{
    std::vector<double> N = waarden(t, q);
    if (!rationeel)
        return N;
    const double D = noemer(t, q);
    if (!(D > 0) || !std::isfinite(D))  // weights that cancel: only a file holds them
        return N;
    // Only q - k + 1 ... q are not 0 (waarden): the others stay 0.
    const int n = static_cast<int>(N.size()) - 1;
    for (int i = std::max(q - kromme_.c.orde + 1, 0); i <= std::min(q, n); ++i)
        N[static_cast<std::size_t>(i)] *= kromme_.gewichten.gewicht(i) / D;
    return N;
}
