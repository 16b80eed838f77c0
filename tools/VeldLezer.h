#pragma once
// The reading rule of the wavelet coefficient files, without any dependency so
// that both the program's reader and the tools can use it:
//   1. skip characters up to one with code 44 ... 58 (, - . / 0-9 :);
//   2. that character and the next 15 form the field;
//   3. the field gives the number at its start: full stop as decimal point,
//      optional minus, optional exponent E, blanks ignored, reading stops at
//      the first character that cannot belong to the number ("0,5" gives 0).
#include <charconv>
#include <string>
#include <string_view>
#include <vector>

inline constexpr int wavelet_veldbreedte = 16;

inline bool is_veldbegin(char teken) { return teken >= 44 && teken <= 58; }

inline bool is_blanco(char teken)
{
    return teken == ' ' || teken == '\t' || teken == '\r' || teken == '\n';
}

inline bool is_cijfer(char teken) { return teken >= '0' && teken <= '9'; }

// The number a field stands for. A field without digits, or with a number
// outside the double range, gives 0.
inline double lees_getal_veld(std::string_view veld)
{
    std::string getal;
    bool cijfers = false, punt = false;
    std::size_t i = 0;
    auto volgende = [&]() {
        while (i < veld.size() && is_blanco(veld[i]))
            ++i;
        return i < veld.size() ? veld[i] : '\0';
    };
    if (volgende() == '-') {
        getal += '-';
        ++i;
    }
    for (char c = volgende(); is_cijfer(c) || (c == '.' && !punt); c = volgende()) {
        cijfers = cijfers || is_cijfer(c);
        punt = punt || c == '.';
        getal += c;
        ++i;
    }
    if (!cijfers)
        return 0.0;
    if (const char e = volgende(); e == 'E' || e == 'e') {
        ++i;
        std::string exponent = "e";
        if (const char teken = volgende(); teken == '-' || teken == '+') {
            exponent += teken == '-' ? "-" : "";
            ++i;
        }
        bool exponentcijfers = false;
        for (char c = volgende(); is_cijfer(c); c = volgende()) {
            exponent += c;
            exponentcijfers = true;
            ++i;
        }
        if (exponentcijfers)
            getal += exponent;
    }
    double waarde = 0.0;
    const auto [einde, fout] = std::from_chars(getal.data(), getal.data() + getal.size(), waarde);
    return fout == std::errc() ? waarde : 0.0;
}

struct GelezenVelden {
    std::vector<double> getallen;
    // The text ended inside a field (fewer than 16 characters from its start);
    // that last field is not among the numbers.
    bool afgebroken = false;
};

// All numbers of a coefficient file's text, in order.
inline GelezenVelden lees_getal_velden(std::string_view tekst)
{
    GelezenVelden uit;
    std::size_t i = 0;
    while (true) {
        while (i < tekst.size() && !is_veldbegin(tekst[i]))
            ++i;
        if (i == tekst.size())
            return uit;
        if (tekst.size() - i < static_cast<std::size_t>(wavelet_veldbreedte)) {
            uit.afgebroken = true;
            return uit;
        }
        uit.getallen.push_back(lees_getal_veld(tekst.substr(i, wavelet_veldbreedte)));
        i += wavelet_veldbreedte;
    }
}
