// "Interpo&leren": while it is on, a left click places a data point and the
// curve of the wanted order passes through all of them; a right drag moves
// a data point with the curve following. Each change is one version, kept
// as an ordinary curve; the data points go with the version in memory.
#include <algorithm>
#include <cmath>

#include "curve/KrommeWaarde.h"
#include "editor/DoekMaat.h"
#include "editor/Tolvane.h"
#include "platform/Tekenvlak.h"

namespace {
// The mark of a data point: a square of this many control-point radii across, in its own colour.
constexpr double merkzijde = 1.6;
constexpr Kleur gegevenskleur = rgb(0, 140, 140);
constexpr int merkdikte = 2;
}  // namespace

void Tolvane::mntBewerkenInterpoleren_Click()
{
    Leerinstrumenten& i = instrumenten_;
    i.interpoleren = !i.interpoleren;
    // The order of the curve shown is the order wanted; without one, 4.
    if (i.interpoleren)
        i.orde = kromme_.c.orde >= 2 ? kromme_.c.orde : 4;
    volg_knopenmenu();
    Doek_Paint();
}

void Tolvane::mntBewerkenParametersUniform_Click()
{
    Instrumentenhulp::kies_parametrisatie(*this, analyse::Parametrisatie::uniform);
}

void Tolvane::mntBewerkenParametersKoordlengte_Click()
{
    Instrumentenhulp::kies_parametrisatie(*this, analyse::Parametrisatie::koordlengte);
}

void Tolvane::mntBewerkenParametersCentripetaal_Click()
{
    Instrumentenhulp::kies_parametrisatie(*this, analyse::Parametrisatie::centripetaal);
}

// Another parametrisation: the curve through the points shown anew, as one version.
void Instrumentenhulp::kies_parametrisatie(Tolvane& t, analyse::Parametrisatie soort)
{
    Leerinstrumenten& i = t.instrumenten_;
    const analyse::Parametrisatie vorige = i.parametrisatie;
    i.parametrisatie = soort;
    if (i.interpoleren && i.gegevens.punten.size() >= 2 && soort != vorige) {
        if (interpoleer(t, true)) {
            i.gegevens.hoort_bij_volgende_versie();
            t.pas_toe("Interpoleren", Wijziging::in_plaats());
        } else
            i.parametrisatie = vorige;
    }
    t.Doek_Paint();
}

void Instrumentenhulp::na_ordekeuze(Tolvane& t)
{
    Leerinstrumenten& i = t.instrumenten_;
    if (!i.interpoleren || i.gegevens.punten.size() < 2 || t.kromme_.c.orde < 2)
        return;
    i.orde = t.kromme_.c.orde;
    if (interpoleer(t, true))
        i.gegevens.hoort_bij_volgende_versie();
}

bool Instrumentenhulp::interpoleer(Tolvane& t, bool melden)
{
    const Leerinstrumenten& i = t.instrumenten_;
    const int orde = std::min(i.orde, KrommeToestand::hoogste_orde);
    const analyse::Interpolant uit = analyse::interpoleer(i.gegevens.punten, orde, i.parametrisatie);
    if (!uit.kromme) {
        if (melden && !uit.melding.empty())
            t.meld(uit.melding);
        return false;
    }
    if (!t.binnen_grenzen(*uit.kromme, "Interpoleren", melden))
        return false;
    zet_kromme(*uit.kromme, t.kromme_);
    if (t.gewichten_.gewichtstat)
        t.gewichten_.herschaal();
    return true;
}

void Instrumentenhulp::voeg_gegeven_toe(Tolvane& t, const Punt& p)
{
    Gegevenspunten& g = t.instrumenten_.gegevens;
    g.punten.push_back(p);
    // One point makes no curve yet: the curve stays as it is until the second.
    if (g.punten.size() < 2)
        return;
    if (!interpoleer(t, true)) {
        g.punten.pop_back();
        return;
    }
    g.hoort_bij_volgende_versie();
    t.pas_toe("Interpoleren", Wijziging::in_plaats());
}

std::optional<int> Instrumentenhulp::gegeven_bij(Tolvane& t, float X, float Y)
{
    const DoekMaat maat(t.doek());
    const double bereik = std::max(2.0 * t.stijl_.controle_straal(), 6.0 * std::fabs(maat.ux));
    return t.instrumenten_.gegevens.bij(X, Y, bereik);
}

void Instrumentenhulp::teken_gegevens(Tolvane& t)
{
    if (!t.instrumenten_.interpoleren || t.instrumenten_.gegevens.punten.empty())
        return;
    Tekenvlak& d = t.doek();
    const int dikte = d.lijndikte();
    d.zet_lijndikte(t.stijl_.dikte(merkdikte));
    const DoekMaat maat(d);
    const double half = merkzijde * std::max(t.stijl_.controle_straal(), 3.0 * std::fabs(maat.ux)) / 2;
    for (const Punt& p : t.instrumenten_.gegevens.punten) {
        const double x1 = p.X - half, x2 = p.X + half, y1 = p.Y - half, y2 = p.Y + half;
        d.lijn(x1, y1, x2, y1, gegevenskleur);
        d.lijn(x2, y1, x2, y2, gegevenskleur);
        d.lijn(x2, y2, x1, y2, gegevenskleur);
        d.lijn(x1, y2, x1, y1, gegevenskleur);
    }
    d.zet_lijndikte(dikte);
}
