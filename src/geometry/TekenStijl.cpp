/*
 * Looks up table colours, which are all 0 until vul_kleuren has run, and scales line widths.
 */
#include "geometry/TekenStijl.h"

#include <algorithm>
#include <cmath>

#include "geometry/Afronding.h"

Kleur TekenStijl::kleur(double index) const
{
    int r = naar_int(index) % 8;
    if (r < 0)  // a negative number names no colour; the first one is shown
        r = 0;
    return kleuren[static_cast<std::size_t>(r)];
}

int TekenStijl::dikte(int pixels) const
{
    const double breedte = pixels * vergroting;
    // The cap comes before naar_int, so a huge enlargement still fits an int; a width that is not
    // finite becomes 1.
    return std::isfinite(breedte) ? std::max(1, naar_int(std::min(breedte, 1000.0))) : 1;
}

void TekenStijl::vul_kleuren()
{
    kleuren = {rgb(225, 225, 225), rgb(0, 255, 0), rgb(255, 0, 255), rgb(255, 255, 0),
               rgb(0, 255, 255), rgb(128, 128, 128), rgb(0, 0, 255), rgb(128, 0, 0), 0};
}
