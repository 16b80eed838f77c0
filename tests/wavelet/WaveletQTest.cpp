#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/WaveletRekenen.h"
#include "wavelet/Tweeschaal.h"

using namespace waveletrekenen;

namespace {

long double maximumnorm(const LMatrix& m)
{
    long double grootste = 0;
    for (const auto& rij : m) {
        long double som = 0;
        for (const long double x : rij)
            som += std::fabs(x);
        grootste = std::fmax(grootste, som);
    }
    return grootste;
}

long double grootste_verschil(const LMatrix& a, const LMatrix& b)
{
    long double grootste = 0;
    for (std::size_t i = 0; i < a.size(); ++i)
        for (std::size_t j = 0; j < a[i].size(); ++j)
            grootste = std::fmax(grootste, std::fabs(a[i][j] - b[i][j]));
    return grootste;
}

}  // namespace

// Every shipped pair a.<level>.<order>, q.<level>.<order> as the program reads
// it, against a refinement matrix P found here by interpolation: A P = I,
// A Q = 0, and [P Q] is invertible and well conditioned, so a fine polygon is
// P coarse + Q details in exactly one way. The program's own P agrees.
TEST(WaveletQ, ElkBestandVultDeGroveRuimteAan)
{
    for (int j = 1; j <= 6; ++j)
        for (int k = 2; k <= 12; ++k) {
            const std::string naam = std::to_string(j) + "." + std::to_string(k);
            SCOPED_TRACE(naam);
            const int s = 1 << j;
            const std::size_t fijn = static_cast<std::size_t>(s + k - 1), grof = fijn - static_cast<std::size_t>(s / 2);
            const auto a = lees_bestand("a." + naam, grof, fijn);
            const auto q_rijen = lees_bestand("q." + naam, fijn - grof, fijn);
            ASSERT_TRUE(a && q_rijen);
            LMatrix q = nul(fijn, fijn - grof);
            for (std::size_t c = 0; c < fijn; ++c)
                for (std::size_t d = 0; d < fijn - grof; ++d)
                    q[c][d] = (*q_rijen)[d][c];
            const LMatrix p = verfijning(k, s);

            EXPECT_LE(grootste_verschil(product(*a, p), eenheid(grof)), 1e-9);
            EXPECT_LE(grootste_verschil(product(*a, q), nul(grof, fijn - grof)), 1e-9);
            const LMatrix pq = naast_elkaar(p, q);
            const LMatrix inverse = los_op(pq, eenheid(fijn));
            EXPECT_LE(grootste_verschil(product(pq, inverse), eenheid(fijn)), 1e-9);
            EXPECT_LE(maximumnorm(pq) * maximumnorm(inverse), 1e4);

            const std::vector<double> programma = Tweeschaal::verfijning(k, s);
            for (std::size_t c = 0; c < fijn; ++c)
                for (std::size_t r = 0; r < grof; ++r)
                    ASSERT_NEAR(programma[c * grof + r], static_cast<double>(p[c][r]), 1e-12) << c << "," << r;
        }
}

// Each wavelet has its nonzero coefficients in one run of fine points, and
// the right half are the left half mirrored.
TEST(WaveletQ, WaveletsHebbenEenAaneengeslotenReeksEnSpiegelenElkaar)
{
    for (int j = 1; j <= 6; ++j)
        for (int k = 2; k <= 12; ++k) {
            const std::string naam = "q." + std::to_string(j) + "." + std::to_string(k);
            SCOPED_TRACE(naam);
            const int s = 1 << j;
            const std::size_t fijn = static_cast<std::size_t>(s + k - 1), aantal = static_cast<std::size_t>(s / 2);
            const auto q = lees_bestand(naam, aantal, fijn);
            ASSERT_TRUE(q);
            for (std::size_t d = 0; d < aantal; ++d) {
                const auto& w = (*q)[d];
                std::size_t begin = 0, einde = fijn;
                while (begin < fijn && w[begin] == 0)
                    ++begin;
                while (einde > begin && w[einde - 1] == 0)
                    --einde;
                ASSERT_LT(begin, einde) << d;
                for (std::size_t c = begin; c < einde; ++c)
                    EXPECT_NE(w[c], 0) << d << "," << c;
                // A single wavelet (two segments) is its own mirror image, or
                // its negative (written with a digit less for the sign).
                const auto& spiegel = (*q)[aantal - 1 - d];
                const double teken = aantal == 1 && (w[begin] > 0) != (spiegel[fijn - 1 - begin] > 0) ? -1.0 : 1.0;
                for (std::size_t c = 0; c < fijn; ++c)
                    EXPECT_NEAR(w[c], teken * spiegel[fijn - 1 - c], aantal == 1 ? 1e-12 : 0.0) << d << "," << c;
            }
        }
}
