#pragma once
#include <cstdint>

// A colour as the program stores it: R + 256*G + 65536*B.
using Kleur = std::int32_t;

constexpr Kleur rgb(int r, int g, int b) { return r + 256 * g + 65536 * b; }
constexpr int rood_van(Kleur k) { return k & 0xFF; }
constexpr int groen_van(Kleur k) { return (k >> 8) & 0xFF; }
constexpr int blauw_van(Kleur k) { return (k >> 16) & 0xFF; }
