#pragma once
#include <map>
#include <string>

// Enabled state and check mark (menu) or pressed state (toolbar) of a command.
struct ItemStatus {
    bool enabled = true;
    bool checked = false;
};

// The state of every menu item (by item name) and toolbar button (by key),
// which the window shell mirrors into its actions after every handler.
class CommandoStatus {
public:
    CommandoStatus();

    ItemStatus& menu(const std::string& naam) { return menu_[naam]; }
    const ItemStatus& menu(const std::string& naam) const;
    ItemStatus& knop(const std::string& sleutel) { return knoppen_[sleutel]; }
    const ItemStatus& knop(const std::string& sleutel) const;

    // A menu item can be chosen: it and every menu above it are enabled.
    bool bereikbaar(const std::string& naam) const;

    void herstel();  // every item enabled and unmarked

private:
    std::map<std::string, ItemStatus> menu_;
    std::map<std::string, ItemStatus> knoppen_;
};
