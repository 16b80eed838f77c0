/*
 * Joins the curve commands to the coefficient files: both functions load the matrices for an order
 * and a segment count, give the curve open uniform knots and leave the calculation to details_bij
 * or zet_details_terug. Both work on a copy, so the caller's curve keeps its own knots.
 */
#include "wavelet/DetailStap.h"

#include "geometry/KnoopIndeling.h"
#include "wavelet/Tweeschaal.h"
#include "wavelet/Wavelet.h"

std::optional<NiveauDetails> details_van_stap(const std::filesystem::path& waveletmap, const Kromme& fijn,
                                              const Kromme& grof)
{
    // Seven points of order 4 give 4 segments, and the knot vector below then has 7 + 4 = 11
    // knots.
    const int segmenten = fijn.aantal_punten() - fijn.orde + 1;
    const std::optional<Tweeschaal> s = Tweeschaal::lees(waveletmap, fijn.orde, segmenten);
    if (!s)
        return std::nullopt;
    Kromme zonder_knopen = fijn;
    zonder_knopen.knopen = open_uniforme_knopen(fijn.aantal_punten() + fijn.orde, fijn.orde);
    return details_bij(zonder_knopen, grof, *s);
}

Synthese bouw_fijner(const std::filesystem::path& waveletmap, const Kromme& grof, const NiveauDetails& niveau)
{
    const std::optional<Tweeschaal> s = Tweeschaal::lees(waveletmap, niveau.orde, niveau.segmenten);
    if (!s) {
        // Only the first letter differs between the two file names, so the second is made by
        // putting q before the rest.
        const std::string a = Wavelet::bestandsnaam(niveau.orde, niveau.segmenten).value_or("a");
        return {std::nullopt, "De details kunnen niet worden teruggezet: de bestanden " + a + " en q" +
                                  a.substr(1) + " in " + waveletmap.string() +
                                  " ontbreken of passen niet bij elkaar. De kromme is niet veranderd."};
    }
    Kromme zonder_knopen = grof;
    zonder_knopen.knopen = open_uniforme_knopen(grof.aantal_punten() + grof.orde, grof.orde);
    Synthese uit = zet_details_terug(zonder_knopen, niveau, *s);
    if (!uit.fijn)
        uit.melding += " De kromme is niet veranderd.";
    return uit;
}
