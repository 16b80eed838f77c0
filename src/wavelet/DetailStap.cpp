/*
 * Ties the multiresolution arithmetic to the coefficient files: one direction records what a step
 * to a coarser curve dropped, the other adds it back. Both first require open uniform knots, then
 * load the step's Tweeschaal from the folder, and then pass on a copy of the curve with freshly
 * made knots. The way back explains a failure in Dutch, while the recording just gives an empty
 * result. Nothing is kept between calls, so the files are read anew each time.
 */
#include "wavelet/DetailStap.h"

#include "geometry/KnoopIndeling.h"
#include "storage/Opslag.h"
#include "wavelet/Tweeschaal.h"
#include "wavelet/Wavelet.h"

namespace {

const std::string niet_teruggezet = "De details kunnen niet worden teruggezet: ";

// "a.<level>.<order>" and "q.<level>.<order>" of the level.
std::pair<std::string, std::string> bestanden_van(const NiveauDetails& niveau)
{
    // The fallback "a" keeps substr(1) valid when the step has no file name; the pair is then just
    // "a" and "q".
    const std::string a = Wavelet::bestandsnaam(niveau.orde, niveau.segmenten).value_or("a");
    return {a, "q" + a.substr(1)};
}

}  // namespace

std::optional<NiveauDetails> details_van_stap(const std::filesystem::path& waveletmap, const Kromme& fijn,
                                              const Kromme& grof)
{
    // Inverts N = S + k - 1: 11 points of order 4 give 8 segments.
    const int segmenten = fijn.aantal_punten() - fijn.orde + 1;
    if (!is_open_uniform_herschaald(fijn.knopen, fijn.orde))
        return std::nullopt;
    const std::optional<Tweeschaal> s = Tweeschaal::lees(waveletmap, fijn.orde, segmenten);
    if (!s)
        return std::nullopt;
    Kromme zonder_knopen = fijn;
    // A knot vector has points + order entries, so 15 for 11 points of order 4.
    zonder_knopen.knopen = open_uniforme_knopen(fijn.aantal_punten() + fijn.orde, fijn.orde);
    return details_bij(zonder_knopen, grof, *s);
}

std::string waarom_geen_details(const std::filesystem::path& waveletmap, const Kromme& grof,
                                const NiveauDetails* niveau)
{
    if (!niveau)
        return "er zijn geen details om terug te zetten; de wavelettransformatie (Ctrl+F8) bewaart ze bij de "
               "grovere kromme";
    if (!is_open_uniform_herschaald(grof.knopen, grof.orde))
        return "de knopen liggen niet meer open uniform, en alleen daarvoor gelden de coëfficiënten "
               "(ZetOpenUniform, F6)";
    const auto [a, q] = bestanden_van(*niveau);
    if (!Opslag::FileExists(waveletmap / a) || !Opslag::FileExists(waveletmap / q))
        return "de coëfficiëntenbestanden " + a + " en " + q + " in " + waveletmap.string() + " ontbreken";
    return {};
}

Krommeuitkomst bouw_fijner(const std::filesystem::path& waveletmap, const Kromme& grof, const NiveauDetails& niveau)
{
    // Missing files are reported here, so the message after a failed load below can speak of their
    // content.
    if (const std::string reden = waarom_geen_details(waveletmap, grof, &niveau); !reden.empty())
        return {std::nullopt, niet_teruggezet + reden + ". De kromme is niet veranderd."};
    const std::optional<Tweeschaal> s = Tweeschaal::lees(waveletmap, niveau.orde, niveau.segmenten);
    if (!s) {
        const auto [a, q] = bestanden_van(niveau);
        return {std::nullopt, niet_teruggezet + "de bestanden " + a + " en " + q + " in " + waveletmap.string() +
                                  " zijn onbruikbaar of passen niet bij elkaar. De kromme is niet veranderd."};
    }
    Kromme zonder_knopen = grof;
    zonder_knopen.knopen = open_uniforme_knopen(grof.aantal_punten() + grof.orde, grof.orde);
    Krommeuitkomst uit = zet_details_terug(zonder_knopen, niveau, *s);
    if (!uit.kromme)
        uit.melding += " De kromme is niet veranderd.";
    return uit;
}
