#pragma once
#include <array>

#include "editor/Commandos.h"

class Tolvane;

// A command of the list in Commandos.h as the editor runs it: its action,
// and the rules of its enabled state and check mark as functions of the
// editor's state (Tolvane::commandotabel). A rule gets the item it decides,
// so that one rule serves a group of items.
struct Commando {
    using Regel = bool (*)(const Tolvane&, Menu);
    void (Tolvane::*actie)() = nullptr;  // nullptr for a menu or a separator
    Regel aan = nullptr;                 // enabled; without a rule always
    Regel gemarkeerd = nullptr;          // checked; without a rule never
};

// The table of every item of the list, in the order of the enum Menu.
using Commandotabel = std::array<Commando, aantal_menus>;
