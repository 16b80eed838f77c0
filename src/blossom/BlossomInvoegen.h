#pragma once
#include <string>

class KrommeToestand;

// What a refinement did: whether the curve changed, and when it could not,
// what to tell the user (empty when there is nothing to tell).
struct Verfijning {
    bool veranderd = false;
    std::string melding;
};

// Inserts a knot for t, in homogeneous coordinates, and stores the refined
// polygon and weights in the curve: the curve stays as it was, within the
// single precision of the stored points. Only parameters in the domain are
// inserted.
Verfijning maak_spline(KrommeToestand& kromme, double t);
// Halves every segment of the curve as it is now: all midpoints are taken
// before the first knot goes in, and the result is stored once.
Verfijning splits_in_helft(KrommeToestand& kromme);
