#pragma once
#include <vector>

// Gauss-Legendre quadrature with n points: exact for polynomials of degree
// up to 2n - 1. Nodes and weights are computed (Newton on the Legendre
// polynomial) in long double, not taken from a table.
class GaussLegendre {
public:
    explicit GaussLegendre(int punten);

    // The nodes and weights mapped onto [a, b].
    std::vector<long double> knopen(long double a, long double b) const;
    std::vector<long double> gewichten(long double a, long double b) const;

private:
    // On [-1, 1].
    std::vector<long double> x_;
    std::vector<long double> w_;
};
