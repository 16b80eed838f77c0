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
    beeld_.presentatiefactor = factor && aangeboden(*factor) ? *factor : standaard_factor;
    beeld_.presentatie = aan == 1.0;
    stijl_.vergroting = beeld_.presentatie ? beeld_.presentatiefactor : 1;
}

void Tolvane::mntBeeldPresentatie_Click() { zet_presentatie(!beeld_.presentatie, beeld_.presentatiefactor); }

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
    if (omgeving_.voorkeuren && aan != beeld_.presentatie)
        omgeving_.voorkeuren->zet_getal(aan_naam, aan ? 1 : 0);
    beeld_.presentatie = aan;
    beeld_.presentatiefactor = factor;
    stijl_.vergroting = aan ? factor : 1;
    if (gewichten_.gewichtstat)
        gewichten_.herschaal();  // its marks grow too
    Doek_Paint();
}

bool Tolvane::factor_gekozen(Menu item) const
{
    for (const auto& [menu, factor] : factoren)
        if (menu == item)
            return factor == beeld_.presentatiefactor;
    return false;
}
