/*
 * Builds the questions for order, knot and control point, and applies their answers to the curve.
 * Each GetalVraag carries a weigering that returns an empty string for a good answer and otherwise
 * the message to show. The pas_ functions check the answer again against the curve as it is at
 * that moment, so they hold without a dialog too. They leave the curve alone when an answer is
 * refused or changes nothing, and the caller learns this from false or an empty optional.
 */
#include "editor/Invoervragen.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "curve/KrommeToestand.h"
#include "editor/GetalTekst.h"
#include "geometry/Afronding.h"

namespace {

// Coordinates are whole numbers that a curve file holds exactly.
constexpr double grootste_coordinaat = 10000000;
constexpr double laagste_gewicht = 1.0 / 32, hoogste_gewicht = 32;

bool geheel_tussen(double waarde, double van, double tot)
{
    // A NaN fails the comparisons and is refused.
    return waarde >= van && waarde <= tot && waarde == std::floor(waarde);
}

// The knots of a stack that can move: never the first or the last knot.
struct Beweegbaar {
    int eerste, laatste;
};

Beweegbaar beweegbaar(const KrommeToestand& kromme, const KnoopStapel& stapel)
{
    const int m = kromme.vec.knopenlengte();
    // With 10 knots, 1 to 8 can move, so a stack of 0 to 3 becomes 1 to 3. A stack of knot 0 alone
    // becomes 1 to 0; first above last means that nothing can move.
    return {std::max(stapel.eerste, 1), std::min(stapel.laatste, m - 2)};
}

std::string knopen_naam(const Beweegbaar& b)
{
    if (b.eerste == b.laatste)
        return "knoop " + std::to_string(b.eerste);
    return "knopen " + std::to_string(b.eerste) + " t/m " + std::to_string(b.laatste);
}

}  // namespace

namespace {

// The highest order the curve can take: its number of points, within the program's limits.
int hoogste_orde_van(const KrommeToestand& kromme)
{
    // At least 1, so that the division below is defined for a polygon without points.
    const int punten = std::max(kromme.c.graad() + 1, 1);
    // Whole division rounds down, so points times order stays within the limit.
    const auto volgens_product = static_cast<int>(Grenzen::meeste_punten_maal_orde / punten);
    return std::min({punten, Grenzen::hoogste_orde, volgens_product});
}

std::string orde_grens(int hoogste, int punten)
{
    // The order of the tests decides which reason the user reads when limits coincide: the number
    // of points goes first, then the fixed highest order, and the product is named only when
    // neither explains the limit.
    if (hoogste >= punten)
        return ", het aantal punten";
    if (hoogste == Grenzen::hoogste_orde)
        return ", de hoogste orde die de editor aankan";
    return ", de hoogste orde die de editor bij " + std::to_string(punten) +
           " punten aankan (punten maal orde ten hoogste " + std::to_string(Grenzen::meeste_punten_maal_orde) + ")";
}

}  // namespace

GetalVraag orde_vraag(const KrommeToestand& kromme)
{
    const int punten = kromme.c.graad() + 1;
    const int hoogste = hoogste_orde_van(kromme);
    const std::string grens = std::to_string(hoogste) + orde_grens(hoogste, punten);
    // Proposes the present order if it is allowed, else 4 or the highest when that is lower: three
    // points without an order give 3.
    const int nu = kromme.c.orde >= 2 && kromme.c.orde <= hoogste ? kromme.c.orde : std::min(4, hoogste);
    GetalVraag vraag;
    vraag.titel = "Orde kiezen";
    vraag.uitleg = "De orde k van de kromme, van 2 tot " + grens + "; de knopen worden uniform verdeeld.";
    vraag.velden.push_back({"Orde", static_cast<double>(nu), true, 2, static_cast<double>(hoogste)});
    // Captures copies, so the check outlives this call and keeps the limit that the text of the
    // question names.
    vraag.weigering = [hoogste, grens](const std::vector<double>& a) -> std::string {
        if (a.size() == 1 && geheel_tussen(a[0], 2, hoogste))
            return {};
        return "De orde is een geheel getal van 2 tot " + grens + ".";
    };
    return vraag;
}

