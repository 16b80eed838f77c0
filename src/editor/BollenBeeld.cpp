/*
 * Shows shares as discs around the control points, and as lines of text beside the cursor in the
 * basis plot. Both read aandelen by point index and pass over a share that is not above 0. The
 * discs are measured against totale_straal, the radius for a share of 1, and the text is placed by
 * the plot's scale.
 */
#include "editor/BollenBeeld.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "curve/KrommeToestand.h"
#include "editor/BasisPlot.h"
#include "editor/DoekMaat.h"
#include "editor/GetalTekst.h"
#include "geometry/TekenStijl.h"
#include "platform/Tekenvlak.h"

double BollenBeeld::totale_straal(const Tekenvlak& doek, const TekenStijl& stijl)
{
    // The pixel size is a lower bound, so the discs stay visible when the control points are small
    // on the screen.
    return std::max(straal_in_punten * stijl.controle_straal(),
                    straal_pixels * stijl.vergroting * std::fabs(DoekMaat(doek).ux));
}

void BollenBeeld::teken(Tekenvlak& doek, const KrommeToestand& kromme, const TekenStijl& stijl,
                        const std::vector<double>& aandelen)
{
    const double totaal = totale_straal(doek, stijl);
    // The fill settings belong to the surface, so they are read here and put back after the loop
    // for whatever is drawn next.
    const bool vol = doek.vol_vullen();
    const Kleur vulkleur = doek.vulkleur();
    doek.zet_vol_vullen(true);
    for (int i = 0; i <= kromme.c.graad() && i < static_cast<int>(aandelen.size()); ++i) {
        const double aandeel = aandelen[static_cast<std::size_t>(i)];
        // Written this way round, the test also skips NaN, for which every comparison is false.
        if (!(aandeel > 0))
            continue;
        // The area, not the radius, is the share.
        const Punt& p = kromme.c.punten(i);
        doek.zet_vulkleur(stijl.kleur(i));
        // A share of 0.25 gets half the full radius, and so a quarter of the area.
        doek.cirkel(p.X, p.Y, totaal * std::sqrt(aandeel), stijl.kleur(i));
    }
    doek.zet_vol_vullen(vol);
    doek.zet_vulkleur(vulkleur);
}

void BollenBeeld::schrijf_bij_cursor(Tekenvlak& vlak, const KrommeToestand& kromme, const TekenStijl& stijl, double t,
                                     const std::vector<double>& aandelen, const BasisPlot::Schaal* schaal)
{
    // The plot is sampled whole for its scale only when none is given:
    // at a thousand points of order 100 that costs as much as the plot.
    std::optional<BasisPlot::Plot> plot;
    if (!schaal) {
        plot = BasisPlot(kromme, stijl).bereken(vlak);
        if (!plot)
            return;
        // plot is declared outside this block because schaal points into it until the end.
        schaal = &plot->schaal;
    }
    const BasisPlot::Schaal& s = *schaal;
    const double regel = vlak.tekstgrootte() * 1.3 * s.uy;
    double y = s.y(s.hoogste) + 12 * s.uy + regel;  // below the cursor's "t = "
    for (std::size_t i = 0; i < aandelen.size(); ++i) {
        if (!(aandelen[i] > 0))
            continue;
        vlak.tekst(s.x(t) + 4 * s.ux, y, "P" + std::to_string(i) + ": " + kort_getal(aandelen[i]),
                   stijl.kleur(static_cast<double>(i)));
        // Only a written line moves y on, so skipped points leave no gaps.
        y += regel;
    }
}
