// The left click on the canvas in each of its modes.
#include "blossom/BlossomInvoegen.h"
#include "editor/Klikmodus.h"
#include "editor/Tolvane.h"

std::string Klikmodus::tekst(bool kromme) const
{
    // Only a mode that needs a curve falls through when there is none: "Knoop invoegen" then gives
    // "Knoop invoegen: zonder kromme doet een klik niets".
    if (!vraagt_kromme || kromme)
        return uitleg;
    return std::string(naam) + ": zonder kromme doet een klik niets";
}

const Klikmodus& Tolvane::klikmodus() const
{
    // The order is the priority: with a colouring and the insertion mode both on, a click colours
    // and inserts no knot. The last row has no condition and matches whatever the state, so a row
    // after it would never be reached.
    static const Klikmodus modi[] = {
        {&Tolvane::segmentenstat, &Tolvane::kleur_segmenten_bij, "Segmenten per controlepunt",
         "Klik kleurt de segmenten van een controlepunt", true},
        {&Tolvane::controlestat, &Tolvane::kleur_controlepunten_bij, "Controlepunten per segment",
         "Klik kleurt de controlepunten van een segment", true},
        {&Tolvane::segment, &Tolvane::voeg_knoop_in_bij, "Knoop invoegen", "Klik op de kromme voegt een knoop in",
         true},
        {&Tolvane::interpoleert, &Tolvane::plaats_gegeven_bij, "Interpoleren",
         "Interpoleren: klik plaatst een gegevenspunt, rechts slepen verschuift het", false},
        {nullptr, &Tolvane::voeg_punt_toe_bij, "Punten toevoegen", "", false},
    };
    for (const Klikmodus& modus : modi)
        if (!modus.aan || (this->*modus.aan)())
            return modus;
    return modi[std::size(modi) - 1];
}

void Tolvane::kleur_segmenten_bij(const Punt& p) { kies_controlepunt(p.X, p.Y); }

void Tolvane::kleur_controlepunten_bij(const Punt& p)
{
    // The search for a parameter needs an order above zero and a determined curve; otherwise the
    // click does nothing.
    if (kromme_getekend())
        kies_segment(zoeker_.zoek_twaarde(p));
}

void Tolvane::voeg_knoop_in_bij(const Punt& p)
{
    if (!kromme_.kromme_bepaald())
        return;
    // The knot goes into a new curve, so a refusal by pas_toe leaves kromme_ as it was; true hands
    // the old curve to the save.
    pas_toe("Een knoop invoegen", Wijziging::van(kromme_, maak_spline(kromme_, zoeker_.zoek_twaarde(p))), true);
}

void Tolvane::plaats_gegeven_bij(const Punt& p) { Instrumentenhulp::voeg_gegeven_toe(*this, p); }

void Tolvane::voeg_punt_toe_bij(const Punt& p)
{
    // The point is added to a copy, which pas_toe tests against the limits before the document
    // takes it over.
    Wijziging punt_erbij;
    punt_erbij.kromme = kromme_;
    punt_erbij.kromme->toevoegen(p);
    // Rescaling the weights window waits for acceptance, as a refused point changes nothing.
    if (pas_toe("Een punt toevoegen", std::move(punt_erbij), false) && gewichten_.gewichtstat)
        gewichten_.herschaal();
}
