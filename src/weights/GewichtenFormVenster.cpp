// The weights window: the scale, the markers and the right drag that moves them.
#include <algorithm>
#include <cmath>

#include "geometry/Afronding.h"
#include "geometry/Mat.h"
#include "geometry/TekenStijl.h"
#include "platform/Tekenvlak.h"
#include "platform/Venster.h"
#include "weights/GewichtenForm.h"

namespace {
constexpr int rechts = 2;
constexpr double hoogste_gewicht = 32;        // 2^5, the top of the scale
constexpr double laagste_gewicht = 1.0 / 32;  // 2^-5, its bottom
}  // namespace

void GewichtenForm::Form_Load() { doek_.verplaats(0, 0, venster_.client_breedte(), venster_.client_hoogte()); }

// Activation lays the canvas out again at the window's present size. The
// window is not widened on activation, so switching back and forth between
// the windows leaves its size alone.
void GewichtenForm::Form_Activate()
{
    if (gewichtstat)
        herschaal();
}

void GewichtenForm::Form_QueryUnload() { gewichtstat = false; }

void GewichtenForm::Doek_Paint()
{
    doek_.wis();
    teken_schaal();
    teken_gewichten();
    getekend_ = tabel_.gewichten();
}

void GewichtenForm::volg_tabel()
{
    if (tabel_.gewichten() != getekend_)
        herschaal();
}

void GewichtenForm::teken_schaal()
{
    const double h = doekhoogte_, r = rand_, e = eenheid_;
    // Ticks and lines grow with the presentation size.
    const double streep = 50 * stijl_.vergroting;
    doek_.zet_lijndikte(stijl_.dikte(1));
    doek_.lijn(0, h / 2, doekbreedte_, h / 2, lijn_kleur);
    doek_.zet_lijndikte(stijl_.dikte(4));
    for (int i = 1; i <= aantal_gewichten(); ++i) {
        const double x = i * static_cast<double>(kolombreedte_);
        doek_.lijn(x, r, x, h * 4 / 5 + r, schaal_kleur);
        for (int j = 0; j <= 10; ++j)
            doek_.lijn(x - streep, j * e + r, x + streep, j * e + r, schaal_kleur);
    }
}

void GewichtenForm::teken_gewichten()
{
    const TekenStijl& velden = stijl_;
    doek_.zet_vulkleur(velden.Bezierkleur);
    for (int i = 0; i < aantal_gewichten(); ++i) {
        if (!heeft_plaats(i))
            continue;
        const Punt p = positie_gewicht(i);
        doek_.cirkel(p.X, p.Y, velden.bollen_straal(), velden.kleur(i));
    }
}

Punt GewichtenForm::positie_gewicht(int i) const
{
    const double x = (i + 1.0) * kolombreedte_;
    const double y = rand_ + (5 - std::log2(gewicht(i))) * static_cast<double>(eenheid_);
    return Punt(naar_float(x), naar_float(rond_even(y)));
}

// log2 has no value for a weight of 0 or less (only a file can hold one), so
// such a weight gets no marker.
bool GewichtenForm::heeft_plaats(int i) const { return gewicht(i) > 0 && std::isfinite(positie_gewicht(i).Y); }

double GewichtenForm::gewicht_van_hoogte(float y) const
{
    const double schaalhoogte = static_cast<double>(doekhoogte_) * 4 / 5;
    if (schaalhoogte == 0)
        return 1;
    return std::exp2(5 - 10 * (static_cast<double>(y) - rand_) / schaalhoogte);
}

int GewichtenForm::zoek_gewicht(const Punt& p) const
{
    if (aantal_gewichten() <= 0)
        return -1;
    const auto afstand = [&](int i) {
        return heeft_plaats(i) ? Mat::bereken_afstand(p, positie_gewicht(i)) : HUGE_VAL;
    };
    int beste = 0;
    double beste_afstand = afstand(0);
    for (int i = 1; i < aantal_gewichten(); ++i) {
        const double d = afstand(i);
        if (d < beste_afstand) {
            beste = i;
            beste_afstand = d;
        }
    }
    return beste;
}

GewichtenUitkomst GewichtenForm::Doek_MouseDown(int knop, float x, float y)
{
    if (knop == rechts) {
        gekozen_gewicht_ = zoek_gewicht(Punt(x, y));
        slepen_ = true;
        return GewichtenUitkomst::niets;
    }
    // The reset is a change like any other: Undo brings the weights back.
    // A click on weights that are all 1 already changes nothing and stores nothing.
    const bool verandert = !tabel_.niet_rationeel();
    zet_niet_rationeel();
    return verandert ? GewichtenUitkomst::versie : GewichtenUitkomst::herteken;
}

void GewichtenForm::Doek_MouseMove(int knop, float x, float y)
{
    if (knop == rechts && slepen_ && zet_gesleept_gewicht(y))
        Doek_Paint();
}

// The largest weight is found anew by whoever keeps the curve, which knows
// the polygon the table belongs to.
GewichtenUitkomst GewichtenForm::Doek_MouseUp(int knop, float x, float y)
{
    if (knop != rechts || !slepen_)
        return GewichtenUitkomst::niets;
    slepen_ = false;
    if (!zet_gesleept_gewicht(y))
        return GewichtenUitkomst::niets;
    Doek_Paint();
    return GewichtenUitkomst::versie;
}

// Above the scale the weight is 32, below it 1/32, in between it follows the
// height without snapping to the ticks. False when there is no weight to set.
bool GewichtenForm::zet_gesleept_gewicht(float y)
{
    if (gekozen_gewicht_ < 0 || gekozen_gewicht_ >= aantal_gewichten() || std::isnan(y))
        return false;
    double w;
    if (y < rand_)
        w = hoogste_gewicht;
    else if (static_cast<double>(y) > static_cast<double>(doekhoogte_) - rand_)
        w = laagste_gewicht;
    else
        w = gewicht_van_hoogte(y);
    tabel_.zet_gewichten(gekozen_gewicht_, w);
    return true;
}
