// Knot insertion and halving of all segments.
#include "blossom/BlossomInvoegen.h"

#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "blossom/KrommeDomein.h"
#include "blossom/VerfijndeKromme.h"
#include "curve/KrommeToestand.h"
#include "curve/KrommeWaarde.h"

namespace {

// The curve as a working copy for knot insertion; nothing when there is no
// curve, or its knots are not finite and in order, or a weight is not finite.
std::optional<VerfijndeKromme> kopie_voor_verfijning(const KrommeToestand& kromme)
{
    if (!geef_domein(kromme))
        return std::nullopt;
    const Kromme k = als_kromme(kromme);
    for (std::size_t i = 0; i < k.knopen.size(); ++i)
        if (!std::isfinite(k.knopen[i]) || (i > 0 && k.knopen[i] < k.knopen[i - 1]))
            return std::nullopt;
    for (const double w : k.gewichten)
        if (!std::isfinite(w))
            return std::nullopt;
    return VerfijndeKromme(k);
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

Krommeuitkomst bewaar_verfijning(const VerfijndeKromme& verfijnd, const std::string& handeling)
{
    if (std::optional<Kromme> k = verfijnd.kromme()) {
        Krommeuitkomst uit{std::move(k), {}};
        uit.knopen_ingevoegd = true;
        return uit;
    }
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
    return bewaar_verfijning(*verfijnd, "De knoop kan niet worden ingevoegd");
}

Krommeuitkomst splits_in_helft(const KrommeToestand& kromme)
{
    std::optional<VerfijndeKromme> verfijnd = kopie_voor_verfijning(kromme);
    if (!verfijnd)
        return {};
    if (verfijnd->voeg_knopen_in(segment_middens(verfijnd->knopen(), kromme.c.orde)) == 0)
        return {};
    return bewaar_verfijning(*verfijnd, "De segmenten kunnen niet worden gehalveerd");
}
