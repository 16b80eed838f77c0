/*
 * Keeps whether the presentation size is on and at which factor, and stores each in the
 * preferences. wissel and kies both end in zet, the one place where the running state changes
 * after lees.
 */
#include "editor/Presentatiegrootte.h"

#include <array>
#include <optional>
#include <utility>

#include "platform/Voorkeuren.h"

namespace {

constexpr const char* factor_naam = "presentatie/factor";
constexpr const char* aan_naam = "presentatie/aan";
constexpr double standaard_factor = 2;

// The factors the menu offers, with their items.
constexpr std::array<std::pair<Menu, double>, 3> factoren{{
    {Menu::mntBeeldPresentatieAnderhalf, 1.5},
    {Menu::mntBeeldPresentatieTwee, 2},
    {Menu::mntBeeldPresentatieDrie, 3},
}};

bool aangeboden(double factor)
{
    // Comparing exactly is fine here: 1.5, 2 and 3 have exact binary values.
    for (const auto& [item, f] : factoren)
        if (f == factor)
            return true;
    return false;
}

}  // namespace

void Presentatiegrootte::lees()
{
    std::optional<double> factor, aan;
    if (voorkeuren_) {
        factor = voorkeuren_->getal(factor_naam);
        aan = voorkeuren_->getal(aan_naam);
    }
    // A missing factor, or one such as 2.5, becomes 2.
    factor_ = factor && aangeboden(*factor) ? *factor : standaard_factor;
    // An empty optional never equals 1.0, so a missing value means off.
    aan_ = aan == 1.0;
}

void Presentatiegrootte::wissel() { zet(!aan_, factor_); }

void Presentatiegrootte::kies(double factor)
{
    if (voorkeuren_)
        voorkeuren_->zet_getal(factor_naam, factor);
    zet(true, factor);
}

void Presentatiegrootte::zet(bool aan, double factor)
{
    // Must come before aan_ is replaced, or no change would be seen.
    if (voorkeuren_ && aan != aan_)
        voorkeuren_->zet_getal(aan_naam, aan ? 1 : 0);
    aan_ = aan;
    factor_ = factor;
}

bool Presentatiegrootte::gekozen(Menu item) const
{
    for (const auto& [menu, factor] : factoren)
        if (menu == item)
            return factor == factor_;
    return false;
}
