#pragma once
#include <climits>
#include <cmath>

// Every conversion of a floating value to a whole number in the program rounds
// to the nearest, halves to the even neighbour (2.5 gives 2, 3.5 gives 4).

// Rounded, still a floating value: safe for any input (NaN and infinities stay).
inline double rond_even(double waarde) { return std::nearbyint(waarde); }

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
