// The press and the release of a drag without a whole drawing: the canvas
// shows a whole drawing at the press, and the drag's layer (everything but
// what the drag moves) differs from it only where what it leaves out
// reaches; so the layer is that picture with only those rectangles drawn
// anew. At the release the whole drawing differs from the layer only where
// what it left out reaches now: the rectangles are painted anew over the
// layer. Both give the pixels of a whole drawing.
#include <algorithm>
#include <cmath>

#include "curve/KrommeToestand.h"
#include "editor/Bereikmeter.h"
#include "editor/Doekbeeld.h"
#include "editor/VorigeKromme.h"
#include "platform/Tekenvlak.h"

void Doekbeeld::toont_heel(const Tekenvlak& doek, std::vector<double> sleutel)
{
    heel_doek_ = &doek;
    heel_sleutel_ = std::move(sleutel);
    heel_stijl_ = stijl_;
}

bool Doekbeeld::toont_heel_van(const Tekenvlak& doek, const std::vector<double>& sleutel) const
{
    return heel_doek_ == &doek && heel_stijl_ == stijl_ && heel_sleutel_ == sleutel;
}

// Segment s lies in the hull of its control points s ... s + k - 1 (with
// positive weights): one whose box, widened by what its pen paints, meets
// no rectangle paints nothing in them, nor does its join with the next.
bool Doekbeeld::segment_raakt(const Tekenvlak& doek, int s, const std::vector<Vak>& weg) const
{
    const coordinaten& c = kromme_.c;
    const double px = doek.breedte() > 0 ? std::abs(doek.ScaleWidth()) / (doek.breedte() / 15.0) : 0;
    const double py = doek.hoogte() > 0 ? std::abs(doek.ScaleHeight()) / (doek.hoogte() / 15.0) : 0;
    const double marge = stijl_.dikte(1) + std::max(0.0, stijl_.controle_straal() / std::max(px, 1e-300)) + 6.0;
    double x1 = INFINITY, y1 = INFINITY, x2 = -INFINITY, y2 = -INFINITY;
    for (int i = std::max(s, 0); i <= std::min(s + c.orde - 1, c.graad()); ++i) {
        const Punt& p = c.punten(i);
        if (!(kromme_.gewichten.gewicht(i) > 0) || !std::isfinite(p.X) || !std::isfinite(p.Y))
            return true;
        x1 = std::min(x1, static_cast<double>(p.X));
        x2 = std::max(x2, static_cast<double>(p.X));
        y1 = std::min(y1, static_cast<double>(p.Y));
        y2 = std::max(y2, static_cast<double>(p.Y));
    }
    if (!(px > 0) || !(py > 0) || !(x1 <= x2))
        return true;
    x1 -= marge * px, x2 += marge * px, y1 -= marge * py, y2 += marge * py;
    return std::any_of(weg.begin(), weg.end(), [&](const Vak& v) {
        return std::min(v.x1, v.x2) <= x2 && x1 <= std::max(v.x1, v.x2) && std::min(v.y1, v.y2) <= y2 &&
               y1 <= std::max(v.y1, v.y2);
    });
}

// The segments van ... tot - 1 that reach the rectangles, in runs.
void Doekbeeld::teken_segmenten_in(Tekenvlak& doek, float stap, int van, int tot, const std::vector<Vak>& weg)
{
    int begin = -1;
    for (int s = std::max(van, 0); s <= tot; ++s) {
        const bool raak = s < tot && segment_raakt(doek, s, weg);
        if (raak && begin < 0)
            begin = s;
        if (!raak && begin >= 0) {
            tekenaar_.teken_segmenten(doek, stap, begin, s);
            begin = -1;
        }
    }
}

// What begin_sleeplaag draws after the background, of it what reaches weg.
void Doekbeeld::teken_sleeplaag(Tekenvlak& doek, const Sleepdeel& deel, const Doekstand& stand,
                                const std::vector<Vak>& weg)
{
    doek.zet_lijndikte(stijl_.dikte(1));  // as the whole canvas is drawn
    vorige_.teken(doek, stijl_, stand.stap);
    teken_polygoon(doek, stand, deel.punt);
    if (kromme_getekend()) {
        teken_segmenten_in(doek, stand.stap, 0, deel.van, weg);
        teken_segmenten_in(doek, stand.stap, deel.tot, tekenaar_.segmenten(), weg);
        if (beeld_.bezier)
            be_.teken_bezier_deel(doek, deel.van, deel.tot, false);
    }
}

// A box for the point with its edges and one for each segment (with its
// Bezier points): one box of them all would take in much that stays.
bool Doekbeeld::teken_weggelaten(Bereikmeter& meter, const Sleepdeel& deel, const Doekstand& stand,
                                 const Doeklagen& lagen)
{
    meter.zet_lijndikte(stijl_.dikte(1));
    if (deel.punt)
        teken_punt_en_zijden(meter, *deel.punt, stand);
    if (kromme_getekend())
        for (int s = std::max(deel.van, 0); s < std::min(deel.tot, tekenaar_.segmenten()); ++s) {
            meter.nieuwe_groep();
            tekenaar_.teken_segmenten(meter, stand.stap, s, s + 1);
            if (beeld_.bezier)
                be_.teken_bezier_deel(meter, s, s + 1, true);
        }
    meter.nieuwe_groep();
    const int eigen = meter.groepen();
    if (kromme_getekend())
        teken_kleuring(meter, stand.stap);
    for (const auto& laag : {lagen.uitleg, lagen.instrumenten, lagen.bijschrift}) {
        meter.nieuwe_groep();
        laag();
    }
    meter.nieuwe_groep();
    teken_markering(meter, stand);
    return meter.groepen() > eigen;
}

bool Doekbeeld::begin_sleeplaag_uit_beeld(Tekenvlak& doek, const Sleepdeel& deel, const Doekstand& stand,
                                          const std::vector<Vak>& weg)
{
    heel_doek_ = nullptr;
    uit_beeld_ = false;
    if (weg.empty() || doek.achtergrond() != stijl_.doekkleur || !doek.bewaar_laag_nummer(1) ||
        !doek.herstel_delen(1, weg))
        return false;
    teken_sleeplaag(doek, deel, stand, weg);
    doek.sluit_delen();
    if (!doek.bewaar_laag() || !doek.herstel_delen(1, {}))
        return false;
    sleeplaag_ = deel;
    uit_beeld_ = true;
    return true;
}

bool Doekbeeld::sluit_sleeplaag(Tekenvlak& doek, const Sleepdeel& deel, const Doekstand& stand,
                                const Doeklagen& lagen, const std::vector<Vak>& weg)
{
    if (!sleept_over_laag(deel) || weg.empty() || doek.achtergrond() != stijl_.doekkleur ||
        !doek.herstel_delen(0, weg))
        return false;
    sleeplaag_.reset();
    doek.zet_lijndikte(stijl_.dikte(1));
    vorige_.teken(doek, stijl_, stand.stap);
    teken_polygoon(doek, stand);
    teken_boven(doek, stand, lagen);
    doek.sluit_delen();
    return true;
}
