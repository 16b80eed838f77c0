#include "editor/StrookOpname.h"

#include <algorithm>
#include <cmath>
#include <optional>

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

bool StrookOpname::geef_verschil_door(const std::vector<Opname>& eerder) const
{
    auto zelfde = [](const Opname& a, const Opname& b) {
        return a.soort == b.soort && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 &&
               a.kleur == b.kleur && a.lijndikte == b.lijndikte && a.vulkleur == b.vulkleur && a.vol == b.vol &&
               a.tekst == b.tekst && a.tekstgrootte == b.tekstgrootte && a.dekking == b.dekking;
    };
    // Both begin by clearing the strip; what lies between the same first and
    // the same last operations differs.
    // (the settings at the clearing are those before the drawing and do not count).
    if (eerder.empty() || opnamen.empty() || eerder.front().soort != Soort::Wis ||
        opnamen.front().soort != Soort::Wis || eerder.front().kleur != opnamen.front().kleur)
        return false;
    std::size_t begin = 1, eind_eerder = eerder.size(), eind_nu = opnamen.size();
    while (begin < eind_eerder && begin < eind_nu && zelfde(eerder[begin], opnamen[begin]))
        ++begin;
    while (eind_eerder > begin && eind_nu > begin && zelfde(eerder[eind_eerder - 1], opnamen[eind_nu - 1])) {
        --eind_eerder;
        --eind_nu;
    }
    std::optional<Vak> deel;
    auto neem = [&](const Opname& o) {
        if (o.soort == Soort::Wis)
            return false;
        const Vak vak = bereik(o);
        deel = deel ? Vak{std::min(deel->x1, vak.x1), vak.y1, std::max(deel->x2, vak.x2), vak.y2} : vak;
        return std::isfinite(vak.x1) && std::isfinite(vak.x2);
    };
    for (std::size_t i = begin; i < eind_eerder; ++i)
        if (!neem(eerder[i]))
            return false;
    for (std::size_t i = begin; i < eind_nu; ++i)
        if (!neem(opnamen[i]))
            return false;
    if (strook_.achtergrond() != opnamen.front().kleur)
        return false;
    if (!deel) {  // the same drawing (a list shows its layer with the clearing as it was then)
        if (!zelfde(eerder.front(), opnamen.front()))
            return false;
        zet_instellingen();
        return strook_.herstel_laag();
    }
    if (!strook_.herstel_delen(0, {*deel}))
        return false;
    for (std::size_t i = 1; i < opnamen.size(); ++i)
        geef_door(opnamen[i]);
    strook_.sluit_delen();
    zet_instellingen();
    return strook_.bewaar_laag();
}
