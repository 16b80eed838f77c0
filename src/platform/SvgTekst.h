#pragma once
#include <charconv>
#include <string>

// How the SVG drawing writes its numbers and attributes.
namespace svg_tekst {

// Ten significant digits, more than a 32-bit coordinate holds; never "-0".
// As printf's "%.10g" writes it, without its cost (an export writes
// hundreds of thousands of numbers).
inline std::string getal(double waarde)
{
    char buffer[32];
    const std::to_chars_result r =
        std::to_chars(buffer, buffer + sizeof buffer, waarde == 0 ? 0.0 : waarde, std::chars_format::general, 10);
    return std::string(buffer, r.ptr);
}

// The colour's six hexadecimal digits, red first: "ff8000".
inline std::string hex_kleur(int rood, int groen, int blauw)
{
    static constexpr char hex[] = "0123456789abcdef";
    std::string uit;
    for (const int deel : {rood, groen, blauw}) {
        uit += hex[(deel >> 4) & 15];
        uit += hex[deel & 15];
    }
    return uit;
}

inline std::string attribuut(const char* naam, const std::string& waarde)
{
    return std::string(" ") + naam + "=\"" + waarde + "\"";
}

inline std::string attribuut(const char* naam, double waarde) { return attribuut(naam, getal(waarde)); }

}  // namespace svg_tekst
