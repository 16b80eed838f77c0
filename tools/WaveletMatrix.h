#pragma once
#include <vector>

// One step of the wavelet decomposition of an open B-spline curve on [0, 1]:
// the fine space has `segmenten` equal spans, the coarse one half as many, both
// of order `orde` with every end knot `orde` times. The analysis matrix A is the
// L2 projection of the fine space onto the coarse one,
//     A = (P^T G P)^-1 P^T G,
// with P the refinement matrix and G the Gram matrix of the fine B-splines.
// Everything is computed in long double and handed out as double.
class WaveletMatrix {
public:
    // Element [rij][kolom].
    using Matrix = std::vector<std::vector<double>>;

    // The levels and orders for which coefficient files are made; level j
    // means a fine curve of 2^j segments.
    static constexpr int laagste_niveau = 1;
    static constexpr int hoogste_niveau = 6;
    static constexpr int laagste_orde = 2;
    static constexpr int hoogste_orde = 12;

    // segmenten + orde - 1.
    static int aantal_punten(int orde, int segmenten);

    // Knots 0 (orde times), 1/S, 2/S, ..., 1 (orde times).
    static std::vector<long double> knopen(int orde, int segmenten);

    // The values of all B-splines of the space at x in [0, 1].
    static std::vector<double> basis(int orde, int segmenten, double x);

    // P, fine points by coarse points: column r holds the fine B-spline
    // coefficients of coarse B-spline r (knot insertion at the span midpoints).
    static Matrix verfijning(int orde, int segmenten);

    // G, the integrals over [0, 1] of the products of the fine B-splines.
    static Matrix gram(int orde, int segmenten);

    // A, coarse points by fine points: row r holds the coefficient of every
    // old (fine) point in new (coarse) point r.
    static Matrix analyse(int orde, int segmenten);

    // Q, fine points by wavelets: column j holds the fine B-spline
    // coefficients of wavelet j, which is orthogonal to the coarse space
    // (A Q = 0) and has the smallest support (tools/KleinsteDrager.h), so that
    // [P Q] is invertible and a fine curve is P coarse + Q details.
    static Matrix wavelets(int orde, int segmenten);
};
