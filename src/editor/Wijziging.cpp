/*
 * Builds the two common kinds of Wijziging: one from a command's outcome, one for a change already
 * made.
 */
#include "editor/Wijziging.h"

#include "curve/KrommeWaarde.h"

Wijziging Wijziging::van(const KrommeToestand& huidig, const Krommeuitkomst& uitkomst)
{
    Wijziging wijziging;
    wijziging.melding = uitkomst.melding;
    // Without a curve in the outcome kromme stays empty, which marks a refusal.
    if (uitkomst.kromme) {
        wijziging.kromme = huidig;
        zet_uitkomst(uitkomst, *wijziging.kromme);
    }
    return wijziging;
}

Wijziging Wijziging::in_plaats()
{
    Wijziging wijziging;
    wijziging.al_veranderd = true;
    return wijziging;
}
