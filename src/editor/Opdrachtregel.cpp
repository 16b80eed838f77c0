/*
 * Turns the program's arguments into an Opdrachtregel and carries out an export without a window.
 * lees_opdrachtregel only looks at the words: it opens no curve, and the first word it cannot
 * accept ends the reading with a Dutch reason. voer_uit then drives the editor through the menu
 * items a user would choose, and stops at the first step that fails. It does not apply breedte and
 * hoogte itself.
 */
#include "editor/Opdrachtregel.h"

#include <charconv>
#include <cmath>

#include "editor/Figuur.h"
#include "editor/GetalTekst.h"
#include "editor/Tolvane.h"

namespace {

// The whole text has to be the number. from_chars stops at the first character it cannot use, so
// "800px" leaves rest before eind and is refused; a number too large for int comes back as an
// error code, and "-5" is read but falls below 1.
std::optional<int> lees_zijde(const std::string& tekst)
{
    int waarde = 0;
    const char* eind = tekst.data() + tekst.size();
    const auto [rest, fout] = std::from_chars(tekst.data(), eind, waarde);
    if (tekst.empty() || fout != std::errc() || rest != eind || waarde < 1 || waarde > grootste_zijde)
        return std::nullopt;
    return waarde;
}

// The words of --beeld; empty on success, else why the list is refused.
std::string lees_beelden(const std::string& lijst, Exportopdracht& opdracht)
{
    const Beeldlezing lezing = lees_beeldwoorden(lijst, false);
    switch (lezing.fout) {
        case Beeldlezing::Fout::geen_getal:
            return "In '" + lezing.woord + "' is de parameter geen getal (schrijf bijvoorbeeld deboor=1.5).";
        case Beeldlezing::Fout::onbekend_woord:
            return "Onbekend woord in --beeld: '" + lezing.woord + "'. Zie tolvane --help.";
        case Beeldlezing::Fout::geen:
            break;
    }
    // Reached only when the whole list was accepted. Both fields are overwritten, so a second
    // --beeld replaces the first instead of adding to it.
    opdracht.beelden = lezing.beelden.aan;
    opdracht.deboor_t = lezing.beelden.deboor;
    return {};
}

std::string lees_grootte(const std::string& tekst, Exportopdracht& opdracht)
{
    // Split at the first x: "800x600" gives 800 and 600, while "800x600x2" leaves "600x2" as the
    // height, which lees_zijde refuses, as it does the empty width of "x600".
    const auto x = tekst.find_first_of("xX");
    if (x != std::string::npos) {
        opdracht.breedte = lees_zijde(tekst.substr(0, x));
        opdracht.hoogte = lees_zijde(tekst.substr(x + 1));
    }
    if (!opdracht.breedte || !opdracht.hoogte)
        return "De grootte '" + tekst + "' is niet te lezen: schrijf breedte x hoogte in pixels, zoals 800x600, " +
               "elk van 1 tot " + std::to_string(grootste_zijde) + ".";
    return {};
}

// Starts from a new Opdrachtregel, so nothing of a half-read export reaches the caller along with
// the reason.
Opdrachtregel fout(std::string reden)
{
    Opdrachtregel r;
    r.soort = Opdrachtregel::Soort::fout;
    r.fout = std::move(reden);
    return r;
}

}  // namespace

Opdrachtregel lees_opdrachtregel(const std::vector<std::string>& argumenten)
{
    Opdrachtregel regel;
    // No arguments leave the default, Soort::venster, with no curve to open.
    if (argumenten.empty())
        return regel;
    const std::string& eerste = argumenten[0];
    if (eerste == "--help" || eerste == "-h") {
        regel.soort = Opdrachtregel::Soort::hulp;
        return regel;
    }
    if (eerste != "--exporteer") {
        // rfind from position 0 tests the prefix only. A mistyped option is thus reported rather
        // than taken for the name of a curve file.
        if (eerste.rfind("--", 0) == 0)
            return fout("Onbekende optie '" + eerste + "'. Zie tolvane --help.");
        return regel;  // a curve file to open in the window
    }
    if (argumenten.size() < 3)
        return fout("--exporteer wil een doelbestand en een krommebestand: tolvane --exporteer UIT KROMME.tvk.");
    Exportopdracht& e = regel.exporteer;
    e.uit = argumenten[1];
    e.kromme = argumenten[2];
    // Checked before any curve is opened, since the extension decides the kind of picture.
    if (!figuursoort_van(e.uit))
        return fout("Het doelbestand " + e.uit + " moet eindigen op .png, .svg, .pdf of .tex.");
    // Options come in pairs of name and value, hence the step of 2. With four arguments i is 3 and
    // i + 1 is 4, past the end: the option lacks its value.
    for (std::size_t i = 3; i < argumenten.size(); i += 2) {
        const std::string& optie = argumenten[i];
        if (optie != "--beeld" && optie != "--grootte")
            return fout("Onbekende optie '" + optie + "'. Zie tolvane --help.");
        if (i + 1 >= argumenten.size())
            return fout(optie + " wil een waarde. Zie tolvane --help.");
        const std::string reden =
            optie == "--beeld" ? lees_beelden(argumenten[i + 1], e) : lees_grootte(argumenten[i + 1], e);
        if (!reden.empty())
            return fout(reden);
    }
    // Set last: every refusal above has already returned through fout.
    regel.soort = Opdrachtregel::Soort::exporteer;
    return regel;
}

