// Enabling and marking of menus and toolbar, brought up to date at every
// repaint in one pass (werk_status_bij).
#include "editor/Tolvane.h"
#include "storage/Opslag.h"
#include "wavelet/Wavelet.h"

// The order matters: zet_extra_menus switches the modes' items on after
// zet_menus, and zet_instrumenten ends with the lessons' items.
void Tolvane::werk_status_bij()
{
    zet_menus();
    zet_knoppen();
    zet_extra_menus();
    zet_instrumenten();
    zet_beeldmarkeringen();
}

// The views that are marks of the editor's own fields.
void Tolvane::zet_beeldmarkeringen()
{
    status.menu(Menu::mntBeeldBezier).checked = beeld_.bezier;
    status.menu(Menu::mntBeeldKnooppunten).checked = stijl_.knooppunten;
    status.menu(Menu::mntBeeldMengFuncties).checked = beeld_.meng;
    status.knop(Knop::Mengfuncties).checked = beeld_.meng;
    status.menu(Menu::mntBeeldControlperSegment).checked = kleuring_.controlestat();
    status.menu(Menu::mntBeeldSegmentperControl).checked = kleuring_.segmentenstat();
    status.menu(Menu::mntBeeldKnopenVector).checked = beeld_.knopen_gemarkeerd;
    for (Menu menu : {Menu::mntBeeldDetailLow, Menu::mntBeeldDetailNormaal, Menu::mntBeeldDetailHigh})
        status.menu(menu).checked = menu == detail_;
}

void Tolvane::zet_knoppen()
{
    status.knop(Knop::Undo).enabled = doc_.kan_ongedaan();
    status.knop(Knop::Redo).enabled = doc_.kan_herdoen();
    status.knop(Knop::ZetOrde).enabled = kromme_.c.graad() > 0 && kromme_.c.graad() <= 6;
    const bool met_orde = kromme_.c.orde > 0;
    for (Knop knop : {Knop::Uniform, Knop::OpenUniform, Knop::Spline, Knop::Helft, Knop::Mengfuncties})
        status.knop(knop).enabled = met_orde;
}

void Tolvane::zet_menus()
{
    status.menu(Menu::mntbeeldsleepdetail).checked = beeld_.sleepdetail;
    status.menu(Menu::mntBewerkenUndo).enabled = doc_.kan_ongedaan();
    status.menu(Menu::mntBewerkenRedo).enabled = doc_.kan_herdoen();
    status.menu(Menu::mntBewerkenWavelet).enabled = wav_->waarom_niet(kromme_).empty();
    for (Menu menu : {Menu::mntBewerkenSpline, Menu::mntBewerkenKnopenZetuniform, Menu::mntBewerkenKnopenOpenUniform,
                      Menu::mntBeeldMengFuncties, Menu::mntBeeldControlperSegment, Menu::mntBeeldSegmentperControl,
                      Menu::mntBeeldKnopenVector, Menu::mntBeeldBezier})
        status.menu(menu).enabled = kromme_.c.orde > 0;
    zet_knopenmenus();
}

// The menu "Knopenvector" and its "ZetOrde" keep what an earlier pass gave
// them where no rule decides: "ZetOrde" goes off past seven points and on
// again only for points without an order; "Knopenvector" changes only while
// there is no order (and goes on for a curve interpolated from an empty canvas).
void Tolvane::zet_knopenmenus()
{
    if (kromme_.c.graad() > 6)
        status.menu(Menu::mntBewerkenKnopenZetOrde).enabled = false;
    if (kromme_.c.orde > 0)
        return;
    const bool punten = kromme_.c.graad() > 0;
    status.menu(Menu::mntBewerkenKnopen).enabled = punten;
    if (punten)
        status.menu(Menu::mntBewerkenKnopenZetOrde).enabled = true;
}

// The insertion mode shows as a marked menu item and a pressed button. A mode
// that is on can always be switched off, also when an undo took away the
// curve it works on (otherwise every click would go on doing nothing).
void Tolvane::zet_modi()
{
    status.menu(Menu::mntBewerkenSplinePunt).checked = doc_.invoegmodus();
    status.knop(Knop::Spline).checked = doc_.invoegmodus();
    if (doc_.invoegmodus()) {
        status.menu(Menu::mntBewerkenSpline).enabled = true;
        status.knop(Knop::Spline).enabled = true;
    }
    if (kleuring_.controlestat())
        status.menu(Menu::mntBeeldControlperSegment).enabled = true;
    if (kleuring_.segmentenstat())
        status.menu(Menu::mntBeeldSegmentperControl).enabled = true;
}
