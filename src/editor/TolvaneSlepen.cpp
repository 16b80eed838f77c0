// A right drag of a control point, of a weight in the weights window or of
// a knot on the strip, over the canvas's kept layer: the view (Doekbeeld) draws the layer and the
// moves; the release repaints it all.
#include "editor/Tolvane.h"
#include "platform/MeetTekenvlak.h"
#include "platform/Tekenvlak.h"

bool Tolvane::kan_snel_slepen() const { return doekbeeld_.kan_slepen_over_laag(punt_slepen_.index); }

void Tolvane::begin_snel_slepen()
{
    if (beeld_.meng) {
        // The panel at the drag's step, as a repaint during the drag draws
        // it; the points do not change it, so the moves leave it as it is.
        MeetTekenvlak niets;
        toon_meng(niets);
    }
    punt_slepen_.snel = doekbeeld_.begin_sleeplaag(doek(), punt_deel(), doekstand());
    // The press shows the whole picture still.
    if (punt_slepen_.snel)
        teken_snel_slepen();
    else
        Doek_Paint();
}

// False when the layer is gone (the canvas changed size): the move then
// repaints it all, and so do the moves after it.
bool Tolvane::teken_snel_slepen()
{
    if (doekbeeld_.teken_sleepstap(doek(), punt_deel(), doekstand(), doeklagen()))
        return true;
    punt_slepen_.snel = false;
    return false;
}

Sleepdeel Tolvane::punt_deel() const { return Sleepdeel::van_punt(punt_slepen_.index, kromme_.c.orde); }

void Tolvane::teken_gewicht_slepen(int i)
{
    if (doekbeeld_.kan_slepen_over_laag(i))
        teken_over_sleeplaag(Sleepdeel::van_gewicht(i, kromme_.c.orde));
    else
        Doek_Paint();
}

void Tolvane::teken_knoop_slepen() { teken_over_sleeplaag(Sleepdeel::van_knoop(knoop_slepen_.index, kromme_.c.orde)); }

// The first move keeps the layer. The panel, the basis-function window and
// the knot strip plot every function against the weights and the knots, so
// they are drawn again whole, as the end of a repaint draws them.
void Tolvane::teken_over_sleeplaag(const Sleepdeel& deel)
{
    const Doekstand stand = doekstand();
    if (!doekbeeld_.sleept_over_laag(deel) && !doekbeeld_.begin_sleeplaag(doek(), deel, stand)) {
        Doek_Paint();
        return;
    }
    if (beeld_.meng) {
        MeetTekenvlak niets;  // the curve is the canvas's part
        toon_meng(niets);
    }
    if (!doekbeeld_.teken_sleepstap(doek(), deel, stand, doeklagen())) {
        Doek_Paint();
        return;
    }
    toon_knopenvector();
    if (gewichten_.gewichtstat)
        gewichten_.volg_tabel();
    basis_Paint();
}
