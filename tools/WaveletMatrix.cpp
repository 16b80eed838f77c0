/*
 * Builds the matrices of B-splines on a uniform knot vector over [0, 1]: refinement P, Gram matrix
 * G, analysis A and wavelets Q. P comes from inserting the new knots one by one, G from quadrature
 * per knot span. analyse and wavelets both start from P^T G; the first solves a system with it,
 * the second hands it to kleinste_dragers. Everything is computed in long double and rounded to
 * double at the end.
 */
#include "tools/WaveletMatrix.h"

#include <cmath>
#include <stdexcept>

#include "tools/GaussLegendre.h"
#include "tools/KleinsteDrager.h"
#include "tools/LMatrix.h"

namespace {

WaveletMatrix::Matrix naar_double(const LMatrix& m)
{
    WaveletMatrix::Matrix uit;
    for (const auto& rij : m)
        uit.emplace_back(rij.begin(), rij.end());
    return uit;
}

void controleer(int orde, int segmenten)
{
    if (orde < 1 || segmenten < 1)
        throw std::invalid_argument("orde en segmenten moeten positief zijn");
}

// Index i of the knot span [t_i, t_i+1) that holds x; the last span for x = 1.
int span_van(const std::vector<long double>& t, int orde, long double x)
{
    // The last span that is not empty. For orde 4 and 8 segments t has 15 knots, so this is 10;
    // stopping there keeps x = 1 out of the empty spans behind it.
    const int laatste = static_cast<int>(t.size()) - orde - 1;
    int i = orde - 1;
    while (i < laatste && x >= t[i + 1])
        ++i;
    return i;
}

// The orde B-splines that are not zero on span i, B_(i-orde+1) ... B_i, at x
// (the triangular recurrence of Cox and de Boor).
std::vector<long double> lokale_basis(const std::vector<long double>& t, int orde, int i, long double x)
{
    std::vector<long double> n(orde, 0.0L), links(orde, 0.0L), rechts(orde, 0.0L);
    n[0] = 1.0L;
    for (int d = 1; d < orde; ++d) {
        links[d] = x - t[i + 1 - d];
        rechts[d] = t[i + d] - x;
        // Carries the share that each function passes to its right neighbour. For orde 2 and x a
        // quarter into the span, n becomes 0.75 and 0.25.
        long double bewaard = 0.0L;
        for (int r = 0; r < d; ++r) {
            // The denominator is the distance between two knots that enclose span i, so it is not
            // zero as long as that span has a length.
            const long double deel = n[r] / (rechts[r + 1] + links[d - r]);
            n[r] = bewaard + rechts[r + 1] * deel;
            bewaard = links[d - r] * deel;
        }
        n[d] = bewaard;
    }
    return n;
}

// Inserts knot u into t and refines the coefficient rows of c accordingly
// (Boehm): row i of c is control point i, one column per represented function.
void voeg_knoop_in(std::vector<long double>& t, LMatrix& c, int orde, long double u)
{
    const int l = span_van(t, orde, u);
    const int kolommen = static_cast<int>(c[0].size());
    LMatrix nieuw;
    for (int i = 0; i <= static_cast<int>(c.size()); ++i) {
        // Rows far enough left of u stay, rows right of it move up one place, and the orde - 1
        // rows between are blends of two old neighbours.
        if (i <= l - orde + 1) {
            nieuw.push_back(c[i]);
        } else if (i >= l + 1) {
            nieuw.push_back(c[i - 1]);
        } else {
            // Uses the knots from before the insertion. With orde 2, knots 0 0 1 1 and u = 0.5,
            // row 1 gets a = 0.5, the mean of the two old rows.
            const long double a = (u - t[i]) / (t[i + orde - 1] - t[i]);
            std::vector<long double> rij(kolommen);
            for (int q = 0; q < kolommen; ++q)
                rij[q] = (1.0L - a) * c[i - 1][q] + a * c[i][q];
            nieuw.push_back(rij);
        }
    }
    c = nieuw;
    // Last, since the blending needs the old t. Behind index l the order is kept, because t[l] <=
    // u < t[l + 1].
    t.insert(t.begin() + l + 1, u);
}

LMatrix verfijning_l(int orde, int segmenten)
{
    controleer(orde, segmenten);
    if (segmenten % 2 != 0)
        throw std::invalid_argument("segmenten moet even zijn");
    const int grof = segmenten / 2;
    const int n_grof = WaveletMatrix::aantal_punten(orde, grof);
    std::vector<long double> t = WaveletMatrix::knopen(orde, grof);
    // Starting from the identity, column r follows coarse B-spline r through all insertions, so c
    // ends up fine by coarse.
    LMatrix c = nulmatrix(n_grof, n_grof);
    for (int r = 0; r < n_grof; ++r)
        c[r][r] = 1.0L;
    // The new knots are the odd multiples of 1 / segmenten: for 8 segments 1/8, 3/8, 5/8 and 7/8.
    // Each adds a row, so orde 4 goes from 7 to 11 rows.
    for (int m = 0; m < grof; ++m)
        voeg_knoop_in(t, c, orde, static_cast<long double>(2 * m + 1) / segmenten);
    return c;
}

LMatrix gram_l(int orde, int segmenten)
{
    controleer(orde, segmenten);
    const int n = WaveletMatrix::aantal_punten(orde, segmenten);
    const std::vector<long double> t = WaveletMatrix::knopen(orde, segmenten);
    // Products of two B-splines have degree 2 orde - 2 on a span: orde points suffice.
    const GaussLegendre regel(orde);
    LMatrix g = nulmatrix(n, n);
    // Only the spans with a length; those between the repeated end knots are empty and add
    // nothing.
    for (int i = orde - 1; i < orde - 1 + segmenten; ++i) {
        const auto x = regel.knopen(t[i], t[i + 1]);
        const auto w = regel.gewichten(t[i], t[i + 1]);
        for (std::size_t p = 0; p < x.size(); ++p) {
            const auto b = lokale_basis(t, orde, i, x[p]);
            // Local function a is B-spline i - orde + 1 + a of the whole set. Neighbouring spans
            // share pairs, hence the sum.
            for (int a = 0; a < orde; ++a)
                for (int c = 0; c < orde; ++c)
                    g[i - orde + 1 + a][i - orde + 1 + c] += w[p] * b[a] * b[c];
        }
    }
    return g;
}

// Solves M X = B for symmetric positive definite M (Cholesky), in place in B.
void los_op_cholesky(LMatrix m, LMatrix& b)
{
    const int n = static_cast<int>(m.size());
    for (int j = 0; j < n; ++j) {
        for (int k = 0; k < j; ++k)
            m[j][j] -= m[j][k] * m[j][k];
        // A negation, so that NaN is refused as well, before the square root.
        if (!(m[j][j] > 0.0L))
            throw std::runtime_error("matrix is niet positief definiet");
        m[j][j] = std::sqrt(m[j][j]);
        for (int i = j + 1; i < n; ++i) {
            for (int k = 0; k < j; ++k)
                m[i][j] -= m[i][k] * m[j][k];
            m[i][j] /= m[j][j];
        }
    }
    // Per column first the forward solve with L, then the backward solve with its transpose, read
    // as m[k][i] from the same lower triangle. Both overwrite b, so the loops must run in these
    // directions.
    for (std::size_t q = 0; q < b[0].size(); ++q) {
        for (int i = 0; i < n; ++i) {
            for (int k = 0; k < i; ++k)
                b[i][q] -= m[i][k] * b[k][q];
            b[i][q] /= m[i][i];
        }
        for (int i = n - 1; i >= 0; --i) {
            for (int k = i + 1; k < n; ++k)
                b[i][q] -= m[k][i] * b[k][q];
            b[i][q] /= m[i][i];
        }
    }
}

}  // namespace

