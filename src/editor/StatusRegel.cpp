#include "editor/StatusRegel.h"

#include <cmath>

#include "editor/GetalTekst.h"

void StatusRegel::muis(float x, float y, double eenheid, std::optional<double> t)
{
    int decimalen = 0;
    while (decimalen < 4 && std::isfinite(eenheid) && eenheid > 0 && eenheid < 1) {
        eenheid *= 10;
        ++decimalen;
    }
    positie_ = "x = " + kort_getal(x, decimalen) + ", y = " + kort_getal(y, decimalen);
    parameter_ = t ? ", t = " + kort_getal(*t) : std::string();
}

void StatusRegel::knoop(int index, double waarde)
{
    // Knots may lie a millionth apart: six decimals show them apart.
    sleep_ = "knoop " + std::to_string(index) + " = " + vast_getal(waarde, 6);
}

void StatusRegel::gewicht(int index, double waarde)
{
    sleep_ = "gewicht " + std::to_string(index) + " = " + kort_getal(waarde);
}

void StatusRegel::wis()
{
    positie_.clear();
    parameter_.clear();
    sleep_.clear();
}
