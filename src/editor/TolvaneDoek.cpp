// The canvas: adding, moving and picking with the mouse, and the repaint.
#include "editor/BasisPlot.h"
#include "editor/Doekmodus.h"
#include "editor/Tolvane.h"
#include "platform/Muis.h"
#include "platform/Tekenvlak.h"

// A press goes to the first mode of the table that takes it (Doekmodi); a
// drag it begins takes the moves and the release of its button.
void Tolvane::Doek_MouseDown(int knop, float X, float Y, int toetsen)
{
    const Muisdruk druk{knop, X, Y, toetsen};
    std::unique_ptr<Sleepgebaar> gebaar = Doekmodi::op_doek(*this, druk).druk(*this, druk);
    if (gebaar)
        (knop == muis::midden ? slepen_.midden : slepen_.rechts) = std::move(gebaar);
}

void Tolvane::Doek_MouseMove(int knop, float X, float Y)
{
    std::unique_ptr<Sleepgebaar>& gebaar = (knop & muis::midden) ? slepen_.midden : slepen_.rechts;
    const bool voor_gebaar = gebaar && ((knop & muis::midden) || knop == muis::rechts);
    if (!voor_gebaar) {
        volg_doek(X, Y, false);
        return;
    }
    if (!gebaar->beweeg(*this, X, Y))
        gebaar.reset();
}

// Every move updates the status bar, and with "de Boor" on the triangle
// follows the mouse; gesleept: a control point moved with it.
void Tolvane::volg_doek(float X, float Y, bool gesleept)
{
    const bool driehoek_verschoven = volg_muis(X, Y);
    const std::optional<int> gemarkeerd = basis_.gemarkeerd;
    volg_aanwijzing(X, Y);
    if (gesleept && punt_slepen_.snel && teken_snel_slepen()) {
        basis_Paint();  // its cursor follows the mouse
        return;
    }
    // A highlight shows on the canvas only beside the basis-function window.
    const bool markering_veranderd = basis_.aan && basis_.gemarkeerd != gemarkeerd;
    if (gesleept || driehoek_verschoven)
        Doek_Paint();
    else if (markering_veranderd)
        toon_markering();
    else
        basis_Paint();  // its cursor follows the mouse
}

void Tolvane::Doek_MouseUp(int knop, float X, float Y)
{
    if (knop != muis::midden && knop != muis::rechts)
        return;
    // The drag ends before its last work, which may repaint.
    std::unique_ptr<Sleepgebaar> gebaar = std::move(knop == muis::midden ? slepen_.midden : slepen_.rechts);
    if (gebaar)
        gebaar->los(*this, X, Y);
}

bool Tolvane::kromme_getekend() const { return doekbeeld_.kromme_getekend(); }

void Tolvane::Doek_Paint()
{
    if (!doc_.heeft_opslag())
        return;                 // before the initialisation there is nothing to show
    punt_slepen_.snel = false;  // the layer of a drag no longer shows
    plaats_knopenstrook();      // first: the labels keep clear of it
    doekbeeld_.teken_onder(doek(), doekstand());
    doekbeeld_.teken_boven(doek(), doekstand(), doeklagen());
    toon_knopenvector();  // the highlight leaves it as it is
    // Beside the basis-function window the highlight changes as the mouse
    // moves: everything else is kept as a layer to draw it over.
    teken_markering_en_rest(basis_.aan && kromme_getekend() && doek().bewaar_laag());
    bewaak_zicht();
}
