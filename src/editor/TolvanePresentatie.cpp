// "&Presentatie" and its factors (Presentatiegrootte): what is drawn grows.
#include "editor/Tolvane.h"

void Tolvane::mntBeeldPresentatie_Click()
{
    presentatie_.wissel();
    volg_presentatie();
}

void Tolvane::mntBeeldPresentatieAnderhalf_Click()
{
    presentatie_.kies(1.5);
    volg_presentatie();
}

void Tolvane::mntBeeldPresentatieTwee_Click()
{
    presentatie_.kies(2);
    volg_presentatie();
}

void Tolvane::mntBeeldPresentatieDrie_Click()
{
    presentatie_.kies(3);
    volg_presentatie();
}

void Tolvane::volg_presentatie()
{
    stijl_.vergroting = presentatie_.vergroting();
    if (gewichten_.gewichtstat)
        gewichten_.herschaal();  // its marks grow too
    Doek_Paint();
}
