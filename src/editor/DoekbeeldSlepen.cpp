// A right drag of a control point: at the press the canvas keeps a layer
// with everything the point does not move, and every move shows that layer
// and draws over it the point, its two edges and the k segments it is a
// control point of, instead of the whole canvas. The picture differs from a
// whole drawing only in which of two lines lies on top where a moved line
// crosses one that stays, and at the joins of the moved segments with the
// others (their ends drawn apart).
#include "curve/KrommeToestand.h"
#include "editor/BasisPlot.h"
#include "editor/Doekbeeld.h"
#include "editor/VorigeKromme.h"
#include "platform/Tekenvlak.h"

namespace {

// The segments that control point i of a curve of order k takes part in:
// i - k + 1 ... i (the drawing clamps them to the curve).
struct Segmenten {
    int van, tot;
};
Segmenten bewogen_segmenten(int i, int k) { return {i - k + 1, i + 1}; }

}  // namespace

// With every view: what lies under the curve in a whole drawing (the
// previous curve) stays in the layer, and what lies over it (the
// colourings, de Boor's triangle, the polar forms, the instruments, the
// labels, a lesson's caption, the highlight) is drawn whole over the moved
// parts at every move, in the order of a whole drawing.
bool Doekbeeld::kan_slepen_over_laag(int i) const { return i >= 0 && i <= kromme_.c.graad(); }

bool Doekbeeld::begin_sleeplaag(Tekenvlak& doek, int i, const Doekstand& stand)
{
    doek.zet_achtergrond(stijl_.doekkleur);
    doek.zet_lijndikte(stijl_.dikte(1));  // as the whole canvas is drawn
    vorige_.teken(doek, stijl_, stand.stap);
    teken_polygoon(doek, stand, i);
    if (kromme_getekend()) {
        const Segmenten bewogen = bewogen_segmenten(i, kromme_.c.orde);
        tekenaar_.teken_segmenten(doek, stand.stap, 0, bewogen.van);
        tekenaar_.teken_segmenten(doek, stand.stap, bewogen.tot, tekenaar_.segmenten());
        if (beeld_.bezier)
            be_.teken_bezier_deel(doek, bewogen.van, bewogen.tot, false);
    }
    if (!doek.bewaar_laag())
        return false;
    sleeplaag_ = i;
    return true;
}

bool Doekbeeld::teken_sleepstap(Tekenvlak& doek, int i, const Doekstand& stand, const Doeklagen& lagen)
{
    if (!doek.herstel_laag()) {
        sleeplaag_.reset();
        return false;
    }
    const coordinaten& c = kromme_.c;
    doek.zet_lijndikte(stijl_.dikte(1));
    if (gekleurd(stand))
        c.teken_controlepunt_in_kleur(doek, stijl_, i);  // beside the panel every point has its colour
    else
        teken_punt(doek, i);
    if (i > 0)
        teken_lijn(doek, i - 1, i);
    if (i < c.graad())
        teken_lijn(doek, i, i + 1);
    if (kromme_getekend()) {
        const Segmenten bewogen = bewogen_segmenten(i, kromme_.c.orde);
        tekenaar_.teken_segmenten(doek, stand.stap, bewogen.van, bewogen.tot);
        if (beeld_.bezier)
            be_.teken_bezier_deel(doek, bewogen.van, bewogen.tot, true);
        teken_kleuring(doek, stand.stap);
    }
    lagen.uitleg();
    lagen.instrumenten();
    lagen.bijschrift();
    teken_markering(doek, stand);
    return true;
}
