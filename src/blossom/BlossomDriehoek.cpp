#include "blossom/BlossomDriehoek.h"

#include <algorithm>
#include <cstring>

namespace {
#if defined(__GNUC__)
// Two lanes of IEEE doubles: each lane divides exactly as a single division
// does, two at a time where the processor can.
typedef double twee __attribute__((vector_size(16)));

inline twee laad(const double* p)
{
    twee v;
    std::memcpy(&v, p, sizeof v);
    return v;
}
inline void bewaar(double* p, twee v) { std::memcpy(p, &v, sizeof v); }
#endif
}  // namespace

void BlossomDriehoek::bereid_voor(int k)
{
    k_ = std::max(k, 1);
    breedte_ = k_;
    const auto k1 = static_cast<std::size_t>(k_);
    if (c_.size() < k1 * k1)
        c_.resize(k1 * k1);
    const std::size_t knopen = k1 * (k1 - 1) / 2 + 2;  // one spare to make the count even
    if (links_.size() < knopen) {
        for (auto* v : {&links_, &rechts_, &noemer_, &alfa_, &beta_})
            v->resize(knopen);
        nul_.resize(knopen);
    }
    if (blad_.size() < k1) {
        blad_.resize(k1);
        ingang_.resize(k1);
        uit_blad_.resize(k1);
        nullen_.resize(k1);
    }
    plan_ = false;
}

void BlossomDriehoek::plan(const double* t, int m, int a0, int g0, int venster, const int* ingang)
{
    q_ = k_ - 1 - g0;
    a0_ = a0;
    g0_ = g0;
    venster_ = venster;
    plan_ = true;
    for (int d = 0; d < q_; ++d) {
        const int g = g0 + d;
        for (int x = 0; x <= d; ++x) {
            const auto n = static_cast<std::size_t>(knoopnummer(d, x));
            const int a = a0 - x;
            const bool afgesneden = g >= 1 && (a <= 0 || a + g - 1 >= m - 1);
            const double tL = afgesneden ? 0.0 : t[a - 1];
            const double tR = afgesneden ? 0.0 : t[a + g];
            const double noemer = tR - tL;
            const bool nul = afgesneden || !(noemer > 0);
            links_[n] = nul ? 0.0 : tL;
            rechts_[n] = nul ? 0.0 : tR;
            noemer_[n] = nul ? 1.0 : noemer;
            nul_[n] = nul ? 1 : 0;
        }
    }
    const auto extra = static_cast<std::size_t>(knoopnummer(q_, 0));
    links_[extra] = rechts_[extra] = 0.0;
    noemer_[extra] = 1.0;

    int aantal = 0;
    for (int l = 0; l <= q_; ++l) {
        const bool nul = blad_is_nul(a0 - q_ + l, k_, m);
        blad_[static_cast<std::size_t>(q_ - l)] = nul ? 0.0 : 1.0;
        if (ingang[l] >= 0 && !nul) {
            ingang_[static_cast<std::size_t>(aantal)] = ingang[l];
            uit_blad_[static_cast<std::size_t>(aantal)] = l;
            ++aantal;
        }
    }
    uit_aantal_ = aantal;
    nul_aantal_ = 0;
    for (int e = 0; e < k_; ++e)
        if (std::find(ingang_.begin(), ingang_.begin() + aantal, e) == ingang_.begin() + aantal)
            nullen_[static_cast<std::size_t>(nul_aantal_++)] = e;
}

void BlossomDriehoek::bereken(const double* vrij, double* uit)
{
    for (int d = 0; d < q_; ++d)
        deel(knoopnummer(d, 0), knoopnummer(d + 1, 0), vrij[q_ - 1 - d]);
    lagen();
    uitvoer(c_.data(), uit);
}

void BlossomDriehoek::bereken_gelijk(double u, double* uit)
{
    switch (q_) {
        case 1:
            return bereken_vast<1>(u, uit);
        case 2:
            return bereken_vast<2>(u, uit);
        case 3:
            return bereken_vast<3>(u, uit);
        case 4:
            return bereken_vast<4>(u, uit);
        case 5:
            return bereken_vast<5>(u, uit);
        case 6:
            return bereken_vast<6>(u, uit);
        case 7:
            return bereken_vast<7>(u, uit);
        default:
            break;
    }
    const int knopen = knoopnummer(q_, 0);
    deel(0, knopen + knopen % 2, u);  // with the spare node, so in pairs
    lagen();
    uitvoer(c_.data(), uit);
}

