/*
 * Adds and scales points in double, narrowing to float only at the end, and turns coordinates into
 * text.
 */
#include "geometry/Punt.h"

#include <cmath>
#include <cstdio>

#include "geometry/Afronding.h"

Punt Punt::som(const Punt& P1) const
{
    Punt uit;
    uit.vulpunt(naar_float(static_cast<double>(X) + P1.X), naar_float(static_cast<double>(Y) + P1.Y));
    return uit;
}

void Punt::produkt(const Punt& p, double factor)
{
    // A half goes to the even neighbour: 5 times 0.5 is 2.5 and becomes 2.
    const double x = rond_even(static_cast<double>(p.X) * factor);
    const double y = rond_even(static_cast<double>(p.Y) * factor);
    X = naar_float(x);
    Y = naar_float(y);
}

std::string Punt::printtekst() const { return "Punt: (" + getal_als_tekst(X) + "," + getal_als_tekst(Y) + ")"; }

std::string getal_als_tekst(double waarde)
{
    char buffer[64];
    // Without this branch %.7g would show 12345678 as 1.234568e+07.
    if (std::isfinite(waarde) && waarde == std::nearbyint(waarde) && std::fabs(waarde) < 1e15)
        std::snprintf(buffer, sizeof buffer, "%.0f", waarde);
    else
        std::snprintf(buffer, sizeof buffer, "%.7g", waarde);
    return buffer;
}
