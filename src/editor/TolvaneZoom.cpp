// Zoom, panning and detail levels of the canvas.
#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "editor/GetalTekst.h"
#include "editor/Tolvane.h"
#include "geometry/Afronding.h"
#include "platform/MeetTekenvlak.h"
#include "platform/Tekenvlak.h"
#include "platform/Toetsen.h"
#include "settings/Kleurtjes.h"

namespace {

// An integer product that must stay in the 32-bit range of the coordinate arithmetic.
bool past_in_32_bits(std::int64_t waarde) { return waarde >= INT32_MIN && waarde <= INT32_MAX; }

}  // namespace

void Tolvane::mntBeeldZoomNormaal_Click()
{
    Tekenvlak& doek = this->doek();
    doek.wis();
    zicht_.normaal();
    zicht_.zet_op(doek);
    stijl_.ControleStraal = instellingen().lees_record(6).value_or(60);
    Doek_Paint();
}

// Zooming in halves the visible width and height, zooming out makes them
// (s + 2) / s times as large (twice as large with s = 2); both keep the
// middle of the canvas in its place.
void Tolvane::mntBeeldZoomInzoemen_Click()
{
    const Tekenvlak& doek = *doek_;
    // A step that would leave an empty coordinate system is not taken.
    if (!zoom_past() || naar_int(naar_int(doek.ScaleWidth()) / 2.0) == 0 ||
        naar_int(naar_int(doek.ScaleHeight()) / 2.0) == 0)
        return;
    zoem(0.5, naar_int(stijl_.ControleStraal / 2.0));
}

void Tolvane::mntBeeldZoomUitzoemen_Click()
{
    // A step whose arithmetic would leave the 32-bit range is not taken.
    if (!zoom_past() || !past_in_32_bits(static_cast<std::int64_t>(stijl_.ControleStraal) * 2))
        return;
    const double s = Schaal;
    zoem((s + 2) / s, stijl_.ControleStraal * 2);
}

bool Tolvane::zoom_past() const
{
    const std::int64_t s = Schaal;
    const std::int64_t w = naar_int(doek_->ScaleWidth());
    const std::int64_t h = naar_int(doek_->ScaleHeight());
    return s > 0 && past_in_32_bits((s + 1) * w) && past_in_32_bits((s + 1) * h);
}

void Tolvane::zoem(double factor, int straal)
{
    Tekenvlak& doek = this->doek();
    doek.wis();
    zicht_.zoem(factor, doek.breedte(), doek.hoogte());
    zicht_.zet_op(doek);
    stijl_.ControleStraal = straal;
    Doek_Paint();
}

void Tolvane::Doek_MouseWheel(float X, float Y, double stappen)
{
    const Tekenvlak& doek = *doek_;
    const double factor = std::exp2(-stappen / 2);
    if (!std::isfinite(factor) || factor == 1 || !zoom_past())
        return;
    // The same bounds as the menu's steps: no empty coordinate system, no
    // arithmetic beyond 32 bits.
    if (factor < 1 && (std::fabs(doek.ScaleWidth() * factor) < 1 || std::fabs(doek.ScaleHeight() * factor) < 1))
        return;
    if (factor > 1 && !past_in_32_bits(static_cast<std::int64_t>(std::ceil(std::fabs(doek.ScaleWidth()) * factor))))
        return;
    zicht_.zoem_om(factor, zicht_.venster_x(X), zicht_.venster_y(Y));
    const double straal = std::nearbyint(instellingen().lees_record(6).value_or(60) * zicht_.eenheid());
    stijl_.ControleStraal = static_cast<int>(std::clamp(straal, 0.0, static_cast<double>(INT32_MAX)));
    toon_zicht();
}

void Tolvane::toon_zicht()
{
    Tekenvlak& doek = this->doek();
    doek.wis();
    zicht_.zet_op(doek);
    Doek_Paint();
}

void Tolvane::verschuif_zicht(double dx, double dy)
{
    zicht_.verschuif(dx, dy);
    toon_zicht();
}

bool Tolvane::Doek_KeyDown(int code)
{
    const Tekenvlak& doek = *doek_;
    const double stap_x = doek.ScaleWidth() / 10, stap_y = doek.ScaleHeight() / 10;
    switch (code) {
        case toets::links:
            verschuif_zicht(-stap_x, 0);
            return true;
        case toets::rechts:
            verschuif_zicht(stap_x, 0);
            return true;
        case toets::omhoog:
            verschuif_zicht(0, -stap_y);
            return true;
        case toets::omlaag:
            verschuif_zicht(0, stap_y);
            return true;
        default:
            return false;
    }
}

