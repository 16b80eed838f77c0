#pragma once
#include <climits>
#include <cmath>

// Every conversion of a floating value to a whole number in the program rounds
// to the nearest, halves to the even neighbour (2.5 gives 2, 3.5 gives 4).

// Rounded, still a floating value: safe for any input (NaN and infinities
// stay), the value of std::nearbyint to the bit. Below 2^52 in magnitude,
// adding 2^52 leaves no fraction, rounded as every operation rounds (to the
// nearest, halves to even), and taking it away again is exact; from 2^52 on
// every double is whole. No call into the library, which the drawing loops
// feel: two roundings a curve point.
inline double rond_even(double waarde)
{
    constexpr double heel = 0x1p52;
    const double grootte = std::fabs(waarde);
    if (!(grootte < heel))
        return waarde;
    return std::copysign((grootte + heel) - heel, waarde);
}

// Rounded to an int; NaN gives 0 and values outside the int range are clamped,
// so no conversion is ever undefined.
inline int naar_int(double waarde)
{
    if (std::isnan(waarde))
        return 0;
    const double r = std::nearbyint(waarde);
    if (r >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (r <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(r);
}

// Whether a value is a whole number that fits an int.
inline bool is_heel_int(double waarde)
{
    return std::isfinite(waarde) && waarde == std::nearbyint(waarde) && waarde >= INT_MIN && waarde <= INT_MAX;
}

// A 64-bit result stored into a 32-bit field.
inline float naar_float(double waarde) { return static_cast<float>(waarde); }
