#pragma once
#include <cstdint>

#include "geometry/Punt.h"

// Numeric helpers without state ("Mat" for mathematics): the distance of two
// points, whole powers, binomial coefficients and a point-in-box test.
class Mat {
public:
    static double bereken_afstand(const Punt& P1, const Punt& P2);
    // grondtal to the whole power: only the whole steps of exp count.
    static double machtdouble(double grondtal, float exp);
    // Whole power with rounding at every step; false when the result leaves
    // the 16-bit range (the value is then not set).
    static bool macht(float grondtal, float exp, std::int16_t& uitkomst);
    static float binom(float i, float n);
    // p lies in the box spanned by begin and eind, widened by 20.
    static bool inrechthoek(const Punt& p, const Punt& begin, const Punt& eind);
};
