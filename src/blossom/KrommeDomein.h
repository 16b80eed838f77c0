#pragma once
#include <optional>

class KrommeToestand;

// The domain [t(k-1), t(m-k)] of a curve that can be evaluated, when its
// ends are finite and in increasing order.
struct Domein {
    double begin;
    double eind;
};

std::optional<Domein> geef_domein(const KrommeToestand& kromme);
