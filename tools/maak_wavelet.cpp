// Writes the wavelet coefficient files a.<level>.<order> that ship with the
// program into the folder given as the only argument.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "tools/CoefficientBestand.h"
#include "tools/WaveletMatrix.h"

namespace {

// The largest |(A P - I)(r, q)|: A must give the coarse polygon back exactly
// when the fine one is a refined coarse one.
double afwijking(const WaveletMatrix::Matrix& a, const WaveletMatrix::Matrix& p)
{
    double grootste = 0.0;
    for (std::size_t r = 0; r < a.size(); ++r)
        for (std::size_t q = 0; q < p[0].size(); ++q) {
            double som = r == q ? -1.0 : 0.0;
            for (std::size_t c = 0; c < p.size(); ++c)
                som += a[r][c] * p[c][q];
            grootste = std::fmax(grootste, std::fabs(som));
        }
    return grootste;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "gebruik: maak_wavelet <map>\n");
        return 2;
    }
    const std::filesystem::path map = argv[1];
    std::error_code fout;
    std::filesystem::create_directories(map, fout);
    if (fout) {
        std::fprintf(stderr, "maak_wavelet: kan %s niet maken\n", map.c_str());
        return 1;
    }
    double grootste = 0.0;
    int aantal = 0;
    for (int j = WaveletMatrix::laagste_niveau; j <= WaveletMatrix::hoogste_niveau; ++j)
        for (int k = WaveletMatrix::laagste_orde; k <= WaveletMatrix::hoogste_orde; ++k) {
            const int segmenten = 1 << j;
            const auto a = WaveletMatrix::analyse(k, segmenten);
            const double d = afwijking(a, WaveletMatrix::verfijning(k, segmenten));
            if (!(d <= 1e-9)) {
                std::fprintf(stderr, "maak_wavelet: %s: |A P - I| = %g\n",
                             CoefficientBestand::naam(j, k).c_str(), d);
                return 1;
            }
            if (!CoefficientBestand::schrijf(map, j, k, a)) {
                std::fprintf(stderr, "maak_wavelet: kan %s niet schrijven\n",
                             CoefficientBestand::naam(j, k).c_str());
                return 1;
            }
            grootste = std::fmax(grootste, d);
            ++aantal;
        }
    std::printf("maak_wavelet: %d bestanden in %s, grootste |A P - I| = %.3g\n", aantal,
                map.c_str(), grootste);
    return 0;
}
