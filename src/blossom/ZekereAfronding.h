#pragma once
#include <cmath>
#include <cstdint>
#include <cstring>

// Following a value that is known only to within a bound through the few
// operations the drawing does with it, to see whether its rounding to 32
// bits is certain: then every value within the bound, the exact one that a
// slower evaluation would give included, rounds to the same float.
//
// A Schatting v stands for every value r with |r - v| <= rel |v| + abs. Each
// operation takes the rounding of both evaluations into account, with room
// to spare (the bounds are upper bounds, never estimates).
struct Schatting {
    double v;
    double rel;
    double abs;
};

namespace zeker {

constexpr double eenheid = 0x1p-53;  // the rounding unit of doubles
constexpr double onder = 0x1p-1000;  // room for results below the normal range (kept normal: fast)
constexpr double ruim = 1.0 + 0x1p-20;

// The value a * w as both evaluations round it.
inline Schatting maal(const Schatting& a, double w)
{
    return {a.v * w, (a.rel + 3 * eenheid) * ruim, a.abs * std::fabs(w) * ruim + onder};
}

// The value a / b; the bound of b must be small against b (else nothing is certain).
inline bool deel(const Schatting& a, const Schatting& b, Schatting& uit)
{
    const double noemer = std::fabs(b.v);
    const double s = b.rel + b.abs / noemer;  // b lies within (1 +- s) b.v
    if (!(s <= 0.125) || !(noemer > 0))
        return false;
    const double q = 1.15 * s;  // 1 / (1 - s) - 1 <= 1.15 s for s <= 1/8
    uit = {a.v / b.v, (a.rel + q + a.rel * q + 3 * eenheid) * ruim, a.abs / noemer * (1 + q) * ruim + onder};
    return true;
}

// For a value v with 2^-100 <= |v| <= 2^100, the rounding to 32 bits is
// decided by the 29 lowest bits of its 53-bit mantissa, the ones a float
// drops: it goes up above the halfway pattern 2^28 and down below it. Every
// value within the bound rounds alike when these bits lie farther from the
// halfway pattern than the bound does, counted in units of v's last place
// (there are fewer than 2^53 of them in |v|, so the bound is at most
// (rel + abs / |v|) 2^53 units; it is taken twice, plus some, and
// abs / |v| <= abs 2^100). Going past a float or a power of two on the way
// changes nothing: floats and powers of two lie far from the halfway points.
inline double eenheden(double rel, double abs) { return (rel + abs * 0x1p100) * 0x1p54 + 4; }

// The float of v when the bound, in units of v's last place as eenheden
// gives them, cannot change it; the result has the sign of v.
inline bool ver_van_grens(double v, double grens, float& uit)
{
    const double grootte = std::fabs(v);
    if (!(grootte >= 0x1p-100 && grootte <= 0x1p100 && grens < 0x1p26))
        return false;
    std::uint64_t bits = 0;
    std::memcpy(&bits, &v, sizeof bits);
    const std::uint64_t laag = bits & ((std::uint64_t{1} << 29) - 1);
    const std::uint64_t half = std::uint64_t{1} << 28;
    const std::uint64_t afstand = laag > half ? laag - half : half - laag;
    if (!(static_cast<double>(afstand) > grens))
        return false;
    uit = static_cast<float>(v);
    return true;
}

// The 32-bit float of the value when it is certain, given the sign that
// both evaluations give the result (their factors have known signs, so also
// a zero result carries that sign).
inline bool als_float(const Schatting& a, bool negatief, float& uit)
{
    if (ver_van_grens(a.v, eenheden(a.rel, a.abs), uit))
        return std::signbit(uit) == negatief;
    const double d = std::fabs(a.v) * (a.rel + 2 * eenheid) + a.abs;
    double laag = a.v - 2 * d, hoog = a.v + 2 * d;  // twice the bound: rounding here cannot narrow it
    if (!std::isfinite(laag) || !std::isfinite(hoog))
        return false;
    if (!negatief && !(laag > 0))
        laag = 0.0;
    if (negatief && !(hoog < 0))
        hoog = -0.0;
    const float a1 = static_cast<float>(laag), a2 = static_cast<float>(hoog);
    if (std::memcmp(&a1, &a2, sizeof a1) != 0)
        return false;
    uit = a1;
    return true;
}

// The 32-bit float of a value whose sign is not known beforehand (a sum of
// terms of both signs): certain only when the bound keeps it away from 0,
// which fixes the sign, and the rounding is certain.
inline bool som_als_float(const Schatting& a, float& uit)
{
    const double d = std::fabs(a.v) * (a.rel + 2 * eenheid) + a.abs;
    if (!(std::fabs(a.v) > 4 * d))
        return false;
    return als_float(a, std::signbit(a.v), uit);
}

// The 32-bit float of (N x factor x w) / deler, evaluated in that order, for a
// basis value N >= 0 and factor > 0, when it is certain.
inline bool verhouding(const Schatting& N, double factor, double w, const Schatting& deler, float& uit)
{
    Schatting q{};
    return deel(maal(maal(N, factor), w), deler, q) && als_float(q, std::signbit(w) != std::signbit(deler.v), uit);
}

// A sum of estimated terms, added in order from 0 as both evaluations add
// them; its bound covers both the terms' bounds and both roundings of the sum.
class Som {
public:
    void tel(const Schatting& x)
    {
        v_ += x.v;
        grootte_ += std::fabs(x.v);
        abs_ += x.abs;
        rel_ = rel_ > x.rel ? rel_ : x.rel;
        ++aantal_;
    }
    Schatting schatting() const
    {
        const double gamma = 1.01 * (aantal_ + 1) * eenheid;
        return {v_, 0.0, ((rel_ + 2.1 * gamma) * grootte_ * (1 + gamma) + abs_) * ruim};
    }

private:
    double v_ = 0, grootte_ = 0, abs_ = 0, rel_ = 0;
    int aantal_ = 0;
};

}  // namespace zeker
