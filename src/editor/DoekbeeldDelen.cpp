// The press and the release of a drag without a whole drawing: the canvas
// shows a whole drawing at the press, and the drag's layer (everything but
// what the drag moves) differs from it only where what it leaves out
// reaches; so the layer is that picture with only those rectangles drawn
// anew. At the release the whole drawing differs from the layer only where
// what it left out reaches now: the rectangles are painted anew over the
// layer. Both give the pixels of a whole drawing.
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

// What begin_sleeplaag draws after the background.
void Doekbeeld::teken_sleeplaag(Tekenvlak& doek, const Sleepdeel& deel, const Doekstand& stand)
{
    doek.zet_lijndikte(stijl_.dikte(1));  // as the whole canvas is drawn
    vorige_.teken(doek, stijl_, stand.stap);
    teken_polygoon(doek, stand, deel.punt);
    if (kromme_getekend()) {
        tekenaar_.teken_segmenten(doek, stand.stap, 0, deel.van);
        tekenaar_.teken_segmenten(doek, stand.stap, deel.tot, tekenaar_.segmenten());
        if (beeld_.bezier)
            be_.teken_bezier_deel(doek, deel.van, deel.tot, false);
    }
}

void Doekbeeld::teken_weggelaten(Bereikmeter& meter, const Sleepdeel& deel, const Doekstand& stand,
                                 const Doeklagen& lagen)
{
    meter.zet_lijndikte(stijl_.dikte(1));
    if (deel.punt)
        teken_punt_en_zijden(meter, *deel.punt, stand);
    if (kromme_getekend()) {
        tekenaar_.teken_segmenten(meter, stand.stap, deel.van, deel.tot);
        if (beeld_.bezier)
            be_.teken_bezier_deel(meter, deel.van, deel.tot, true);
        meter.nieuwe_groep();
        teken_kleuring(meter, stand.stap);
    }
    for (const auto& laag : {lagen.uitleg, lagen.instrumenten, lagen.bijschrift}) {
        meter.nieuwe_groep();
        laag();
    }
    meter.nieuwe_groep();
    teken_markering(meter, stand);
}

bool Doekbeeld::begin_sleeplaag_uit_beeld(Tekenvlak& doek, const Sleepdeel& deel, const Doekstand& stand,
                                          const std::vector<Vak>& weg)
{
    heel_doek_ = nullptr;
    uit_beeld_ = false;
    if (weg.empty() || doek.achtergrond() != stijl_.doekkleur || !doek.bewaar_laag_nummer(1) ||
        !doek.herstel_delen(1, weg))
        return false;
    teken_sleeplaag(doek, deel, stand);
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
