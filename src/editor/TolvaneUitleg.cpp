// The views that explain the construction (the polar forms and de Boor's
// triangle) and the status bar's text.
#include <algorithm>
#include <cmath>

namespace {
constexpr int rechts = 2;
}

#include "editor/DeBoor.h"
#include "editor/DoekMaat.h"
#include "editor/Doekmodus.h"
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

void Tolvane::zet_uitleg_terug()
{
    beeld_.poolvormen = false;
    beeld_.deboor = false;
    deboor_.vergeet();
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
    deboor_.voor_tekening(beeld_.deboor && !deboor_stappen_.vast(), zoeker_);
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
    const bool analyse_verschoven = volg_instrumenten(t);
    // A fixed parameter stays where it is.
    return deboor_.volg(Punt(X, Y), t, beeld_.deboor && !deboor_stappen_.vast()) || analyse_verschoven;
}

std::string Tolvane::modustekst() const
{
    // The mode of a left click; the removal mode acts on the knot strip and
    // shows beside it; the lesson before them, de Boor's steps after.
    std::string tekst = Doekmodi::tekst(*this);
    if (const std::string les = lessen_.tekst(); !les.empty())
        tekst = tekst.empty() ? les : les + "; " + tekst;
    if (const std::string deboor = Doekmodi::deboor_tekst(*this); !deboor.empty())
        tekst = tekst.empty() ? deboor : tekst + "; " + deboor;
    return tekst;
}

// A right press in the weights window begins the drag of the weight under
// it, which the status bar shows; another press sets every weight to 1.
void Tolvane::gewichten_MouseDown(int knop, float x, float y)
{
    pas_gewichten_toe(gewichten_.Doek_MouseDown(knop, x, y));
    if (knop != rechts)
        return;
    toon_gewicht();
    slepen_.gewicht = Doekmodi::begin_gewichtsleep();
}

void Tolvane::gewichten_MouseMove(int knop, float x, float y)
{
    if (knop != rechts)
        return;
    if (slepen_.gewicht)
        slepen_.gewicht->beweeg(*this, x, y);
    else
        toon_gewicht();
}

void Tolvane::gewichten_MouseUp(int knop, float x, float y)
{
    if (knop != rechts)
        return;
    if (std::unique_ptr<Sleepgebaar> gebaar = std::move(slepen_.gewicht))
        gebaar->los(*this, x, y);
    else
        statusregel_.sleep_klaar();
}

void Tolvane::pas_gewichten_toe(GewichtenUitkomst uitkomst)
{
    if (uitkomst == GewichtenUitkomst::niets)
        return;
    if (uitkomst == GewichtenUitkomst::versie)
        pas_toe("Een gewicht verslepen", Wijziging::in_plaats());
    Doek_Paint();
}

void Tolvane::toon_gewicht()
{
    const int i = gewichten_.gekozen_gewicht();
    if (i >= 0 && i < kromme_.gewichten.aantal_gewichten())
        statusregel_.gewicht(i, kromme_.gewichten.gewicht(i));
}
