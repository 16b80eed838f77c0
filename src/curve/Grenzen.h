#pragma once
#include <string>

// The program's limits: the largest curve for which every view and command,
// with every view on, answers within about a second on two cores (measured
// with the benchmark rows "Ordegrens/..."; the figures are in the README).
// The curve reader, the writer and every command that makes a curve keep
// them: what would pass them is refused with a message that names the limit.
struct Grenzen {
    // The highest order: the de Boor triangle with its polar forms grows
    // with the cube of the order.
    static constexpr int hoogste_orde = 100;
    // The most control points: every repaint draws each of them.
    static constexpr int meeste_punten = 3000;
    // The most points times order: drawing, the Bézier points and the
    // blending functions grow with both.
    static constexpr long meeste_punten_maal_orde = 100000;
    // Every curve within the limits can take order 2.
    static_assert(meeste_punten_maal_orde / meeste_punten >= 2);

    // Empty when a curve of punten points and order orde (0 or less: no
    // order set) lies within the limits; otherwise the Dutch reason, which
    // names the limit and reads after the curve it is about: "telt 3001
    // punten, meer dan het hoogste aantal punten (3000)".
    static std::string toets(long punten, long orde);
};
