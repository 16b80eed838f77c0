/*
 * Converts between a lesson step's views and their comma-separated words. One table ties each
 * on/off view to its word and its member, and reading, writing and the list in the error message
 * all walk it, so the three cannot drift apart; only the de Boor parameter, which carries a
 * number, is handled beside it. Reading splits at the commas, trims each part and hands it to
 * lees_woord, stopping at the first refusal.
 */
#include "editor/LesBeeld.h"

#include <array>
#include <charconv>
#include <cmath>
#include <sstream>

namespace {

struct Woord {
    const char* naam;
    bool LesBeeld::*veld;
};

// A new on/off view needs a row here to be read, written and listed. The row order is also the
// order in which beeldwoorden writes the words.
const Woord woorden[] = {
    {"knopen", &LesBeeld::knopen},         {"meng", &LesBeeld::meng},
    {"bezier", &LesBeeld::bezier},         {"knooppunten", &LesBeeld::knooppunten},
    {"poolvormen", &LesBeeld::poolvormen}, {"afgeleiden", &LesBeeld::afgeleiden},
    {"krommingskam", &LesBeeld::krommingskam}, {"presentatie", &LesBeeld::presentatie},
    {"basis", &LesBeeld::basis},           {"vorige", &LesBeeld::vorige},
};

constexpr const char* deboor_woord = "deboor=";

std::string zonder_spaties(const std::string& tekst)
{
    const auto begin = tekst.find_first_not_of(" \t");
    if (begin == std::string::npos)
        return {};
    // For two spaces, "basis" and one space, begin is 2 and the last letter is at 6, so 6 - 2 + 1
    // = 5 characters are kept.
    return tekst.substr(begin, tekst.find_last_not_of(" \t") - begin + 1);
}

std::optional<double> lees_getal(const std::string& tekst)
{
    double waarde = 0;
    const char* eind = tekst.data() + tekst.size();
    const auto [rest, fout] = std::from_chars(tekst.data(), eind, waarde);
    // from_chars stops at the first character it cannot use, so rest != eind refuses "1.5x"; it
    // also accepts "inf" and "nan", which isfinite refuses. It ignores the locale: the decimal
    // sign is always a point.
    if (tekst.empty() || fout != std::errc() || rest != eind || !std::isfinite(waarde))
        return std::nullopt;
    return waarde;
}

std::string bekende_woorden()
{
    std::string lijst;
    for (const Woord& w : woorden)
        lijst += std::string(w.naam) + ", ";
    return lijst + "deboor=T";
}

// One word into beeld; empty on success.
std::string lees_woord(const std::string& woord, LesBeeld& beeld)
{
    for (const Woord& w : woorden)
        if (woord == w.naam) {
            beeld.*w.veld = true;
            return {};
        }
    if (woord.rfind(deboor_woord, 0) == 0) {
        const std::optional<double> t = lees_getal(woord.substr(std::char_traits<char>::length(deboor_woord)));
        if (!t)
            return "\"" + woord + "\" geeft geen getal voor de parameter van de Boor (bijvoorbeeld deboor=1.5)";
        // A repeated deboor= overwrites the earlier one, so the last value counts.
        beeld.deboor = t;
        return {};
    }
    return "\"" + woord + "\" is geen beeld; bekend zijn " + bekende_woorden();
}

}  // namespace

std::string lees_beeldwoorden(const std::string& lijst, LesBeeld& uit)
{
    LesBeeld beeld;
    std::istringstream delen(lijst);
    std::string deel;
    // The comma always separates words: "deboor=1,5" becomes "deboor=1", which is accepted, and
    // "5", which is refused as an unknown word. Empty parts, as in "knopen,,basis", are skipped.
    while (std::getline(delen, deel, ',')) {
        const std::string woord = zonder_spaties(deel);
        if (woord.empty())
            continue;
        if (std::string fout = lees_woord(woord, beeld); !fout.empty())
            return fout;
    }
    // Assigned only after every word was accepted, which keeps uit untouched on failure.
    uit = beeld;
    return {};
}

std::string beeldwoorden(const LesBeeld& beeld)
{
    std::string lijst;
    auto voeg_toe = [&lijst](const std::string& woord) { lijst += (lijst.empty() ? "" : ",") + woord; };
    for (const Woord& w : woorden)
        if (beeld.*w.veld)
            voeg_toe(w.naam);
    if (beeld.deboor) {
        std::array<char, 32> tekst{};
        // to_chars without a precision gives the shortest text that from_chars reads back as the
        // same double; that fits in 32 characters for any double.
        const auto [eind, fout] = std::to_chars(tekst.data(), tekst.data() + tekst.size(), *beeld.deboor);
        voeg_toe(deboor_woord + std::string(tekst.data(), eind));
    }
    return lijst;
}
