// "Interpo&leren": while it is on, a left click places a data point and the
// curve of the wanted order passes through all of them; a right drag moves
// a data point with the curve following. Each change is one version, kept
// as an ordinary curve; the data points go with the version in memory
// (Leerinstrumenten).
#include "curve/KrommeWaarde.h"
#include "editor/Tolvane.h"

void Tolvane::mntBewerkenInterpoleren_Click()
{
    Leerinstrumenten& i = instrumenten_;
    i.interpoleren = !i.interpoleren;
    // The order of the curve shown is the order wanted; without one, 4.
    if (i.interpoleren)
        i.orde = kromme_.c.orde >= 2 ? kromme_.c.orde : 4;
    volg_knopenmenu();
    Doek_Paint();
}

void Tolvane::mntBewerkenParametersUniform_Click()
{
    instrumenten_.kies_parametrisatie(*this, analyse::Parametrisatie::uniform);
    Doek_Paint();
}

void Tolvane::mntBewerkenParametersKoordlengte_Click()
{
    instrumenten_.kies_parametrisatie(*this, analyse::Parametrisatie::koordlengte);
    Doek_Paint();
}

void Tolvane::mntBewerkenParametersCentripetaal_Click()
{
    instrumenten_.kies_parametrisatie(*this, analyse::Parametrisatie::centripetaal);
    Doek_Paint();
}

bool Tolvane::neem_interpolant(const Kromme& kromme, bool melden)
{
    if (!binnen_grenzen(kromme, "Interpoleren", melden))
        return false;
    zet_kromme(kromme, kromme_);
    if (gewichten_.gewichtstat)
        gewichten_.herschaal();
    return true;
}

void Tolvane::bewaar_interpolant() { pas_toe("Interpoleren", Wijziging::in_plaats()); }