bool pas_orde_toe(KrommeToestand& kromme, const std::vector<double>& antwoord)
{
    if (antwoord.size() != 1 || !geheel_tussen(antwoord[0], 2, hoogste_orde_van(kromme)))
        return false;
    // Tries the order on a copy, because only the resulting knots show whether anything changes.
    // Choosing the present order again still counts as a change when it lays the knots out
    // differently, or when orde_gezet was off.
    KrommeToestand nieuw = kromme;
    nieuw.zet_orde(static_cast<int>(antwoord[0]));
    const bool zelfde = nieuw.c.orde == kromme.c.orde && kromme.c.orde_gezet &&
                        nieuw.vec.knopenlengte() == kromme.vec.knopenlengte() &&
                        nieuw.vec.waarden() == kromme.vec.waarden();
    if (zelfde)
        return false;
    kromme = nieuw;
    return true;
}

namespace {

// The value typed for a stack as the question takes it: one that shows as a
// neighbour shows is that neighbour (a person types what the dialog says);
// nothing when it lies outside the neighbours.
std::optional<double> genomen_knoopwaarde(double getypt, double links, double rechts, double schaal)
{
    // Comparing the texts lets a rounded number stand for the exact knot. With knots up to 4.5, a
    // left neighbour of 0.33333334 shows as 0.33333; typing that is just below the neighbour and
    // would be refused by the range test, but here it gives the neighbour itself.
    if (knoop_getal(getypt, schaal) == knoop_getal(links, schaal))
        return links;
    if (knoop_getal(getypt, schaal) == knoop_getal(rechts, schaal))
        return rechts;
    if (getypt >= links && getypt <= rechts)
        return getypt;
    return std::nullopt;
}

}  // namespace

std::optional<GetalVraag> knoop_vraag(const KrommeToestand& kromme, const KnoopStapel& stapel)
{
    const KnoopVector& vec = kromme.vec;
    const Beweegbaar b = beweegbaar(kromme, stapel);
    // Past this test eerste is at least 1 and laatste at most the last knot but one, so the
    // neighbours read below exist.
    if (b.eerste > b.laatste || b.laatste >= vec.knopenlengte())
        return std::nullopt;
    const double schaal = knopen_schaal(vec);
    const double links = vec.knoop(b.eerste - 1), rechts = vec.knoop(b.laatste + 1);
    const double van = vec.knoop(b.eerste), tot = vec.knoop(b.laatste);
    const std::string naam = knopen_naam(b);
    const std::string buren = knoop_getal(links, schaal) + " en " + knoop_getal(rechts, schaal);
    GetalVraag vraag;
    if (b.eerste == b.laatste) {
        vraag.titel = "Knoop " + std::to_string(b.eerste);
        vraag.uitleg = "Knoop " + std::to_string(b.eerste) + " ligt op " + knoop_getal(van, schaal) +
                       "; een nieuwe waarde tussen zijn buren " + buren + ":";
    } else {
        vraag.titel = "Knopen " + std::to_string(b.eerste) + " t/m " + std::to_string(b.laatste);
        vraag.uitleg = "De " + naam + " liggen samen op " + knoop_getal(van, schaal) + " (" +
                       std::to_string(b.laatste - b.eerste + 1) + "\u00d7). Een lagere waarde verschuift knoop " +
                       std::to_string(b.eerste) + ", een hogere knoop " + std::to_string(b.laatste) +
                       "; tussen de buren " + buren + ":";
    }
    // A stack can hold knots that differ slightly, so it proposes the middle of its first and last
    // knot, rounded as the texts are.
    vraag.velden.push_back({"Waarde", knoop_afgerond(b.eerste == b.laatste ? van : (van + tot) / 2, schaal)});
    vraag.weigering = [links, rechts, schaal, buren, naam,
                       enkel = b.eerste == b.laatste](const std::vector<double>& a) -> std::string {
        if (a.size() == 1 && genomen_knoopwaarde(a[0], links, rechts, schaal))
            return {};
        return "De waarde moet tussen " + buren + " liggen, de buren van de " + naam +
               (enkel ? "; de knoop houdt zijn waarde." : "; de knopen houden hun waarde.");
    };
    return vraag;
}

