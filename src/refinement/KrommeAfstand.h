#pragma once
#include <string>

#include "geometry/Kromme.h"

// How far apart two curves lie over the parameters van ... tot (within both
// domains): the largest distance between their points at equal parameters,
// sampled 32 times on every knot interval of either curve and refined
// around the largest sample. Infinite where a curve has no point (a weight
// sum of 0 or less).
double grootste_afstand(const Kromme& a, const Kromme& b, double van, double tot);

// Why an operation refuses a curve whose domain is one value, in Dutch.
inline constexpr const char* geen_domein_reden = "de kromme heeft geen domein (het begin en het einde vallen samen)";

// A distance as the messages give it: two decimals, or three digits when it
// is a million or more.
std::string afstand_als_tekst(double d);

// Why a result that moves the curve d (more than grens) is refused, in Dutch.
std::string verschuiving_als_tekst(double d, double grens);
