// A right drag of a control point, or of a weight in the weights window,
// over the canvas's kept layer: the view (Doekbeeld) draws the layer and the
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
    punt_slepen_.snel = doekbeeld_.begin_sleeplaag(doek(), punt_slepen_.index, doekstand());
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
    if (doekbeeld_.teken_sleepstap(doek(), punt_slepen_.index, doekstand(), doeklagen()))
        return true;
    punt_slepen_.snel = false;
    return false;
}

// Weight i moves what point i moves: the segments it takes part in. The
// panel and the basis-function window plot every function against the
// weights, so they are drawn again whole.
void Tolvane::teken_gewicht_slepen(int i)
{
    const Doekstand stand = doekstand();
    const bool laag = doekbeeld_.sleept_over_laag(i) ||
                      (doekbeeld_.kan_slepen_over_laag(i) && doekbeeld_.begin_sleeplaag(doek(), i, stand));
    if (!laag) {
        Doek_Paint();
        return;
    }
    if (beeld_.meng) {
        MeetTekenvlak niets;
        toon_meng(niets);
    }
    if (!doekbeeld_.teken_sleepstap(doek(), i, stand, doeklagen())) {
        Doek_Paint();
        return;
    }
    gewichten_.volg_tabel();
    basis_Paint();
}
