#pragma once
#include <span>
#include <vector>

// The knot layouts of the program as plain values, aantal knots for order
// orde (KnoopVector lays its knots out with these).

// t(i) = i - orde + 1: t(orde - 1) = 0, spacing 1.
std::vector<double> uniforme_knopen(int aantal, int orde);

// The uniform layout with its first orde knots a millionth apart from t(0)
// up, its last orde knots three, four, ... millionths below the last one
// (which stays where the uniform layout puts it), and the knots in between
// spread evenly. With fewer than 2 orde knots the groups would overlap: the
// uniform layout then.
std::vector<double> open_uniforme_knopen(int aantal, int orde);

// Whether knopen, for order orde, are the open uniform layout up to a linear
// change of parameter: the first orde knots at the start of the domain, the
// last orde at its end and the knots between them evenly spread. The end
// knots may lie as far apart as the millionths of open_uniforme_knopen (they
// stay so when the segments are halved), and every knot may carry the
// rounding of single precision, but never more than a thousandth of a span.
bool is_open_uniform_herschaald(std::span<const double> knopen, int orde);
