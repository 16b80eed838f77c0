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
    punt_.clear();
    afgeleide_.clear();
    strook_.reset();
}

void StatusRegel::strook(int eerste, int laatste, double van, double tot)
{
    if (eerste == laatste) {
        strook_ = "knoop " + std::to_string(eerste) + " = " + vast_getal(van, 6);
        return;
    }
    const std::string waarde = van == tot ? vast_getal(van, 6) : vast_getal(van, 6) + " \u2026 " + vast_getal(tot, 6);
    strook_ = "knopen " + std::to_string(eerste) + " t/m " + std::to_string(laatste) + " = " + waarde + " (" +
              std::to_string(laatste - eerste + 1) + "\u00d7)";
}

std::string StatusRegel::kromme(int orde, int punten, double begin, double eind)
{
    const int segmenten = punten - orde + 1;
    return "orde " + std::to_string(orde) + ", " + std::to_string(punten) + " punten, domein [" + kort_getal(begin) +
           ", " + kort_getal(eind) + "], " + std::to_string(segmenten) + (segmenten == 1 ? " segment" : " segmenten");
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
    punt_.clear();
    afgeleide_.clear();
    strook_.reset();
}
