// The views that explain the construction (the polar forms and de Boor's
// triangle) and the status bar's text.
#include <algorithm>
#include <cmath>

namespace {
constexpr int rechts = 2;
}

#include "editor/DeBoor.h"
#include "editor/DoekMaat.h"
#include "editor/LabelLaag.h"
#include "editor/Poolvormen.h"
#include "editor/Tolvane.h"

void Tolvane::mntBeeldPoolvormen_Click()
{
    beeld_.poolvormen = !beeld_.poolvormen;
    Doek_Paint();
}

void Tolvane::mntBeeldDeBoor_Click()
{
    beeld_.deboor = !beeld_.deboor;
    deboor_stappen_.laat_los();
    Doek_Paint();
}

void Tolvane::zet_extra_menus()
{
    const bool kromme = kromme_getekend();
    status.menu(Menu::mntBeeldPoolvormen).enabled = kromme;
    status.menu(Menu::mntBeeldDeBoor).enabled = kromme;
    status.menu(Menu::mntBeeldPoolvormen).checked = beeld_.poolvormen;
    status.menu(Menu::mntBeeldDeBoor).checked = beeld_.deboor;
    zet_verfijning_menus();
    Instrumentenhulp::zet_menus(*this);
    zet_modi();
    zet_presentatie_menus();
}

void Tolvane::zet_uitleg_terug()
{
    beeld_.poolvormen = false;
    beeld_.deboor = false;
    deboor_t_.reset();
    deboor_stappen_.laat_los();
    statusregel_.wis();
}

LabelLaag Tolvane::labellaag() const
{
    LabelLaag labels(*doek_, stijl_);
    // The strip and the panel in window units, 15 a pixel.
    for (const Omvang& vak : {bedekking().strook, bedekking().paneel})
        labels.bedek(vak.links / 15, vak.boven / 15, vak.rechts / 15, vak.onder / 15);
    const double straal = std::max(0.0, stijl_.controle_straal());
    for (int i = 0; i <= kromme_.c.graad(); ++i)
        labels.punt(kromme_.c.punten(i).X, kromme_.c.punten(i).Y, straal);
    return labels;
}

// The labels of these views are placed together, clear of each other and
// of the points drawn.
void Tolvane::teken_uitleg()
{
    if (!kromme_getekend() || !(beeld_.deboor || beeld_.poolvormen))
        return;
    if (beeld_.deboor && !deboor_gevolgd_ && laatste_muis_ && !deboor_stappen_.vast())
        deboor_t_ = zoeker_.zoek_twaarde(*laatste_muis_);  // the curve changed under the mouse
    deboor_gevolgd_ = false;
    labelvakken_.clear();
    LabelLaag labels = labellaag();
    const double straal = std::max(0.0, stijl_.controle_straal());
    if (beeld_.deboor) {
        const double t = deboor_parameter();
        DeBoor(kromme_, stijl_).teken(doek(), t, labels, beeld_.poolvormen, deboor_stappen_.niveaus(kromme_.c.orde));
        // Step by step, the level shows beside t, where the class looks.
        const int k = kromme_.c.orde;
        const std::string niveau = deboor_stappen_.vast() ? ", niveau " + std::to_string(deboor_stappen_.niveaus(k)) +
                                                                " van " + std::to_string(k)
                                                          : std::string();
        teken_deboor_t(doek(), labels, kromme_, stijl_, t, niveau);
    }
    if (beeld_.poolvormen)
        Poolvormen(kromme_, stijl_).teken(labels, beeld_.bezier ? &doekbeeld_.bezier() : nullptr);
    else if (beeld_.bezier)
        for (const Punt& p : doekbeeld_.bezier().bezierpunten())
            labels.punt(p.X, p.Y, straal);
    labelvakken_ = labels.teken(doek(), stijl_);
}

