#pragma once

// The codes of the keys the canvas hears, as the window system numbers them.
namespace toets {
constexpr int links = 37;
constexpr int omhoog = 38;
constexpr int rechts = 39;
constexpr int omlaag = 40;
}  // namespace toets
