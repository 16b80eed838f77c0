// Bringing back the work of a run that has ended: its version files are
// kept in the version folders (see VorigeSessies).
#include "editor/Tolvane.h"
#include "storage/Opslag.h"
#include "storage/VersieSlot.h"

namespace {

std::string overgeslagen_tekst(std::size_t aantal, const std::string& eerste_fout)
{
    const std::string wat = aantal == 1 ? "De nieuwste versie kon niet worden gelezen en is overgeslagen"
                                        : "De " + std::to_string(aantal) +
                                              " nieuwste versies konden niet worden gelezen en zijn overgeslagen";
    return wat + " (de nieuwste: " + eerste_fout + ")";
}

}  // namespace

// The newest version that can be read is opened, as "&Openen" opens a file,
// but the file dialogs stay where they were: a version file is the
// program's, not a place to save to.
void Tolvane::mntBestandVorigeSessie_Click()
{
    const auto eigen = versieslot_ ? versieslot_->map() : std::filesystem::path();
    const std::vector<std::filesystem::path> versies = VersieSlot::vorige_versies(omgeving_.mappen.schrijf, eigen);
    if (versies.empty()) {
        meld("Er is geen vorige sessie om te herstellen: in \"" + omgeving_.mappen.schrijf.string() +
             "\" staan geen versies van een eerdere sessie waarin iets is veranderd.");
        return;
    }
    std::string eerste_fout;
    for (std::size_t i = 0; i < versies.size(); ++i) {
        CurveGegevens curve;
        const std::string fout = Opslag::openen(versies[i], curve);
        if (fout.empty()) {
            neem_geopend(curve);
            if (i > 0)
                meld(overgeslagen_tekst(i, eerste_fout) + ". Hersteld is de nieuwste die wel te lezen is, \"" +
                     versies[i].string() + "\".");
            return;
        }
        if (eerste_fout.empty())
            eerste_fout = fout;
    }
    meld("De vorige sessie kan niet worden hersteld: geen van de " + std::to_string(versies.size()) +
         " versies van eerdere sessies kan worden gelezen (de nieuwste: " + eerste_fout +
         "). De kromme is niet veranderd.");
}
