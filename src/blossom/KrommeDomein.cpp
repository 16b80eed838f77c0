/*
 * Reads the curve's parameter domain from its knots, or gives nothing.
 */
#include "blossom/KrommeDomein.h"

#include <cmath>

#include "curve/KrommeToestand.h"

std::optional<Domein> geef_domein(const KrommeToestand& kromme)
{
    if (!kromme.kromme_bepaald())
        return std::nullopt;
    const int k = kromme.c.orde;
    const Domein d{kromme.vec.knoop(k - 1), kromme.vec.knoop(kromme.vec.knopenlengte() - k)};
    // Equal ends pass, so a domain may have zero length.
    if (!std::isfinite(d.begin) || !std::isfinite(d.eind) || !(d.eind >= d.begin))
        return std::nullopt;
    return d;
}
