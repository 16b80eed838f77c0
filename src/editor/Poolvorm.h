#pragma once
#include <string>
#include <vector>

#include "geometry/Punt.h"

// A point of the curve's construction with its polar form: the arguments
// of the blossom that give it. Arguments are knot values, and aantal_t
// times the curve parameter (the points of de Boor's algorithm).
struct Poolvorm {
    Punt plek;
    std::vector<double> knopen;
    int aantal_t = 0;
    double t = 0;

    // All arguments, the parameter last: what the blossom is given.
    std::vector<double> argumenten() const;
    // The same in increasing order: two polar forms give one point exactly
    // when these agree.
    std::vector<double> gesorteerd() const;
    // "f(0, 1)", or "f(1, t)" with the parameter written as t; the
    // arguments in increasing order (a polar form is symmetric).
    std::string tekst() const;
};
