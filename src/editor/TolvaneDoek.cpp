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

bool Tolvane::kromme_getekend() const { return kromme_.c.orde > 0 && kromme_.kromme_bepaald(); }

// With the blending panel or the weights window on, every point is drawn in
// its own colour. Drawing all of them at every point, as the edges are drawn,
// shows only the last time: all points once, before the last edge, gives
// the same picture.
void Tolvane::teken_polygoon(std::optional<int> zonder)
{
    const coordinaten& c = kromme_.c;
    const bool gekleurd = beeld_.meng || gewichten_.gewichtstat;
    for (int i = 0; i <= c.graad(); ++i) {
        if (!gekleurd && i != zonder)
            teken_punt(i, false);
        else if (gekleurd && i == c.graad())
            c.teken_controlepunten_in_kleur(doek(), stijl_, zonder.value_or(-1));
        if (i > 0 && i != zonder && i - 1 != zonder)
            teken_lijn(c.punten(i - 1), c.punten(i), stijl_.lijnkleur);
    }
}

void Tolvane::teken_overlays()
{
    if (!kromme_getekend())
        return;
    if (beeld_.bezier)
        be_.bereken_bezier_notatie(doek());
    teken_kleuring();
}

void Tolvane::teken_kleuring()
{
    if (kleuring_.segmentenstat() && kleuring_.gekozen_punt <= kromme_.c.graad())
        be_.kleur_segmenten(kleuring_.gekozen_punt, doek(), stap_);
    if (kleuring_.controlestat())
        be_.kleur_controlepunten(kleuring_.gekozen_t, doek(), stap_);
}

void Tolvane::Doek_Paint()
{
    if (!doc_.heeft_opslag())
        return;                 // before the initialisation there is nothing to show
    punt_slepen_.snel = false;  // the layer of a drag no longer shows
    plaats_knopenstrook();      // first: the labels keep clear of it
    doek().zet_achtergrond(stijl_.doekkleur);
    doek().zet_lijndikte(stijl_.dikte(1));
    doc_.vorige().teken(doek(), stijl_, stap_);  // under everything else
    teken_polygoon();
    if (beeld_.meng)
        toon_meng();
    else if (kromme_getekend())
        tekenaar_.teken_spline(doek(), stap_);
    teken_overlays();
    teken_uitleg();
    teken_instrumenten();
    teken_lesbijschrift();
    // Beside the basis-function window the highlight changes as the mouse
    // moves: everything else is kept as a layer to draw it over.
    teken_markering_en_rest(basis_.aan && kromme_getekend() && doek().bewaar_laag());
    bewaak_zicht();
}
