// The views that explain the construction (the polar forms and de Boor's
// triangle) and the status bar's text.
#include <algorithm>
#include <cmath>

#include "bezier/Beeld.h"
#include "blossom/BlossomFunctie.h"
#include "editor/DeBoor.h"
#include "editor/DoekMaat.h"
#include "editor/Poolvormen.h"
#include "editor/Tolvane.h"
#include "geometry/KnoopVector.h"
#include "geometry/coordinaten.h"
#include "weights/GewichtenForm.h"

void Tolvane::mntBeeldPoolvormen_Click()
{
    poolvormstat_ = !poolvormstat_;
    status.menu("mntBeeldPoolvormen").checked = poolvormstat_;
    Doek_Paint();
}

void Tolvane::mntBeeldDeBoor_Click()
{
    deboorstat_ = !deboorstat_;
    status.menu("mntBeeldDeBoor").checked = deboorstat_;
    Doek_Paint();
}

void Tolvane::zet_extra_menus()
{
    const bool kromme = kromme_getekend();
    status.menu("mntBeeldPoolvormen").enabled = kromme;
    status.menu("mntBeeldDeBoor").enabled = kromme;
    status.menu("mntBeeldPoolvormen").checked = poolvormstat_;
    status.menu("mntBeeldDeBoor").checked = deboorstat_;
    zet_modi();
}

void Tolvane::zet_uitleg_terug()
{
    poolvormstat_ = false;
    deboorstat_ = false;
    deboor_t_.reset();
    statusregel_.wis();
}

void Tolvane::teken_uitleg()
{
    if (!kromme_getekend())
        return;
    if (deboorstat_) {
        // Until the mouse has been over the curve the middle of the domain.
        const double midden = (vec->knoop(c->orde - 1) + vec->knoop(vec->knopenlengte() - c->orde)) / 2;
        DeBoor(*this).teken(deboor_t_.value_or(midden), poolvormstat_);
    }
    if (poolvormstat_)
        Poolvormen(*this).teken(bezierstat_ ? be.get() : nullptr);
}

bool Tolvane::volg_muis(float X, float Y)
{
    std::optional<double> t;
    if (kromme_getekend())
        t = zoeker_->zoek_twaarde(Punt(X, Y));
    const DoekMaat maat(doek());
    statusregel_.muis(X, Y, std::min(std::fabs(maat.ux), std::fabs(maat.uy)), t);
    if (!t || !deboorstat_ || deboor_t_ == t)
        return false;
    deboor_t_ = t;
    return true;
}

std::string Tolvane::modustekst() const
{
    // The same order as a left click tests the modes in.
    std::string modus, klik;
    if (segmentenstat_) {
        modus = "Segmenten per controlepunt";
        klik = "Klik kleurt de segmenten van een controlepunt";
    } else if (controlestat_) {
        modus = "Controlepunten per segment";
        klik = "Klik kleurt de controlepunten van een segment";
    } else if (segment) {
        modus = "Knoop invoegen";
        klik = "Klik op de kromme voegt een knoop in";
    } else
        return {};
    if (!kromme_getekend())
        return modus + ": zonder kromme doet een klik niets";
    return klik;
}

void Tolvane::volg_gewicht_slepen()
{
    GewichtenForm& g = gewichten();
    const int i = g.gekozen_gewicht();
    if (i >= 0 && i < g.aantal_gewichten())
        statusregel_.gewicht(i, g.gewicht(i));
}

void Tolvane::einde_gewicht_slepen() { statusregel_.sleep_klaar(); }
