/*
 * Converts between a comma-separated list of view words and a Beelden, with the table beeldwoorden
 * giving the names in both directions. Reading cuts the list at its commas, trims each part and
 * lets lees_woord add to one shared Beeldlezing until a word is refused. The views end in table
 * order, so "bezier,knopen" and "knopen,bezier" read as equal.
 */
#include "editor/Beeldwoorden.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <sstream>

namespace {

constexpr std::string_view deboor_woord = "deboor=";

std::string zonder_spaties(const std::string& tekst)
{
    const auto begin = tekst.find_first_not_of(" \t");
    if (begin == std::string::npos)
        return {};
    return tekst.substr(begin, tekst.find_last_not_of(" \t") - begin + 1);
}

std::optional<double> lees_getal(const std::string& tekst)
{
    double waarde = 0;
    const char* eind = tekst.data() + tekst.size();
    const auto [rest, fout] = std::from_chars(tekst.data(), eind, waarde);
    // from_chars stops at the first character it cannot use, so "1.5x" gives 1.5 but is refused
    // because rest falls short of the end. It also accepts "inf" and "nan", which isfinite turns
    // away.
    if (tekst.empty() || fout != std::errc() || rest != eind || !std::isfinite(waarde))
        return std::nullopt;
    return waarde;
}

// One word into lezing; false when it is refused (lezing then says why).
bool lees_woord(const std::string& woord, bool les, Beeldlezing& lezing)
{
    for (const Beeldwoord& b : beeldwoorden)
        if (woord == b.woord && (les || !b.alleen_in_les)) {
            // A view named twice is kept once, and the second word still counts as read.
            if (!lezing.beelden.heeft(b.item))
                lezing.beelden.aan.push_back(b.item);
            return true;
        }
    if (woord.rfind(deboor_woord, 0) == 0) {
        lezing.beelden.deboor = lees_getal(woord.substr(deboor_woord.size()));
        if (lezing.beelden.deboor)
            return true;
        lezing.fout = Beeldlezing::Fout::geen_getal;
    } else
        lezing.fout = Beeldlezing::Fout::onbekend_woord;
    lezing.woord = woord;
    return false;
}

}  // namespace

bool Beelden::heeft(Menu item) const { return std::find(aan.begin(), aan.end(), item) != aan.end(); }

Beeldlezing lees_beeldwoorden(const std::string& lijst, bool les)
{
    Beeldlezing lezing;
    if (zonder_spaties(lijst).empty())
        return lezing;  // no views at all
    // getline gives no part after a final comma, so "bezier," would pass; with the extra comma its
    // empty second word is seen and refused.
    std::istringstream delen(lijst + ",");
    std::string deel;
    while (std::getline(delen, deel, ','))
        if (!lees_woord(zonder_spaties(deel), les, lezing)) {
            // Views read before the refused word are dropped, so a failed reading carries none.
            lezing.beelden = {};
            return lezing;
        }
    // In the order of the table, whatever the order of the list.
    std::vector<Menu> op_volgorde;
    for (const Beeldwoord& b : beeldwoorden)
        if (lezing.beelden.heeft(b.item))
            op_volgorde.push_back(b.item);
    lezing.beelden.aan = op_volgorde;
    return lezing;
}

std::string schrijf_beeldwoorden(const Beelden& beelden)
{
    std::string lijst;
    auto voeg_toe = [&lijst](const std::string& woord) { lijst += (lijst.empty() ? "" : ",") + woord; };
    for (const Beeldwoord& b : beeldwoorden)
        if (beelden.heeft(b.item))
            voeg_toe(b.woord);
    if (beelden.deboor) {
        std::array<char, 32> tekst{};
        // Without a precision to_chars writes the shortest text that reads back as the same
        // double, at most 24 characters.
        const auto [eind, fout] = std::to_chars(tekst.data(), tekst.data() + tekst.size(), *beelden.deboor);
        voeg_toe(std::string(deboor_woord) + std::string(tekst.data(), eind));
    }
    return lijst;
}
