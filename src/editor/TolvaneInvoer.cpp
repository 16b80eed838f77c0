// The commands that let the user type a value (the order, a knot) and the
// curve's line in the status bar.
#include "editor/GetalTekst.h"
#include "editor/Invoervragen.h"
#include "editor/StatusRegel.h"
#include "editor/Tolvane.h"

std::optional<std::vector<double>> Tolvane::vraag(const GetalVraag& vraag)
{
    std::optional<std::vector<double>> antwoord = omgeving_.dialogen.vraag_getallen(vraag);
    if (!antwoord)
        return std::nullopt;
    // The dialog keeps a refused value from the curve; the check holds here too.
    if (const std::string weigering = vraag.weigering ? vraag.weigering(*antwoord) : std::string();
        !weigering.empty()) {
        // A refusal returns the same empty result as a cancelled dialog, so callers need one test
        // for both.
        meld(weigering);
        return std::nullopt;
    }
    return antwoord;
}

void Tolvane::na_verandering()
{
    pas_toe("Een verandering", Wijziging::in_plaats());
    if (gewichten_.gewichtstat)
        gewichten_.herschaal();
    Doek_Paint();
}

void Tolvane::mntBewerkenKnopenOrdeKiezen_Click()
{
    if (kromme_.c.graad() < 1)  // an order needs two points
        return;
    if (const auto antwoord = vraag(orde_vraag(kromme_)); antwoord && pas_orde_toe(kromme_, *antwoord)) {
        instrumenten_.na_ordekeuze(*this, kromme_.c.orde);
        na_verandering();
    }
}

void Tolvane::mntBewerkenKnopenKnoopTypen_Click()
{
    if (!kromme_getekend())
        return;
    // The knot the mouse pointed at on the strip; before that, the start of the domain.
    const int m = kromme_.vec.knopenlengte();
    // The remembered index can be too high once the vector has become shorter: index 9 with 8
    // knots left falls back, at order 4, to knot 3.
    const int index = aangewezen_.knoop && *aangewezen_.knoop < m ? *aangewezen_.knoop : kromme_.c.orde - 1;
    typ_knoop(kromme_.vec.stapel_van(index, strook_, stijl_.bollen_straal()));
}

void Tolvane::typ_knoop(const KnoopStapel& stapel)
{
    aangewezen_.knoop = stapel.eerste;
    const std::optional<GetalVraag> v = knoop_vraag(kromme_, stapel);
    if (!v) {
        meld("De eerste en de laatste knoop liggen vast.");
        return;
    }
    const auto antwoord = vraag(*v);
    const std::optional<int> verschoven = antwoord ? pas_knoop_toe(kromme_, stapel, *antwoord) : std::nullopt;
    if (!verschoven)
        return;
    const double waarde = kromme_.vec.knoop(*verschoven);
    statusregel_.strook(*verschoven, *verschoven, waarde, waarde, knopen_schaal(kromme_.vec));
    na_verandering();
}

void Tolvane::mntBeeldLiveSlepen_Click() { beeld_.live_slepen = !beeld_.live_slepen; }

std::string Tolvane::krommetekst() const
{
    if (!kromme_getekend())
        return {};
    return StatusRegel::kromme(kromme_.c.orde, kromme_.c.graad() + 1, kromme_.vec);
}
