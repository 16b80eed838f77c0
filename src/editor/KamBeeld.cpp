/*
 * Draws the curvature comb in one pass over its rows while remembering the tooth with the largest
 * curvature, and then puts one label with the scale at the top of that tooth. The teeth go
 * straight onto the canvas; the label is handed to labels, after its place has been shifted to
 * fit.
 */
#include "editor/KamBeeld.h"

#include <algorithm>
#include <cmath>

#include "editor/AfgeleidenBeeld.h"
#include "editor/DeBoor.h"
#include "editor/DoekMaat.h"
#include "editor/LabelLaag.h"
#include "geometry/TekenStijl.h"
#include "platform/Tekenvlak.h"

namespace {
constexpr Kleur kamkleur = rgb(150, 60, 170);
}

void teken_krommingskam(Tekenvlak& doek, LabelLaag& labels, const analyse::Kam& kam, const TekenStijl& stijl)
{
    const Kleur tanden = DeBoor::tint(kamkleur, stijl.doekkleur, 0.5);
    const analyse::Tand* langste = nullptr;
    for (const std::vector<analyse::Tand>& rij : kam.rijen)
        for (std::size_t i = 0; i < rij.size(); ++i) {
            const analyse::Tand& t = rij[i];
            doek.lijn(t.voet[0], t.voet[1], t.top[0], t.top[1], tanden);
            // Tops are joined only within a row, so separate rows stay unconnected.
            if (i > 0)
                doek.lijn(rij[i - 1].top[0], rij[i - 1].top[1], t.top[0], t.top[1], kamkleur);
            // Compares sizes without sign; of equal teeth the first stays.
            if (!langste || std::fabs(t.kromming) > std::fabs(langste->kromming))
                langste = &t;
        }
    if (!langste || kam.schaal <= 0)
        return;
    // At the longest tooth, moved back inside the canvas where it would run off.
    const double letters = doek.tekstgrootte();
    // The text must be measured at the size of the labels, after which the canvas gets its own
    // size back.
    doek.zet_tekstgrootte(stijl.labelletters());
    const std::string tekst = "krommingskam \u00d7 " + schaal_tekst(kam.schaal);
    const Vak vak = doek.tekstvak(langste->top[0], langste->top[1], tekst);
    doek.zet_tekstgrootte(letters);
    const double links = doek.ScaleLeft(), rechts = doek.ScaleLeft() + doek.ScaleWidth();
    // The label's patch, and the pixels or two it keeps from its point.
    const double rand = (2 * LabelLaag::rand_x + 3) * std::fabs(DoekMaat(doek).ux);
    double x = langste->top[0];
    // With the right edge at 1000, a text ending at 1040 and a rand of 10, x moves 50 to the left.
    if (std::max(vak.x1, vak.x2) + rand > std::max(links, rechts))
        x -= std::max(vak.x1, vak.x2) + rand - std::max(links, rechts);
    // A label wider than the canvas starts at the left edge and runs off on the right.
    x = std::max(x, std::min(links, rechts));
    const double boven = doek.ScaleTop(), onder = doek.ScaleTop() + doek.ScaleHeight();
    const double y = std::clamp(langste->top[1], std::min(boven, onder), std::max(boven, onder));
    labels.label(x, y, 0, LabelLaag::rechtsboven, tekst, kamkleur);
}
