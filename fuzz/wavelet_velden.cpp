// The number fields of a wavelet coefficient file: any text gives finite
// numbers, at most one per 16 characters; blanks inside a field count for
// nothing; a plain decimal field reads as the C library reads it.
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <regex>
#include <string>
#include <string_view>

#include "FuzzHulp.h"
#include "wavelet/GetalVelden.h"

namespace {

void vergelijk_met_strtod(std::string_view veld, double gelezen)
{
    static const std::regex eenvoudig(R"([ \t\r\n]*-?(\d+\.?\d*|\.\d+)([eE][-+]?\d{1,3})?[ \t\r\n]*)");
    const std::string tekst(veld);
    if (!std::regex_match(tekst, eenvoudig))
        return;
    errno = 0;
    const double verwacht = std::strtod(tekst.c_str(), nullptr);
    if (errno != 0 || !std::isnormal(verwacht))
        return;  // beyond the double range or subnormal: both give something near 0 or nothing
    eis(gelezen == verwacht, "veld \"" + tekst + "\" gaf " + std::to_string(gelezen));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t grootte)
{
    const std::string_view tekst(reinterpret_cast<const char*>(data), grootte);
    const GelezenVelden velden = lees_getal_velden(tekst);
    eis(velden.getallen.size() * wavelet_veldbreedte <= grootte, "meer velden dan de tekst kan houden");
    for (double getal : velden.getallen)
        eis(std::isfinite(getal), "niet eindig getal gelezen");

    // The text itself as one field, and with a blank put in halfway.
    const std::string_view veld = tekst.substr(0, 64);
    const double waarde = lees_getal_veld(veld);
    eis(std::isfinite(waarde), "niet eindig veld");
    std::string met_blanco(veld);
    met_blanco.insert(met_blanco.size() / 2, 1, ' ');
    eis(lees_getal_veld(met_blanco) == waarde, "een blanco in het veld veranderde het getal");
    vergelijk_met_strtod(veld, waarde);
    return 0;
}
