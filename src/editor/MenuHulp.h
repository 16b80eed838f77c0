#pragma once
#include <string>

#include "editor/Commandos.h"

// The line the status bar shows while a menu item is under the mouse: what
// the command does and how the mouse does the same. Empty for an item
// without one.
std::string menu_hulp(Menu menu);
