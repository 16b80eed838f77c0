#pragma once
#include <array>
#include <vector>

#include "geometry/Punt.h"

// Textbook B-spline evaluation, written apart from the program's blossom
// engine, for the tests to compare against. Knots t(0) ... t(m-1), order k;
// control point i belongs to the knots t(i) ... t(i+k).
namespace leerboek {

using Punt2 = std::array<double, 2>;

inline std::vector<Punt2> als_double(const std::vector<Punt>& P)
{
    std::vector<Punt2> uit;
    for (const Punt& p : P)
        uit.push_back({p.X, p.Y});
    return uit;
}

// The curve point at u by de Boor's algorithm on knot interval l (from the
// control points l-k+1 ... l), rationally with the weights: the weighted
// coordinates and the weight sum.
inline std::array<double, 3> de_boor(const std::vector<double>& t, const std::vector<Punt2>& P,
                                     const std::vector<double>& w, int k, int l, double u)
{
    std::vector<std::array<double, 3>> d;
    d.reserve(static_cast<std::size_t>(k));
    for (int j = 0; j < k; ++j) {
        const auto i = static_cast<std::size_t>(l - k + 1 + j);
        d.push_back({w[i] * P[i][0], w[i] * P[i][1], w[i]});
    }
    for (int r = 1; r <= k - 1; ++r) {
        for (int j = k - 1; j >= r; --j) {
            const auto i = static_cast<std::size_t>(l - k + 1 + j);
            const double a = (u - t[i]) / (t[i + static_cast<std::size_t>(k - r)] - t[i]);
            for (std::size_t c = 0; c < 3; ++c)
                d[static_cast<std::size_t>(j)][c] =
                    (1 - a) * d[static_cast<std::size_t>(j - 1)][c] + a * d[static_cast<std::size_t>(j)][c];
        }
    }
    return d.back();
}

// The non-rational curve point.
inline Punt2 de_boor_punt(const std::vector<double>& t, const std::vector<Punt2>& P, int k, int l, double u)
{
    const auto h = de_boor(t, P, std::vector<double>(P.size(), 1.0), k, l, u);
    return {h[0], h[1]};
}

// The knot interval l of the domain [t(k-1), t(m-k)] with t(l) <= u < t(l+1),
// or the last non-empty one for u at the end of the domain; -1 otherwise.
inline int interval(const std::vector<double>& t, int k, double u)
{
    const int m = static_cast<int>(t.size());
    int laatste = -1;
    for (int l = k - 1; l <= m - k - 1; ++l) {
        const double a = t[static_cast<std::size_t>(l)], b = t[static_cast<std::size_t>(l) + 1];
        if (!(a < b))
            continue;
        if (a <= u && u < b)
            return l;
        laatste = l;
    }
    return laatste >= 0 && u == t[static_cast<std::size_t>(laatste) + 1] ? laatste : -1;
}

// The basis function of control point i (order k) at u as it is on knot
// interval l: the Cox-de Boor recursion from the piece that is 1 on l.
inline double basis(const std::vector<double>& t, int k, int i, int l, double u)
{
    if (k == 1)
        return i == l ? 1.0 : 0.0;
    const auto ti = [&t](int j) { return t[static_cast<std::size_t>(j)]; };
    double som = 0;
    if (ti(i + k - 1) != ti(i))
        som += (u - ti(i)) / (ti(i + k - 1) - ti(i)) * basis(t, k - 1, i, l, u);
    if (ti(i + k) != ti(i + 1))
        som += (ti(i + k) - u) / (ti(i + k) - ti(i + 1)) * basis(t, k - 1, i + 1, l, u);
    return som;
}

// Uniform knots with the domain starting at 0: t(i) = i - k + 1.
inline std::vector<double> uniforme_knopen(int aantal, int k)
{
    std::vector<double> t;
    for (int i = 0; i < aantal; ++i)
        t.push_back(i - k + 1);
    return t;
}

// The point of a Bezier curve at u in [0, 1] by de Casteljau.
inline Punt2 de_casteljau(std::vector<Punt2> b, double u)
{
    for (std::size_t r = 1; r < b.size(); ++r)
        for (std::size_t j = 0; j + r < b.size(); ++j)
            for (std::size_t c = 0; c < 2; ++c)
                b[j][c] = (1 - u) * b[j][c] + u * b[j + 1][c];
    return b[0];
}

}  // namespace leerboek
