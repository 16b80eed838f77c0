// Zoom, panning and detail levels of the canvas; the view's steps are
// Zichtbediening's, the repaint after them the editor's.
#include "editor/Tolvane.h"
#include "platform/Tekenvlak.h"
#include "settings/Kleurtjes.h"

namespace {
constexpr int standaardstraal = 60;  // the control points' radius when the settings have none
}  // namespace

// The menu steps halve and double a rounded whole number, so the radius can drift: 15 halves to
// 7.5, rounds to 7 or 8 and doubles to 14 or 16. Reading it from the settings again undoes that.
void Tolvane::mntBeeldZoomNormaal_Click()
{
    zicht_.normaal();
    stijl_.ControleStraal = instellingen().lees_record(6).value_or(standaardstraal);
    toon_zicht();
}

void Tolvane::mntBeeldZoomInzoemen_Click()
{
    if (const std::optional<int> straal = zicht_.zoem_in(*doek_, stijl_.ControleStraal)) {
        stijl_.ControleStraal = *straal;
        toon_zicht();
    }
}

void Tolvane::mntBeeldZoomUitzoemen_Click()
{
    if (const std::optional<int> straal = zicht_.zoem_uit(*doek_, stijl_.ControleStraal)) {
        stijl_.ControleStraal = *straal;
        toon_zicht();
    }
}

// The radius comes from the settings' value and the new view, not from the radius now, so that
// many small turns of the wheel pile up no rounding.
void Tolvane::Doek_MouseWheel(float X, float Y, double stappen)
{
    if (!zicht_.wiel(*doek_, X, Y, stappen))
        return;
    stijl_.ControleStraal = zicht_.straal(instellingen().lees_record(6).value_or(standaardstraal));
    toon_zicht();
}

// Doek_Paint comes last, since it draws in the coordinate system that zet_op sets.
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

// Repaints only after a pan; false tells the caller that the key was not an arrow key.
bool Tolvane::Doek_KeyDown(int code)
{
    if (!zicht_.pijltoets(code, *doek_))
        return false;
    toon_zicht();
    return true;
}

void Tolvane::mntBeeldZoomPassend_Click()
{
    // No box means that no finite point is drawn, so there is nothing to fit and the normal view
    // is shown.
    const std::optional<Omvang> inhoud = Zichtbediening::omvang(getekende_punten());
    if (!inhoud) {
        mntBeeldZoomNormaal_Click();
        return;
    }
    // The radius at normal zoom serves twice: as part of the margin in pas, and as the base of the
    // radius in the view pas has set, so zicht_.straal must follow pas.
    const int straal = instellingen().lees_record(6).value_or(standaardstraal);
    if (!zicht_.pas(*inhoud, bedekking().vrije_vlakken(), {0, 0, doek_->breedte(), doek_->hoogte()}, straal))
        return;
    stijl_.ControleStraal = zicht_.straal(straal);
    toon_zicht();
}

// A smaller stap goes with a higher detail: each level halves the step of the one below it, 0.2,
// 0.1, 0.05.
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

std::string Tolvane::zoomtekst() const { return zicht_.tekst(); }
