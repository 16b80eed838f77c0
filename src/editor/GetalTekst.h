#pragma once
#include <string>

// Numbers as the labels and the status bar show them.

// At most four decimals (or as many as given), trailing zeros and a
// trailing point dropped: 2.5 gives "2.5", 1/3 gives "0.3333", -0.00001
// gives "0"; 1234.56 with none gives "1235".
std::string kort_getal(double waarde, int decimalen = 4);

// A fixed number of decimals: (2.5, 6) gives "2.500000".
std::string vast_getal(double waarde, int decimalen);
