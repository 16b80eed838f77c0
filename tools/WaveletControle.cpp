/*
 * Measures how well a set of matrices A, P and Q fits together and reads a matrix back from file
 * text. meet takes the residuals of A P and A Q directly, then puts P and Q side by side and
 * inverts that for the condition number. lees_rijen gives the matrices as the files hold them, so
 * the same measurement can be made on those.
 */
#include "tools/WaveletControle.h"

#include <cmath>
#include <limits>
#include <utility>

#include "tools/LMatrix.h"
#include "wavelet/GetalVelden.h"

namespace {

using Matrix = WaveletMatrix::Matrix;

double grootste_afwijking(const Matrix& a, const Matrix& b, bool eenheid)
{
    double grootste = 0.0;
    for (std::size_t r = 0; r < a.size(); ++r)
        for (std::size_t q = 0; q < b[0].size(); ++q) {
            // Starting at -1 on the diagonal subtracts the identity within the sum, so som is the
            // residual itself.
            long double som = eenheid && r == q ? -1.0L : 0.0L;
            for (std::size_t c = 0; c < b.size(); ++c)
                som += static_cast<long double>(a[r][c]) * b[c][q];
            grootste = std::fmax(grootste, static_cast<double>(std::fabs(som)));
        }
    return grootste;
}

// The largest row sum of absolute values, the norm that belongs to the maximum norm of vectors.
long double maximumnorm(const LMatrix& m)
{
    long double grootste = 0.0L;
    for (const auto& rij : m) {
        long double som = 0.0L;
        for (const long double x : rij)
            som += std::fabs(x);
        grootste = std::fmax(grootste, som);
    }
    return grootste;
}

// The inverse by Gauss-Jordan with partial pivoting; nothing when singular.
std::optional<LMatrix> inverse(LMatrix m)
{
    const int n = static_cast<int>(m.size());
    LMatrix inv = nulmatrix(n, n);
    for (int i = 0; i < n; ++i)
        inv[i][i] = 1.0L;
    for (int j = 0; j < n; ++j) {
        int p = j;
        for (int i = j + 1; i < n; ++i)
            if (std::fabs(m[i][j]) > std::fabs(m[p][j]))
                p = i;
        // Only a column of exact zeros counts as singular; a nearly singular matrix goes on and
        // shows up as a large condition number.
        if (m[p][j] == 0.0L)
            return std::nullopt;
        std::swap(m[j], m[p]);
        std::swap(inv[j], inv[p]);
        // Copied first, because the loop overwrites m[j][j] with 1 at k = j and the later columns
        // still need the old pivot.
        const long double d = m[j][j];
        for (int k = 0; k < n; ++k) {
            m[j][k] /= d;
            inv[j][k] /= d;
        }
        for (int i = 0; i < n; ++i) {
            const long double f = m[i][j];
            if (i == j || f == 0.0L)
                continue;
            for (int k = 0; k < n; ++k) {
                m[i][k] -= f * m[j][k];
                inv[i][k] -= f * inv[j][k];
            }
        }
    }
    return inv;
}

}  // namespace

WaveletMaten meet(const Matrix& a, const Matrix& p, const Matrix& q)
{
    WaveletMaten maten;
    maten.ap = grootste_afwijking(a, p, true);
    maten.aq = grootste_afwijking(a, q, false);
    const std::size_t n = p.size();
    LMatrix pq = nulmatrix(static_cast<int>(n), static_cast<int>(n));
    // Columns of P come first, then those of Q. Their numbers must add up to the number of fine
    // points, or [P Q] is not square.
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t c = 0; c < p[i].size(); ++c)
            pq[i][c] = p[i][c];
        for (std::size_t j = 0; j < q[i].size(); ++j)
            pq[i][p[i].size() + j] = q[i][j];
    }
    const auto inv = inverse(pq);
    maten.conditie =
        inv ? static_cast<double>(maximumnorm(pq) * maximumnorm(*inv)) : std::numeric_limits<double>::infinity();
    // An overflow in the inverse can end in NaN; it is reported like a singular matrix.
    if (std::isnan(maten.conditie))
        maten.conditie = std::numeric_limits<double>::infinity();
    return maten;
}

std::optional<Matrix> lees_rijen(std::string_view tekst, int rijen, int kolommen)
{
    const GelezenVelden gelezen = lees_getal_velden(tekst);
    // A cut-off last field is not among the numbers, so the count alone could look right while the
    // text has a remainder.
    if (gelezen.afgebroken ||
        gelezen.getallen.size() != static_cast<std::size_t>(rijen) * static_cast<std::size_t>(kolommen))
        return std::nullopt;
    Matrix m(static_cast<std::size_t>(rijen), std::vector<double>(static_cast<std::size_t>(kolommen)));
    // Numbers run row by row: with 5 columns, number 7 goes to row 1, column 2.
    for (int r = 0; r < rijen; ++r)
        for (int c = 0; c < kolommen; ++c)
            m[r][c] = gelezen.getallen[static_cast<std::size_t>(r * kolommen + c)];
    return m;
}
