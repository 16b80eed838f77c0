/*
 * Changes the control polygon and then brings knots and weights into line with it. The polygon
 * goes first, because the new lengths are worked out from its degree after the change.
 */
#include "curve/KrommeToestand.h"

#include <algorithm>

#include "geometry/RationeelPunt.h"

void KrommeToestand::toevoegen(const Punt& p)
{
    c.toevoegen(p);
    if (c.orde_gezet) {
        vec.dimensioneer_knopenvector(vec.knopenlengte() + 1);
        vec.zet_uniform(c.orde);
    }
    // Outside the branch: a point needs its weight also while no order is fixed.
    gewichten.dimensioneer_gewichten(c.graad() + 1);
}

void KrommeToestand::zet_orde()
{
    c.zet_orde();
    vec.dimensioneer_knopenvector(c.graad() + c.orde + 1);
    vec.zet_uniform(c.orde);
}

bool KrommeToestand::zet_orde(int orde)
{
    if (orde < 2 || orde > c.graad() + 1 || !Grenzen::toets(c.graad() + 1, orde).empty())
        return false;
    c.zet_orde(orde);
    vec.dimensioneer_knopenvector(c.graad() + orde + 1);
    vec.zet_uniform(orde);
    return true;
}

// Taking a point from 4 points of order 4 leaves 3 points, so the order drops to 3 and the knots
// go from 8 to 2 + 3 + 1 = 6.
bool KrommeToestand::verwijder(int index)
{
    const int aantal = c.graad() + 1;
    if (index < 0 || index >= aantal || (c.orde_gezet && aantal <= 2))
        return false;
    c.verwijder(index);
    gewichten.verwijder(index);
    zoek_grootste_gewicht();
    if (c.orde_gezet) {
        c.orde = std::min(c.orde, aantal - 1);
        vec.dimensioneer_knopenvector(c.graad() + c.orde + 1);
        vec.zet_uniform(c.orde);
    }
    return true;
}

// Knots are left to the caller; kromme_bepaald holds only when their number fits the new polygon.
void KrommeToestand::splits(const std::vector<Punt>& nieuwe_punten)
{
    c.splits(nieuwe_punten);
    gewichten.dimensioneer_gewichten(c.graad() + 1);
}

bool KrommeToestand::kromme_bepaald() const
{
    return c.orde >= 2 && c.graad() + 1 >= c.orde && vec.knopenlengte() == c.graad() + c.orde + 1;
}

std::optional<Punt> KrommeToestand::zoek_coord(const double* verhoudingen, int beginindex) const
{
    return rationeel_punt(
        c.alle_punten(), c.orde, [this](int j) { return gewichten.gewicht(j); }, verhoudingen, beginindex);
}
