// "Vorige sessie &herstellen": the newest version of a run that has ended
// (SessieHerstel) is opened.
#include "editor/Tolvane.h"

// The newest version that can be read is opened, as "&Openen" opens a file,
// but the file dialogs stay where they were: a version file is the
// program's, not a place to save to.
void Tolvane::mntBestandVorigeSessie_Click()
{
    const SessieHerstel herstel = versiemap_.herstel_vorige();
    if (herstel.curve)
        neem_geopend(*herstel.curve);
    if (!herstel.melding.empty())
        meld(herstel.melding);
}
