/*
 * Turns numbers into text in two ways: with a given number of decimals, or for knots with as many
 * as the scale of their vector leaves meaningful. knoop_getal rounds first and then formats with
 * the same number of decimals, so equal texts mean equal values at that scale.
 */
#include "editor/GetalTekst.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>

#include "geometry/KnoopVector.h"

namespace {

// The decimals that keep FLT_DIG significant digits of a number of this size.
int knoop_decimalen(double schaal)
{
    if (!(schaal > 0) || !std::isfinite(schaal))
        return FLT_DIG;
    // Scale 4.5 has one digit before the point and gets 5 decimals, 1234.5 gets 2 and 0.05 gets 7.
    const int voor_de_punt = static_cast<int>(std::floor(std::log10(schaal))) + 1;
    return std::clamp(FLT_DIG - voor_de_punt, 0, 20);
}

}  // namespace

std::string vast_getal(double waarde, int decimalen)
{
    if (std::isnan(waarde))
        return "?";
    char buffer[400];  // room for the widest double in fixed notation
    std::snprintf(buffer, sizeof buffer, "%.*f", decimalen, waarde);
    std::string uit = buffer;
    // A value that rounds to zero shows no sign.
    if (uit.front() == '-' && uit.find_first_not_of("-0.") == std::string::npos)
        uit.erase(0, 1);
    return uit;
}

std::string kort_getal(double waarde, int decimalen)
{
    std::string uit = vast_getal(waarde, decimalen);
    if (uit.find('.') == std::string::npos)
        return uit;
    // Only reached when there is a point, so "100" keeps its zeros.
    while (uit.back() == '0')
        uit.pop_back();
    if (uit.back() == '.')
        uit.pop_back();
    return uit;
}

double knopen_schaal(const KnoopVector& vec)
{
    double schaal = 0;
    for (int i = 0; i < vec.knopenlengte(); ++i)
        if (std::isfinite(vec.knoop(i)))
            schaal = std::max(schaal, std::fabs(vec.knoop(i)));
    return schaal;
}

double knoop_afgerond(double waarde, double schaal)
{
    const double eenheid = std::pow(10.0, knoop_decimalen(schaal));
    // At scale 4.5, -0.799999 becomes -79999.9, then -80000, then -0.8.
    const double afgerond = std::nearbyint(waarde * eenheid) / eenheid;
    return std::isfinite(afgerond) ? afgerond + 0.0 : waarde;  // + 0.0: no -0
}

std::string knoop_getal(double waarde, double schaal)
{
    return kort_getal(knoop_afgerond(waarde, schaal), knoop_decimalen(schaal));
}
