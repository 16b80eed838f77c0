#include "curve/KrommeToestand.h"

#include "geometry/RationeelPunt.h"

void KrommeToestand::toevoegen(const Punt& p)
{
    c.toevoegen(p);
    if (c.orde_gezet) {
        vec.dimensioneer_knopenvector(vec.knopenlengte() + 1);
        vec.zet_uniform(c.orde);
    }
    gewichten.dimensioneer_gewichten(c.graad() + 1);
}

void KrommeToestand::zet_orde()
{
    c.zet_orde();
    vec.dimensioneer_knopenvector(c.graad() + c.orde + 1);
    vec.zet_uniform(c.orde);
}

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
    return rationeel_punt(c.alle_punten(), c.orde, [this](int j) { return gewichten.gewicht(j); },
                          verhoudingen, beginindex);
}
