/*
 * Keeps a copy of a curve and draws it in faded colours. zet stores the copy, and teken draws its
 * polygon first and then, through tekenaar_, the curve itself.
 */
#include "editor/VorigeKromme.h"

#include <cmath>

#include "platform/Tekenvlak.h"

Kleur VorigeKromme::vervaagd(Kleur kleur, Kleur achtergrond, double deel)
{
    // With deel 0.25, a channel of 0 on a background of 255 gives 255 - 63.75 = 191.25, rounded to
    // 191.
    auto meng = [deel](int voor, int achter) { return static_cast<int>(std::lround(achter + (voor - achter) * deel)); };
    return rgb(meng(rood_van(kleur), rood_van(achtergrond)), meng(groen_van(kleur), groen_van(achtergrond)),
               meng(blauw_van(kleur), blauw_van(achtergrond)));
}

void VorigeKromme::zet(const KrommeToestand& kromme)
{
    kromme_ = kromme;
    aanwezig_ = true;
}

void VorigeKromme::teken(Tekenvlak& doek, const TekenStijl& stijl, float stap)
{
    if (!aan || !aanwezig_)
        return;
    const Kleur lijn = vervaagd(stijl.lijnkleur, stijl.doekkleur);
    const coordinaten& c = kromme_.c;
    for (int i = 1; i <= c.graad(); ++i)
        doek.lijn(c.punten(i - 1).X, c.punten(i - 1).Y, c.punten(i).X, c.punten(i).Y, lijn);
    // Without an order or fitting knots the polygon is all there is to draw.
    if (c.orde <= 0 || !kromme_.kromme_bepaald())
        return;
    // tekenaar_ was made with stijl_, so the faded style is set there before it draws.
    stijl_ = stijl;
    stijl_.krommekleur = vervaagd(stijl.krommekleur, stijl.doekkleur);
    stijl_.knooppunten = false;
    tekenaar_.teken_spline(doek, stap);
}
