#pragma once
// The yardstick of the benchmarks: a plain de Boor evaluation of a rational
// curve point in homogeneous coordinates (O(k^2)), written here apart from
// the program's engine. Its work array lies in the object: in a heap block of
// its own it ran at two speeds, by where the block fell (at order 4 14.8 or
// 22.8 ns a point), and the yardstick is its faster self.
#include <array>
#include <cmath>
#include <vector>

#include "curve/Grenzen.h"
#include "geometry/Punt.h"

class DeBoor {
public:
    // Knots t(0) ... t(m-1), order k (at most the program's highest), the points and their weights.
    DeBoor(std::vector<double> knopen, int k, const std::vector<Punt>& punten, const std::vector<double>& gewichten)
        : k_(k), knopen_(std::move(knopen))
    {
        for (std::size_t i = 0; i < punten.size(); ++i) {
            const double w = gewichten[i];
            punten_.push_back({punten[i].X * w, punten[i].Y * w, w});
        }
    }

    // The point at u on knot interval l = k - 1 + s, made whole.
    Punt punt(double u, int s) const
    {
        const int l = k_ - 1 + s;
        for (int j = 0; j < k_; ++j)
            d_[static_cast<std::size_t>(j)] = punten_[static_cast<std::size_t>(l - k_ + 1 + j)];
        for (int r = 1; r < k_; ++r) {
            for (int j = k_ - 1; j >= r; --j) {
                const int i = l - k_ + 1 + j;
                const double ti = knopen_[static_cast<std::size_t>(i)];
                const double a = (u - ti) / (knopen_[static_cast<std::size_t>(i + k_ - r)] - ti);
                auto& dj = d_[static_cast<std::size_t>(j)];
                const auto& dv = d_[static_cast<std::size_t>(j - 1)];
                for (std::size_t c = 0; c < 3; ++c)
                    dj[c] = (1 - a) * dv[c] + a * dj[c];
            }
        }
        const auto& h = d_[static_cast<std::size_t>(k_ - 1)];
        return Punt(static_cast<float>(std::nearbyint(h[0] / h[2])), static_cast<float>(std::nearbyint(h[1] / h[2])));
    }

private:
    int k_;
    std::vector<double> knopen_;
    std::vector<std::array<double, 3>> punten_;
    alignas(64) mutable std::array<std::array<double, 3>, Grenzen::hoogste_orde> d_{};
};
