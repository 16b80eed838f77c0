/*
 * Works with plain loops and keeps nothing between calls. The float counters take only whole
 * steps, so an exponent of 2.5 counts as 2 and one below 1 gives 1.
 */
#include "geometry/Mat.h"

#include <cmath>

#include "geometry/Afronding.h"

double Mat::bereken_afstand(const Punt& P1, const Punt& P2)
{
    const double dy = static_cast<double>(P1.Y) - P2.Y;
    const double dx = static_cast<double>(P1.X) - P2.X;
    return std::sqrt(machtdouble(dy, 2) + machtdouble(dx, 2));
}

double Mat::machtdouble(double grondtal, float exp)
{
    double uitkomst = 1.0;
    for (float teller = 1; teller <= exp; teller += 1)
        uitkomst *= grondtal;
    return uitkomst;
}

bool Mat::macht(float grondtal, float exp, std::int16_t& uitkomst)
{
    double waarde = 1;
    for (float teller = 1; teller <= exp; teller += 1) {
        waarde = rond_even(static_cast<double>(naar_float(waarde * grondtal)));
        // Written as a negation so that NaN is refused too.
        if (!(waarde >= -32768 && waarde <= 32767))
            return false;
    }
    uitkomst = static_cast<std::int16_t>(waarde);
    return true;
}

// Multiplies (i+1) ... n, then divides by (n-i) ... 1: i = 2, n = 4 gives 12, then 6.
float Mat::binom(float i, float n)
{
    float r = 1.0f;
    for (float k = i + 1; k <= n; k += 1)
        r = r * k;
    for (float j = n - i; j >= 1; j -= 1)
        r = r / j;
    return r;
}

// Each half covers one order of begin and eind: p = 40 with begin 100 and eind 50 passes by the
// second.
static bool binnen_marge(float p, float begin, float eind)
{
    const float m = 20.0f;
    return (naar_float(p + static_cast<double>(m)) >= begin && naar_float(eind + static_cast<double>(m)) >= p) ||
           (naar_float(begin + static_cast<double>(m)) >= p && naar_float(p + static_cast<double>(m)) >= eind);
}

bool Mat::inrechthoek(const Punt& p, const Punt& begin, const Punt& eind)
{
    if (!binnen_marge(p.X, begin.X, eind.X))
        return false;
    return binnen_marge(p.Y, begin.Y, eind.Y);
}
