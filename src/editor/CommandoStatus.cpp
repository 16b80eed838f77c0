/*
 * Walks from an item up through its parents, stopping at the first disabled one.
 */
#include "editor/CommandoStatus.h"

#include "editor/MenuBoom.h"

bool CommandoStatus::bereikbaar(Menu naam) const
{
    for (std::optional<Menu> item = naam; item; item = menuitem(*item).ouder)
        if (!menu(*item).enabled)
            return false;
    return true;
}
