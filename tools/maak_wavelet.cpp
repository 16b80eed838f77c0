// Writes the wavelet coefficient files that ship with the program into the
// folder given as the only argument: for every level and order the analysis
// matrix A (a.<level>.<order>) and the wavelet matrix Q (q.<level>.<order>).
// Each pair is checked as computed and as read back from its text: A P = I,
// A Q = 0 and [P Q] invertible.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "tools/CoefficientBestand.h"
#include "tools/WaveletControle.h"
#include "tools/WaveletMatrix.h"

namespace {

struct Bestanden {
    WaveletMatrix::Matrix a, q;  // q: fine points by wavelets
    std::string a_tekst, q_tekst;
};

Bestanden bereken(int niveau, int orde)
{
    const int segmenten = 1 << niveau;
    Bestanden b{WaveletMatrix::analyse(orde, segmenten), WaveletMatrix::wavelets(orde, segmenten), {}, {}};
    b.a_tekst = CoefficientBestand::tekst(b.a);
    b.q_tekst = CoefficientBestand::tekst(getransponeerd(b.q));
    return b;
}

// The measures of the matrices as the program will read them.
std::optional<WaveletMaten> meet_gelezen(const Bestanden& b, const WaveletMatrix::Matrix& p)
{
    const int fijn = static_cast<int>(p.size()), grof = static_cast<int>(p[0].size());
    const auto a = lees_rijen(b.a_tekst, grof, fijn);
    const auto q = lees_rijen(b.q_tekst, fijn - grof, fijn);
    if (!a || !q)
        return std::nullopt;
    return meet(*a, p, getransponeerd(*q));
}

bool schrijf(const std::filesystem::path& map, const std::string& naam, const std::string& tekst)
{
    if (CoefficientBestand::schrijf_tekst(map / naam, tekst))
        return true;
    std::fprintf(stderr, "maak_wavelet: kan %s niet schrijven\n", naam.c_str());
    return false;
}

void houd_grootste(WaveletMaten& grootste, const WaveletMaten& m)
{
    grootste.ap = std::fmax(grootste.ap, m.ap);
    grootste.aq = std::fmax(grootste.aq, m.aq);
    grootste.conditie = std::fmax(grootste.conditie, m.conditie);
}

}  // namespace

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
    WaveletMaten grootste, grootste_gelezen;
    int aantal = 0;
    for (int j = WaveletMatrix::laagste_niveau; j <= WaveletMatrix::hoogste_niveau; ++j)
        for (int k = WaveletMatrix::laagste_orde; k <= WaveletMatrix::hoogste_orde; ++k) {
            const std::string naam = CoefficientBestand::naam(j, k);
            const Bestanden b = bereken(j, k);
            const auto p = WaveletMatrix::verfijning(k, 1 << j);
            const WaveletMaten m = meet(b.a, p, b.q);
            const auto gelezen = meet_gelezen(b, p);
            if (!m.goed() || !gelezen || !gelezen->goed()) {
                std::fprintf(stderr, "maak_wavelet: %s: |A P - I| = %g, |A Q| = %g, conditie [P Q] = %g%s\n",
                             naam.c_str(), m.ap, m.aq, m.conditie, gelezen ? "" : ", bestand niet terug te lezen");
                return 1;
            }
            if (!schrijf(map, naam, b.a_tekst) || !schrijf(map, CoefficientBestand::wavelet_naam(j, k), b.q_tekst))
                return 1;
            houd_grootste(grootste, m);
            houd_grootste(grootste_gelezen, *gelezen);
            ++aantal;
        }
    std::printf(
        "maak_wavelet: %d paren in %s; grootste |A P - I| = %.3g, |A Q| = %.3g, "
        "conditie [P Q] = %.3g (teruggelezen %.3g, %.3g, %.3g)\n",
        aantal, map.c_str(), grootste.ap, grootste.aq, grootste.conditie, grootste_gelezen.ap, grootste_gelezen.aq,
        grootste_gelezen.conditie);
    return 0;
}
