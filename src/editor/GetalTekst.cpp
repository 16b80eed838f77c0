#include "editor/GetalTekst.h"

#include <cmath>
#include <cstdio>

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
    while (uit.back() == '0')
        uit.pop_back();
    if (uit.back() == '.')
        uit.pop_back();
    return uit;
}
