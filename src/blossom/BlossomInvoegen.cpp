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

// The refined curve as it is stored; nothing when a new point cannot be.
std::optional<Kromme> bewaarbare_kromme(const VerfijndeKromme& verfijnd, int orde)
{
    Kromme k;
    for (std::size_t i = 0; i < verfijnd.punten().size(); ++i) {
        const std::optional<Punt> p = bewaarbaar_punt(verfijnd.punten()[i], verfijnd.plaatsen()[i]);
        if (!p)
            return std::nullopt;
        k.punten.push_back(*p);
        k.gewichten.push_back(verfijnd.punten()[i].w);
    }
    k.orde = orde;
    k.knopen = verfijnd.knopen();
    return k;
}

Krommeuitkomst bewaar_verfijning(const VerfijndeKromme& verfijnd, int orde, const std::string& handeling)
{
    if (std::optional<Kromme> k = bewaarbare_kromme(verfijnd, orde))
        return {std::move(k), {}, 0, true};
    return {std::nullopt, handeling +
                              ": een nieuw controlepunt zou een gewicht van 0 krijgen of een waarde die niet "
                              "in een krommebestand past. De kromme is niet veranderd."};
}

}  // namespace

Krommeuitkomst maak_spline(const KrommeToestand& kromme, double t)
{
    std::optional<VerfijndeKromme> verfijnd = kopie_voor_verfijning(kromme);
    if (!verfijnd || !verfijnd->voeg_knoop_in(t))
        return {};
    return bewaar_verfijning(*verfijnd, kromme.c.orde, "De knoop kan niet worden ingevoegd");
}

Krommeuitkomst splits_in_helft(const KrommeToestand& kromme)
{
    std::optional<VerfijndeKromme> verfijnd = kopie_voor_verfijning(kromme);
    if (!verfijnd)
        return {};
    if (verfijnd->voeg_knopen_in(segment_middens(verfijnd->knopen(), kromme.c.orde)) == 0)
        return {};
    return bewaar_verfijning(*verfijnd, kromme.c.orde, "De segmenten kunnen niet worden gehalveerd");
}
