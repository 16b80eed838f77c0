// The instruments of smoothness and interpolation (Leerinstrumenten.h).
#include "editor/Leerinstrumenten.h"

#include <algorithm>
#include <cmath>

#include "analyse/Gewichtsbollen.h"
#include "analyse/Krommingskam.h"
#include "curve/KrommeWaarde.h"
#include "editor/AfgeleidenBeeld.h"
#include "editor/BollenBeeld.h"
#include "editor/DoekMaat.h"
#include "editor/KamBeeld.h"
#include "editor/LabelLaag.h"
#include "geometry/TekenStijl.h"
#include "platform/Tekenvlak.h"

namespace {
// The mark of a data point: a square of this many control-point radii across, in its own colour.
constexpr double merkzijde = 1.6;
constexpr Kleur gegevenskleur = rgb(0, 140, 140);
constexpr int merkdikte = 2;
}  // namespace

double Leerinstrumenten::parameter(const KrommeToestand& kromme, std::optional<double> vast,
                                   std::optional<double> deboor_t) const
{
    if (vast)
        return *vast;
    const KnoopVector& vec = kromme.vec;
    const int k = kromme.c.orde;
    // Below order 1 there is no domain to take the middle of, so the answer is the last mouse
    // parameter or 0.
    if (muis_t || k < 1)
        return muis_t.value_or(0);
    // Without a mouse (a figure from the command line) where de Boor's triangle is.
    if (deboor_t)
        return *deboor_t;
    // With order 4, graad() 6 and knots 0 0 0 0 1 2 3 4 4 4 4 this is (knot 3 + knot 7) / 2 = (0 +
    // 4) / 2 = 2.
    return (vec.knoop(k - 1) + vec.knoop(kromme.c.graad() + 1)) / 2;
}

bool Leerinstrumenten::volg_muis(std::optional<double> onder_muis)
{
    // An empty muis_t differs from any value, so the first parameter under the mouse counts as a
    // move.
    const bool verschoven = onder_muis && onder_muis != muis_t;
    // Off the curve the last parameter is kept, so the views do not jump when the mouse leaves it.
    if (onder_muis)
        muis_t = onder_muis;
    // The comb is computed without a parameter, so a move of the mouse does not change it.
    return verschoven && (afgeleiden || bollen);
}

void Leerinstrumenten::teken_bollen(Tekenvlak& doek, const KrommeToestand& kromme, const TekenStijl& stijl,
                                    double t) const
{
    if (bollen)
        BollenBeeld::teken(doek, kromme, stijl, analyse::aandelen(als_kromme(kromme), t));
}

// labels is a copy: the comb and the derivatives add to it behind the labels the caller gathered,
// and the caller's own layer stays unchanged. The copy is drawn even when neither view is on, so
// the caller's labels appear in any case.
void Leerinstrumenten::teken(Tekenvlak& doek, const KrommeToestand& kromme, const TekenStijl& stijl, LabelLaag labels,
                             double t) const
{
    const Kromme plat = als_kromme(kromme);
    if (kam)
        teken_krommingskam(doek, labels, analyse::krommingskam(plat), stijl);
    if (afgeleiden) {
        const AfgeleidenBeeld beeld(plat, stijl);
        beeld.teken_naden(doek, labels);
        beeld.teken(doek, labels, t);
    }
    labels.teken(doek, stijl);
}

void Leerinstrumenten::schrijf_aandelen(Tekenvlak& vlak, const KrommeToestand& kromme, const TekenStijl& stijl,
                                        double u, const BasisPlot::Schaal* schaal) const
{
    // The order and the curve are checked before als_kromme, so no shares are computed for a curve
    // that is not determined yet.
    if (bollen && kromme.c.orde > 0 && kromme.kromme_bepaald())
        BollenBeeld::schrijf_bij_cursor(vlak, kromme, stijl, u, analyse::aandelen(als_kromme(kromme), u), schaal);
}

