#pragma once
#include <optional>
#include <vector>

#include "geometry/Homogeen.h"

// A square matrix factorized as P A = L U (elimination with partial
// pivoting), to solve A x = b for homogeneous right-hand sides.
class LuOntbinding {
public:
    // m row by row, n by n; nothing when a pivot vanishes against the largest
    // entry (the matrix is singular to working precision) or m is not finite.
    static std::optional<LuOntbinding> van(std::vector<double> m, int n);

    std::vector<Homogeen> los_op(const std::vector<Homogeen>& b) const;

private:
    LuOntbinding(std::vector<double> lu, std::vector<int> rijen, int n)
        : lu_(std::move(lu)), rijen_(std::move(rijen)), n_(n)
    {}
    double lu(int i, int j) const { return lu_[static_cast<std::size_t>(i * n_ + j)]; }

    std::vector<double> lu_;
    std::vector<int> rijen_;  // row i of L U is row rijen_[i] of the matrix
    int n_;
};
