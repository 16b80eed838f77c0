// The canvas drawn from the curve and the views, and the layer without the
// basis-function window's highlight: a change of the highlight alone (the
// mouse over another control point, or over another function in the
// window) shows that layer again and draws the new highlight over it, the
// same picture as a whole drawing. The layer serves only while nothing else
// drew on the canvas and nothing it shows has changed since (its sleutel).
#include "editor/Doekbeeld.h"

#include "curve/KrommeToestand.h"
#include "editor/BasisPlot.h"
#include "editor/VorigeKromme.h"
#include "platform/Tekenvlak.h"

Doekbeeld::Doekbeeld(const KrommeToestand& kromme, const TekenStijl& stijl, const BeeldOpties& beeld,
                     const BlossomFunctie& b, KrommeTekenaar& tekenaar, VorigeKromme& vorige, const Kleuring& kleuring)
    : kromme_(kromme),
      stijl_(stijl),
      beeld_(beeld),
      tekenaar_(tekenaar),
      vorige_(vorige),
      kleuring_(kleuring),
      be_(b, tekenaar, stijl)
{}

bool Doekbeeld::kromme_getekend() const { return kromme_.c.orde > 0 && kromme_.kromme_bepaald(); }

void Doekbeeld::teken_onder(Tekenvlak& doek, const Doekstand& stand)
{
    sleeplaag_.reset();
    doek.zet_achtergrond(stijl_.doekkleur);
    doek.zet_lijndikte(stijl_.dikte(1));
    vorige_.teken(doek, stijl_, stand.stap);  // under everything else
    teken_polygoon(doek, stand);
}

void Doekbeeld::teken_boven(Tekenvlak& doek, const Doekstand& stand, const Doeklagen& lagen)
{
    if (beeld_.meng)
        lagen.paneel();
    else if (kromme_getekend())
        tekenaar_.teken_spline(doek, stand.stap);
    teken_overlays(doek, stand.stap);
    lagen.uitleg();
    lagen.instrumenten();
    lagen.bijschrift();
}

// With the blending panel or the weights window on, every point is drawn in
// its own colour. Drawing all of them at every point, as the edges are drawn,
// shows only the last time: all points once, before the last edge, gives
// the same picture.
void Doekbeeld::teken_polygoon(Tekenvlak& doek, const Doekstand& stand, std::optional<int> zonder)
{
    const coordinaten& c = kromme_.c;
    const bool in_kleur = gekleurd(stand);
    for (int i = 0; i <= c.graad(); ++i) {
        if (!in_kleur && i != zonder)
            teken_punt(doek, i);
        else if (in_kleur && i == c.graad())
            c.teken_controlepunten_in_kleur(doek, stijl_, zonder.value_or(-1));
        if (i > 0 && i != zonder && i - 1 != zonder)
            teken_lijn(doek, i - 1, i);
    }
}

void Doekbeeld::teken_punt(Tekenvlak& doek, int i)
{
    doek.zet_vol_vullen(true);
    doek.zet_vulkleur(stijl_.controlkleur);
    const Punt& p = kromme_.c.punten(i);
    if (stijl_.ControleStraal >= 0)
        doek.cirkel(p.X, p.Y, stijl_.controle_straal(), stijl_.controlkleur);
}

void Doekbeeld::teken_lijn(Tekenvlak& doek, int van, int tot)
{
    const Punt& a = kromme_.c.punten(van);
    const Punt& b = kromme_.c.punten(tot);
    doek.lijn(a.X, a.Y, b.X, b.Y, stijl_.lijnkleur);
}

void Doekbeeld::teken_overlays(Tekenvlak& doek, float stap)
{
    if (!kromme_getekend())
        return;
    if (beeld_.bezier)
        be_.bereken_bezier_notatie(doek);
    teken_kleuring(doek, stap);
}

void Doekbeeld::teken_kleuring(Tekenvlak& doek, float stap)
{
    if (kleuring_.segmentenstat() && kleuring_.gekozen_punt <= kromme_.c.graad())
        be_.kleur_segmenten(kleuring_.gekozen_punt, doek, stap);
    if (kleuring_.controlestat())
        be_.kleur_controlepunten(kleuring_.gekozen_t, doek, stap);
}

void Doekbeeld::teken_markering(Tekenvlak& doek, const Doekstand& stand)
{
    if (stand.markering && kromme_getekend())
        teken_basis_markering(doek, kromme_, stijl_, stand.stap, *stand.markering);
}

void Doekbeeld::bewaar_markeringslaag(const Tekenvlak& doek, std::vector<double> sleutel)
{
    laag_doek_ = &doek;
    laag_sleutel_ = std::move(sleutel);
    laag_stijl_ = stijl_;
}

bool Doekbeeld::herstel_markeringslaag(Tekenvlak& doek, const std::function<std::vector<double>()>& sleutel)
{
    return laag_doek_ == &doek && laag_stijl_ == stijl_ && sleutel() == laag_sleutel_ && doek.herstel_laag();
}