int WaveletMatrix::aantal_punten(int orde, int segmenten) { return segmenten + orde - 1; }

// The end knots are repeated orde times, which gives segmenten + 2 * orde - 1 knots: 15 for orde 4
// and 8 segments.
std::vector<long double> WaveletMatrix::knopen(int orde, int segmenten)
{
    controleer(orde, segmenten);
    std::vector<long double> t(orde, 0.0L);
    for (int i = 1; i < segmenten; ++i)
        t.push_back(static_cast<long double>(i) / segmenten);
    t.insert(t.end(), orde, 1.0L);
    return t;
}

std::vector<double> WaveletMatrix::basis(int orde, int segmenten, double x)
{
    const std::vector<long double> t = knopen(orde, segmenten);
    const int i = span_van(t, orde, x);
    const auto lokaal = lokale_basis(t, orde, i, x);
    std::vector<double> uit(aantal_punten(orde, segmenten), 0.0);
    for (int a = 0; a < orde; ++a)
        uit[i - orde + 1 + a] = static_cast<double>(lokaal[a]);
    return uit;
}

WaveletMatrix::Matrix WaveletMatrix::verfijning(int orde, int segmenten)
{
    return naar_double(verfijning_l(orde, segmenten));
}

WaveletMatrix::Matrix WaveletMatrix::gram(int orde, int segmenten) { return naar_double(gram_l(orde, segmenten)); }

WaveletMatrix::Matrix WaveletMatrix::analyse(int orde, int segmenten)
{
    const LMatrix p = verfijning_l(orde, segmenten);
    const LMatrix ptg = product(getransponeerd(p), gram_l(orde, segmenten));
    LMatrix a = ptg;
    // Solves (P^T G P) A = P^T G, the normal equations of the least-squares projection onto the
    // coarse splines. Hence A P = I.
    los_op_cholesky(product(ptg, p), a);
    return naar_double(a);
}

WaveletMatrix::Matrix WaveletMatrix::wavelets(int orde, int segmenten)
{
    const LMatrix ptg = product(getransponeerd(verfijning_l(orde, segmenten)), gram_l(orde, segmenten));
    // The fine space has segmenten / 2 more points than the coarse one, and that is the number of
    // wavelets.
    return naar_double(kleinste_dragers(ptg, segmenten / 2));
}
