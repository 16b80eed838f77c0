#pragma once
#include <string>
#include <vector>

class Tolvane;

// The menu tree and the toolbar as data, so that the window shell builds
// them and tests read them without a window system.
struct MenuItem {
    std::string naam;     // item name, e.g. "mntBestandNieuw"
    std::string ouder;    // name of the menu that holds it; empty for a menu of the bar
    std::string caption;  // "&Nieuw"; "-" for a separator
    std::string sneltoets;  // "Del", "Ctrl+C", "F4", ...; empty for none
    void (Tolvane::*handler)() = nullptr;  // nullptr for a menu or separator
    bool is_menu = false;
};

struct KnopItem {
    std::string sleutel;  // "Nieuw"; "sep1" is a separator
    std::string tooltip;
    std::string menuitem;  // the menu item whose command the button runs, if any
    bool scheiding = false;
};

const std::vector<MenuItem>& menuboom();
const std::vector<KnopItem>& knoppenbalk();
const MenuItem* zoek_menuitem(const std::string& naam);
// The tooltip a button shows: its own text with the shortcut of its menu
// item, "Ongedaan maken (F1)"; the bare text when that item has none.
std::string knop_tooltip(const KnopItem& knop);
