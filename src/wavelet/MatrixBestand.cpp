/*
 * Loads a coefficient file as a matrix or explains in Dutch why it cannot. The checks go from
 * cheap to costly: the dimensions asked for, the file's existence, its length, and only then its
 * fields and their count. A result carries either the numbers or a message, so callers test
 * getallen first.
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
    // The size is tested before the buffer is allocated, so an oversized file costs no memory.
    if (fout || grootte > maximum)
        return std::nullopt;
    std::ifstream in(pad, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::string tekst(static_cast<std::size_t>(grootte), '\0');
    in.read(tekst.data(), static_cast<std::streamsize>(grootte));
    // A file that became shorter after its size was asked gives a low gcount and is refused, not
    // padded with zero characters.
    if (in.bad() || in.gcount() != static_cast<std::streamsize>(grootte))
        return std::nullopt;
    return tekst;
}

namespace {

// Why the numbers cannot be the matrix, or empty.
std::string afwijking(const GelezenVelden& gelezen, std::size_t verwacht)
{
    if (gelezen.afgebroken)
        return "het houdt op midden in een getal";
    // Such a field still counts as a 0 in getallen, so the count below would not notice it. The
    // index runs from 0, the message from 1.
    if (gelezen.eerste_zonder_getal)
        return "veld " + std::to_string(*gelezen.eerste_zonder_getal + 1) + " is geen getal";
    if (gelezen.getallen.size() != verwacht)
        return "het bevat " + std::to_string(gelezen.getallen.size()) + " getallen waar er " +
               std::to_string(verwacht) + " horen";
    for (std::size_t i = 0; i < gelezen.getallen.size(); ++i)
        if (!std::isfinite(gelezen.getallen[i]))
            return "getal " + std::to_string(i + 1) + " is niet eindig";
    return {};
}

}  // namespace

Matrixlezing lees_matrixbestand(const fs::path& pad, int rijen, int kolommen)
{
    const std::string bestand = "het coëfficiëntenbestand " + pad.string();
    if (rijen < 1 || kolommen < 1)
        return {std::nullopt, bestand + " hoort bij geen stap"};
    if (!Opslag::FileExists(pad))
        return {std::nullopt, bestand + " ontbreekt"};
    const auto tekst = lees_begrensde_tekst(pad, Wavelet::maximale_bestandsgrootte);
    if (!tekst)
        return {std::nullopt, bestand + " is niet te lezen of groter dan " +
                                  std::to_string(Wavelet::maximale_bestandsgrootte >> 20) + " MB"};
    GelezenVelden gelezen = lees_getal_velden(*tekst);
    // Both factors are widened first, so the product is not formed in int.
    const std::string fout = afwijking(gelezen, static_cast<std::size_t>(rijen) * static_cast<std::size_t>(kolommen));
    if (!fout.empty())
        return {std::nullopt, bestand + " is onbruikbaar: " + fout};
    return {std::move(gelezen.getallen), {}};
}
