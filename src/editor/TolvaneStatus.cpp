// Enabling and marking of menus and toolbar, brought up to date at every repaint.
#include <cmath>

#include "editor/Tolvane.h"
#include "storage/Opslag.h"

void Tolvane::zet_knoppen()
{
    status.knop("Undo").enabled = ops_->versie > 1;
    status.knop("Redo").enabled = ops_->versie != ops_->maxversie;
    status.knop("ZetOrde").enabled = kromme_.c.graad() > 0 && kromme_.c.graad() <= 6;
    const bool met_orde = kromme_.c.orde > 0;
    for (const char* sleutel : {"Uniform", "OpenUniform", "Spline", "Helft", "Mengfuncties"})
        status.knop(sleutel).enabled = met_orde;
}

// The wavelet step takes 2, 4, ..., 64 segments.
static bool wavelet_mogelijk(int segmenten)
{
    if (segmenten < 1)
        return false;
    const float x = static_cast<float>(std::log(static_cast<double>(segmenten)) / std::log(2.0));
    for (float niveau = 1; niveau <= 6; niveau += 1)
        if (x == niveau)
            return true;
    return false;
}

void Tolvane::zet_menus()
{
    status.menu("mntbeeldsleepdetail").checked = sleepdetail_;
    status.menu("mntBewerkenUndo").enabled = ops_->versie > 1;
    if (kromme_.c.graad() > 6)
        status.menu("mntBewerkenKnopenZetOrde").enabled = false;
    status.menu("mntBewerkenRedo").enabled = ops_->versie != ops_->maxversie;
    status.menu("mntBewerkenWavelet").enabled = wavelet_mogelijk(kromme_.c.graad() + 2 - kromme_.c.orde);

    static const char* const met_orde[] = {
        "mntBewerkenSpline",         "mntBewerkenKnopenZetuniform", "mntBewerkenKnopenOpenUniform",
        "mntBeeldMengFuncties",      "mntBeeldControlperSegment",   "mntBeeldSegmentperControl",
        "mntBeeldKnopenVector",      "mntBeeldBezier"};
    if (kromme_.c.orde > 0) {
        for (const char* naam : met_orde)
            status.menu(naam).enabled = true;
        return;
    }
    status.menu("mntBeeldBezier").enabled = false;
    if (kromme_.c.graad() > 0) {
        status.menu("mntBewerken").enabled = true;
        status.menu("mntBewerkenKnopen").enabled = true;
        status.menu("mntBewerkenKnopenZetOrde").enabled = true;
    } else
        status.menu("mntBewerkenKnopen").enabled = false;
    for (const char* naam : met_orde)
        if (std::string(naam) != "mntBeeldBezier")
            status.menu(naam).enabled = false;
}

// The insertion mode shows as a marked menu item and a pressed button. A mode
// that is on can always be switched off, also when an undo took away the
// curve it works on (otherwise every click would go on doing nothing).
void Tolvane::zet_modi()
{
    status.menu("mntBewerkenSplinePunt").checked = segment_;
    status.knop("Spline").checked = segment_;
    if (segment_) {
        status.menu("mntBewerkenSpline").enabled = true;
        status.knop("Spline").enabled = true;
    }
    if (controlestat_)
        status.menu("mntBeeldControlperSegment").enabled = true;
    if (segmentenstat_)
        status.menu("mntBeeldSegmentperControl").enabled = true;
}
