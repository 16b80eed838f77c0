// The basis-function window: the plot of every control point's function,
// linked to the canvas by the highlighted function and the cursor.
#include "editor/BasisPlot.h"
#include "editor/Tolvane.h"
#include "platform/Tekenvlak.h"

void Tolvane::mntBeeldBasisfuncties_Click()
{
    basis_.aan = !basis_.aan;
    if (basis_.aan && !kromme_getekend())
        basis_.aan = false;  // the window plots the functions of a curve
    basis_.gemarkeerd.reset();
    basis_.laag = {};  // drawn whole when it opens
    Doek_Paint();
}

void Tolvane::basis_gesloten()
{
    if (!basis_.aan)
        return;
    basis_.aan = false;
    basis_.gemarkeerd.reset();
    Doek_Paint();
}

void Tolvane::basis_Paint()
{
    if (!basis_.aan || !omgeving_.basis || !doc_.heeft_opslag())
        return;
    teken_basis(*omgeving_.basis);
}

void Tolvane::teken_basis(Tekenvlak& vlak)
{
    std::optional<int> gemarkeerd = basis_.gemarkeerd;
    if (gemarkeerd && *gemarkeerd > kromme_.c.graad())
        gemarkeerd.reset();
    // The cursor at the curve point under the mouse; while de Boor's
    // parameter is fixed (or playing), at the point the triangle builds.
    std::optional<double> cursor = basis_.cursor;
    if (beeld_.deboor && deboor_stappen_.vast())
        cursor = deboor_stappen_.vast();
    BasisPlot(kromme_, stijl_).teken(vlak, gemarkeerd, kromme_getekend() ? cursor : std::nullopt, &basis_.laag);
    if (cursor)  // in the scale of the plot just drawn, when it kept its layer
        schrijf_aandelen(vlak, basis_.laag.bewaard ? &basis_.laag.schaal : nullptr);
}

// Over a function its line, its control point and the segments it works
// on are highlighted.
void Tolvane::basis_MouseMove(int knop, float x, float y)
{
    if (!basis_.aan || !omgeving_.basis)
        return;
    const std::optional<int> f = BasisPlot(kromme_, stijl_).functie_bij(*omgeving_.basis, x, y, &basis_.laag);
    if (f == basis_.gemarkeerd)
        return;
    basis_.gemarkeerd = f;
    if (f)
        aangewezen_.punt = f;
    toon_markering();
}
