/*
 * Keeps preferences in memory, where a name that was never set gives nullopt instead of a default.
 */
#pragma once
#include <map>
#include <string>

#include "platform/Voorkeuren.h"

// The user's preferences in a map, with the number of writes.
class NepVoorkeuren : public Voorkeuren {
public:
    std::optional<double> getal(const std::string& naam) const override
    {
        const auto gevonden = getallen.find(naam);
        if (gevonden == getallen.end())
            return std::nullopt;
        return gevonden->second;
    }
    void zet_getal(const std::string& naam, double waarde) override
    {
        getallen[naam] = waarde;
        // Counts every write, also one that stores the same value again.
        ++geschreven;
    }

    std::map<std::string, double> getallen;
    int geschreven = 0;
};