std::string hulptekst()
{
    std::string woorden;
    // The list is built from the same table that voer_uit goes through, so a new view word appears
    // in the help by itself. deboor=T is not taken from it and is written out below.
    for (const Beeldwoord& b : beeldwoorden)
        if (!b.alleen_in_les)
            woorden += std::string(woorden.empty() ? "" : ", ") + b.woord;
    return "Gebruik:\n"
           "  tolvane [KROMME.tvk | NAAM.les]\n"
           "      Opent de editor, met de kromme uit KROMME.tvk als die gegeven is, of met de\n"
           "      les in de map NAAM.les bij haar eerste stap.\n"
           "  tolvane --exporteer UIT KROMME.tvk [--beeld LIJST] [--grootte BxH]\n"
           "      Schrijft UIT zonder venster: de kromme zoals het doek haar toont, passend\n"
           "      gezoomd (\"Passend\"). De soort volgt de extensie van UIT: .png, .svg, .pdf of .tex\n"
           "      (TikZ voor LaTeX). Er wordt verder niets geschreven.\n"
           "  tolvane --help\n"
           "      Toont deze tekst.\n"
           "\n"
           "Opties bij --exporteer:\n"
           "  --beeld LIJST   de beelden die aan staan, gescheiden door komma's: " +
           woorden +
           ",\n"
           "                  deboor=T (de driehoek van de Boor bij parameter T, met een punt als\n"
           "                  decimaalteken). Zonder --beeld staan alle beelden uit.\n"
           "  --grootte BxH   de grootte van het doek in pixels, zoals 800x600 (standaard de\n"
           "                  ontwerpgrootte, 614x508).\n"
           "\n"
           "Afsluitcode 0 als UIT geschreven is; anders staat de reden op de standaardfoutuitvoer\n"
           "en is er geen bestand UIT gemaakt.\n";
}

namespace {

// A view that cannot be chosen for this curve (a curve without an order)
// shows nothing either way: only one asked for is refused.
bool zet_beeld(Tolvane& t, Menu item, bool aan)
{
    if (t.commandostatus().menu(item).checked == aan)
        return true;
    if (!t.kies_menu(item))
        return !aan;
    // Looked up again, because a menu item that could be chosen need not have ended in the state
    // asked for.
    return t.commandostatus().menu(item).checked == aan;
}

// Gives the word the user typed for a view, for the refusal in voer_uit. The item that voer_uit
// adds outside the table is de Boor's, hence the last return.
std::string naam_van(Menu item)
{
    for (const Beeldwoord& b : beeldwoorden)
        if (b.item == item)
            return b.woord;
    return "deboor";
}

}  // namespace

std::string voer_uit(Tolvane& t, const StilleDialogen& dialogen, const Exportopdracht& opdracht)
{
    // The editor reports a failure through its dialogs, so the latest message kept there is the
    // reason. This needs dialogen to be the object the editor was started with.
    if (!t.open_bestand(opdracht.kromme))
        return dialogen.meldingen.empty() ? "Het krommebestand " + opdracht.kromme + " is niet te openen."
                                          : dialogen.meldingen.back();
    // Views not asked for are listed too, with false, so the picture does not depend on which
    // views the editor starts with.
    std::vector<std::pair<Menu, bool>> beelden;
    for (const Beeldwoord& b : beeldwoorden) {
        if (b.alleen_in_les)
            continue;
        bool aan = false;
        for (const Menu m : opdracht.beelden)
            aan = aan || m == b.item;
        beelden.emplace_back(b.item, aan);
    }
    beelden.emplace_back(Menu::mntBeeldDeBoor, opdracht.deboor_t.has_value());
    for (const auto& [item, aan] : beelden)
        if (!zet_beeld(t, item, aan))
            return "Het beeld '" + naam_van(item) + "' kan bij deze kromme niet aan.";
    if (opdracht.deboor_t) {
        const KrommeToestand& k = t.kromme();
        // The domain runs from knot k - 1 to knot graad() + 1. With order 3 and five control
        // points graad() is 4, so it lies between knots 2 and 5, both ends included.
        const double van = k.vec.knoop(k.c.orde - 1), tot = k.vec.knoop(k.c.graad() + 1);
        // Written as a negated test so that a NaN, for which both comparisons are false, is
        // refused as well.
        if (!(*opdracht.deboor_t >= van && *opdracht.deboor_t <= tot))
            return "deboor=" + kort_getal(*opdracht.deboor_t) + " ligt buiten het domein [" + kort_getal(van) + ", " +
                   kort_getal(tot) + "] van de kromme.";
        t.toon_deboor_bij(*opdracht.deboor_t);
    }
    if (!t.kies_menu(Menu::mntBeeldZoomPassend))
        return "Het beeld kan niet passend worden gemaakt.";
    return t.exporteer(opdracht.uit);
}