std::optional<int> pas_knoop_toe(KrommeToestand& kromme, const KnoopStapel& stapel, const std::vector<double>& antwoord)
{
    // Builds the question anew from the current curve and uses its own check, so the dialog and
    // this change cannot disagree about what is allowed.
    const std::optional<GetalVraag> vraag = knoop_vraag(kromme, stapel);
    if (!vraag || !vraag->weigering(antwoord).empty())
        return std::nullopt;
    KnoopVector& vec = kromme.vec;
    const Beweegbaar b = beweegbaar(kromme, stapel);
    const double schaal = knopen_schaal(vec);
    const double van = vec.knoop(b.eerste), tot = vec.knoop(b.laatste);
    // The value the dialog showed, or any that shows as the knots show, leaves them where they are.
    if (knoop_getal(antwoord[0], schaal) == knoop_getal(van, schaal) ||
        knoop_getal(antwoord[0], schaal) == knoop_getal(tot, schaal))
        return std::nullopt;
    // Dereferencing is allowed here because weigering accepted the same value with the same
    // neighbours and scale.
    const double waarde = *genomen_knoopwaarde(antwoord[0], vec.knoop(b.eerste - 1), vec.knoop(b.laatste + 1), schaal);
    int index;
    // Moving the outer knot on the side of the new value keeps the vector in ascending order. For
    // knots 3 to 5 at 2 between neighbours 1 and 4, the value 1.5 moves knot 3 and the value 3
    // moves knot 5.
    if (waarde < van)
        index = b.eerste;
    else if (waarde > tot)
        index = b.laatste;
    else
        return std::nullopt;  // where the knots are already
    vec.zet_knoop(index, waarde);
    vec.openuniform = false;
    return index;
}

GetalVraag punt_vraag(const KrommeToestand& kromme, int index)
{
    // Reads the point without checking index, so the caller must pass an existing one;
    // pas_punt_toe tests that first.
    const Punt& p = kromme.c.punten(index);
    const double gewicht = kromme.gewichten.gewicht(index);
    GetalVraag vraag;
    vraag.titel = "Controlepunt " + std::to_string(index);
    vraag.uitleg =
        "De plaats van controlepunt " + std::to_string(index) + " in hele twips en zijn gewicht, van 1/32 tot 32:";
    vraag.velden.push_back({"X", p.X, true, -grootste_coordinaat, grootste_coordinaat});
    vraag.velden.push_back({"Y", p.Y, true, -grootste_coordinaat, grootste_coordinaat});
    vraag.velden.push_back({"Gewicht", gewicht});
    // The count is tested first because the other tests read a[0] to a[2]. The weight test negates
    // the allowed range, which makes it refuse a NaN as well.
    vraag.weigering = [gewicht](const std::vector<double>& a) -> std::string {
        if (a.size() != 3)
            return "Geef X, Y en het gewicht.";
        for (double x : {a[0], a[1]})
            if (!geheel_tussen(x, -grootste_coordinaat, grootste_coordinaat))
                return "X en Y zijn hele getallen van -10000000 tot 10000000.";
        // A weight outside the range (from a file) may stay as it is.
        if (a[2] != gewicht && !(a[2] >= laagste_gewicht && a[2] <= hoogste_gewicht))
            return "Een gewicht ligt tussen 1/32 (0.03125) en 32.";
        return {};
    };
    return vraag;
}

bool pas_punt_toe(KrommeToestand& kromme, int index, const std::vector<double>& antwoord)
{
    // The index tests must stay in front: they keep punt_vraag from reading a point that does not
    // exist.
    if (index < 0 || index > kromme.c.graad() || !punt_vraag(kromme, index).weigering(antwoord).empty())
        return false;
    // Whole numbers up to 10000000 lie below 2^24 (16777216), so single precision holds them
    // exactly and the comparison below is reliable.
    const Punt nieuw(naar_float(antwoord[0]), naar_float(antwoord[1]));
    // A reference into the curve, so the comparison has to come before zet_punt.
    const Punt& oud = kromme.c.punten(index);
    if (nieuw.X == oud.X && nieuw.Y == oud.Y && antwoord[2] == kromme.gewichten.gewicht(index))
        return false;
    kromme.c.zet_punt(index, nieuw);
    kromme.gewichten.zet_gewichten(index, antwoord[2]);
    // Runs after the new weight is in place, since the weight it replaced may have been the
    // largest.
    kromme.zoek_grootste_gewicht();
    return true;
}
