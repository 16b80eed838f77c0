/*
 * Turns the text of a coefficient file into doubles, field by field. lees_getal_velden finds the
 * start of a field and cuts a fixed width from it; lees_veld then walks that piece through
 * VeldLoper, copies the characters that belong to a number into a string without blanks and lets
 * from_chars convert it. A field that yields nothing becomes 0 in the list, but the first such
 * field is remembered, so a caller can still refuse the text.
 */
#include "wavelet/GetalVelden.h"

#include <charconv>
#include <string>

namespace {

bool is_blanco(char teken) { return teken == ' ' || teken == '\t' || teken == '\r' || teken == '\n'; }

bool is_cijfer(char teken) { return teken >= '0' && teken <= '9'; }

// Walks a field, skipping blanks wherever they stand.
class VeldLoper {
public:
    explicit VeldLoper(std::string_view veld) : veld_(veld) {}

    char kijk()
    {
        while (i_ < veld_.size() && is_blanco(veld_[i_]))
            ++i_;
        // The '\0' at the end is no digit, point, sign or E, so the reading loops stop there
        // without a bounds check of their own.
        return i_ < veld_.size() ? veld_[i_] : '\0';
    }
    void verder() { ++i_; }

private:
    std::string_view veld_;
    std::size_t i_ = 0;
};

// "E", an optional sign and at least one digit; nothing when the digits are missing.
std::string lees_exponent(VeldLoper& loper)
{
    std::string exponent = "e";
    if (const char teken = loper.kijk(); teken == '-' || teken == '+') {
        if (teken == '-')
            exponent += '-';
        loper.verder();
    }
    bool cijfers = false;
    for (char c = loper.kijk(); is_cijfer(c); c = loper.kijk()) {
        exponent += c;
        cijfers = true;
        loper.verder();
    }
    // An E without digits adds nothing, so "2E" and "2E+" still read as 2.
    return cijfers ? exponent : std::string();
}

}  // namespace

std::optional<double> lees_veld(std::string_view veld)
{
    VeldLoper loper(veld);
    std::string getal;
    if (loper.kijk() == '-') {
        getal += '-';
        loper.verder();
    }
    bool cijfers = false, punt = false;
    // A second point ends the number, and blanks between digits vanish: "1 2.5.7" gives 12.5.
    for (char c = loper.kijk(); is_cijfer(c) || (c == '.' && !punt); c = loper.kijk()) {
        cijfers = cijfers || is_cijfer(c);
        punt = punt || c == '.';
        getal += c;
        loper.verder();
    }
    if (!cijfers)
        return std::nullopt;
    if (const char e = loper.kijk(); e == 'E' || e == 'e') {
        loper.verder();
        getal += lees_exponent(loper);
    }
    double waarde = 0.0;
    const auto [einde, fout] = std::from_chars(getal.data(), getal.data() + getal.size(), waarde);
    if (fout != std::errc())
        return std::nullopt;
    return waarde;
}

double lees_getal_veld(std::string_view veld) { return lees_veld(veld).value_or(0.0); }

GelezenVelden lees_getal_velden(std::string_view tekst)
{
    constexpr std::size_t breedte = wavelet_veldbreedte;
    GelezenVelden uit;
    std::size_t i = 0;
    while (true) {
        while (i < tekst.size() && !is_veldbegin(tekst[i]))
            ++i;
        const std::size_t over = tekst.size() - i;
        if (over <= 1)
            return uit;
        if (over < breedte) {
            uit.afgebroken = true;
            return uit;
        }
        const std::optional<double> getal = lees_veld(tekst.substr(i, breedte));
        // The size before push_back is this field's own index.
        if (!getal && !uit.eerste_zonder_getal)
            uit.eerste_zonder_getal = uit.getallen.size();
        uit.getallen.push_back(getal.value_or(0.0));
        i += breedte;
    }
}
