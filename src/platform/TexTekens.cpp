/*
 * Turns UTF-8 text into TeX source, one code point at a time. Superscripts gather in a run, and
 * the next other character closes that run before it is written itself. ASCII then goes through
 * the escapes, the rest through the Latin-1 table and the list of marks. Bad input raises no
 * error: an undecodable byte and a character without an entry both end as "?".
 */
#include "platform/TexTekens.h"

namespace {

// Has no case in als_tex, so the default there writes it as "?".
constexpr char32_t ongeldig = 0xFFFD;

// The code point that starts at tekst[i], and in lengte how many bytes it
// takes; a broken sequence counts as one invalid byte.
char32_t lees_teken(const std::string& tekst, std::size_t i, std::size_t& lengte)
{
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(tekst[k]); };
    const unsigned char eerste = byte(i);
    // Stays 1 on every failing return, so the caller steps over one byte and tries the next as a
    // new start.
    lengte = 1;
    if (eerste < 0x80)
        return eerste;
    // 0x80 to 0xC1 cannot start a character and give 0. The test below also refuses a sequence cut
    // off by the end of the text, before its bytes are read.
    std::size_t volgend = eerste >= 0xF0 ? 3 : eerste >= 0xE0 ? 2 : eerste >= 0xC2 ? 1 : 0;
    if (volgend == 0 || eerste > 0xF4 || i + volgend >= tekst.size())
        return ongeldig;
    // The mask keeps the first byte's value bits: C3 A9 gives 3 here, and the loop makes it 3 * 64
    // + 0x29 = 0xE9.
    char32_t waarde = eerste & (0x3F >> volgend);
    for (std::size_t k = 1; k <= volgend; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return ongeldig;
        waarde = (waarde << 6) | (byte(i + k) & 0x3F);
    }
    // The least value for each number of following bytes; a longer form than needed, such as E0 80
    // 80, is refused.
    const char32_t kleinste[] = {0, 0x80, 0x800, 0x10000};
    if (waarde < kleinste[volgend] || waarde > 0x10FFFF || (waarde >= 0xD800 && waarde <= 0xDFFF))
        return ongeldig;
    lengte = volgend + 1;
    return waarde;
}

// What a superscript character stands for, or 0 when it is none.
char superschrift(char32_t c)
{
    switch (c) {
        case 0x2070:
            return '0';
        case 0x00B9:
            return '1';
        case 0x00B2:
            return '2';
        case 0x00B3:
            return '3';
        case 0x207A:
            return '+';
        case 0x207B:
            return '-';
        default:
            return c >= 0x2074 && c <= 0x2079 ? static_cast<char>('4' + (c - 0x2074)) : 0;
    }
}

// The accented letters of Latin-1 (U+00C0 ... U+00FF) in TeX's own accents
// and letters; "?" where the fonts have none.
const char* const latijn1[64] = {
    "\\`A",  "\\'A", "\\^A", "\\~A",  "\\\"A",    "\\AA{}",   "\\AE{}",   "\\c{C}",
    "\\`E",  "\\'E", "\\^E", "\\\"E", "\\`I",     "\\'I",     "\\^I",     "\\\"I",
    "?",     "\\~N", "\\`O", "\\'O",  "\\^O",     "\\~O",     "\\\"O",    "\\ensuremath{\\times}",
    "\\O{}", "\\`U", "\\'U", "\\^U",  "\\\"U",    "\\'Y",     "?",        "\\ss{}",
    "\\`a",  "\\'a", "\\^a", "\\~a",  "\\\"a",    "\\aa{}",   "\\ae{}",   "\\c{c}",
    "\\`e",  "\\'e", "\\^e", "\\\"e", "\\`{\\i}", "\\'{\\i}", "\\^{\\i}", "\\\"{\\i}",
    "?",     "\\~n", "\\`o", "\\'o",  "\\^o",     "\\~o",     "\\\"o",    "\\ensuremath{\\div}",
    "\\o{}", "\\`u", "\\'u", "\\^u",  "\\\"u",    "\\'y",     "?",        "\\\"y",
};

// Any other character beyond ASCII.
std::string als_tex(char32_t c)
{
    if (c >= 0xC0 && c <= 0xFF)
        return latijn1[c - 0xC0];
    switch (c) {
        case 0x00A0:
            return "~";
        case 0x00B0:
            return "\\ensuremath{^\\circ}";
        case 0x00B1:
            return "\\ensuremath{\\pm}";
        case 0x00B7:
            return "\\ensuremath{\\cdot}";
        case 0x03BA:
            return "\\ensuremath{\\kappa}";
        case 0x2013:
            return "--";
        case 0x2014:
            return "---";
        case 0x2026:
            return "\\ldots{}";
        case 0x2032:
            return "\\ensuremath{'}";
        case 0x2033:
            return "\\ensuremath{''}";
        case 0x221A:
            return "\\ensuremath{\\surd}";
        case 0x2212:
            return "\\ensuremath{-}";
        default:
            return "?";
    }
}

std::string ascii_als_tex(char t)
{
    // A plain backslash before the first three would give a line break or an accent, so they get
    // named commands, with {} to keep a following space.
    switch (t) {
        case '\\':
            return "\\textbackslash{}";
        case '~':
            return "\\textasciitilde{}";
        case '^':
            return "\\textasciicircum{}";
        case '#':
        case '$':
        case '%':
        case '&':
        case '_':
        case '{':
        case '}':
            return std::string("\\") + t;
        default:
            return std::string(1, t);
    }
}

}  // namespace

std::string tex_letterlijk(const std::string& tekst)
{
    std::string uit;
    std::string hoog;  // a run of superscript characters, written as one exponent
    const auto sluit_hoog = [&] {
        if (!hoog.empty())
            uit += "\\ensuremath{^{" + hoog + "}}";
        hoog.clear();
    };
    for (std::size_t i = 0, lengte = 1; i < tekst.size(); i += lengte) {
        const char32_t c = lees_teken(tekst, i, lengte);
        // A superscript zero returns the character '0', which is not 0, so it counts too.
        if (const char s = superschrift(c)) {
            hoog += s;
            continue;
        }
        sluit_hoog();
        uit += c < 0x80 ? ascii_als_tex(static_cast<char>(c)) : als_tex(c);
    }
    // Writes a run that ends the text: "x²³" becomes x\ensuremath{^{23}}.
    sluit_hoog();
    return uit;
}
