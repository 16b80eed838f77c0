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
    interpolatiestat_ = !interpolatiestat_;
    // The order of the curve shown is the order wanted; without one, 4.
    if (interpolatiestat_)
        interpolatie_orde_ = kromme_.c.orde >= 2 ? kromme_.c.orde : 4;
    Doek_Paint();
}

void Tolvane::mntBewerkenParametersUniform_Click() { kies_parametrisatie(analyse::Parametrisatie::uniform); }
void Tolvane::mntBewerkenParametersKoordlengte_Click() { kies_parametrisatie(analyse::Parametrisatie::koordlengte); }
void Tolvane::mntBewerkenParametersCentripetaal_Click() { kies_parametrisatie(analyse::Parametrisatie::centripetaal); }

// Another parametrisation: the curve through the points shown anew, as one version.
void Tolvane::kies_parametrisatie(analyse::Parametrisatie soort)
{
    const analyse::Parametrisatie vorige = parametrisatie_;
    parametrisatie_ = soort;
    if (interpolatiestat_ && gegevens_.punten.size() >= 2 && soort != vorige) {
        if (interpoleer_gegevens(true)) {
            gegevens_.hoort_bij_volgende_versie();
            sla_versie_op();
        } else
            parametrisatie_ = vorige;
    }
    Doek_Paint();
}

bool Tolvane::interpoleer_gegevens(bool melden)
{
    const int orde = std::min(interpolatie_orde_, KrommeToestand::hoogste_orde);
    const analyse::Interpolant uit = analyse::interpoleer(gegevens_.punten, orde, parametrisatie_);
    if (!uit.kromme) {
        if (melden && !uit.melding.empty())
            meld(uit.melding);
        return false;
    }
    zet_kromme(*uit.kromme, kromme_);
    if (gewichten_.gewichtstat)
        gewichten_.herschaal();
    return true;
}

void Tolvane::voeg_gegeven_toe(const Punt& p)
{
    gegevens_.punten.push_back(p);
    // One point makes no curve yet: the curve stays as it is until the second.
    if (gegevens_.punten.size() < 2)
        return;
    if (!interpoleer_gegevens(true)) {
        gegevens_.punten.pop_back();
        return;
    }
    gegevens_.hoort_bij_volgende_versie();
    sla_versie_op();
}

bool Tolvane::begin_gegeven_slepen(float X, float Y)
{
    const DoekMaat maat(doek());
    const double bereik = std::max(2.0 * stijl_.controle_straal(), 6.0 * std::fabs(maat.ux));
    const std::optional<int> i = gegevens_.bij(X, Y, bereik);
    if (!i)
        return false;
    gegeven_slepen_ = {i, gegevens_.punten, kromme_};
    return true;
}

// While dragging, a position the curve cannot follow keeps the last curve;
// at the release it is refused with its message and the points and the
// curve are as before the drag.
void Tolvane::sleep_gegeven(float X, float Y, bool los)
{
    const auto i = static_cast<std::size_t>(*gegeven_slepen_.index);
    if (i >= gegevens_.punten.size()) {
        gegeven_slepen_.index.reset();
        return;
    }
    gegevens_.punten[i] = Punt(X, Y);
    const bool gelukt = interpoleer_gegevens(los);
    if (los) {
        gegeven_slepen_.index.reset();
        if (gelukt && gegevens_.punten.size() >= 2) {
            gegevens_.hoort_bij_volgende_versie();
            sla_versie_op();
        } else {
            gegevens_.punten = gegeven_slepen_.punten_voor;
            kromme_ = gegeven_slepen_.kromme_voor;
        }
    }
    volg_muis(X, Y);
    Doek_Paint();
}

void Tolvane::teken_gegevens()
{
    if (!interpolatiestat_ || gegevens_.punten.empty())
        return;
    Tekenvlak& d = doek();
    const int dikte = d.lijndikte();
    d.zet_lijndikte(stijl_.dikte(merkdikte));
    const DoekMaat maat(d);
    const double half = merkzijde * std::max(stijl_.controle_straal(), 3.0 * std::fabs(maat.ux)) / 2;
    for (const Punt& p : gegevens_.punten) {
        const double x1 = p.X - half, x2 = p.X + half, y1 = p.Y - half, y2 = p.Y + half;
        d.lijn(x1, y1, x2, y1, gegevenskleur);
        d.lijn(x2, y1, x2, y2, gegevenskleur);
        d.lijn(x2, y2, x1, y2, gegevenskleur);
        d.lijn(x1, y2, x1, y1, gegevenskleur);
    }
    d.zet_lijndikte(dikte);
}

void Tolvane::zet_interpolatie_menus()
{
    status.menu(Menu::mntBewerkenInterpoleren).enabled = true;
    status.menu(Menu::mntBewerkenInterpoleren).checked = interpolatiestat_;
    status.menu(Menu::mntBewerkenParameters).enabled = true;
    status.menu(Menu::mntBewerkenParametersUniform).checked = parametrisatie_ == analyse::Parametrisatie::uniform;
    status.menu(Menu::mntBewerkenParametersKoordlengte).checked =
        parametrisatie_ == analyse::Parametrisatie::koordlengte;
    status.menu(Menu::mntBewerkenParametersCentripetaal).checked =
        parametrisatie_ == analyse::Parametrisatie::centripetaal;
}
