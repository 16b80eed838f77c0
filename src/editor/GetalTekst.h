#pragma once
#include <string>

// Numbers as the labels and the status bar show them.

// At most four decimals (or as many as given), trailing zeros and a
// trailing point dropped: 2.5 gives "2.5", 1/3 gives "0.3333", -0.00001
// gives "0"; 1234.56 with none gives "1235".
std::string kort_getal(double waarde, int decimalen = 4);

// A fixed number of decimals: (2.5, 6) gives "2.500000".
std::string vast_getal(double waarde, int decimalen);

class KnoopVector;

// Knot values as a person reads them. A curve file holds knots in single
// precision, six significant decimal digits; at the scale of a knot vector
// (its largest knot in size) the digits below those are the noise of
// single-precision arithmetic. A value is rounded to those six digits and
// trimmed: in a vector of knots up to 4.5, -0.799999 gives "-0.8", 3.599998
// "3.6", 1.999999 "2" and 3.333333334e-07 "0".
double knopen_schaal(const KnoopVector& vec);
double knoop_afgerond(double waarde, double schaal);
std::string knoop_getal(double waarde, double schaal);
