/*
 * Turns drawing calls into entries of one growing list. The drawing methods fill in the geometry
 * and pass the entry to neem_op, which adds the current line width and fill settings. Clearing is
 * recorded as an entry too and removes nothing, so the picture now visible is the part of the list
 * from the last Wis on. Layers are copies of that part, appended again when they are restored.
 */
#include "platform/OpnameTekenvlak.h"

#include <algorithm>

void OpnameTekenvlak::wis()
{
    Opname o{Soort::Wis};
    o.kleur = achtergrond_;
    neem_op(o);
}

void OpnameTekenvlak::lijn(double x1, double y1, double x2, double y2, Kleur kleur)
{
    neem_op({Soort::Lijn, x1, y1, x2, y2, kleur});
}

void OpnameTekenvlak::cirkel(double x, double y, double straal, Kleur rand)
{
    neem_op({Soort::Cirkel, x, y, straal, 0, rand});
}

void OpnameTekenvlak::tekst(double x, double y, const std::string& tekst, Kleur kleur)
{
    Opname o{Soort::Tekst, x, y, 0, 0, kleur};
    o.tekst = tekst;
    o.tekstgrootte = tekstgrootte_;
    neem_op(o);
}

void OpnameTekenvlak::rechthoek(double x1, double y1, double x2, double y2, Kleur kleur, double dekking)
{
    Opname o{Soort::Rechthoek, x1, y1, x2, y2, kleur};
    o.dekking = dekking;
    neem_op(o);
}

bool OpnameTekenvlak::bewaar_laag_nummer(int nummer)
{
    // Searching backwards finds the last Wis; base() of a reverse iterator lies one past its
    // element, hence std::prev. For Lijn, Wis, Cirkel the layer becomes Wis, Cirkel.
    const auto wis =
        std::find_if(opnamen.rbegin(), opnamen.rend(), [](const Opname& o) { return o.soort == Soort::Wis; });
    Laag& laag = lagen_[nummer];
    laag.opnamen.assign(wis == opnamen.rend() ? opnamen.begin() : std::prev(wis.base()), opnamen.end());
    // With no clearing in the list the layer gets one in front, so that restoring it also starts
    // from an empty box.
    if (laag.opnamen.empty() || laag.opnamen.front().soort != Soort::Wis) {
        Opname leeg{Soort::Wis};
        leeg.kleur = achtergrond_;
        laag.opnamen.insert(laag.opnamen.begin(), leeg);
    }
    laag.breedte = breedte();
    laag.hoogte = hoogte();
    return true;
}

bool OpnameTekenvlak::herstel_delen(int nummer, const std::vector<Vak>& delen)
{
    const auto laag = lagen_.find(nummer);
    // Refused, with nothing recorded, when parts are asked for, the number has no layer, or the
    // box has changed size since the layer was kept.
    if (!delen.empty() || laag == lagen_.end() || laag->second.breedte != breedte() || laag->second.hoogte != hoogte())
        return false;
    // The entries go in directly and not through neem_op, which would overwrite their settings
    // with the current ones.
    if (opnemen)
        opnamen.insert(opnamen.end(), laag->second.opnamen.begin(), laag->second.opnamen.end());
    return true;
}

void OpnameTekenvlak::neem_op(Opname o)
{
    if (!opnemen)
        return;
    o.lijndikte = lijndikte_;
    o.vulkleur = vulkleur_;
    o.vol = vol_;
    opnamen.push_back(o);
}

std::vector<OpnameTekenvlak::Opname> OpnameTekenvlak::van_soort(Soort soort) const
{
    std::vector<Opname> uit;
    std::copy_if(opnamen.begin(), opnamen.end(), std::back_inserter(uit),
                 [soort](const Opname& o) { return o.soort == soort; });
    return uit;
}

// Restored layers count as well, as they begin with a Wis.
int OpnameTekenvlak::aantal_wissen() const
{
    return static_cast<int>(
        std::count_if(opnamen.begin(), opnamen.end(), [](const Opname& o) { return o.soort == Soort::Wis; }));
}

std::vector<OpnameTekenvlak::Opname> OpnameTekenvlak::na_laatste_wis(Soort soort) const
{
    // Without a Wis begin stays at the start and the whole list counts.
    auto begin = opnamen.begin();
    for (auto it = opnamen.begin(); it != opnamen.end(); ++it)
        if (it->soort == Soort::Wis)
            begin = it + 1;
    std::vector<Opname> uit;
    std::copy_if(begin, opnamen.end(), std::back_inserter(uit), [soort](const Opname& o) { return o.soort == soort; });
    return uit;
}
