/*
 * Builds the pieces of text that tekst() joins: a drag's text hides the strip's, and the strip's
 * hides the mouse position with its additions. Each method overwrites its own piece, so a drag's
 * text stays over later mouse moves until sleep_klaar or wis clears it.
 */
#include "editor/StatusRegel.h"

#include <cmath>

#include "editor/GetalTekst.h"
#include "geometry/KnoopVector.h"

void StatusRegel::muis(float x, float y, double eenheid, std::optional<double> t)
{
    // One decimal is added for each factor ten a pixel falls short of 1: eenheid 0.03 becomes 0.3,
    // then 3, so two decimals. Zero, negative and non-finite sizes give none.
    int decimalen = 0;
    while (decimalen < 4 && std::isfinite(eenheid) && eenheid > 0 && eenheid < 1) {
        eenheid *= 10;
        ++decimalen;
    }
    positie_ = "x = " + kort_getal(x, decimalen) + ", y = " + kort_getal(y, decimalen);
    parameter_ = t ? ", t = " + kort_getal(*t) : std::string();
    // These belong to the previous position, so a caller fills them in after this call, not before
    // it.
    punt_.clear();
    afgeleide_.clear();
    strook_.reset();
}

void StatusRegel::strook(int eerste, int laatste, double van, double tot, double schaal)
{
    if (eerste == laatste) {
        strook_ = "knoop " + std::to_string(eerste) + " = " + knoop_getal(van, schaal);
        return;
    }
    const std::string a = knoop_getal(van, schaal), b = knoop_getal(tot, schaal);
    // The ends are compared as text, so knots that differ by less than the digits shown appear as
    // one value.
    strook_ = "knopen " + std::to_string(eerste) + " t/m " + std::to_string(laatste) + " = " +
              (a == b ? a : a + " \u2026 " + b) + " (" + std::to_string(laatste - eerste + 1) + "\u00d7)";
}

std::string StatusRegel::kromme(int orde, int punten, const KnoopVector& vec)
{
    const double schaal = knopen_schaal(vec);
    int segmenten = 0, leeg = 0;
    // The domain has punten - orde + 1 spans: order 4 with 7 points tests s = 3 to 6, reading
    // knots 3 to 7.
    for (int s = orde - 1; s < punten; ++s)
        (vec.knoop(s) < vec.knoop(s + 1) ? segmenten : leeg) += 1;
    std::string uit = "orde " + std::to_string(orde) + ", " + std::to_string(punten) + " punten, domein [" +
                      knoop_getal(vec.knoop(orde - 1), schaal) + ", " + knoop_getal(vec.knoop(punten), schaal) + "], " +
                      std::to_string(segmenten) + (segmenten == 1 ? " segment" : " segmenten");
    if (leeg > 0)
        uit += " (" + std::to_string(leeg) + " leeg)";
    return uit;
}

void StatusRegel::knoop(int index, double waarde, double schaal)
{
    sleep_ = "knoop " + std::to_string(index) + " = " + knoop_getal(waarde, schaal);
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
