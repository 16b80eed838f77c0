#include "editor/Zichtbediening.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>

#include "editor/GetalTekst.h"
#include "geometry/Afronding.h"
#include "platform/MeetTekenvlak.h"
#include "platform/Tekenvlak.h"
#include "platform/Toetsen.h"

namespace {

// Zooming out makes the visible width and height (s + 2) / s times as large.
constexpr int schaal = 2;

// An integer product that must stay in the 32-bit range of the coordinate arithmetic.
bool past_in_32_bits(std::int64_t waarde) { return waarde >= INT32_MIN && waarde <= INT32_MAX; }

// Whether a step keeps the scale arithmetic of doek in 32 bits.
bool zoom_past(const Tekenvlak& doek)
{
    const std::int64_t s = schaal;
    const std::int64_t w = naar_int(doek.ScaleWidth());
    const std::int64_t h = naar_int(doek.ScaleHeight());
    return s > 0 && past_in_32_bits((s + 1) * w) && past_in_32_bits((s + 1) * h);
}

// The margin of the fitted view, in window units: the disks of the control
// points, and a twenty-fifth of the smaller side of the free part.
double pasrand(const Omvang& vlak, int straal)
{
    return std::max(straal, 0) + std::min(vlak.breedte(), vlak.hoogte()) / 25;
}

}  // namespace

std::optional<int> Zichtbediening::zoem_in(const Tekenvlak& doek, int straal)
{
    // A step that would leave an empty coordinate system is not taken.
    if (!zoom_past(doek) || naar_int(naar_int(doek.ScaleWidth()) / 2.0) == 0 ||
        naar_int(naar_int(doek.ScaleHeight()) / 2.0) == 0)
        return std::nullopt;
    zicht_.zoem(0.5, doek.breedte(), doek.hoogte());
    return naar_int(straal / 2.0);
}

std::optional<int> Zichtbediening::zoem_uit(const Tekenvlak& doek, int straal)
{
    if (!zoom_past(doek) || !past_in_32_bits(static_cast<std::int64_t>(straal) * 2))
        return std::nullopt;
    const double s = schaal;
    zicht_.zoem((s + 2) / s, doek.breedte(), doek.hoogte());
    return straal * 2;
}

bool Zichtbediening::wiel(const Tekenvlak& doek, double x, double y, double stappen)
{
    const double factor = std::exp2(-stappen / 2);
    if (!std::isfinite(factor) || factor == 1 || !zoom_past(doek))
        return false;
    // The same bounds as the menu's steps: no empty coordinate system, no
    // arithmetic beyond 32 bits.
    if (factor < 1 && (std::fabs(doek.ScaleWidth() * factor) < 1 || std::fabs(doek.ScaleHeight() * factor) < 1))
        return false;
    if (factor > 1 && !past_in_32_bits(static_cast<std::int64_t>(std::ceil(std::fabs(doek.ScaleWidth()) * factor))))
        return false;
    zicht_.zoem_om(factor, zicht_.venster_x(x), zicht_.venster_y(y));
    return true;
}

bool Zichtbediening::pijltoets(int toets, const Tekenvlak& doek)
{
    const double stap_x = doek.ScaleWidth() / 10, stap_y = doek.ScaleHeight() / 10;
    switch (toets) {
        case toets::links:
            verschuif(-stap_x, 0);
            return true;
        case toets::rechts:
            verschuif(stap_x, 0);
            return true;
        case toets::omhoog:
            verschuif(0, -stap_y);
            return true;
        case toets::omlaag:
            verschuif(0, stap_y);
            return true;
        default:
            return false;
    }
}

std::optional<Omvang> Zichtbediening::omvang(const std::vector<Punt>& getekend)
{
    MeetTekenvlak meet;
    for (const Punt& p : getekend)
        meet.neem_op(p.X, p.Y);
    return meet.omvang();
}

bool Zichtbediening::pas(const Omvang& inhoud, const std::vector<Omvang>& vrij, const Omvang& heel, int straal)
{
    std::optional<DoekZicht> beste;
    for (const Omvang& vlak : vrij) {
        DoekZicht zicht = zicht_;
        if (zicht.pas_in(inhoud, vlak, pasrand(vlak, straal)) && (!beste || zicht.eenheid() < beste->eenheid()))
            beste = zicht;
    }
    if (!beste) {
        DoekZicht geheel = zicht_;
        if (!geheel.pas_in(inhoud, heel, 0))
            return false;  // a canvas without room has nothing to fit in
        beste = geheel;
    }
    zicht_ = *beste;
    return true;
}

int Zichtbediening::straal(int normaal) const
{
    const double straal = std::nearbyint(normaal * zicht_.eenheid());
    return static_cast<int>(std::clamp(straal, 0.0, static_cast<double>(INT32_MAX)));
}

bool Zichtbediening::verborgen(const DoekBedekking& nu, const std::function<std::vector<Punt>()>& getekend)
{
    const std::optional<DoekBedekking> voor = bedekking_;
    bedekking_ = nu;
    if (!voor || *voor == nu)
        return false;
    for (const Punt& p : getekend()) {
        const double x = zicht_.venster_x(p.X), y = zicht_.venster_y(p.Y);
        if (voor->vrij(x, y) && !nu.vrij(x, y))
            return true;
    }
    return false;
}

// Whole per cents from 10 % on; below that as many decimals as show the step.
std::string Zichtbediening::tekst() const
{
    const double procent = 100 / zicht_.eenheid();
    if (!std::isfinite(procent) || !(procent > 0))
        return {};
    const std::string getal = procent >= 10 ? kort_getal(procent, 0) : kort_getal(procent, 2);
    return "zoom " + getal + " %";
}
