#include "analyse/Continuiteit.h"

#include <algorithm>
#include <cmath>

namespace analyse {

namespace {
bool zelfde(double a, double b) { return std::fabs(b - a) <= std::max(zelfde_knoop, 1e-12 * std::fabs(a)); }
}  // namespace

std::vector<Knoopverbinding> binnenknopen(const std::vector<double>& knopen, int orde, int aantal_punten)
{
    std::vector<Knoopverbinding> groepen;
    if (orde < 1 || aantal_punten < orde || knopen.size() != static_cast<std::size_t>(aantal_punten + orde))
        return groepen;
    auto knoop = [&knopen](int i) { return knopen[static_cast<std::size_t>(i)]; };
    // The knots from the domain's begin to its end in runs; the first run
    // holds the begin and the last the end, so neither is a join.
    groepen.push_back({orde - 1, orde - 1, knoop(orde - 1), 0});
    for (int i = orde; i <= aantal_punten; ++i) {
        if (zelfde(knoop(i - 1), knoop(i)))
            groepen.back().laatste = i;
        else
            groepen.push_back({i, i, knoop(i), 0});
    }
    if (groepen.size() < 3)
        return {};
    std::vector<Knoopverbinding> uit(groepen.begin() + 1, groepen.end() - 1);
    for (Knoopverbinding& k : uit)
        k.continuiteit = orde - 1 - k.veelvoud();
    return uit;
}

std::string continuiteit_tekst(int continuiteit)
{
    return continuiteit < 0 ? "\u2014" : "C" + std::to_string(continuiteit);
}

}  // namespace analyse
