/*
 * Loads a coefficient matrix in stages that each can refuse it: the file's size, its complete
 * reading, the split into fields and the count of numbers. A caller gets either a full matrix of
 * finite values or nothing.
 */
#include "wavelet/MatrixBestand.h"

#include <cmath>
#include <fstream>
#include <system_error>

#include "storage/Opslag.h"
#include "wavelet/GetalVelden.h"
#include "wavelet/Wavelet.h"

namespace fs = std::filesystem;

std::optional<std::string> lees_begrensde_tekst(const fs::path& pad, std::uintmax_t maximum)
{
    std::error_code fout;
    const std::uintmax_t grootte = fs::file_size(pad, fout);
    // The size is checked before the text is allocated, so an oversized file costs no memory.
    if (fout || grootte > maximum)
        return std::nullopt;
    std::ifstream in(pad, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string tekst(static_cast<std::size_t>(grootte), '\0');
    in.read(tekst.data(), static_cast<std::streamsize>(grootte));
    // A file that became shorter after its size was taken gives a lower count and is refused.
    if (in.bad() || in.gcount() != static_cast<std::streamsize>(grootte))
        return std::nullopt;
    return tekst;
}

std::optional<std::vector<double>> lees_matrixbestand(const fs::path& pad, int rijen, int kolommen)
{
    if (rijen < 1 || kolommen < 1 || !Opslag::FileExists(pad))
        return std::nullopt;
    const auto tekst = lees_begrensde_tekst(pad, Wavelet::maximale_bestandsgrootte);
    if (!tekst)
        return std::nullopt;
    GelezenVelden gelezen = lees_getal_velden(*tekst);
    // The product is formed in size_t, because two large int dimensions could overflow.
    if (gelezen.afgebroken ||
        gelezen.getallen.size() != static_cast<std::size_t>(rijen) * static_cast<std::size_t>(kolommen))
        return std::nullopt;
    for (const double x : gelezen.getallen)
        if (!std::isfinite(x))
            return std::nullopt;
    return std::move(gelezen.getallen);
}
