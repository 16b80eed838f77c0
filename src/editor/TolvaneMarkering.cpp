// What the canvas's view (Doekbeeld) reads of the editor besides the curve,
// the style and the views, and the end of a repaint: the basis-function
// window's highlight over a layer of the rest, which a change of the
// highlight alone shows again.
#include "editor/Tolvane.h"
#include "platform/Tekenvlak.h"

Doekstand Tolvane::doekstand() const
{
    Doekstand stand;
    stand.stap = stap_;
    stand.gewichten = gewichten_.gewichtstat;
    if (basis_.aan)
        stand.markering = basis_.gemarkeerd;
    return stand;
}

Doeklagen Tolvane::doeklagen()
{
    return {[this] { toon_meng(); }, [this] { teken_uitleg(); }, [this] { teken_instrumenten(); },
            [this] { teken_lesbijschrift(); }};
}

void Tolvane::teken_markering_en_rest(bool laag)
{
    doekbeeld_.teken_markering(doek(), doekstand());
    if (!kromme_getekend())
        statusregel_.geen_kromme();
    if (gewichten_.gewichtstat)
        gewichten_.volg_tabel();
    basis_Paint();
    if (laag)
        doekbeeld_.bewaar_markeringslaag(*doek_, doeksleutel());
    else
        doekbeeld_.vergeet_laag();
    if (kromme_getekend())
        doekbeeld_.toont_heel(*doek_, doeksleutel());  // a whole drawing, for a drag's press
}

// What a repaint of the canvas draws from, but the highlight: the views
// (the checked menu items), the curve, the step, the colouring's pick,
// de Boor's parameter and levels, and the canvas's scale and size.
std::vector<double> Tolvane::doeksleutel() const
{
    std::vector<double> uit;
    const CommandoStatus status = commandostatus();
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
    if (!doekbeeld_.herstel_markeringslaag(*doek_, [this] { return doeksleutel(); })) {
        Doek_Paint();
        return;
    }
    teken_markering_en_rest(true);
}
