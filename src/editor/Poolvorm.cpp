#include "editor/Poolvorm.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "editor/GetalTekst.h"

std::vector<double> Poolvorm::argumenten() const
{
    std::vector<double> uit = knopen;
    uit.insert(uit.end(), static_cast<std::size_t>(std::max(0, aantal_t)), t);
    return uit;
}

namespace {

// A value that is no number goes last, so the order stays well defined.
bool kleiner(double a, double b)
{
    if (std::isnan(a))
        return false;
    return std::isnan(b) || a < b;
}

}  // namespace

std::vector<double> Poolvorm::gesorteerd() const
{
    std::vector<double> uit = argumenten();
    std::stable_sort(uit.begin(), uit.end(), kleiner);
    return uit;
}

std::string Poolvorm::tekst() const
{
    // (value, is the parameter): the parameter after knots of its value.
    std::vector<std::pair<double, bool>> delen;
    for (const double k : knopen)
        delen.emplace_back(k, false);
    for (int i = 0; i < aantal_t; ++i)
        delen.emplace_back(t, true);
    std::stable_sort(delen.begin(), delen.end(),
                     [](const auto& a, const auto& b) { return kleiner(a.first, b.first); });
    std::string uit = "f(";
    for (std::size_t i = 0; i < delen.size(); ++i) {
        if (i > 0)
            uit += ", ";
        uit += delen[i].second ? "t" : kort_getal(delen[i].first);
    }
    return uit + ")";
}
