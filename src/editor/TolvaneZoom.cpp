// Zoom and detail levels of the canvas.
#include <climits>
#include <cstdint>

#include "editor/Tolvane.h"
#include "geometry/Afronding.h"
#include "platform/Tekenvlak.h"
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

void Tolvane::zet_detail(Menu item, float stap)
{
    for (Menu menu : {Menu::mntBeeldDetailLow, Menu::mntBeeldDetailNormaal, Menu::mntBeeldDetailHigh})
        status.menu(menu).checked = menu == item;
    stap_ = stap;
    Doek_Paint();
}

void Tolvane::mntBeeldDetailLow_Click() { zet_detail(Menu::mntBeeldDetailLow, 0.2f); }
void Tolvane::mntBeeldDetailNormaal_Click() { zet_detail(Menu::mntBeeldDetailNormaal, 0.1f); }
void Tolvane::mntBeeldDetailHigh_Click() { zet_detail(Menu::mntBeeldDetailHigh, 0.05f); }

void Tolvane::mntbeeldsleepdetail_Click()
{
    sleepdetail_ = !sleepdetail_;
    status.menu(Menu::mntbeeldsleepdetail).checked = sleepdetail_;
}
