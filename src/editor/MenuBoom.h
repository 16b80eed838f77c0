#pragma once
#include <optional>
#include <string>
#include <vector>

#include "editor/Commandos.h"

// The menu tree and the toolbar as data (made from the lists in Commandos.h),
// so that the window shell builds them and tests read them without a window
// system. Both are in the order of their enums.
struct MenuItem {
    Menu id;
    std::string naam;           // item name, e.g. "mntBestandNieuw"
    std::optional<Menu> ouder;  // the menu that holds it; nothing for a menu of the bar
    std::string caption;        // "&Nieuw"; "-" for a separator
    std::string sneltoets;      // "Del", "Ctrl+C", "F4", ...; empty for none
    // The keys desktop programs use for the command, beside its own: "Ctrl+Z".
    std::vector<std::string> andere_sneltoetsen;
    bool is_commando = false;  // an item that runs a command (its action is the editor's, Tolvane::commando)
    bool is_menu = false;
};

struct KnopItem {
    Knop id;
    std::string sleutel;  // "Nieuw"; "sep1" is a separator
    std::string tooltip;
    std::optional<Menu> menuitem;  // the menu item whose command the button runs
    bool scheiding = false;
};

const std::vector<MenuItem>& menuboom();
const std::vector<KnopItem>& knoppenbalk();
const MenuItem& menuitem(Menu menu);
// Whether the item's shortcut belongs to another item too. Such items are
// never enabled together (Page Down steps through de Boor's levels or
// through a lesson), and the key belongs to the one that is enabled.
bool deelt_sneltoets(Menu menu);
const KnopItem& knopitem(Knop knop);
// Every key of a menu item, its own first: {"F1", "Ctrl+Z"}.
std::vector<std::string> sneltoetsen(const MenuItem& item);
// The tooltip a button shows: its own text with every key of its menu
// item, "Ongedaan maken (F1, Ctrl+Z)"; the bare text when that item has none.
std::string knop_tooltip(const KnopItem& knop);
