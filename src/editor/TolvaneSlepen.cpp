// A right drag of a control point: at the press the canvas
// keeps a layer with everything the point does not move, and every move
// shows that layer and draws over it the point, its two edges and the k
// segments it is a control point of, instead of the whole canvas. The
// picture differs from a full repaint only in which of two lines lies on
// top where a moved line crosses one that stays, and at the joins of the
// moved segments with the others (their ends drawn apart). The release
// repaints it all.
#include "editor/BasisPlot.h"
#include "editor/Tolvane.h"
#include "platform/MeetTekenvlak.h"
#include "platform/Tekenvlak.h"

namespace {

// The segments that control point i of a curve of order k takes part in:
// i - k + 1 ... i (the drawing clamps them to the curve).
struct Segmenten {
    int van, tot;
};
Segmenten bewogen_segmenten(int i, int k) { return {i - k + 1, i + 1}; }

}  // namespace

// Only the plain views, the Bezier points (those of the moved segments move),
// the colourings, the blending panel and the basis-function window (whose
// plots a point does not change): the colouring and the window's highlight
// lie over the curve, the polygon and the Bezier points in a whole repaint
// too, and are drawn over the moved parts. The others draw what a moved
// point changes everywhere (labels, de Boor's triangle, the weights window)
// or lies under all of it (the previous curve).
bool Tolvane::kan_snel_slepen() const
{
    const int i = punt_slepen_.index;
    return i >= 0 && i <= kromme_.c.graad() && !gewichten_.gewichtstat && !beeld_.deboor && !beeld_.poolvormen &&
           !doc_.vorige().aan && !instrumenten_.afgeleiden && !instrumenten_.kam && !instrumenten_.bollen &&
           !instrumenten_.interpoleren && !lessen_.bijschrift_zichtbaar();
}

void Tolvane::begin_snel_slepen()
{
    const int i = punt_slepen_.index;
    if (beeld_.meng) {
        // The panel at the drag's step, as a repaint during the drag draws
        // it; the points do not change it, so the moves leave it as it is.
        MeetTekenvlak niets;
        toon_meng(niets);
    }
    Tekenvlak& doek = this->doek();
    doek.zet_achtergrond(stijl_.doekkleur);
    doek.zet_lijndikte(stijl_.dikte(1));  // as the whole canvas is drawn
    teken_polygoon(i);
    if (kromme_getekend()) {
        const Segmenten bewogen = bewogen_segmenten(i, kromme_.c.orde);
        tekenaar_.teken_segmenten(doek, stap_, 0, bewogen.van);
        tekenaar_.teken_segmenten(doek, stap_, bewogen.tot, tekenaar_.segmenten());
        if (beeld_.bezier)
            be_.teken_bezier_deel(doek, bewogen.van, bewogen.tot, false);
    }
    punt_slepen_.snel = doek.bewaar_laag();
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
    Tekenvlak& doek = this->doek();
    if (!doek.herstel_laag()) {
        punt_slepen_.snel = false;
        return false;
    }
    const int i = punt_slepen_.index;
    const coordinaten& c = kromme_.c;
    doek.zet_lijndikte(stijl_.dikte(1));
    if (beeld_.meng)
        c.teken_controlepunt_in_kleur(doek, stijl_, i);  // beside the panel every point has its colour
    else
        teken_punt(i, false);
    if (i > 0)
        teken_lijn(c.punten(i - 1), c.punten(i), stijl_.lijnkleur);
    if (i < c.graad())
        teken_lijn(c.punten(i), c.punten(i + 1), stijl_.lijnkleur);
    if (kromme_getekend()) {
        const Segmenten bewogen = bewogen_segmenten(i, kromme_.c.orde);
        tekenaar_.teken_segmenten(doek, stap_, bewogen.van, bewogen.tot);
        if (beeld_.bezier)
            be_.teken_bezier_deel(doek, bewogen.van, bewogen.tot, true);
        teken_kleuring();
        if (basis_.aan && basis_.gemarkeerd)
            teken_basis_markering(doek, kromme_, stijl_, stap_, *basis_.gemarkeerd);
    }
    return true;
}
