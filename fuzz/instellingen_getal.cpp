// The numbers typed into the settings dialog's two text boxes: any text
// gives a number that is not NaN; blanks count nowhere; a plain decimal
// number reads as the C library reads it, rounded halves to even; and Enter
// in the radius box applies and stores exactly that value when the whole
// text is a number of the radius's range (1 to 10000 twips, or the radius
// in use), and otherwise keeps the radius and its record and says so.
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <regex>
#include <string>

#include "FuzzHulp.h"
#include "geometry/Afronding.h"
#include "geometry/TekenStijl.h"
#include "settings/Kleurtjes.h"
#include "support/NepDialogen.h"

namespace {

std::string zonder_blanco(const std::string& tekst)
{
    std::string uit;
    for (char c : tekst)
        if (c != ' ' && c != '\t' && c != '\n')
            uit += c;
    return uit;
}

void vergelijk_met_strtod(const std::string& tekst, std::int32_t geheel)
{
    static const std::regex eenvoudig(R"([-+]?(\d+\.?\d*|\.\d+)([eEdD][-+]?\d{1,3})?)");
    std::string kaal = zonder_blanco(tekst);
    if (kaal.size() > 40 || !std::regex_match(kaal, eenvoudig))
        return;
    for (char& c : kaal)
        if (c == 'd' || c == 'D')
            c = 'e';
    errno = 0;
    const double verwacht = std::strtod(kaal.c_str(), nullptr);
    if (errno != 0)
        return;
    eis(geheel == naar_int(verwacht),
        "\"" + tekst + "\" gaf " + std::to_string(geheel) + ", verwacht " + std::to_string(naar_int(verwacht)));
}

struct Dialoog {
    Werkmap map;
    NepDialogen dialogen;
    TekenStijl velden;
    Kleurtjes k{map.pad(), dialogen, "Tolvane"};
    int hertekend = 0;
    Dialoog()
    {
        k.koppel(&velden, [this] { ++hertekend; });
    }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t grootte)
{
    if (grootte > 256)
        return 0;  // a text box line, not a document
    const std::string tekst(reinterpret_cast<const char*>(data), grootte);
    const double waarde = Kleurtjes::lees_getal(tekst);
    eis(!std::isnan(waarde), "NaN gelezen");
    const std::int32_t geheel = Kleurtjes::lees_geheel(tekst);
    eis(geheel == naar_int(waarde), "lees_geheel is niet lees_getal afgerond");
    eis(Kleurtjes::lees_getal("  " + tekst) == waarde, "voorloopblanco's veranderden het getal");
    eis(Kleurtjes::lees_getal(zonder_blanco(tekst)) == waarde, "blanco's veranderden het getal");
    eis(Kleurtjes::lees_getal(tekst + "x") == waarde, "een teken achter de tekst veranderde het getal");
    vergelijk_met_strtod(tekst, geheel);

    static Dialoog d;
    const std::int32_t voor = d.velden.ControleStraal;
    const std::optional<std::int32_t> record_voor = d.k.lees_record(6);
    const std::size_t meldingen = d.dialogen.meldingen.size();
    const std::optional<double> heel = Kleurtjes::lees_heel_getal(tekst);
    const bool genomen = heel && (naar_int(*heel) == voor || (naar_int(*heel) >= 1 && naar_int(*heel) <= 10000));
    d.k.Straal_Text = tekst;
    d.k.Straal_KeyPress(13);
    if (genomen) {
        eis(d.velden.ControleStraal == naar_int(*heel), "Enter zette een andere straal");
        eis(d.k.lees_record(6) == naar_int(*heel), "Enter bewaarde een andere straal");
    } else {
        eis(d.velden.ControleStraal == voor && d.k.lees_record(6) == record_voor, "een geweigerde straal veranderde");
        eis(d.dialogen.meldingen.size() == meldingen + 1, "een geweigerde straal zonder melding");
    }
    return 0;
}
