// A right drag of a control point, of a weight in the weights window or of
// a knot on the strip, over the canvas's kept layer: the view (Doekbeeld) draws the layer and the
// moves. The press and the release draw anew only where what the drag
// moves reaches, when the canvas shows a whole drawing (DoekbeeldDelen.cpp).
#include "editor/Bereikmeter.h"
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
    if (begin_sleeplaag_uit_beeld()) {
        punt_slepen_.snel = true;  // the canvas shows the whole drawing still
        return;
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

// The layer at the step of the whole drawing the canvas shows; the moves
// draw what they move at the drag's step over it.
bool Tolvane::begin_sleeplaag_uit_beeld()
{
    const float sleepstap = stap_;
    stap_ = static_cast<float>(punt_slepen_.oude_stap);
    // The key only where the curve is drawn: without it de Boor's parameter is not defined.
    bool gelukt = kromme_getekend() && doekbeeld_.toont_heel_op(*doek_) &&
                  doekbeeld_.toont_heel_van(*doek_, doeksleutel()) && doek_->bewaar_laag_nummer(1);
    if (gelukt) {
        const std::optional<std::vector<Vak>> weg = weggelaten(punt_deel());
        gelukt = weg && doekbeeld_.begin_sleeplaag_uit_beeld(*doek_, punt_deel(), doekstand(), *weg);
    }
    stap_ = sleepstap;
    doekbeeld_.vergeet_laag();  // the layer without the highlight is gone
    return gelukt;
}

// The release, at the step put back: as Doek_Paint, the canvas painted
// only where what the layer leaves out reaches.
void Tolvane::los_snel_slepen()
{
    if (!punt_slepen_.snel || !doekbeeld_.sleeplaag_uit_beeld() || !doc_.heeft_opslag()) {
        Doek_Paint();
        return;
    }
    punt_slepen_.snel = false;
    plaats_knopenstrook();
    const std::optional<std::vector<Vak>> weg = weggelaten(punt_deel());
    if (!weg || !doekbeeld_.sluit_sleeplaag(*doek_, punt_deel(), doekstand(), doeklagen(), *weg)) {
        Doek_Paint();
        return;
    }
    toon_knopenvector();
    teken_markering_en_rest(basis_.aan && kromme_getekend() && doek().bewaar_laag());
    bewaak_zicht();
}

// Drawn on a measuring surface in the canvas's place, so the views that
// draw on the canvas draw there. Nothing (a whole drawing) when anything
// lies over the moved parts, or the panel draws the curve: where those
// reach is not measured well enough yet to give a whole drawing's pixels.
std::optional<std::vector<Vak>> Tolvane::weggelaten(const Sleepdeel& deel)
{
    Bereikmeter meter;
    meter.neem_over(*doek_);
    meter.zet_tekstgrootte(doek_->tekstgrootte());
    Tekenvlak* const echt = doek_;
    doek_ = &meter;
    const bool erover = doekbeeld_.teken_weggelaten(meter, deel, doekstand(), doeklagen());
    doek_ = echt;
    if (erover || beeld_.meng)
        return std::nullopt;
    return meter.vakken();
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
