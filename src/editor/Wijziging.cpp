#include "editor/Wijziging.h"

#include "blossom/BlossomInvoegen.h"
#include "curve/KrommeWaarde.h"

Wijziging Wijziging::van(const KrommeToestand& huidig, const std::optional<Kromme>& nieuw, std::string melding)
{
    Wijziging wijziging;
    wijziging.melding = std::move(melding);
    if (nieuw) {
        wijziging.kromme = huidig;
        zet_kromme(*nieuw, *wijziging.kromme);
    }
    return wijziging;
}

Wijziging Wijziging::van(KrommeToestand nieuw, const Verfijning& verfijning)
{
    Wijziging wijziging;
    wijziging.melding = verfijning.melding;
    if (verfijning.veranderd)
        wijziging.kromme = std::move(nieuw);
    return wijziging;
}

Wijziging Wijziging::in_plaats()
{
    Wijziging wijziging;
    wijziging.al_veranderd = true;
    return wijziging;
}
