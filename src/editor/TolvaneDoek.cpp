// The canvas: adding, moving and picking with the mouse, and the repaint.
#include "editor/BasisPlot.h"
#include "editor/Tolvane.h"
#include "platform/Muis.h"
#include "platform/Tekenvlak.h"
#include "storage/Opslag.h"

namespace {
constexpr int links = muis::links;
constexpr int rechts = muis::rechts;
constexpr int midden = muis::midden;
}  // namespace

void Tolvane::Doek_MouseDown(int knop, float X, float Y, int toetsen)
{
    if (knop == midden) {
        // While a point is dragged the view stays, so the point stays under the mouse.
        if (!punt_slepen_.bezig)
            zicht_slepen_ = {true, X, Y};
        return;
    }
    if (knop == links && (toetsen & muis::shift) && beeld_.deboor && kromme_getekend()) {
        zet_deboor_vast(X, Y);
        return;
    }
    if (knop == rechts && (toetsen & muis::ctrl)) {
        if (const std::optional<int> i = punt_bij(kromme_.c, X, Y)) {
            verwijder_punt(*i);
            volg_aanwijzing(X, Y);
        }
        return;
    }
    if (knop == links) {
        onthoud_klik();
        (this->*klikmodus().klik)(Punt(X, Y));
        laatste_klik_.versie_na = doc_.versie();
        laatste_klik_.veranderd = kromme_.c.graad() != laatste_klik_.voor.graad();
        Doek_Paint();
        toon_knopenvector();
    } else if (knop == rechts) {
        if (instrumenten_.interpoleren && Instrumentenhulp::begin_gegeven_slepen(*this, X, Y))
            return;
        // A drag needs a point to move: on an empty polygon the press is ignored.
        if (kromme_.c.graad() < 0)
            return;
        punt_slepen_.oude_stap = stap_;
        if (kromme_.vec.openuniform)
            stap_ = beeld_.sleepdetail ? stap_ * 3 : 1.0f;
        else if (!beeld_.sleepdetail)
            stap_ = 0.25f;
        punt_slepen_.index = kromme_.c.zoek_punt(X, Y);
        punt_slepen_.bezig = true;
        if (kan_snel_slepen())
            begin_snel_slepen();
    }
}

void Tolvane::Doek_MouseMove(int knop, float X, float Y)
{
    if (zicht_slepen_.bezig && (knop & midden)) {
        if (X != zicht_slepen_.x || Y != zicht_slepen_.y)
            verschuif_zicht(zicht_slepen_.x - X, zicht_slepen_.y - Y);
        return;
    }
    if (instrumenten_.slepen.index && knop == rechts) {
        Instrumentenhulp::sleep_gegeven(*this, X, Y, false);
        return;
    }
    // Only a right drag changes the curve; every move updates the status
    // bar, and with "de Boor" on the triangle follows the mouse.
    const bool sleept = knop == rechts && punt_slepen_.bezig && punt_slepen_.index <= kromme_.c.graad();
    if (sleept)
        kromme_.c.zet_punt(punt_slepen_.index, Punt(X, Y));
    const bool driehoek_verschoven = volg_muis(X, Y);
    const std::optional<int> gemarkeerd = basis_.gemarkeerd;
    volg_aanwijzing(X, Y);
    if (sleept && punt_slepen_.snel && teken_snel_slepen()) {
        basis_Paint();  // its cursor follows the mouse
        return;
    }
    // A highlight shows on the canvas only beside the basis-function window.
    const bool markering_veranderd = basis_.aan && basis_.gemarkeerd != gemarkeerd;
    if (sleept || driehoek_verschoven)
        Doek_Paint();
    else if (markering_veranderd)
        toon_markering();
    else
        basis_Paint();  // its cursor follows the mouse
}

void Tolvane::Doek_MouseUp(int knop, float X, float Y)
{
    if (knop == midden) {
        zicht_slepen_.bezig = false;
        return;
    }
    if (knop == rechts && instrumenten_.slepen.index) {
        Instrumentenhulp::sleep_gegeven(*this, X, Y, true);
        return;
    }
    if (knop != rechts || !punt_slepen_.bezig)
        return;
    punt_slepen_.bezig = false;
    if (punt_slepen_.index <= kromme_.c.graad())
        kromme_.c.zet_punt(punt_slepen_.index, Punt(X, Y));
    sla_versie_op();
    stap_ = static_cast<float>(punt_slepen_.oude_stap);
    Doek_Paint();
}

void Tolvane::kies_controlepunt(float X, float Y)
{
    const int gevonden = kromme_.c.zoek_punt(X, Y);
    if (gevonden < 0)  // nothing to colour on an empty polygon
        return;
    kleuring_.gekozen_punt = gevonden;
    if (kromme_getekend())
        be_.kleur_segmenten(gevonden, doek(), stap_);
}

void Tolvane::kies_segment(double t)
{
    kleuring_.gekozen_t = t;
    if (kromme_getekend())
        be_.kleur_controlepunten(t, doek(), stap_);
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
    werk_status_bij();
    if (beeld_.meng)
        toon_meng();
    else if (kromme_getekend())
        tekenaar_.teken_spline(doek(), stap_);
    teken_overlays();
    teken_uitleg();
    Instrumentenhulp::teken(*this);
    teken_lesbijschrift();
    toon_knopenvector();  // the highlight leaves it as it is
    // Beside the basis-function window the highlight changes as the mouse
    // moves: everything else is kept as a layer to draw it over.
    teken_markering_en_rest(basis_.aan && kromme_getekend() && doek().bewaar_laag());
    bewaak_zicht();
}
