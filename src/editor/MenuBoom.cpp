/*
 * Builds the menu tree and the toolbar from the macro lists and answers questions about their keys
 * and names. Each list is expanded once, on first use, into a constant vector that lives until the
 * program ends, so the references and name pointers handed out stay valid. Lookups use the enum
 * value as index, which works only while the vectors hold one entry per enum value in enum order.
 * The shortcut functions build on these lookups, up to the tooltip that joins a button's text with
 * the keys of its menu item.
 */
#include "editor/MenuBoom.h"

#include <ostream>

namespace {

std::vector<MenuItem> maak_menuboom()
{
// Each list entry becomes one initializer; #naam turns the enum name into the naam string. The
// last two values are is_commando and is_menu: only ITEM sets the first, BALK and MENU set the
// second, and a LIJN has neither.
#define BALK(naam, caption) {Menu::naam, #naam, std::nullopt, caption, "", {}, false, true},
#define MENU(naam, ouder, caption) {Menu::naam, #naam, Menu::ouder, caption, "", {}, false, true},
#define ITEM(naam, ouder, caption, sneltoets) {Menu::naam, #naam, Menu::ouder, caption, sneltoets, {}, true, false},
#define LIJN(naam, ouder) {Menu::naam, #naam, Menu::ouder, "-", "", {}, false, false},
    std::vector<MenuItem> boom{TOLVANE_MENUS(BALK, MENU, ITEM, LIJN)};
#undef BALK
#undef MENU
#undef ITEM
#undef LIJN
    // The keys of desktop programs, where they are not the program's own.
    const std::pair<Menu, std::vector<std::string>> andere[] = {
        {Menu::mntBewerkenUndo, {"Ctrl+Z"}},      {Menu::mntBewerkenRedo, {"Ctrl+Shift+Z", "Ctrl+Y"}},
        {Menu::mntBestandOpenen, {"Ctrl+O"}},     {Menu::mntBestandOpslaan, {"Ctrl+S"}},
        {Menu::mntBestandNieuw, {"Ctrl+N"}},      {Menu::mntBestandExit, {"Ctrl+Q"}},
        {Menu::mntBeeldZoomInzoemen, {"Ctrl++"}}, {Menu::mntBeeldZoomUitzoemen, {"Ctrl+-"}},
        {Menu::mntBeeldZoomPassend, {"Ctrl+0"}},
    };
    // Finds the item by enum value, so this needs the tree complete and in enum order. Items not
    // listed keep an empty vector.
    for (const auto& [menu, toetsen] : andere)
        boom[static_cast<std::size_t>(menu)].andere_sneltoetsen = toetsen;
    return boom;
}

std::vector<KnopItem> maak_knoppenbalk()
{
#define KNOP(sleutel, tooltip, menu) {Knop::sleutel, #sleutel, tooltip, Menu::menu, false},
#define SCHEIDING(sleutel) {Knop::sleutel, #sleutel, "", std::nullopt, true},
    return {TOLVANE_KNOPPEN(KNOP, SCHEIDING)};
#undef KNOP
#undef SCHEIDING
}

}  // namespace

const std::vector<MenuItem>& menuboom()
{
    // A function-local static is built at the first call, once even when threads race for it, so
    // code that runs during static initialization can use it too.
    static const std::vector<MenuItem> boom = maak_menuboom();
    return boom;
}

const std::vector<KnopItem>& knoppenbalk()
{
    static const std::vector<KnopItem> balk = maak_knoppenbalk();
    return balk;
}

const MenuItem& menuitem(Menu menu) { return menuboom()[static_cast<std::size_t>(menu)]; }

bool deelt_sneltoets(Menu menu)
{
    const std::string& toets = menuitem(menu).sneltoets;
    // Separators and items without a key all have an empty sneltoets and would otherwise match
    // each other.
    if (toets.empty())
        return false;
    // Compares the items' own keys only; a clash with a key in andere_sneltoetsen is not found
    // here.
    for (const MenuItem& m : menuboom())
        if (m.id != menu && m.sneltoets == toets)
            return true;
    return false;
}

const KnopItem& knopitem(Knop knop) { return knoppenbalk()[static_cast<std::size_t>(knop)]; }

// The pointer is into the string held by the static tree, so callers may keep it.
const char* menu_naam(Menu menu) { return menuitem(menu).naam.c_str(); }

const char* knop_naam(Knop knop) { return knopitem(knop).sleutel.c_str(); }

std::ostream& operator<<(std::ostream& uit, Menu menu) { return uit << menu_naam(menu); }

std::ostream& operator<<(std::ostream& uit, Knop knop) { return uit << knop_naam(knop); }

std::vector<std::string> sneltoetsen(const MenuItem& item)
{
    std::vector<std::string> uit;
    if (!item.sneltoets.empty())
        uit.push_back(item.sneltoets);
    uit.insert(uit.end(), item.andere_sneltoetsen.begin(), item.andere_sneltoetsen.end());
    return uit;
}

std::string knop_tooltip(const KnopItem& knop)
{
    // A button without a menu item, such as a separator, gets no keys and so returns its bare
    // tooltip below.
    const std::vector<std::string> toetsen =
        knop.menuitem ? sneltoetsen(menuitem(*knop.menuitem)) : std::vector<std::string>{};
    if (toetsen.empty())
        return knop.tooltip;
    std::string uit = knop.tooltip + " (";
    for (std::size_t i = 0; i < toetsen.size(); ++i)
        uit += (i ? ", " : "") + toetsen[i];
    return uit + ")";
}