void Leerinstrumenten::teken_gegevens(Tekenvlak& d, const TekenStijl& stijl) const
{
    if (!interpoleren || gegevens.punten.empty())
        return;
    const int dikte = d.lijndikte();
    d.zet_lijndikte(stijl.dikte(merkdikte));
    const DoekMaat maat(d);
    // The radius counts for at least 3 pixels, so the mark stays visible when zoomed out. Radius
    // 0.05 at 0.01 a pixel gives half a side of 0.04; at 0.05 a pixel the 3 pixels win, 0.15, and
    // it becomes 0.12.
    const double half = merkzijde * std::max(stijl.controle_straal(), 3.0 * std::fabs(maat.ux)) / 2;
    for (const Punt& p : gegevens.punten) {
        const double x1 = p.X - half, x2 = p.X + half, y1 = p.Y - half, y2 = p.Y + half;
        d.lijn(x1, y1, x2, y1, gegevenskleur);
        d.lijn(x2, y1, x2, y2, gegevenskleur);
        d.lijn(x2, y2, x1, y2, gegevenskleur);
        d.lijn(x1, y2, x1, y1, gegevenskleur);
    }
    d.zet_lijndikte(dikte);
}

std::optional<int> Leerinstrumenten::gegeven_bij(const Tekenvlak& doek, const TekenStijl& stijl, float X, float Y) const
{
    const DoekMaat maat(doek);
    // Twice the radius of a control point, but no less than 6 pixels, so a small mark can still be
    // grabbed.
    const double bereik = std::max(2.0 * stijl.controle_straal(), 6.0 * std::fabs(maat.ux));
    return gegevens.bij(X, Y, bereik);
}

bool Leerinstrumenten::interpoleer(Editor& editor, bool melden) const
{
    const int k = std::min(orde, KrommeToestand::hoogste_orde);
    const analyse::Interpolant uit = analyse::interpoleer(gegevens.punten, k, parametrisatie);
    if (!uit.kromme) {
        if (melden && !uit.melding.empty())
            editor.meld(uit.melding);
        return false;
    }
    return editor.neem_interpolant(*uit.kromme, melden);
}

void Leerinstrumenten::voeg_gegeven_toe(Editor& editor, const Punt& p)
{
    // The point goes in first because interpoleer reads gegevens; when the curve is refused it is
    // taken out again, so the points keep matching the curve shown.
    gegevens.punten.push_back(p);
    // One point makes no curve yet: the curve stays as it is until the second.
    if (gegevens.punten.size() < 2)
        return;
    if (!interpoleer(editor, true)) {
        gegevens.punten.pop_back();
        return;
    }
    // The points are tied to the coming version before bewaar_interpolant stores it; the other way
    // round they would be tied to the one after.
    gegevens.hoort_bij_volgende_versie();
    editor.bewaar_interpolant();
}

void Leerinstrumenten::kies_parametrisatie(Editor& editor, analyse::Parametrisatie soort)
{
    const analyse::Parametrisatie vorige = parametrisatie;
    // interpoleer reads the member, so the new choice is set before the attempt and put back when
    // the curve is refused. With the mode off or fewer than two points only the choice changes.
    parametrisatie = soort;
    if (interpoleren && gegevens.punten.size() >= 2 && soort != vorige) {
        if (interpoleer(editor, true)) {
            gegevens.hoort_bij_volgende_versie();
            editor.bewaar_interpolant();
        } else
            parametrisatie = vorige;
    }
}

void Leerinstrumenten::na_ordekeuze(Editor& editor, int gekozen)
{
    if (!interpoleren || gegevens.punten.size() < 2 || gekozen < 2)
        return;
    orde = gekozen;
    // The points are tied to the next version but nothing is stored here: the order command does
    // that, and a call of bewaar_interpolant would add a second version.
    if (interpoleer(editor, true))
        gegevens.hoort_bij_volgende_versie();
}
