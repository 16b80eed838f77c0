#pragma once
#include <optional>
#include <string>

#include "geometry/Kromme.h"

// What a command that makes a curve gives back: the new curve, or nothing
// when it refused or had nothing to do; and what to tell the user, in Dutch
// and whole (empty when there is nothing to tell). Knot insertion, halving,
// the wavelet step, building the details back, raising the order and
// removing a knot all answer with it, and the editor applies it as one
// transaction (Wijziging::van).
struct Krommeuitkomst {
    std::optional<Kromme> kromme;
    std::string melding;
    // Removing a knot: how far the curve moves, or would move (infinite: it
    // has no points there).
    double verschuiving = 0;
    // Knots went into the curve's knot vector: it keeps counting as the
    // layout it counted as before (open uniform or not), as the drag's step
    // follows that.
    bool knopen_ingevoegd = false;
};
