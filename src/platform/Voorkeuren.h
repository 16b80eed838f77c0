#pragma once
#include <optional>
#include <string>

// What the program remembers for its user from one run to the next, apart
// from the colours and sizes of the settings file beside the program: a few
// named numbers. Implemented with the user's own configuration folder and,
// for tests, by a map.
class Voorkeuren {
public:
    virtual ~Voorkeuren() = default;
    // Nothing when it was never written, or is not a number.
    virtual std::optional<double> getal(const std::string& naam) const = 0;
    virtual void zet_getal(const std::string& naam, double waarde) = 0;
};
