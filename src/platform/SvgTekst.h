#pragma once
#include <cstdio>
#include <string>

// How the SVG drawing writes its numbers and attributes.
namespace svg_tekst {

// Ten significant digits, more than a 32-bit coordinate holds; never "-0".
inline std::string getal(double waarde)
{
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.10g", waarde == 0 ? 0.0 : waarde);
    return buffer;
}

inline std::string attribuut(const char* naam, const std::string& waarde)
{
    return std::string(" ") + naam + "=\"" + waarde + "\"";
}

inline std::string attribuut(const char* naam, double waarde) { return attribuut(naam, getal(waarde)); }

}  // namespace svg_tekst
