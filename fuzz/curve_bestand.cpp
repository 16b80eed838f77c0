// The curve file parser on arbitrary bytes: it either refuses them, leaving
// its output alone, or gives a sound curve that the writer turns into bytes
// that parse back to the same curve.
#include <cmath>
#include <cstdint>
#include <span>

#include "FuzzHulp.h"
#include "curve/Grenzen.h"
#include "storage/CurveBestand.h"

namespace {

// Compares with ==, without a tolerance, because a round trip through the file must lose nothing.
// A NaN would differ from itself, so controleer_gezond first checks the points and weights for it.
bool zelfde(const CurveGegevens& a, const CurveGegevens& b)
{
    // The loop below indexes b by the positions of a, so the sizes must agree first.
    if (a.punten.size() != b.punten.size())
        return false;
    for (std::size_t i = 0; i < a.punten.size(); ++i)
        if (a.punten[i].X != b.punten[i].X || a.punten[i].Y != b.punten[i].Y)
            return false;
    return a.gewichten == b.gewichten && a.orde == b.orde && a.knopen == b.knopen && a.reserveknoop == b.reserveknoop &&
           a.segment == b.segment && a.grootste_gewicht == b.grootste_gewicht;
}

// Aborts through eis at the first broken rule; the size checks come before the loops that index by
// point.
void controleer_gezond(const CurveGegevens& c)
{
    const std::size_t n = c.punten.size();
    eis(c.graad() <= CurveBestand::hoogste_graad, "graad boven de grens");
    eis(c.gewichten.size() == n, "niet een gewicht per punt");
    for (std::size_t i = 0; i < n; ++i)
        eis(std::isfinite(c.punten[i].X) && std::isfinite(c.punten[i].Y) && std::isfinite(c.gewichten[i]),
            "niet eindig punt of gewicht aanvaard");
    for (std::size_t i = 0; i < n; ++i)
        eis(c.gewichten[i] > 0, "gewicht van 0 of minder aanvaard");
    eis(std::isfinite(c.grootste_gewicht) && c.grootste_gewicht > 0, "grootste gewicht niet eindig of niet positief");
    eis(Grenzen::toets(static_cast<long>(n), c.orde).empty(), "kromme buiten de grenzen aanvaard");
    // A curve with order 0 or less may hold points and weights but no knots, and the rules below
    // do not apply to it.
    if (c.orde <= 0) {
        eis(c.knopen.empty(), "knopen zonder orde");
        return;
    }
    eis(c.orde >= 2 && static_cast<std::size_t>(c.orde) <= n, "orde buiten 2 ... aantal punten");
    // For example, 5 points of order 4 need 9 knots.
    eis(c.knopen.size() == n + static_cast<std::size_t>(c.orde), "knopen passen niet bij punten en orde");
    for (std::size_t j = 0; j < c.knopen.size(); ++j) {
        eis(std::isfinite(c.knopen[j]), "niet eindige knoop aanvaard");
        // Equal neighbours pass, so multiple knots are allowed.
        if (j > 0)
            eis(c.knopen[j] >= c.knopen[j - 1], "dalende knopen aanvaard");
    }
    eis(std::isfinite(c.reserveknoop), "niet eindige reserveknoop aanvaard");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t grootte)
{
    const std::span<const unsigned char> bytes(data, grootte);
    CurveGegevens curve;
    curve.orde = 77;  // a mark: a refused file must leave the output alone
    curve.punten.emplace_back(1.5f, 2.5f);
    const std::string fout = CurveBestand::ontleed(bytes, curve);
    // An empty message means the bytes were accepted; a refusal is a normal outcome, provided the
    // marks set above survived.
    if (!fout.empty()) {
        eis(curve.orde == 77 && curve.punten.size() == 1, "geweigerd bestand veranderde de uitvoer");
        return 0;
    }
    controleer_gezond(curve);

    const std::vector<unsigned char> geschreven = CurveBestand::maak_bytes(curve);
    CurveGegevens terug;
    const std::string fout_terug = CurveBestand::ontleed(geschreven, terug);
    eis(fout_terug.empty(), "eigen bestand geweigerd: " + fout_terug);
    eis(zelfde(curve, terug), "heen en terug gaf een andere curve");
    // Values such as 0.0 and -0.0 compare equal in zelfde; comparing bytes also catches a
    // difference that appears only in the written form.
    eis(CurveBestand::maak_bytes(terug) == geschreven, "tweede keer schrijven gaf andere bytes");
    // The writer may drop bytes the parser tolerated, but may not need more than the accepted
    // input held.
    eis(geschreven.size() <= grootte, "geschreven bestand langer dan het gelezen");
    return 0;
}
