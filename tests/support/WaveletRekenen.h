#pragma once
#include <cmath>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/BlossomLeerboek.h"
#include "wavelet/GetalVelden.h"

// The wavelet spaces worked out in the tests, apart from the program: dense
// long double matrices, the refinement matrix from interpolation at Greville
// points, a basis of the null space of A by elimination, and solves.
namespace waveletrekenen {

using LMatrix = std::vector<std::vector<long double>>;

inline LMatrix nul(std::size_t rijen, std::size_t kolommen)
{
    return LMatrix(rijen, std::vector<long double>(kolommen, 0.0L));
}

// A shipped coefficient file as rijen rows of kolommen numbers, read with the
// program's field rule; nothing when it does not hold exactly that many.
inline std::optional<LMatrix> lees_bestand(const std::string& naam, std::size_t rijen, std::size_t kolommen)
{
    std::ifstream in(std::string(TOLVANE_DATA_DIR) + "/Wavelet/" + naam, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    const GelezenVelden g = lees_getal_velden(s.str());
    if (!in || g.afgebroken || g.getallen.size() != rijen * kolommen)
        return std::nullopt;
    LMatrix m = nul(rijen, kolommen);
    for (std::size_t r = 0; r < rijen; ++r)
        for (std::size_t c = 0; c < kolommen; ++c)
            m[r][c] = g.getallen[r * kolommen + c];
    return m;
}

// Knots 0 (k times), 1/S, ..., 1 (k times).
inline std::vector<double> knopen(int k, int segmenten)
{
    std::vector<double> t(static_cast<std::size_t>(k), 0.0);
    for (int i = 1; i < segmenten; ++i)
        t.push_back(static_cast<double>(i) / segmenten);
    t.insert(t.end(), static_cast<std::size_t>(k), 1.0);
    return t;
}

// B-spline i of the space at x (0 outside its support, without recursing).
inline long double bspline(const std::vector<double>& t, int k, int i, double x)
{
    if (x < t[static_cast<std::size_t>(i)] || x > t[static_cast<std::size_t>(i + k)])
        return 0.0L;
    return leerboek::basis(t, k, i, leerboek::interval(t, k, x), x);
}

// Solves m x = b (b: several columns) by elimination with partial pivoting.
inline LMatrix los_op(LMatrix m, LMatrix b)
{
    const std::size_t n = m.size();
    for (std::size_t j = 0; j < n; ++j) {
        std::size_t p = j;
        for (std::size_t i = j + 1; i < n; ++i)
            if (std::fabs(m[i][j]) > std::fabs(m[p][j]))
                p = i;
        std::swap(m[j], m[p]);
        std::swap(b[j], b[p]);
        for (std::size_t i = 0; i < n; ++i) {
            if (i == j)
                continue;
            const long double f = m[i][j] / m[j][j];
            for (std::size_t c = j; c < n; ++c)
                m[i][c] -= f * m[j][c];
            for (std::size_t c = 0; c < b[i].size(); ++c)
                b[i][c] -= f * b[j][c];
        }
    }
    for (std::size_t i = 0; i < n; ++i)
        for (long double& x : b[i])
            x /= m[i][i];
    return b;
}

inline LMatrix eenheid(std::size_t n)
{
    LMatrix e = nul(n, n);
    for (std::size_t i = 0; i < n; ++i)
        e[i][i] = 1.0L;
    return e;
}

inline LMatrix product(const LMatrix& a, const LMatrix& b)
{
    LMatrix uit = nul(a.size(), b[0].size());
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t m = 0; m < b.size(); ++m)
            for (std::size_t j = 0; j < b[0].size(); ++j)
                uit[i][j] += a[i][m] * b[m][j];
    return uit;
}

// P (fine points by coarse ones): each coarse B-spline interpolated by the
// fine ones at the fine Greville points (where the fine collocation matrix
// is invertible).
inline LMatrix verfijning(int k, int segmenten)
{
    const std::vector<double> tf = knopen(k, segmenten), tg = knopen(k, segmenten / 2);
    const std::size_t fijn = static_cast<std::size_t>(segmenten + k - 1),
                      grof = fijn - static_cast<std::size_t>(segmenten / 2);
    LMatrix m = nul(fijn, fijn), rechts = nul(fijn, grof);
    for (std::size_t s = 0; s < fijn; ++s) {
        double x = 0;
        for (int j = 1; j < k; ++j)
            x += tf[s + static_cast<std::size_t>(j)];
        x = k > 1 ? x / (k - 1) : (tf[s] + tf[s + 1]) / 2;
        for (std::size_t c = 0; c < fijn; ++c)
            m[s][c] = bspline(tf, k, static_cast<int>(c), x);
        for (std::size_t r = 0; r < grof; ++r)
            rechts[s][r] = bspline(tg, k, static_cast<int>(r), x);
    }
    return los_op(m, rechts);
}

// A basis of the null space of a (rows of full rank): reduced row echelon
// form with full pivoting (so the pivot block is well conditioned), one
// vector a free column, as columns of the result.
inline LMatrix nulruimte(LMatrix a)
{
    const std::size_t rijen = a.size(), kolommen = a[0].size();
    std::vector<std::size_t> spil(rijen);
    std::vector<bool> is_spil(kolommen, false);
    for (std::size_t r = 0; r < rijen; ++r) {
        std::size_t pr = r, pc = 0;
        long double beste = -1;
        for (std::size_t i = r; i < rijen; ++i)
            for (std::size_t c = 0; c < kolommen; ++c)
                if (!is_spil[c] && std::fabs(a[i][c]) > beste) {
                    beste = std::fabs(a[i][c]);
                    pr = i;
                    pc = c;
                }
        std::swap(a[r], a[pr]);
        const long double d = a[r][pc];
        for (long double& x : a[r])
            x /= d;
        for (std::size_t i = 0; i < rijen; ++i)
            if (i != r && a[i][pc] != 0.0L) {
                const long double f = a[i][pc];
                for (std::size_t j = 0; j < kolommen; ++j)
                    a[i][j] -= f * a[r][j];
            }
        spil[r] = pc;
        is_spil[pc] = true;
    }
    LMatrix basis = nul(kolommen, kolommen - rijen);
    std::size_t j = 0;
    for (std::size_t vrij = 0; vrij < kolommen; ++vrij) {
        if (is_spil[vrij])
            continue;
        basis[vrij][j] = 1.0L;
        for (std::size_t r = 0; r < rijen; ++r)
            basis[spil[r]][j] = -a[r][vrij];
        ++j;
    }
    return basis;
}

// [l r] side by side.
inline LMatrix naast_elkaar(const LMatrix& l, const LMatrix& r)
{
    LMatrix m = l;
    for (std::size_t i = 0; i < m.size(); ++i)
        m[i].insert(m[i].end(), r[i].begin(), r[i].end());
    return m;
}

}  // namespace waveletrekenen
