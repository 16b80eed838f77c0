// Why a disabled command is disabled (Uitzetredenen), over the editor's state now.
#include "editor/Tolvane.h"
#include "editor/Uitzetredenen.h"

Uitzetredenen Tolvane::redenen() const
{
    return Uitzetredenen({kromme_, kromme_getekend(), beeld_.deboor, deboor_stappen_, *wav_, lessen_,
                          [this] { return waarom_geen_details(); }});
}

std::string Tolvane::waarom_uit(Menu menu, const CommandoStatus& status) const
{
    return redenen().waarom_uit(menu, status);
}

std::string Tolvane::waarom_uit(Knop knop, const CommandoStatus& status) const
{
    return redenen().waarom_uit(knop, status);
}
