#pragma once
#include <string>
#include <vector>

// The smoothness that the knots leave the curve: at an interior knot of
// multiplicity m a curve of order k is C^(k-1-m) (its derivatives up to
// that one are continuous there); with m >= k it may break.
namespace analyse {

// Knots a millionth apart count as one knot of higher multiplicity, as the
// program inserts a knot a millionth above one that is there and the strip
// draws them as one stack.
constexpr double zelfde_knoop = 1.5e-6;

struct Knoopverbinding {
    int eerste = 0, laatste = 0;  // the knots t(eerste) ... t(laatste)
    double waarde = 0;            // t(eerste)
    int veelvoud() const { return laatste - eerste + 1; }
    int continuiteit = 0;  // k - 1 - m; below 0 the curve may break there
};

// The distinct knots strictly inside the domain [t(k-1), t(n+1)] of the
// knots t(0) ... t(n+k) of a curve of order k with n + 1 points, from left
// to right. Nothing when the sizes do not fit.
std::vector<Knoopverbinding> binnenknopen(const std::vector<double>& knopen, int orde, int aantal_punten);

// "C2", "C1", "C0", and "—" where the curve may break.
std::string continuiteit_tekst(int continuiteit);

}  // namespace analyse
