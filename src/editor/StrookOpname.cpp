#include "editor/StrookOpname.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <tuple>

#include "editor/DoekMaat.h"

Vak StrookOpname::tekstvak(double x, double y, const std::string& tekst) const
{
    strook_.zet_tekstgrootte(tekstgrootte());
    return strook_.tekstvak(x, y, tekst);
}

void StrookOpname::geef_door(const Opname& o) const
{
    strook_.zet_lijndikte(o.lijndikte);
    strook_.zet_vulkleur(o.vulkleur);
    strook_.zet_vol_vullen(o.vol);
    switch (o.soort) {
        case Soort::Wis:  // a new background clears the box
            if (strook_.achtergrond() != o.kleur)
                strook_.zet_achtergrond(o.kleur);
            else
                strook_.wis();
            break;
        case Soort::Lijn:
            strook_.lijn(o.x1, o.y1, o.x2, o.y2, o.kleur);
            break;
        case Soort::Cirkel:
            strook_.cirkel(o.x1, o.y1, o.x2, o.kleur);
            break;
        case Soort::Tekst:
            strook_.zet_tekstgrootte(o.tekstgrootte);
            strook_.tekst(o.x1, o.y1, o.tekst, o.kleur);
            break;
        case Soort::Rechthoek:
            strook_.rechthoek(o.x1, o.y1, o.x2, o.y2, o.kleur, o.dekking);
            break;
    }
}

void StrookOpname::geef_door() const
{
    for (const Opname& o : opnamen)
        geef_door(o);
    zet_instellingen();
}

void StrookOpname::zet_instellingen() const
{
    strook_.zet_lijndikte(lijndikte());
    strook_.zet_vulkleur(vulkleur());
    strook_.zet_vol_vullen(vol_vullen());
    strook_.zet_tekstgrootte(tekstgrootte());
}

// Where an operation can paint, in the strip's units: its shape, half its
// line width and a pixel beyond (a glyph may reach a little past its box).
Vak StrookOpname::bereik(const Opname& o) const
{
    const DoekMaat maat(strook_);
    const double rand = (o.lijndikte / 2.0 + 2) * std::fabs(maat.ux);
    Vak vak{std::min(o.x1, o.x2), 0, std::max(o.x1, o.x2), 0};
    if (o.soort == Soort::Cirkel)
        vak = {o.x1 - o.x2, 0, o.x1 + o.x2, 0};
    if (o.soort == Soort::Tekst) {
        strook_.zet_tekstgrootte(o.tekstgrootte);
        const Vak tekst = strook_.tekstvak(o.x1, o.y1, o.tekst);
        vak = {std::min(tekst.x1, tekst.x2), 0, std::max(tekst.x1, tekst.x2), 0};
    }
    return {vak.x1 - rand, strook_.ScaleTop(), vak.x2 + rand, strook_.ScaleTop() + strook_.ScaleHeight()};
}

namespace {

using Opname = OpnameTekenvlak::Opname;

auto velden(const Opname& o)
{
    return std::tie(o.soort, o.x1, o.y1, o.x2, o.y2, o.kleur, o.lijndikte, o.vulkleur, o.vol, o.tekst, o.tekstgrootte,
                    o.dekking);
}

// The operations of a list that the other lacks (each as often as it has
// them more), the first clearing left aside.
std::vector<const Opname*> zonder(const std::vector<Opname>& a, const std::vector<Opname>& b)
{
    auto gesorteerd = [](const std::vector<Opname>& lijst) {
        std::vector<const Opname*> uit;
        for (std::size_t i = 1; i < lijst.size(); ++i)
            uit.push_back(&lijst[i]);
        std::sort(uit.begin(), uit.end(), [](const Opname* x, const Opname* y) { return velden(*x) < velden(*y); });
        return uit;
    };
    const std::vector<const Opname*> x = gesorteerd(a), y = gesorteerd(b);
    std::vector<const Opname*> uit;
    std::set_difference(x.begin(), x.end(), y.begin(), y.end(), std::back_inserter(uit),
                        [](const Opname* p, const Opname* q) { return velden(*p) < velden(*q); });
    return uit;
}

}  // namespace

bool StrookOpname::geef_verschil_door(const std::vector<Opname>& eerder) const
{
    // Both begin by clearing the strip (the settings at the clearing are
    // those before the drawing and do not count).
    if (eerder.empty() || opnamen.empty() || eerder.front().soort != Soort::Wis ||
        opnamen.front().soort != Soort::Wis || eerder.front().kleur != opnamen.front().kleur ||
        strook_.achtergrond() != opnamen.front().kleur)
        return false;
    // The operations that came or went, each over the strip's whole height;
    // the bands that overlap taken together. Every operation that paints in
    // a band is drawn there anew, in the drawing's order.
    std::vector<Vak> banden;
    for (const auto& lijst : {zonder(eerder, opnamen), zonder(opnamen, eerder)})
        for (const Opname* o : lijst) {
            if (o->soort == Soort::Wis)
                return false;
            banden.push_back(bereik(*o));
            if (!std::isfinite(banden.back().x1) || !std::isfinite(banden.back().x2))
                return false;
        }
    std::sort(banden.begin(), banden.end(), [](const Vak& a, const Vak& b) { return a.x1 < b.x1; });
    std::vector<Vak> delen;
    for (const Vak& band : banden) {
        if (!delen.empty() && band.x1 <= delen.back().x2)
            delen.back().x2 = std::max(delen.back().x2, band.x2);
        else
            delen.push_back(band);
    }
    if (delen.empty()) {  // the same drawing (a list shows its layer with the clearing as it was then)
        if (!(velden(eerder.front()) == velden(opnamen.front())))
            return false;
        zet_instellingen();
        return strook_.herstel_laag();
    }
    if (!strook_.herstel_delen(0, delen))
        return false;
    for (std::size_t i = 1; i < opnamen.size(); ++i)
        geef_door(opnamen[i]);
    strook_.sluit_delen();
    zet_instellingen();
    return strook_.bewaar_laag();
}
