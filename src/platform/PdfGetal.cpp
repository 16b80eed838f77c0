/*
 * Writes numbers, colours and text in the notation of a PDF page. Numbers and colours are appended
 * to the caller's string. Text is decoded from UTF-8 one code point at a time, mapped to one byte
 * of the WinAnsi or the Symbol encoding, and grouped into parts that share a font and a height,
 * since a PDF string is shown in one font at a time.
 */
#include "platform/PdfGetal.h"

#include <charconv>
#include <cmath>

namespace pdf_tekst {

void getal(std::string& uit, double waarde, int decimalen)
{
    if (!std::isfinite(waarde)) {
        uit += '0';
        return;
    }
    // Fixed notation has no exponent and to_chars ignores the locale, so the decimal sign is a
    // point. A number too long for the buffer, such as 1e70, is written as 0.
    char buffer[64];
    const auto [eind, fout] = std::to_chars(buffer, buffer + sizeof buffer, waarde, std::chars_format::fixed, decimalen);
    if (fout != std::errc()) {
        uit += '0';
        return;
    }
    const char* e = eind;
    bool punt = false;
    for (const char* p = buffer; p < e; ++p)
        punt = punt || *p == '.';
    // Only zeros after a point may go, or 100 would become 1. 12.500 becomes 12.5, and 3.000 loses
    // its point too and becomes 3.
    if (punt) {
        while (e[-1] == '0')
            --e;
        if (e[-1] == '.')
            --e;
    }
    // A small negative value can round to nothing: -0.0004 with three decimals is -0.000, trimmed
    // to -0.
    if (e - buffer == 2 && buffer[0] == '-' && buffer[1] == '0') {
        uit += '0';
        return;
    }
    uit.append(buffer, static_cast<std::size_t>(e - buffer));
}

void kleur(std::string& uit, Kleur k)
{
    // PDF colour components run from 0 to 1: rgb(255, 128, 0) gives "1 0.502 0".
    getal(uit, rood_van(k) / 255.0, 3);
    uit += ' ';
    getal(uit, groen_van(k) / 255.0, 3);
    uit += ' ';
    getal(uit, blauw_van(k) / 255.0, 3);
}

namespace {

// Code points of WinAnsiEncoding from 0x80 to 0x9F (0: none).
constexpr char32_t winansi_80[32] = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                     0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                     0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                     0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

char winansi_teken(char32_t c)
{
    if ((c >= 0x20 && c < 0x7F) || (c >= 0xA0 && c <= 0xFF))
        return static_cast<char>(c);
    // The position in the table gives the byte: a match at entry 2 is 0x82.
    for (int i = 0; i < 32; ++i)
        if (winansi_80[i] == c)
            return static_cast<char>(0x80 + i);
    return 0;
}

// Greek from alpha (U+0391 upper, U+03B1 lower) in the Symbol font's order (0: none).
constexpr char grieks[25] = {'A', 'B', 'G', 'D', 'E', 'Z', 'H', 'Q', 'I', 'K', 'L', 'M', 'N',
                             'X', 'O', 'P', 'R', 'V', 'S', 'T', 'U', 'F', 'C', 'Y', 'W'};
constexpr struct {
    char32_t teken;
    unsigned char code;
} symbool_tekens[] = {{0x2032, 0xA2}, {0x2033, 0xB2}, {0x2264, 0xA3}, {0x2265, 0xB3}, {0x221E, 0xA5},
                      {0x2260, 0xB9}, {0x2248, 0xBB}, {0x2192, 0xAE}, {0x2190, 0xAC}, {0x2202, 0xB6},
                      {0x221A, 0xD6}, {0x2211, 0xE5}, {0x2208, 0xCE}, {0x2212, 0x2D}};

char symbool_teken(char32_t c)
{
    // 0x3A2 is unassigned in Unicode, but its place in the table holds the final sigma's letter.
    if (c >= 0x391 && c < 0x391 + 25 && c != 0x3A2)
        return grieks[c - 0x391];
    // Must come before the lowercase range, which would turn this letter into 'v', another sign in
    // Symbol.
    if (c == 0x3C2)
        return 'V';  // the final sigma
    if (c >= 0x3B1 && c < 0x3B1 + 25)
        return static_cast<char>(grieks[c - 0x3B1] + ('a' - 'A'));
    for (const auto& s : symbool_tekens)
        if (s.teken == c)
            return static_cast<char>(s.code);
    return 0;
}

// A superscript digit or minus as the digit or hyphen it raises (0: none).
char hoog_teken(char32_t c)
{
    switch (c) {
        case 0x2070:
            return '0';
        case 0xB9:
            return '1';
        case 0xB2:
            return '2';
        case 0xB3:
            return '3';
        case 0x207B:
            return '-';
        default:
            // The digits 4 to 9 are consecutive: 0x2076 gives '4' + 2, which is '6'.
            return c >= 0x2074 && c <= 0x2079 ? static_cast<char>('4' + (c - 0x2074)) : 0;
    }
}

// The next code point of a UTF-8 text; a byte that begins none is taken alone.
char32_t volgende(const std::string& s, std::size_t& i)
{
    const auto b = static_cast<unsigned char>(s[i++]);
    int meer = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    // A stray continuation byte; i has already moved past it, so the caller's loop goes on.
    if (b >= 0x80 && meer == 0)
        return 0xFFFD;
    char32_t c = meer == 3 ? b & 0x07 : meer == 2 ? b & 0x0F : meer == 1 ? b & 0x1F : b;
    for (; meer > 0; --meer) {
        // The byte that breaks the sequence is not consumed and is read next as a start of its
        // own: C3 28 gives 0xFFFD and then '('.
        if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80)
            return 0xFFFD;
        // Six bits per byte: E2 82 AC goes from 0x2 through 0x82 to 0x20AC.
        c = (c << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
    }
    return c;
}

}  // namespace

std::vector<Tekstdeel> tekstdelen(const std::string& utf8)
{
    std::vector<Tekstdeel> delen;
    for (std::size_t i = 0; i < utf8.size();) {
        const char32_t c = volgende(utf8, i);
        Tekstdeel soort;
        // Superscripts come first, because winansi_teken would also accept 0xB9, 0xB2 and 0xB3 and
        // leave them out of the raised part.
        char t = hoog_teken(c);
        soort.hoog = t != 0;
        if (!t)
            t = winansi_teken(c);
        if (!t) {
            t = symbool_teken(c);
            soort.symbool = t != 0;
        }
        if (!t)
            t = c < 0x20 ? ' ' : '?';
        // A change of font or height starts a new part: x²y gives x, a raised 2, and y.
        if (delen.empty() || delen.back().symbool != soort.symbool || delen.back().hoog != soort.hoog)
            delen.push_back(soort);
        // Parentheses and backslashes have a meaning inside a PDF string and need a backslash
        // before them.
        if (t == '(' || t == ')' || t == '\\')
            delen.back().bytes += '\\';
        delen.back().bytes += t;
    }
    // The enclosing parentheses are added last, so they stay unescaped.
    for (Tekstdeel& deel : delen)
        deel.bytes = "(" + deel.bytes + ")";
    return delen;
}

}  // namespace pdf_tekst
