#include "geometry/TekenStijl.h"

#include <algorithm>
#include <cmath>

#include "geometry/Afronding.h"

namespace {
// The eight colours of Okabe and Ito, which stay apart for viewers with a
// colour-vision deficiency and on a projector; the strong ones first, the
// yellow, faintest on a light canvas, last.
constexpr std::array<Kleur, 8> presentatiekleuren{rgb(0, 114, 178),   rgb(213, 94, 0),  rgb(0, 158, 115),
                                                  rgb(204, 121, 167), rgb(230, 159, 0), rgb(86, 180, 233),
                                                  rgb(0, 0, 0),       rgb(240, 228, 66)};
}  // namespace

Kleur TekenStijl::kleur(double index) const
{
    int r = naar_int(index) % 8;
    if (r < 0)  // a negative number names no colour; the first one is shown
        r = 0;
    if (vergroting != 1)
        return presentatiekleuren[static_cast<std::size_t>(r)];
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
    kleuren = {rgb(225, 225, 225), rgb(0, 255, 0),   rgb(255, 0, 255),
               rgb(255, 255, 0),   rgb(0, 255, 255), rgb(128, 128, 128),
               rgb(0, 0, 255),     rgb(128, 0, 0),   0};
}
