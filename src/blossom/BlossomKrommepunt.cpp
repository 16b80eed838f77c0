#include "blossom/BlossomKrommepunt.h"

#include "curve/KrommeToestand.h"
#include "geometry/RationeelPunt.h"

void BlossomKrommepunt::bereid_voor(const KrommeToestand& kromme)
{
    const coordinaten& c = kromme.c;
    const GewichtenTabel& gewichten = kromme.gewichten;
    orde_ = c.orde;
    graad_ = c.graad();
    punten_ = &c.alle_punten();
    gewichten_.resize(static_cast<std::size_t>(graad_ + 1));
    for (int j = 0; j <= graad_; ++j)
        gewichten_[static_cast<std::size_t>(j)] = gewichten.gewicht(j);
}

std::optional<Punt> BlossomKrommepunt::punt(const double* verhoudingen, int beginindex) const
{
    return rationeel_punt(*punten_, orde_,
                          [this](int j) { return gewichten_[static_cast<std::size_t>(j)]; },
                          verhoudingen, beginindex);
}