bool Tolvane::volg_muis(float X, float Y)
{
    std::optional<double> t;
    if (kromme_getekend())
        t = zoeker_.zoek_twaarde(Punt(X, Y));
    const DoekMaat maat(*doek_);  // only read: the kept layer of the canvas stays
    statusregel_.muis(X, Y, std::min(std::fabs(maat.ux), std::fabs(maat.uy)), t);
    basis_.cursor = t;
    const bool analyse_verschoven = Instrumentenhulp::volg_muis(*this, t);
    laatste_muis_ = Punt(X, Y);
    deboor_gevolgd_ = t.has_value();
    // A fixed parameter stays where it is.
    if (!t || !beeld_.deboor || deboor_stappen_.vast() || deboor_t_ == t)
        return analyse_verschoven;
    deboor_t_ = t;
    return true;
}

namespace {
// What a click does in a mode, or that it does nothing without a curve.
std::string klik_in_modus(bool kromme, const std::string& modus, const std::string& klik)
{
    return kromme ? klik : modus + ": zonder kromme doet een klik niets";
}
}  // namespace

std::string Tolvane::modustekst() const
{
    // The mode of a left click; the removal mode acts on the knot strip and
    // shows beside it.
    const bool kromme = kromme_getekend();
    std::string tekst = klikmodus().tekst(kromme);
    if (verwijdermodus_) {
        const std::string strook =
            klik_in_modus(kromme, "Knoop verwijderen", "Rechtsklik op een knoop in de strook verwijdert hem");
        tekst = tekst.empty() ? strook : tekst + "; " + strook;
    }
    if (const std::string les = lessen_.tekst(); !les.empty())
        tekst = tekst.empty() ? les : les + "; " + tekst;
    if (const std::string deboor = deboor_hulp(); !deboor.empty())
        tekst = tekst.empty() ? deboor : tekst + "; " + deboor;
    return tekst;
}

std::string Tolvane::deboor_hulp() const
{
    if (!beeld_.deboor || !kromme_getekend())
        return {};
    if (!deboor_stappen_.vast())
        return "de Boor: Shift + klik op de kromme zet t vast";
    const int k = kromme_.c.orde;
    return "niveau " + std::to_string(deboor_stappen_.niveaus(k)) + " van " + std::to_string(k) +
           " van de Boor: Page Down verder, Page Up terug, Escape laat t los";
}

// The status bar shows the weight a right drag in the weights window moves.
void Tolvane::gewichten_MouseDown(int knop, float x, float y)
{
    pas_gewichten_toe(gewichten_.Doek_MouseDown(knop, x, y));
    if (knop == rechts)
        toon_gewicht();
}

void Tolvane::gewichten_MouseMove(int knop, float x, float y)
{
    const std::vector<double> voor = kromme_.gewichten.gewichten();
    gewichten_.Doek_MouseMove(knop, x, y);
    if (knop != rechts)
        return;
    toon_gewicht();
    // The curve (and the panel) with the weight as it is now; the release
    // stores the version.
    if (beeld_.live_slepen && kromme_.gewichten.gewichten() != voor) {
        kromme_.zoek_grootste_gewicht();
        teken_gewicht_slepen(gewichten_.gekozen_gewicht());
    }
}

void Tolvane::gewichten_MouseUp(int knop, float x, float y)
{
    const GewichtenUitkomst uitkomst = gewichten_.Doek_MouseUp(knop, x, y);
    if (uitkomst == GewichtenUitkomst::versie)
        kromme_.zoek_grootste_gewicht();
    pas_gewichten_toe(uitkomst);
    if (knop == rechts)
        statusregel_.sleep_klaar();
}

void Tolvane::pas_gewichten_toe(GewichtenUitkomst uitkomst)
{
    if (uitkomst == GewichtenUitkomst::niets)
        return;
    if (uitkomst == GewichtenUitkomst::versie)
        sla_versie_op();
    Doek_Paint();
}

void Tolvane::toon_gewicht()
{
    const int i = gewichten_.gekozen_gewicht();
    if (i >= 0 && i < kromme_.gewichten.aantal_gewichten())
        statusregel_.gewicht(i, kromme_.gewichten.gewicht(i));
}
