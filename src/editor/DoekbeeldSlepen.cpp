// A right drag of a control point, a weight or a knot: at its start the
// canvas keeps a layer with everything the drag does not move, and every
// move shows that layer and draws over it the point with its two edges and
// the segments it moves (Sleepdeel), instead of the whole canvas. The picture differs from a
// whole drawing only in which of two lines lies on top where a moved line
// crosses one that stays, and at the joins of the moved segments with the
// others (their ends drawn apart).
#include "curve/KrommeToestand.h"
#include "editor/BasisPlot.h"
#include "editor/Doekbeeld.h"
#include "editor/VorigeKromme.h"
#include "platform/Tekenvlak.h"

// With every view: what lies under the curve in a whole drawing (the
// previous curve) stays in the layer, and what lies over it (the
// colourings, de Boor's triangle, the polar forms, the instruments, the
// labels, a lesson's caption, the highlight) is drawn whole over the moved
// parts at every move, in the order of a whole drawing.
bool Doekbeeld::kan_slepen_over_laag(int i) const { return i >= 0 && i <= kromme_.c.graad(); }

bool Doekbeeld::begin_sleeplaag(Tekenvlak& doek, const Sleepdeel& deel, const Doekstand& stand)
{
    doek.zet_achtergrond(stijl_.doekkleur);
    doek.zet_lijndikte(stijl_.dikte(1));  // as the whole canvas is drawn
    vorige_.teken(doek, stijl_, stand.stap);
    teken_polygoon(doek, stand, deel.punt);
    if (kromme_getekend()) {
        tekenaar_.teken_segmenten(doek, stand.stap, 0, deel.van);
        tekenaar_.teken_segmenten(doek, stand.stap, deel.tot, tekenaar_.segmenten());
        if (beeld_.bezier)
            be_.teken_bezier_deel(doek, deel.van, deel.tot, false);
    }
    if (!doek.bewaar_laag())
        return false;
    sleeplaag_ = deel;
    uit_beeld_ = false;
    return true;
}

bool Doekbeeld::teken_sleepstap(Tekenvlak& doek, const Sleepdeel& deel, const Doekstand& stand, const Doeklagen& lagen)
{
    if (!doek.herstel_laag()) {
        sleeplaag_.reset();
        return false;
    }
    doek.zet_lijndikte(stijl_.dikte(1));
    if (deel.punt)
        teken_punt_en_zijden(doek, *deel.punt, stand);
    if (kromme_getekend()) {
        tekenaar_.teken_segmenten(doek, stand.stap, deel.van, deel.tot);
        if (beeld_.bezier)
            be_.teken_bezier_deel(doek, deel.van, deel.tot, true);
        teken_kleuring(doek, stand.stap);
    }
    lagen.uitleg();
    lagen.instrumenten();
    lagen.bijschrift();
    teken_markering(doek, stand);
    return true;
}

void Doekbeeld::teken_punt_en_zijden(Tekenvlak& doek, int i, const Doekstand& stand)
{
    const coordinaten& c = kromme_.c;
    if (gekleurd(stand))
        c.teken_controlepunt_in_kleur(doek, stijl_, i);  // beside the panel every point has its colour
    else
        teken_punt(doek, i);
    if (i > 0)
        teken_lijn(doek, i - 1, i);
    if (i < c.graad())
        teken_lijn(doek, i, i + 1);
}
