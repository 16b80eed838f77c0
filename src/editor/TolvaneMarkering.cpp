// The highlight of the basis-function window on the canvas: a repaint
// keeps everything else as a layer of the canvas, and a change of the
// highlight alone (the mouse over another control point, or over another
// function in the window) shows that layer again and draws the new
// highlight over it, the same picture as a whole repaint. The layer serves
// only while nothing else drew on the canvas (doek() forgets it) and
// nothing it shows has changed since (doeksleutel).
#include "editor/BasisPlot.h"
#include "editor/Tolvane.h"
#include "platform/Tekenvlak.h"

void Tolvane::teken_markering_en_rest(bool laag)
{
    if (basis_.aan && basis_.gemarkeerd && kromme_getekend())
        teken_basis_markering(doek(), kromme_, stijl_, stap_, *basis_.gemarkeerd);
    if (!kromme_getekend())
        statusregel_.geen_kromme();
    if (gewichten_.gewichtstat)
        gewichten_.volg_tabel();
    basis_Paint();
    doek_laag_ = laag ? doek_ : nullptr;
    if (laag) {
        doeksleutel_ = doeksleutel();
        doekstijl_ = stijl_;
    }
}

// What a repaint of the canvas draws from, but the highlight: the views
// (the checked menu items), the curve, the step, the colouring's pick,
// de Boor's parameter and levels, and the canvas's scale and size.
std::vector<double> Tolvane::doeksleutel() const
{
    std::vector<double> uit;
    for (std::size_t m = 0; m < aantal_menus; ++m)
        uit.push_back(status.menu(static_cast<Menu>(m)).checked ? 1 : 0);
    const Tekenvlak& doek = *doek_;
    for (double getal :
         {doek.ScaleLeft(), doek.ScaleTop(), doek.ScaleWidth(), doek.ScaleHeight(), doek.breedte(), doek.hoogte(),
          static_cast<double>(doek.lijndikte()), static_cast<double>(stap_),
          static_cast<double>(kleuring_.gekozen_punt), kleuring_.gekozen_t, beeld_.deboor ? deboor_parameter() : 0.0,
          static_cast<double>(deboor_stappen_.niveaus(kromme_.c.orde)), static_cast<double>(kromme_.c.orde),
          static_cast<double>(kromme_.vec.knopenlengte())})
        uit.push_back(getal);
    for (int i = 0; i <= kromme_.c.graad(); ++i) {
        uit.push_back(kromme_.c.punten(i).X);
        uit.push_back(kromme_.c.punten(i).Y);
        uit.push_back(kromme_.gewichten.gewicht(i));
    }
    for (int i = 0; i < kromme_.vec.knopenlengte(); ++i)
        uit.push_back(kromme_.vec.knoop(i));
    return uit;
}

void Tolvane::toon_markering()
{
    if (!doek_laag_ || doek_laag_ != doek_ || !(doekstijl_ == stijl_) || doeksleutel() != doeksleutel_ ||
        !doek_->herstel_laag()) {
        Doek_Paint();
        return;
    }
    werk_status_bij();
    teken_markering_en_rest(true);
}
