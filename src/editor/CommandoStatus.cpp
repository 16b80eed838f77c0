#include "editor/CommandoStatus.h"

#include "editor/MenuBoom.h"

CommandoStatus::CommandoStatus() { herstel(); }

void CommandoStatus::herstel()
{
    menu_.clear();
    knoppen_.clear();
    for (const MenuItem& m : menuboom())
        menu_[m.naam] = ItemStatus{};
    for (const KnopItem& k : knoppenbalk())
        knoppen_[k.sleutel] = ItemStatus{};
}

const ItemStatus& CommandoStatus::menu(const std::string& naam) const
{
    static const ItemStatus onbekend{false, false};
    auto it = menu_.find(naam);
    return it == menu_.end() ? onbekend : it->second;
}

const ItemStatus& CommandoStatus::knop(const std::string& sleutel) const
{
    static const ItemStatus onbekend{false, false};
    auto it = knoppen_.find(sleutel);
    return it == knoppen_.end() ? onbekend : it->second;
}

bool CommandoStatus::bereikbaar(const std::string& naam) const
{
    const MenuItem* item = zoek_menuitem(naam);
    while (item) {
        if (!menu(item->naam).enabled)
            return false;
        item = item->ouder.empty() ? nullptr : zoek_menuitem(item->ouder);
    }
    return zoek_menuitem(naam) != nullptr;
}
