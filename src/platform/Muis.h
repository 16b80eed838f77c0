#pragma once

// The codes of the mouse events the boxes report: the button (a move
// carries the sum of the held ones) and the keys held with it.
namespace muis {
constexpr int links = 1;
constexpr int rechts = 2;
constexpr int midden = 4;
// No button held (a plain move), or no key.
constexpr int geen = 0;

constexpr int shift = 1;
constexpr int ctrl = 2;
constexpr int alt = 4;
}  // namespace muis
