#pragma once
#include <string>

// How large a label is on a surface that has no fonts of its own (the
// recording surface, SVG): an estimate from the advance widths of a common
// sans-serif face, in ems, on the wide side so that what is placed by it
// keeps clear in any renderer.
namespace tekst_schatting {

// From the baseline up to the top of the highest letter, and down to the
// bottom of the lowest, in ems.
constexpr double boven = 0.93;
constexpr double onder = 0.24;

inline double breedte_teken(char teken)
{
    switch (teken) {
        case ' ':
        case ',':
        case '.':
        case ':':
        case ';':
            return 0.32;
        case '(':
        case ')':
        case '[':
        case ']':
            return 0.39;
        case '-':
            return 0.37;
        case 'f':
            return 0.36;
        case 't':
        case 'i':
        case 'l':
        case 'j':
            return 0.40;
        case '=':
        case '+':
        case '<':
        case '>':
            return 0.84;
        case 'm':
        case 'w':
        case 'M':
        case 'W':
            return 1.0;
        default:
            return teken >= '0' && teken <= '9' ? 0.64 : 0.72;
    }
}

// The width of tekst (UTF-8) in ems.
inline double breedte(const std::string& tekst)
{
    double som = 0;
    for (const char teken : tekst) {
        const auto byte = static_cast<unsigned char>(teken);
        if (byte >= 0x80)
            som += (byte & 0xC0) == 0xC0 ? 0.9 : 0;  // a code point beyond ASCII counts once
        else
            som += breedte_teken(teken);
    }
    return som;
}

}  // namespace tekst_schatting
