// "&Presentatie": the drawing at a size that can be read in a lecture hall.
// Only what is drawn grows; the sizes of the settings file and the curve stay.
#include <array>
#include <utility>

#include "editor/Tolvane.h"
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
    for (const auto& [item, f] : factoren)
        if (f == factor)
            return true;
    return false;
}

}  // namespace

// The factor chosen in an earlier run, and whether the presentation size was
// on at its end; a factor the menu does not offer is not taken.
void Tolvane::lees_presentatiefactor()
{
    std::optional<double> factor, aan;
    if (omgeving_.voorkeuren) {
        factor = omgeving_.voorkeuren->getal(factor_naam);
        aan = omgeving_.voorkeuren->getal(aan_naam);
    }
    presentatiefactor_ = factor && aangeboden(*factor) ? *factor : standaard_factor;
    presentatie_ = aan == 1.0;
    stijl_.vergroting = presentatie_ ? presentatiefactor_ : 1;
    zet_presentatie_menus();
}

void Tolvane::mntBeeldPresentatie_Click() { zet_presentatie(!presentatie_, presentatiefactor_); }

void Tolvane::mntBeeldPresentatieAnderhalf_Click() { kies_presentatiefactor(1.5); }

void Tolvane::mntBeeldPresentatieTwee_Click() { kies_presentatiefactor(2); }

void Tolvane::mntBeeldPresentatieDrie_Click() { kies_presentatiefactor(3); }

void Tolvane::kies_presentatiefactor(double factor)
{
    if (omgeving_.voorkeuren)
        omgeving_.voorkeuren->zet_getal(factor_naam, factor);
    zet_presentatie(true, factor);
}

void Tolvane::zet_presentatie(bool aan, double factor)
{
    if (omgeving_.voorkeuren && aan != presentatie_)
        omgeving_.voorkeuren->zet_getal(aan_naam, aan ? 1 : 0);
    presentatie_ = aan;
    presentatiefactor_ = factor;
    stijl_.vergroting = aan ? factor : 1;
    zet_presentatie_menus();
    if (gewichten_.gewichtstat)
        gewichten_.herschaal();  // its marks grow too
    Doek_Paint();
}

void Tolvane::zet_presentatie_menus()
{
    status.menu(Menu::mntBeeldPresentatie).checked = presentatie_;
    for (const auto& [item, factor] : factoren)
        status.menu(item).checked = factor == presentatiefactor_;
}
