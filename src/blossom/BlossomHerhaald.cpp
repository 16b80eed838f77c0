#include "blossom/BlossomHerhaald.h"

#include <algorithm>
#include <cmath>

void BlossomHerhaald::bereid_voor(int k)
{
    k_ = std::max(k, 2);
    if (ingang_.size() < static_cast<std::size_t>(k_))
        ingang_.resize(static_cast<std::size_t>(k_));
    driehoek_.bereid_voor(k_);
}

void BlossomHerhaald::bereken(const double* t, int m, const double* punten, int begin, double* uit)
{
    t_ = t;
    m_ = m;
    std::fill(uit, uit + k_ + 1, 0.0);
    for (int i = 0; i < k_ - 1; ++i)
        if (std::isnan(punten[i]))
            return;
    const int p = begin >= 0 ? begin - 1 : begin;
    const int w = p + k_ - 1;
    if (niet_leeg(w)) {
        driehoek(w + 1, 0, punten, p, uit);
        return;
    }
    int a0 = 0, g0 = 0;
    if (run_volgens_index(punten, p, a0, g0)) {
        if (g0 < k_ - 1) {
            driehoek(a0, g0, punten + g0, p, uit);
        } else if (!BlossomDriehoek::blad_is_nul(a0, k_, m_)) {
            uit[a0 - 1 - p] = 1.0;
        }
        return;
    }
    const int i = dichtstbij_interval(w);
    if (i >= 0)
        driehoek(i + 1, 0, punten, p, uit);
}

void BlossomHerhaald::bereken_gelijk(const double* t, int m, double u, int begin, double* uit)
{
    uit[k_] = 0.0;
    if (plan_gelijk(t, m, u, begin) < 0) {
        std::fill(uit, uit + k_, 0.0);
        return;
    }
    driehoek_.bereken_gelijk(u, uit);
}

int BlossomHerhaald::plan_gelijk(const double* t, int m, double u, int begin)
{
    t_ = t;
    m_ = m;
    const int p = begin >= 0 ? begin - 1 : begin;
    const int i = std::isnan(u) ? -1 : interval_voor(u, p + k_ - 1);
    if (i >= 0)
        plan(i + 1, 0, p);
    return i;
}

// The first index i with t(i) > u (or t(i) >= u when ook_gelijk), by
// halving; for knots out of order some index in 0 ... m.
int BlossomHerhaald::eerste_index(double u, bool ook_gelijk) const
{
    int lo = 0, hi = m_;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        const bool eronder = ook_gelijk ? t_[mid] < u : t_[mid] <= u;
        if (eronder)
            lo = mid + 1;
        else
            hi = mid;
    }
    return lo;
}

bool BlossomHerhaald::niet_leeg(int w) const { return w >= 0 && w + 1 <= m_ - 1 && t_[w] < t_[w + 1]; }

// The interval on which (u, ..., u) is evaluated, or -1 when u lies outside
// the knots.
int BlossomHerhaald::interval_voor(double u, int w) const
{
    if (niet_leeg(w) && t_[w] <= u && u <= t_[w + 1])
        return w;
    if (!(u >= t_[0] && u <= t_[m_ - 1]))
        return -1;
    // First knot above u, and first knot at or above u (for knots in order).
    const int boven = eerste_index(u, false);
    const int vanaf = eerste_index(u, true);
    const int rechts = boven - 1;  // t(i) <= u < t(i+1)
    const int links = vanaf - 1;   // t(i) < u <= t(i+1)
    const bool r_ok = niet_leeg(rechts) && t_[rechts] <= u && u < t_[rechts + 1];
    const bool l_ok = niet_leeg(links) && t_[links] < u && u <= t_[links + 1];
    if (in_domein(w)) {
        if (r_ok && in_domein(rechts))
            return rechts;
        if (l_ok && in_domein(links))
            return links;
    }
    if (r_ok)
        return rechts;
    if (l_ok)
        return links;
    return -1;
}

int BlossomHerhaald::dichtstbij_interval(int w) const
{
    for (int afstand = 1; afstand <= m_; ++afstand) {
        if (niet_leeg(w - afstand))
            return w - afstand;
        if (niet_leeg(w + afstand))
            return w + afstand;
    }
    return -1;
}

// The leading arguments as a run of knots t(a0) ... t(a0+g0-1) whose control
// points fall in the window of p; the leftmost such run.
bool BlossomHerhaald::run_volgens_index(const double* punten, int p, int& a0, int& g0) const
{
    const int eerste = p + 1;  // the run of the window's first control point starts here
    const int van = std::max(1, eerste);
    const int tot = std::min(m_ - 1, eerste + k_ - 1);
    for (int i = van; i <= tot; ++i) {
        if (t_[i] != punten[0])
            continue;
        int g = 1;
        while (g < k_ - 1 && i + g < m_ && t_[i + g] == punten[g])
            ++g;
        if (i < eerste + k_ - 1 - g)
            continue;  // a control point below the window would count
        if (g < k_ - 1 && !(i + g <= m_ - 1 && t_[i - 1] < t_[i + g]))
            continue;
        a0 = i;
        g0 = g;
        return true;
    }
    return false;
}

void BlossomHerhaald::plan(int a0, int g0, int p)
{
    if (driehoek_.heeft_plan(a0, g0, p))
        return;
    const int q = k_ - 1 - g0;
    for (int l = 0; l <= q; ++l) {
        const int e = (a0 - q + l) - 1 - p;  // leaf l is control point a0 - q + l - 1
        ingang_[static_cast<std::size_t>(l)] = (e >= 0 && e < k_) ? e : -1;
    }
    driehoek_.plan(t_, m_, a0, g0, p, ingang_.data());
}

void BlossomHerhaald::driehoek(int a0, int g0, const double* vrij, int p, double* uit)
{
    plan(a0, g0, p);
    driehoek_.bereken(vrij, uit);
}
