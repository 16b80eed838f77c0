/*
 * Factorizes a matrix once in van, after which los_op solves for right-hand sides by one forward
 * and one backward pass. L and U share a single array: the multipliers of L lie below the diagonal
 * and its ones are not stored.
 */
#include "wavelet/LuOntbinding.h"

#include <cmath>
#include <utility>

std::optional<LuOntbinding> LuOntbinding::van(std::vector<double> m, int n)
{
    auto e = [&m, n](int i, int j) -> double& { return m[static_cast<std::size_t>(i * n + j)]; };
    double grootste = 0;
    for (const double x : m) {
        if (!std::isfinite(x))
            return std::nullopt;
        grootste = std::fmax(grootste, std::fabs(x));
    }
    std::vector<int> rijen(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
        rijen[static_cast<std::size_t>(i)] = i;
    for (int j = 0; j < n; ++j) {
        int p = j;
        for (int i = j + 1; i < n; ++i)
            if (std::fabs(e(i, j)) > std::fabs(e(p, j)))
                p = i;
        // The limit scales with the largest entry. A zero matrix fails as well, since 0 > 0 is
        // false.
        if (!(std::fabs(e(p, j)) > 1e-13 * grootste))
            return std::nullopt;
        if (p != j) {
            // Whole rows are swapped, including the multipliers already stored, so that L stays in
            // step with rijen.
            for (int k = 0; k < n; ++k)
                std::swap(e(j, k), e(p, k));
            std::swap(rijen[static_cast<std::size_t>(j)], rijen[static_cast<std::size_t>(p)]);
        }
        for (int i = j + 1; i < n; ++i) {
            // For rows (2, 1) and (4, 3) the second becomes the pivot row; f is 2 / 4 = 0.5 and
            // the last entry 1 - 0.5 * 3 = -0.5.
            const double f = e(i, j) /= e(j, j);
            for (int k = j + 1; k < n; ++k)
                e(i, k) -= f * e(j, k);
        }
    }
    return LuOntbinding(std::move(m), std::move(rijen), n);
}

std::vector<Homogeen> LuOntbinding::los_op(const std::vector<Homogeen>& b) const
{
    std::vector<Homogeen> x(static_cast<std::size_t>(n_));
    for (int i = 0; i < n_; ++i) {
        // b is read in pivoted order and must hold at least n_ entries. L has ones on its
        // diagonal, so this pass needs no division.
        Homogeen s = b[static_cast<std::size_t>(rijen_[static_cast<std::size_t>(i)])];
        for (int k = 0; k < i; ++k)
            s = s - lu(i, k) * x[static_cast<std::size_t>(k)];
        x[static_cast<std::size_t>(i)] = s;
    }
    for (int i = n_ - 1; i >= 0; --i) {
        Homogeen s = x[static_cast<std::size_t>(i)];
        for (int k = i + 1; k < n_; ++k)
            s = s - lu(i, k) * x[static_cast<std::size_t>(k)];
        x[static_cast<std::size_t>(i)] = (1 / lu(i, i)) * s;
    }
    return x;
}