// The same steps as deel, lagen and uitvoer, on arrays of fixed size.
template <int Q>
void BlossomDriehoek::bereken_vast(double u, double* uit)
{
    constexpr int knopen = knoopnummer(Q, 0);
    double alfa[knopen], beta[knopen];
#if defined(__GNUC__)
    // Two nodes at a time; an odd last node has its alfa and beta side by side.
    const twee uu = {u, u};
    for (int n = 0; n + 1 < knopen; n += 2) {
        const auto i = static_cast<std::size_t>(n);
        const twee noemer = laad(&noemer_[i]);
        bewaar(&alfa[n], (laad(&rechts_[i]) - uu) / noemer);
        bewaar(&beta[n], (uu - laad(&links_[i])) / noemer);
    }
    if constexpr (knopen % 2 == 1) {
        constexpr auto n = static_cast<std::size_t>(knopen - 1);
        const twee teller = twee{rechts_[n], u} - twee{u, links_[n]};
        const twee ab = teller / twee{noemer_[n], noemer_[n]};
        alfa[n] = ab[0];
        beta[n] = ab[1];
    }
#else
    for (int n = 0; n < knopen; ++n) {
        const auto i = static_cast<std::size_t>(n);
        alfa[n] = (rechts_[i] - u) / noemer_[i];
        beta[n] = (u - links_[i]) / noemer_[i];
    }
#endif
    double c[Q + 1][Q + 1];
    for (int x = 0; x <= Q; ++x)
        c[x][Q - x] = blad_[static_cast<std::size_t>(x)];
    for (int d = Q - 1; d >= 0; --d) {
        for (int x = 0; x <= d; ++x) {
            const int n = knoopnummer(d, x);
            const int laag = d - x;
            const int hoog = Q - x;
            if (nul_[static_cast<std::size_t>(n)]) {
                for (int l = laag; l <= hoog; ++l)
                    c[x][l] = 0.0;
                continue;
            }
            c[x][laag] = meng_twee(c[x + 1][laag], alfa[n], 0.0, beta[n]);
            for (int l = laag + 1; l < hoog; ++l)
                c[x][l] = meng_twee(c[x + 1][l], alfa[n], c[x][l], beta[n]);
            c[x][hoog] = meng_twee(0.0, alfa[n], c[x][hoog], beta[n]);
        }
    }
    uitvoer(c[0], uit);
}

int BlossomDriehoek::blad_van_ingang(int e) const
{
    for (int i = 0; i < uit_aantal_; ++i)
        if (ingang_[static_cast<std::size_t>(i)] == e)
            return uit_blad_[static_cast<std::size_t>(i)];
    return -1;
}

// lagen restricted to leaf l: node x of level d lies above it for
// d - x <= l <= q - x; its left child (row x + 1) covers l unless l is the
// node's last leaf, its right child (row x) unless l is its first, and a
// missing child counts as the zero that lagen takes there. Rows are taken
// in rising order in place, as in lagen.
double BlossomDriehoek::blad_gelijk(double u, int l)
{
    const int q = q_;
    const int knopen = knoopnummer(q, 0);
    deel(0, knopen + knopen % 2, u);
    pad_.assign(static_cast<std::size_t>(q) + 2, 0.0);
    pad_[static_cast<std::size_t>(q - l)] = blad_[static_cast<std::size_t>(q - l)];
    for (int d = q - 1; d >= 0; --d) {
        for (int x = std::max(0, d - l); x <= std::min(d, q - l); ++x) {
            const auto n = static_cast<std::size_t>(knoopnummer(d, x));
            const auto i = static_cast<std::size_t>(x);
            if (nul_[n]) {
                pad_[i] = 0.0;
                continue;
            }
            const double links = pad_[i + 1], rechts = pad_[i];
            if (l == d - x)
                pad_[i] = meng_twee(links, alfa_[n], 0.0, beta_[n]);
            else if (l == q - x)
                pad_[i] = meng_twee(0.0, alfa_[n], rechts, beta_[n]);
            else
                pad_[i] = meng_twee(links, alfa_[n], rechts, beta_[n]);
        }
    }
    return pad_[0];
}

// The split of the nodes van ... tot - 1 on the argument u:
// alfa = (tR - u) / (tR - tL), beta = (u - tL) / (tR - tL).
void BlossomDriehoek::deel(int van, int tot, double u)
{
    int n = van;
#if defined(__GNUC__)
    const twee uu = {u, u};
    for (; n + 2 <= tot; n += 2) {
        const auto i = static_cast<std::size_t>(n);
        const twee noemer = laad(&noemer_[i]);
        bewaar(&alfa_[i], (laad(&rechts_[i]) - uu) / noemer);
        bewaar(&beta_[i], (uu - laad(&links_[i])) / noemer);
    }
#endif
    for (; n < tot; ++n) {
        const auto i = static_cast<std::size_t>(n);
        alfa_[i] = (rechts_[i] - u) / noemer_[i];
        beta_[i] = (u - links_[i]) / noemer_[i];
    }
}

// From the leaves up, in place: the new row x of level d comes from the old
// rows x + 1 (left child) and x (right child); rows are taken in rising
// order, so row x + 1 is still the old one. Node x covers the leaves d - x
// ... q - x; its first leaf lies only below the left child, its last only
// below the right one, and the missing coefficient is a zero, as in the
// full tables.
void BlossomDriehoek::lagen()
{
    const int q = q_;
    double* c = c_.data();
    for (int x = 0; x <= q; ++x)
        c[x * breedte_ + q - x] = blad_[static_cast<std::size_t>(x)];
    for (int d = q - 1; d >= 0; --d) {
        for (int x = 0; x <= d; ++x) {
            const auto n = static_cast<std::size_t>(knoopnummer(d, x));
            const int laag = d - x;
            const int hoog = q - x;
            double* rij = c + x * breedte_;
            const double* links = rij + breedte_;
            if (nul_[n]) {
                std::fill(rij + laag, rij + hoog + 1, 0.0);
                continue;
            }
            const double alfa = alfa_[n];
            const double beta = beta_[n];
            rij[laag] = meng_twee(links[laag], alfa, 0.0, beta);
            for (int l = laag + 1; l < hoog; ++l)
                rij[l] = meng_twee(links[l], alfa, rij[l], beta);
            rij[hoog] = meng_twee(0.0, alfa, rij[hoog], beta);
        }
    }
}
