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
    bool scheiding = false;
};

const std::vector<MenuItem>& menuboom();
const std::vector<KnopItem>& knoppenbalk();
const MenuItem* zoek_menuitem(const std::string& naam);
