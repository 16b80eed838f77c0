// The command state: the enabling and marking of menus and toolbar as a
// function of the editor's state, computed anew whenever it is asked for
// (the window after every event, a command before it runs). Nothing here
// changes the editor; what an item keeps of earlier curves is a field of
// the editor (Knopenmenu) that the changes of the curve set.
#include "editor/Tolvane.h"

CommandoStatus Tolvane::commandostatus() const
{
    CommandoStatus status;
    for (std::size_t i = 0; i < aantal_menus; ++i) {
        const Menu menu = static_cast<Menu>(i);
        const Commando& c = commando(menu);
        if (c.aan)
            status.menu(menu).enabled = c.aan(*this, menu);
        if (c.gemarkeerd)
            status.menu(menu).checked = c.gemarkeerd(*this, menu);
    }
    zet_knoppen(status);
    zet_les_menus(status);  // last: a lesson played decides de Boor's levels too
    return status;
}

// The buttons of the toolbar follow their menu items but for ZetOrde, whose
// button goes with the number of points alone, and Spline, a mode: while it
// is on it can always be switched off, also when an undo took away its curve.
void Tolvane::zet_knoppen(CommandoStatus& status) const
{
    status.knop(Knop::Undo).enabled = doc_.kan_ongedaan();
    status.knop(Knop::Redo).enabled = doc_.kan_herdoen();
    status.knop(Knop::ZetOrde).enabled = kromme_.c.graad() > 0 && kromme_.c.graad() <= 6;
    const bool met_orde = kromme_.c.orde > 0;
    for (Knop knop : {Knop::Uniform, Knop::OpenUniform, Knop::Helft, Knop::Mengfuncties})
        status.knop(knop).enabled = met_orde;
    status.knop(Knop::Mengfuncties).checked = beeld_.meng;
    status.knop(Knop::Spline).enabled = met_orde || doc_.invoegmodus();
    status.knop(Knop::Spline).checked = doc_.invoegmodus();
}

void Tolvane::volg_knopenmenu() { knopenmenu_.volg(kromme_.c, interpoleert() && kromme_getekend()); }
