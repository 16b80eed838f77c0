#include "blossom/BlossomBasis.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr double eenheid = 0x1p-53;  // the rounding unit of doubles
constexpr double kleinste_verschil = 0x1p-1000;
constexpr double grootste_verschil = 0x1p+1000;

constexpr int plek(int j, int r) { return j * (j - 1) / 2 + r; }
}  // namespace

void BlossomBasis::bereid_voor(int k)
{
    k_ = std::max(k, 1);
    const auto k1 = static_cast<std::size_t>(k_);
    if (tl_.size() < k1) {
        for (auto* v : {&tl_, &tr_, &links_af_, &rechts_af_})
            v->resize(k1);
    }
    if (inv_.size() < k1 * (k1 - 1) / 2 + 1)
        inv_.resize(k1 * (k1 - 1) / 2 + 1);
    rel_ = 2.0 * (11.0 * (k_ - 1) + 8.0) * eenheid;
    abs_ = (k_ + 1.0) * 0x1p-1000;  // above the bound, and a normal number, which computes fast
    plan_ = false;
}

bool BlossomBasis::plan(const double* t, int m, int i)
{
    plan_ = false;
    if (i < 0 || i + 1 >= m || !(t[i] < t[i + 1]) || !std::isfinite(t[i]) || !std::isfinite(t[i + 1]))
        return false;
    const int p = k_ - 1;
    auto knoop = [t, m](int j) { return t[std::clamp(j, 0, m - 1)]; };
    for (int j = 1; j <= p; ++j) {
        tl_[static_cast<std::size_t>(j)] = knoop(i + 1 - j);
        tr_[static_cast<std::size_t>(j)] = knoop(i + j);
        for (int r = 0; r < j; ++r) {
            const int hoog = i + r + 1, laag = i + 1 - j + r;
            double inv = 0.0;  // a function beyond the knots: its value does not count
            if (laag >= 0 && hoog <= m - 1) {
                const double d = t[hoog] - t[laag];
                if (!(d >= kleinste_verschil && d <= grootste_verschil))
                    return false;
                inv = 1.0 / d;
            }
            inv_[static_cast<std::size_t>(plek(j, r))] = inv;
        }
    }
    t_ = t;
    i_ = i;
    links_ = t[i];
    rechts_ = t[i + 1];
    plan_ = true;
    return true;
}

// Level j turns the j values of order j into the j + 1 of order j + 1; the
// value r of order j feeds entry r with its right factor and entry r + 1
// with its left one. The distances from u to the knots are the same on
// every level, so they are taken once.
template <class Afstanden>
void BlossomBasis::niveaus(int p, const Afstanden& rechts, const Afstanden& links, double* N) const
{
    N[0] = 1.0;
#if defined(__GNUC__)
#pragma GCC unroll 8
#endif
    for (int j = 1; j <= p; ++j) {
        const double* inv = &inv_[static_cast<std::size_t>(plek(j, 0))];
        double vorig = 0.0;
#if defined(__GNUC__)
#pragma GCC unroll 8
#endif
        for (int r = 0; r < j; ++r) {
            const double n = N[r];
            N[r] = vorig + (rechts[r + 1] * inv[r]) * n;
            vorig = (links[j - r] * inv[r]) * n;
        }
        N[j] = vorig;
    }
}

bool BlossomBasis::binnen(const double* v) const
{
    for (int j = 0; j + 1 < k_; ++j)
        if (!binnen(v[j]))
            return false;
    return true;
}

// Level j takes argument v(j - 1); its distances to the knots are those of
// that argument alone, so each level takes its own.
void BlossomBasis::bereken_pool(const double* v, double* N)
{
    const int p = k_ - 1;
    N[0] = 1.0;
    for (int j = 1; j <= p; ++j) {
        const double u = v[j - 1];
        for (int s = 1; s <= j; ++s) {
            const auto i = static_cast<std::size_t>(s);
            rechts_af_[i] = tr_[i] - u;
            links_af_[i] = u - tl_[i];
        }
        const double* inv = &inv_[static_cast<std::size_t>(plek(j, 0))];
        double vorig = 0.0;
        for (int r = 0; r < j; ++r) {
            const double n = N[r];
            N[r] = vorig + (rechts_af_[static_cast<std::size_t>(r) + 1] * inv[r]) * n;
            vorig = (links_af_[static_cast<std::size_t>(j - r)] * inv[r]) * n;
        }
        N[j] = vorig;
    }
}

// The same with the order known to the compiler, which unrolls it.
template <int K>
void BlossomBasis::bereken_vast(double u, double* N) const
{
    double rechts[K], links[K];
    for (int s = 1; s < K; ++s) {
        rechts[s] = tr_[static_cast<std::size_t>(s)] - u;
        links[s] = u - tl_[static_cast<std::size_t>(s)];
    }
    niveaus(K - 1, rechts, links, N);
}

void BlossomBasis::bereken(double u, double* N)
{
    switch (k_) {
        case 2:
            return bereken_vast<2>(u, N);
        case 3:
            return bereken_vast<3>(u, N);
        case 4:
            return bereken_vast<4>(u, N);
        case 5:
            return bereken_vast<5>(u, N);
        case 6:
            return bereken_vast<6>(u, N);
        default:
            break;
    }
    const int p = k_ - 1;
    for (int s = 1; s <= p; ++s) {
        const auto i = static_cast<std::size_t>(s);
        rechts_af_[i] = tr_[i] - u;
        links_af_[i] = u - tl_[i];
    }
    niveaus(p, rechts_af_.data(), links_af_.data(), N);
}
