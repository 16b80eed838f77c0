#include "blossom/BlossomGeheugen.h"

#include <algorithm>

#include "blossom/BlossomDriehoek.h"

void BlossomGeheugen::bereid_voor(int k)
{
    k_ = std::max(k, 2);
    const auto k1 = static_cast<std::size_t>(k_);
    if (lijsten_.size() < k1 * k1)
        lijsten_.resize(k1 * k1, 0.0);
    if (gezien_.size() < k1)
        gezien_.resize(k1);
}

int BlossomGeheugen::zoek_run(const double* t, int m, const double* v, int& lengte)
{
    int i = m;
    if (m > 0 && v[0] <= t[m - 1])
        i = static_cast<int>(std::lower_bound(t, t + m, v[0]) - t);
    if (i == m || v[0] < t[i]) {
        lengte = 0;
        return i;
    }
    int j = 1;
    while (j < lengte && i + j < m && t[i + j] == v[j])
        ++j;
    lengte = j;
    return i + j;
}

int BlossomGeheugen::bereken(const double* t, int m, const double* punten, int begin, double* uit)
{
    t_ = t;
    m_ = m;
    begin_ = begin;
    gebruikt_ = 0;
    for (int d = 0; d < k_; ++d)
        gezien_[static_cast<std::size_t>(d)].clear();
    std::copy(punten, punten + (k_ - 1), lijst(0));
    const int id = knoop(0);
    std::copy(tabel(id), tabel(id) + k_ + 1, uit);
    return grootten_[static_cast<std::size_t>(id)];
}

int BlossomGeheugen::nieuwe_tabel(int grootte)
{
    const int id = gebruikt_++;
    const auto nodig = static_cast<std::size_t>(gebruikt_) * (k_ + 1);
    if (tabellen_.size() < nodig)
        tabellen_.resize(std::max(nodig, 2 * tabellen_.size()));
    // Sized on its own: after a larger order the tables may fit where the sizes do not.
    if (grootten_.size() < static_cast<std::size_t>(gebruikt_))
        grootten_.resize(tabellen_.size() / (k_ + 1));
    std::fill(tabel(id), tabel(id) + k_ + 1, 0.0);
    grootten_[static_cast<std::size_t>(id)] = grootte;
    return id;
}

// One step of the recursion on the list of depth d, reusing a list met before.
int BlossomGeheugen::knoop(int d)
{
    const double* l = lijst(d);
    int g = k_ - 1;
    const int s = zoek_run(t_, m_, l, g);
    auto& gezien = gezien_[static_cast<std::size_t>(d)];
    for (const Gezien& z : gezien)
        if (z.a == s - g && z.g == g)
            return z.tabel;

    int id;
    const bool rechts_af = g > 0 && l[g - 1] >= t_[m_ - 1];
    if (rechts_af || l[0] <= t_[0])
        id = nieuwe_tabel(k_ + 1);
    else if (g == k_ - 1)
        id = basis(l);
    else if (s >= m_ || s - g - 1 < 0 || d + 1 >= k_)  // the last: only on repeated knots
        id = nieuwe_tabel(k_ + 1);
    else
        id = splits(d, s, g);
    gezien_[static_cast<std::size_t>(d)].push_back({s - g, g, id});
    return id;
}

// All arguments are consecutive knots: the polar form is a control point,
// found by its first knot among the knots of the window.
int BlossomGeheugen::basis(const double* l)
{
    const int id = nieuwe_tabel(k_ + 1);
    int j = 0;
    while (j < k_) {
        const int i = begin_ + j;
        if (i > 0 && i < m_ && t_[i] == l[0])
            break;
        ++j;
    }
    if (begin_ < 0)
        j -= 1;
    tabel(id)[j] = 1.0;
    return id;
}

// The last argument u between the knots around the run: tL before it, tR after it.
int BlossomGeheugen::splits(int d, int s, int g)
{
    const int k = k_;
    const double tR = t_[s];
    const double tL = t_[s - g - 1];
    const double u = lijst(d)[k - 2];

    double* x = lijst(d + 1);
    const double* l = lijst(d);
    x[0] = tL;
    for (int i = 1; i <= k - 2; ++i)
        x[i] = l[i - 1];
    const int links = knoop(d + 1);

    double* y = lijst(d + 1);
    l = lijst(d);
    for (int i = 0; i < g; ++i)
        y[i] = l[i];
    y[g] = tR;
    for (int i = g + 1; i <= k - 2; ++i)
        y[i] = l[i - 1];
    const int rechts = knoop(d + 1);

    const double alfa = (tR - u) / (tR - tL);
    const double beta = (u - tL) / (tR - tL);
    const int id = nieuwe_tabel(k);
    const double* p = tabel(links);
    const double* q = tabel(rechts);
    double* uit = tabel(id);
    for (int i = 0; i <= k - 1; ++i)
        uit[i] = meng_twee(p[i], alfa, q[i], beta);
    return id;
}
