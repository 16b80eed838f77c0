#include "blossom/BlossomDriehoek.h"

#include <algorithm>

void BlossomDriehoek::bereid_voor(int k)
{
    k_ = std::max(k, 1);
    breedte_ = k_;
    const auto nodig = static_cast<std::size_t>(breedte_) * static_cast<std::size_t>(breedte_);
    if (c_.size() < nodig)
        c_.resize(nodig);
}

void BlossomDriehoek::bereken(const double* t, int m, int a0, int g0, const double* vrij,
                              const int* ingang, double* uit)
{
    q_ = k_ - 1 - g0;
    std::fill(uit, uit + k_, 0.0);
    if (q_ < 1)
        return;
    zet_bladeren(m, a0);
    for (int d = q_ - 1; d >= 0; --d)
        bereken_laag(t, m, a0, g0, d, vrij[q_ - 1 - d]);
    const double* wortel = c_.data();
    for (int l = 0; l <= q_; ++l) {
        const int a = a0 - q_ + l;
        if (ingang[l] >= 0 && !blad_is_nul(a, k_, m))
            uit[ingang[l]] = wortel[l];
    }
}

// The leaves: row x holds the control point of the run starting at a0 - x,
// which is leaf q - x.
void BlossomDriehoek::zet_bladeren(int m, int a0)
{
    for (int x = 0; x <= q_; ++x) {
        double* rij = &c_[static_cast<std::size_t>(x * breedte_)];
        rij[q_ - x] = blad_is_nul(a0 - x, k_, m) ? 0.0 : 1.0;
    }
}

// Level d from level d + 1, in place: the new row x comes from the old rows
// x + 1 (left child) and x (right child); rows are taken in rising order, so
// row x + 1 is still the old one. Node x covers the leaves d - x ... q - x;
// its first leaf lies only below the left child, its last only below the
// right one, and the missing coefficient is a zero, as in the full tables.
void BlossomDriehoek::bereken_laag(const double* t, int m, int a0, int g0, int d, double u)
{
    const int g = g0 + d;
    for (int x = 0; x <= d; ++x) {
        const int a = a0 - x;
        const int laag = d - x;
        const int hoog = q_ - x;
        double* rij = &c_[static_cast<std::size_t>(x * breedte_)];
        const double* links = rij + breedte_;
        const bool afgesneden = g >= 1 && (a <= 0 || a + g - 1 >= m - 1);
        const double tL = afgesneden ? 0.0 : t[a - 1];
        const double tR = afgesneden ? 0.0 : t[a + g];
        const double noemer = tR - tL;
        if (afgesneden || !(noemer > 0)) {
            std::fill(rij + laag, rij + hoog + 1, 0.0);
            continue;
        }
        const double alfa = (tR - u) / noemer;
        const double beta = (u - tL) / noemer;
        rij[laag] = meng_twee(links[laag], alfa, 0.0, beta);
        for (int l = laag + 1; l < hoog; ++l)
            rij[l] = meng_twee(links[l], alfa, rij[l], beta);
        rij[hoog] = meng_twee(0.0, alfa, rij[hoog], beta);
    }
}
