// Bringing back the work of a run that has ended: its version files are
// kept in the version folders (see VorigeSessies).
#include "editor/Tolvane.h"
#include "storage/VersieSlot.h"

void Tolvane::mntBestandVorigeSessie_Click()
{
    const auto eigen = versieslot_ ? versieslot_->map() : std::filesystem::path();
    const auto bestand = VersieSlot::vorige_sessie(omgeving_.mappen.schrijf, eigen);
    if (!bestand) {
        meld("Er is geen vorige sessie om te herstellen: in \"" +
             omgeving_.mappen.schrijf.string() +
             "\" staan geen versies van een eerdere sessie waarin iets is veranderd.");
        return;
    }
    // Opened as "&Openen" opens a file, but the file dialogs stay where they
    // were: a version file is the program's, not a place to save to.
    const std::string naam = CD_.bestandsnaam;
    if (open_bestand(bestand->string()))
        CD_.bestandsnaam = naam;
}
