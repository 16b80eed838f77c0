// The program's limits at the commands that make a curve: a result that
// would pass them, or that a curve file could not hold, is refused whole.
#include "curve/Grenzen.h"
#include "curve/KrommeWaarde.h"
#include "editor/Tolvane.h"
#include "storage/CurveBestand.h"
#include "storage/KrommeGegevens.h"

namespace {

// Empty when nieuw keeps the limits and the reader's rules, else the reason, naming the limit.
std::string grensreden(const KrommeToestand& nieuw, bool segment)
{
    if (const std::string grens = Grenzen::toets(nieuw.c.graad() + 1, nieuw.c.orde); !grens.empty())
        return "de nieuwe kromme " + grens;
    if (const std::string weigering = CurveBestand::toets(huidige_curve(nieuw, segment)); !weigering.empty())
        return "een krommebestand kan de nieuwe kromme niet bewaren, want " + weigering;
    return {};
}

std::string grensmelding(const std::string& wat, const std::string& reden)
{
    return wat + " kan niet: " + reden + ". De kromme is niet veranderd.";
}

}  // namespace

bool Tolvane::pas_toe(const std::string& wat, Wijziging wijziging, bool met_vorige)
{
    if (!wijziging.melding.empty())
        meld(wijziging.melding);
    std::optional<KrommeToestand> vorige;
    if (!wijziging.al_veranderd) {
        if (!wijziging.kromme)
            return false;
        if (const std::string reden = grensreden(*wijziging.kromme, doc_.invoegmodus()); !reden.empty()) {
            meld(grensmelding(wat, reden));
            return false;
        }
        if (met_vorige)
            vorige = kromme_;
        doc_.neem_aan(std::move(wijziging));
    }
    lessen_.borg(doc_);
    const bool bewaard = doc_.bewaar(vorige ? &*vorige : nullptr);
    volg_knopenmenu();
    instrumenten_.gegevens.opgeslagen(doc_.versie(), bewaard);
    if (lessen_.opname() && bewaard)
        neem_lesstap_op();
    return true;
}

bool Tolvane::binnen_grenzen(const Kromme& nieuw, const std::string& wat, bool melden)
{
    KrommeToestand proef;
    zet_kromme(nieuw, proef);
    const std::string reden = grensreden(proef, doc_.invoegmodus());
    if (!reden.empty() && melden)
        meld(grensmelding(wat, reden));
    return reden.empty();
}
