// De Boor's algorithm step by step: a parameter fixed with Shift + a
// click, the levels one by one, and the playback over the domain.
#include <cmath>

#include "editor/DeBoor.h"
#include "editor/DoekMaat.h"
#include "editor/GetalTekst.h"
#include "editor/LabelLaag.h"
#include "editor/Tolvane.h"
#include "geometry/TekenStijl.h"
#include "platform/Tekenvlak.h"

// The parameter written beside the curve point, above it, clear of the
// polar forms that go below right.
void teken_deboor_t(const Tekenvlak& doek, LabelLaag& labels, const KrommeToestand& kromme, const TekenStijl& stijl,
                    double t, const std::string& erbij)
{
    const std::optional<DeBoor::Driehoek> d = DeBoor(kromme, stijl).driehoek(t);
    if (!d || d->niveaus.empty() || d->niveaus.back().empty())
        return;
    const Punt& p = d->niveaus.back().front().plek;
    if (!std::isfinite(p.X) || !std::isfinite(p.Y))
        return;
    const DoekMaat maat(doek);
    const int niveaus = static_cast<int>(d->niveaus.size());
    const double straal = DeBoor::straal_pixels(niveaus - 1, niveaus) * stijl.vergroting * std::fabs(maat.ux);
    labels.label(p.X, p.Y, straal, LabelLaag::rechtsboven, "t = " + kort_getal(d->t) + erbij, stijl.krommekleur);
}

void Tolvane::toon_deboor_bij(double t)
{
    deboor_.zet(t);
    Doek_Paint();
}

double Tolvane::deboor_parameter() const { return deboor_.parameter(kromme_, deboor_stappen_.vast()); }

void Tolvane::mntBeeldDeBoorAfspelen_Click()
{
    if (deboor_stappen_.speelt())
        deboor_stappen_.stop();
    else if (beeld_.deboor && kromme_getekend()) {
        const int k = kromme_.c.orde;
        deboor_stappen_.speel(kromme_.vec.knoop(k - 1), kromme_.vec.knoop(kromme_.c.graad() + 1));
    }
    Doek_Paint();
}

bool Tolvane::deboor_tik(double seconden)
{
    if (!deboor_stappen_.speelt())
        return false;
    if (!beeld_.deboor || !kromme_getekend())
        deboor_stappen_.stop();
    else
        deboor_stappen_.tik(seconden);
    Doek_Paint();
    return deboor_stappen_.speelt();
}

void Tolvane::mntBeeldDeBoorVerder_Click()
{
    deboor_stappen_.meer(kromme_.c.orde);
    Doek_Paint();
}

void Tolvane::mntBeeldDeBoorTerug_Click()
{
    deboor_stappen_.minder(kromme_.c.orde);
    Doek_Paint();
}

void Tolvane::mntBeeldDeBoorLoslaten_Click()
{
    deboor_stappen_.laat_los();
    Doek_Paint();
}
