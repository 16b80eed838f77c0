/*
 * Supplies the longer Dutch help text for a menu item, looked up by its enum value in a table that
 * is built at the first request and kept from then on. Items that are not in the table give an
 * empty string, so an item can be added to the menus without touching this table.
 */
#include "editor/MenuHulp.h"

#include <map>

namespace {

// The texts are string literals, so the plain pointers stay valid for the whole run and the map
// owns no text.
const std::map<Menu, const char*>& hulpteksten()
{
    // Keys named in these texts, such as Page Down, Home or Ctrl+Shift+C, are typed out by hand
    // and not taken from the menu tree; when a shortcut changes, its text here must change with
    // it. The same goes for limits in the wording, such as an order from 2 up to the number of
    // points. The order of the rows does not matter, as the map sorts by enum value, but each item
    // should occur once: a map keeps a single text per key. Long texts are split into adjacent
    // literals, which the language joins without a space, so the first part must bring its own.
    static const std::map<Menu, const char*> teksten = {
        {Menu::mntBestandExporteren,
         "Bewaart wat het doek toont als PNG-afbeelding, SVG-tekening, PDF-document of TikZ-figuur (.tex)"},
        {Menu::mntBestandBasisExporteren,
         "Bewaart het venster van de basisfuncties als PNG-afbeelding, SVG-tekening, PDF-document of TikZ-figuur"},
        {Menu::mntBestandKopieren,
         "Zet wat het doek toont op het klembord, als afbeelding en als SVG-tekening (Ctrl+Shift+C)"},
        {Menu::mntBestandLesOpnemen,
         "Elke versie wordt een stap van een les, met de beelden die aan staan; uitzetten slaat de les op"},
        {Menu::mntBestandLesBijschrift, "Typ het bijschrift van de laatste stap van de les die wordt opgenomen"},
        {Menu::mntBestandLesOpenen, "Speel een les (een map NAAM.les) stap voor stap af met Page Down en Page Up"},
        {Menu::mntBestandLesVolgende, "De volgende stap van de les (Page Down)"},
        {Menu::mntBestandLesVorige, "De vorige stap van de les (Page Up)"},
        {Menu::mntBestandLesEerste, "De eerste stap van de les (Home)"},
        {Menu::mntBestandLesLaatste, "De laatste stap van de les (End)"},
        {Menu::mntBestandLesSluiten, "Stopt het afspelen van de les; de kromme blijft staan"},
        {Menu::mntBewerkenKnopenOrdeKiezen,
         "Kies de orde van de kromme (2 tot het aantal punten); de knopen worden uniform verdeeld"},
        {Menu::mntBewerkenKnopenKnoopTypen,
         "Typ de waarde van de knoop die de muis op de knopenstrook aanwees (of dubbelklik op een knoop)"},
        {Menu::mntBewerkenPuntWijzigen,
         "Typ X, Y en gewicht van het controlepunt dat de muis aanwees (of dubbelklik op het punt)"},
        {Menu::mntBewerkenPuntVerwijderen,
         "Verwijdert het controlepunt dat de muis aanwees (of Ctrl + rechtsklik op het punt); de knopen volgen"},
        {Menu::mntBeeldZoomPassend,
         "Toont alle controlepunten en de hele kromme zo groot als het doek toelaat; slepen met de middelste "
         "muisknop of de pijltjestoetsen schuiven het beeld"},
        {Menu::mntBeeldBasisfuncties,
         "De basisfuncties van alle punten met hun som in een eigen venster; wijs een functie of een punt aan"},
        {Menu::mntBeeldDeBoorAfspelen, "Laat t in vijf seconden over het domein lopen (spatiebalk); nog eens stopt"},
        {Menu::mntBeeldDeBoorVerder, "Toont een niveau van de driehoek meer (Page Down)"},
        {Menu::mntBeeldDeBoorTerug, "Toont een niveau van de driehoek minder (Page Up)"},
        {Menu::mntBeeldDeBoorLoslaten, "De driehoek volgt de muis weer (Esc); Shift + klik op de kromme zet t vast"},
        {Menu::mntBeeldPresentatie,
         "Tekent lijnen, punten en teksten groter, leesbaar in een collegezaal; wat bewaard wordt blijft gelijk"},
        {Menu::mntBeeldPresentatieAnderhalf, "Presentatie op anderhalve grootte; de keuze wordt onthouden"},
        {Menu::mntBeeldPresentatieTwee, "Presentatie op dubbele grootte; de keuze wordt onthouden"},
        {Menu::mntBeeldPresentatieDrie, "Presentatie op driemaal de grootte; de keuze wordt onthouden"},
        {Menu::mntBewerkenInterpoleren,
         "Klik plaatst gegevenspunten; de kromme gaat door alle punten (rechts slepen verschuift een punt)"},
        {Menu::mntBewerkenParametersUniform, "Interpolatie met gelijke parameterstappen tussen de gegevenspunten"},
        {Menu::mntBewerkenParametersKoordlengte, "Interpolatie met parameterstappen zo lang als de koorden"},
        {Menu::mntBewerkenParametersCentripetaal,
         "Interpolatie met parameterstappen als de wortel van de koordlengte; rustig bij scherpe bochten"},
        {Menu::mntBeeldAfgeleiden,
         "C\u2032(t), C\u2033(t) en de kromtecirkel bij de muis; bij een knoop waar de kromme niet glad is beide kanten"},
        {Menu::mntBeeldKrommingskam, "De krommingskam: lijnen langs de normaal, zo lang als de kromming"},
        {Menu::mntBeeldGewichtsbollen,
         "Elk controlepunt als schijf met als oppervlak zijn aandeel in het krommepunt bij de muis"},
        {Menu::mntBeeldLiveSlepen,
         "De kromme volgt een knoop of gewicht al tijdens het slepen, niet pas bij het loslaten"},
    };
    // Returned by reference to the one static map, so repeated calls copy nothing and give the
    // same object.
    return teksten;
}

}  // namespace

// Returns a string of its own, which the caller may change or keep. Empty means that there is no
// help text for the item; it is not an error.
std::string menu_hulp(Menu menu)
{
    // find is used rather than operator[], which would not compile on a const map and would insert
    // an entry for an unknown item on another.
    const auto gevonden = hulpteksten().find(menu);
    // Comparing with end() of a second call is valid only because both calls refer to the same
    // map. The explicit std::string() makes both branches a string, so the literal is converted
    // and the missing case never goes through a null pointer.
    return gevonden == hulpteksten().end() ? std::string() : gevonden->second;
}
