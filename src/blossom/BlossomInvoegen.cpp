// Knot insertion and halving of all segments.
#include "blossom/BlossomInvoegen.h"

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "blossom/KrommeDomein.h"
#include "blossom/VerfijndeKromme.h"
#include "curve/KrommeToestand.h"
#include "geometry/Homogeen.h"

namespace {

// The curve as a working copy for knot insertion; nothing when there is no
// curve, or its knots are not finite and in order, or a weight is not finite.
std::optional<VerfijndeKromme> kopie_voor_verfijning(const KrommeToestand& kromme)
{
    if (!geef_domein(kromme))
        return std::nullopt;
    const KnoopVector& vec = kromme.vec;
    std::vector<double> knopen(vec.waarden().begin(), vec.waarden().begin() + vec.knopenlengte());
    for (std::size_t i = 0; i < knopen.size(); ++i)
        if (!std::isfinite(knopen[i]) || (i > 0 && knopen[i] < knopen[i - 1]))
            return std::nullopt;
    std::vector<Homogeen> punten, plaatsen;
    for (int i = 0; i <= kromme.c.graad(); ++i) {
        const double w = kromme.gewichten.gewicht(i);
        if (!std::isfinite(w))
            return std::nullopt;
        punten.push_back(Homogeen::van(kromme.c.punten(i), w));
        plaatsen.push_back(Homogeen::van(kromme.c.punten(i), 1));
    }
    return VerfijndeKromme(kromme.c.orde, std::move(knopen), std::move(punten), std::move(plaatsen));
}

// The middle of every segment s = 0 ... N - 1, [t(k-1+s), t(k+s)].
std::vector<double> segment_middens(const std::vector<double>& t, int k)
{
    std::vector<double> midden;
    const auto orde = static_cast<std::size_t>(k);
    for (std::size_t s = orde - 1; s + orde < t.size(); ++s)
        midden.push_back((t[s + 1] - t[s]) / 2 + t[s]);
    return midden;
}

// Knots, points and weights of the refined curve into the curve, and the
// largest weight found anew. False, with the curve as it was, when a new
// point cannot be stored.
bool zet_verfijning(const VerfijndeKromme& verfijnd, KrommeToestand& kromme)
{
    std::vector<Punt> punten;
    for (std::size_t i = 0; i < verfijnd.punten().size(); ++i) {
        const std::optional<Punt> p = bewaarbaar_punt(verfijnd.punten()[i], verfijnd.plaatsen()[i]);
        if (!p)
            return false;
        punten.push_back(*p);
    }
    const std::vector<double>& knopen = verfijnd.knopen();
    kromme.vec.dimensioneer_knopenvector(static_cast<int>(knopen.size()));
    for (std::size_t i = 0; i < knopen.size(); ++i)
        kromme.vec.zet_knoop(static_cast<int>(i), knopen[i]);
    const int aantal = static_cast<int>(punten.size());
    kromme.c.dimensioneer_punten(aantal);
    kromme.gewichten.dimensioneer_gewichten(aantal);
    for (int i = 0; i < aantal; ++i) {
        kromme.c.zet_punt(i, punten[static_cast<std::size_t>(i)]);
        kromme.gewichten.zet_gewichten(i, verfijnd.punten()[static_cast<std::size_t>(i)].w);
    }
    kromme.zoek_grootste_gewicht();
    return true;
}

Verfijning bewaar_verfijning(const VerfijndeKromme& verfijnd, KrommeToestand& kromme, const std::string& handeling)
{
    if (zet_verfijning(verfijnd, kromme))
        return {true, {}};
    return {false, handeling +
                       ": een nieuw controlepunt zou een gewicht van 0 krijgen of een waarde die niet "
                       "in een krommebestand past. De kromme is niet veranderd."};
}

}  // namespace

Verfijning maak_spline(KrommeToestand& kromme, double t)
{
    std::optional<VerfijndeKromme> verfijnd = kopie_voor_verfijning(kromme);
    if (!verfijnd || !verfijnd->voeg_knoop_in(t))
        return {};
    return bewaar_verfijning(*verfijnd, kromme, "De knoop kan niet worden ingevoegd");
}

Verfijning splits_in_helft(KrommeToestand& kromme)
{
    std::optional<VerfijndeKromme> verfijnd = kopie_voor_verfijning(kromme);
    if (!verfijnd)
        return {};
    if (verfijnd->voeg_knopen_in(segment_middens(verfijnd->knopen(), kromme.c.orde)) == 0)
        return {};
    return bewaar_verfijning(*verfijnd, kromme, "De segmenten kunnen niet worden gehalveerd");
}
