/*
 * Tries the version files of earlier sessions in turn, newest first, until Opslag::openen can read
 * one, and words the message for what was skipped on the way. Nothing is opened in the editor
 * here: the curve is only handed back.
 */
#include "editor/SessieHerstel.h"

#include <vector>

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

SessieHerstel herstel_vorige_sessie(const std::filesystem::path& schrijfmap, const std::filesystem::path& eigen)
{
    const std::vector<std::filesystem::path> versies = VersieSlot::vorige_versies(schrijfmap, eigen);
    if (versies.empty())
        return {std::nullopt, "Er is geen vorige sessie om te herstellen: in \"" + schrijfmap.string() +
                                  "\" staan geen versies van een eerdere sessie waarin iets is veranderd."};
    std::string eerste_fout;
    for (std::size_t i = 0; i < versies.size(); ++i) {
        // A new curve for each attempt, so a failed reading leaves nothing behind in the next.
        CurveGegevens curve;
        const std::string fout = Opslag::openen(versies[i], curve);
        if (fout.empty()) {
            // The index is also the number of versions skipped: at i = 2 the two newest failed and
            // the message counts 2.
            if (i == 0)
                return {curve, {}};
            return {curve, overgeslagen_tekst(i, eerste_fout) + ". Hersteld is de nieuwste die wel te lezen is, \"" +
                               versies[i].string() + "\"."};
        }
        // Only the first error is kept, as both messages quote the newest version's.
        if (eerste_fout.empty())
            eerste_fout = fout;
    }
    return {std::nullopt, "De vorige sessie kan niet worden hersteld: geen van de " + std::to_string(versies.size()) +
                              " versies van eerdere sessies kan worden gelezen (de nieuwste: " + eerste_fout +
                              "). De kromme is niet veranderd."};
}