namespace {
// The margin of the fitted view, in window units: the disks of the control
// points, and a twenty-fifth of the smaller side of the free part.
double pasrand(const Omvang& vlak, int straal)
{
    return std::max(straal, 0) + std::min(vlak.breedte(), vlak.hoogte()) / 25;
}
}  // namespace

// The view in which everything drawn fits largest: of the free parts of the
// canvas the one that shows it at the fewest canvas units per window unit.
// When no part has room for the margin, the whole canvas without one.
void Tolvane::mntBeeldZoomPassend_Click()
{
    const std::optional<Omvang> inhoud = getekende_omvang();
    if (!inhoud) {
        mntBeeldZoomNormaal_Click();
        return;
    }
    const int straal = instellingen().lees_record(6).value_or(60);
    std::optional<DoekZicht> beste;
    for (const Omvang& vlak : vrije_doekvlakken()) {
        DoekZicht zicht = zicht_;
        if (zicht.pas_in(*inhoud, vlak, pasrand(vlak, straal)) && (!beste || zicht.eenheid() < beste->eenheid()))
            beste = zicht;
    }
    if (!beste) {
        DoekZicht heel = zicht_;
        if (!heel.pas_in(*inhoud, {0, 0, doek_->breedte(), doek_->hoogte()}, 0))
            return;  // a canvas without room has nothing to fit in
        beste = heel;
    }
    zicht_ = *beste;
    const double nieuwe_straal = std::nearbyint(straal * zicht_.eenheid());
    stijl_.ControleStraal = static_cast<int>(std::clamp(nieuwe_straal, 0.0, static_cast<double>(INT32_MAX)));
    toon_zicht();
}

std::optional<Omvang> Tolvane::getekende_omvang()
{
    if (kromme_.c.graad() < 0)
        return std::nullopt;
    MeetTekenvlak meet;
    for (int i = 0; i <= kromme_.c.graad(); ++i)
        meet.neem_op(kromme_.c.punten(i).X, kromme_.c.punten(i).Y);
    if (kromme_getekend())
        tekenaar_.teken_alle_monsters(meet, stap_);
    return meet.omvang();
}

std::vector<Omvang> Tolvane::vrije_doekvlakken() const
{
    const Tekenvlak& strook = omgeving_.Knopen;
    const double breedte = doek_->breedte();
    double onder = doek_->hoogte();
    if (strook.breedte() > 0 && strook.hoogte() > 0)
        onder = std::min(onder, strook.boven());
    const double boven = lessen_.bijschrift_vak.onder;  // a lesson's caption across the top
    const Tekenvlak& paneel = *meng_;
    if (!beeld_.meng || paneel.breedte() <= 0 || paneel.hoogte() <= 0)
        return {{0, boven, breedte, onder}};
    // The panel lies in the top-right corner: beside it or below it.
    return {{0, boven, paneel.links(), onder}, {0, std::max(boven, paneel.boven() + paneel.hoogte()), breedte, onder}};
}

void Tolvane::zet_detail(Menu item, float stap)
{
    detail_ = item;
    stap_ = stap;
    Doek_Paint();
}

void Tolvane::mntBeeldDetailLow_Click() { zet_detail(Menu::mntBeeldDetailLow, 0.2f); }
void Tolvane::mntBeeldDetailNormaal_Click() { zet_detail(Menu::mntBeeldDetailNormaal, 0.1f); }
void Tolvane::mntBeeldDetailHigh_Click() { zet_detail(Menu::mntBeeldDetailHigh, 0.05f); }

void Tolvane::mntbeeldsleepdetail_Click() { beeld_.sleepdetail = !beeld_.sleepdetail; }

// Whole per cents from 10 % on; below that as many decimals as show the step.
std::string Tolvane::zoomtekst() const
{
    const double procent = 100 / zicht_.eenheid();
    if (!std::isfinite(procent) || !(procent > 0))
        return {};
    const std::string getal = procent >= 10 ? kort_getal(procent, 0) : kort_getal(procent, 2);
    return "zoom " + getal + " %";
}
