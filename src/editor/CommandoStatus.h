#pragma once
#include <array>

#include "editor/Commandos.h"

// Enabled state and check mark (menu) or pressed state (toolbar) of a command.
struct ItemStatus {
    bool enabled = true;
    bool checked = false;
};

// The state of every menu item and toolbar button, a value the editor
// computes (Tolvane::commandostatus) and the window shell mirrors into its
// actions after every event. A new one has every item enabled and unmarked.
class CommandoStatus {
public:
    ItemStatus& menu(Menu menu) { return menus_[static_cast<std::size_t>(menu)]; }
    const ItemStatus& menu(Menu menu) const { return menus_[static_cast<std::size_t>(menu)]; }
    ItemStatus& knop(Knop knop) { return knoppen_[static_cast<std::size_t>(knop)]; }
    const ItemStatus& knop(Knop knop) const { return knoppen_[static_cast<std::size_t>(knop)]; }

    // A menu item can be chosen: it and every menu above it are enabled.
    bool bereikbaar(Menu menu) const;

private:
    std::array<ItemStatus, aantal_menus> menus_{};
    std::array<ItemStatus, aantal_knoppen> knoppen_{};
};
