// The commands that refine or coarsen the curve beyond knot insertion:
// the wavelet details built back, the order raised, a knot removed, and
// the faint view of the curve before such a command.
#include "curve/KrommeWaarde.h"
#include "editor/Tolvane.h"
#include "refinement/KnoopVerwijderen.h"
#include "refinement/OrdeVerhogen.h"
#include "wavelet/DetailStap.h"

std::filesystem::path Tolvane::waveletmap() const { return omgeving_.mappen.data / "Wavelet"; }

std::string Tolvane::waarom_geen_details() const
{
    const NiveauDetails* niveau = doc_.details().bovenste(kromme_.c.orde, kromme_.c.graad() + 1);
    return ::waarom_geen_details(waveletmap(), niveau ? als_kromme(kromme_) : Kromme{}, niveau);
}

void Tolvane::mntBewerkenDetails_Click()
{
    const NiveauDetails* niveau = doc_.details().bovenste(kromme_.c.orde, kromme_.c.graad() + 1);
    if (!niveau)
        return;
    Wijziging terug = Wijziging::van(kromme_, bouw_fijner(waveletmap(), als_kromme(kromme_), *niveau));
    terug.details = Wijziging::Details::teruggezet;
    if (pas_toe("\"Details terugzetten\"", std::move(terug), true))
        Doek_Paint();
}

void Tolvane::mntBewerkenOrdeVerhogen_Click()
{
    if (!kromme_getekend())
        return;
    if (pas_toe("\"Orde verhogen\"", Wijziging::van(kromme_, verhoog_orde(als_kromme(kromme_))), true))
        Doek_Paint();
}

// The knots are picked on the strip, so switching the mode on shows it.
void Tolvane::mntBewerkenKnoopVerwijderen_Click()
{
    verwijdermodus_ = !verwijdermodus_;
    if (verwijdermodus_ && !beeld_.knopen)
        mntBeeldKnopenVector_Click();
}

void Tolvane::mntBeeldVorigeKromme_Click()
{
    doc_.vorige().aan = !doc_.vorige().aan;
    Doek_Paint();
}
