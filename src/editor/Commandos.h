/*
 * Turns two lists of rows into the enums Menu and Knop and their sizes. Each list is a macro that
 * takes one macro per kind of row, so the same rows expand into whatever the caller passes:
 * enumerators in one place, a sum in another. The values run from 0 in row order and serve as
 * array indices in CommandoStatus and Commandotabel, so inserting or moving a row renumbers the
 * rows after it, and a table written out by hand must follow. The two list macros stay defined
 * after this header so that other code can expand them too.
 */
#pragma once
#include <cstddef>
#include <iosfwd>

// The menu items and toolbar buttons of the program, each named once here.
// The enums Menu and Knop, their names (menu_naam, knop_naam) and the menu
// tree and toolbar (MenuBoom) are generated from these two lists, so a
// command that is not in them does not compile.
//
// TOLVANE_MENUS(BALK, MENU, ITEM, LIJN), in the order of the menus:
//   BALK(naam, caption)                    a menu of the menu bar
//   MENU(naam, ouder, caption)             a submenu of menu ouder
//   ITEM(naam, ouder, caption, sneltoets)  an item; its handler is Tolvane::naam_Click
//   LIJN(naam, ouder)                      a separator
// clang-format off
#define TOLVANE_MENUS(BALK, MENU, ITEM, LIJN) \
    BALK(mntBestand, "&Bestand") \
    ITEM(mntBestandNieuw, mntBestand, "&Nieuw", "Del") \
    ITEM(mntBestandOpenen, mntBestand, "&Openen", "") \
    ITEM(mntBestandVorigeSessie, mntBestand, "Vorige sessie &herstellen", "") \
    ITEM(mntBestandOpslaan, mntBestand, "Op&slaan", "") \
    ITEM(mntBestandExporteren, mntBestand, "Exporteren...", "") \
    ITEM(mntBestandBasisExporteren, mntBestand, "&Basisfuncties exporteren...", "") \
    ITEM(mntBestandKopieren, mntBestand, "&Kopiëren als afbeelding", "Ctrl+Shift+C") \
    LIJN(mntBestandLijnLes, mntBestand) \
    ITEM(mntBestandLesOpnemen, mntBestand, "&Les opnemen", "") \
    ITEM(mntBestandLesBijschrift, mntBestand, "Bijschrift...", "") \
    ITEM(mntBestandLesOpenen, mntBestand, "Les o&penen...", "") \
    MENU(mntBestandLesStappen, mntBestand, "Lesstapp&en") \
    ITEM(mntBestandLesVolgende, mntBestandLesStappen, "&Volgende stap", "PgDown") \
    ITEM(mntBestandLesVorige, mntBestandLesStappen, "V&orige stap", "PgUp") \
    ITEM(mntBestandLesEerste, mntBestandLesStappen, "&Eerste stap", "Home") \
    ITEM(mntBestandLesLaatste, mntBestandLesStappen, "&Laatste stap", "End") \
    ITEM(mntBestandLesSluiten, mntBestand, "Les sl&uiten", "") \
    LIJN(mntbestandlijn, mntBestand) \
    ITEM(mntBestandExit, mntBestand, "E&xit", "Ctrl+C") \
    BALK(mntBewerken, "Be&werken") \
    MENU(mntBewerkenSpline, mntBewerken, "&Spline") \
    ITEM(mntBewerkenSplinePunt, mntBewerkenSpline, "&Punt", "") \
    ITEM(mntBewerkenSplineHelft, mntBewerkenSpline, "&Helft", "F8") \
    MENU(mntBewerkenKnopen, mntBewerken, "Knopenvector") \
    ITEM(mntBewerkenKnopenZetOrde, mntBewerkenKnopen, "ZetOrde", "F4") \
    ITEM(mntBewerkenKnopenOrdeKiezen, mntBewerkenKnopen, "Orde &kiezen...", "Shift+F4") \
    ITEM(mntBewerkenKnopenOpenUniform, mntBewerkenKnopen, "ZetOpenUniform", "F6") \
    ITEM(mntBewerkenKnopenZetuniform, mntBewerkenKnopen, "ZetUniform", "F7") \
    ITEM(mntBewerkenKnopenKnoopTypen, mntBewerkenKnopen, "Knoop&waarde typen...", "") \
    LIJN(mntBewerkenLine2, mntBewerken) \
    ITEM(mntBewerkenWavelet, mntBewerken, "WaveletTransformatie", "Ctrl+F8") \
    ITEM(mntBewerkenDetails, mntBewerken, "&Details terugzetten", "") \
    LIJN(mntBewerkenLijn5, mntBewerken) \
    ITEM(mntBewerkenOrdeVerhogen, mntBewerken, "Orde &verhogen", "") \
    ITEM(mntBewerkenKnoopVerwijderen, mntBewerken, "Knoop verw&ijderen", "") \
    LIJN(mntBewerkenLijnPunten, mntBewerken) \
    ITEM(mntBewerkenInterpoleren, mntBewerken, "Interpo&leren", "") \
    MENU(mntBewerkenParameters, mntBewerken, "Parameters") \
    ITEM(mntBewerkenParametersUniform, mntBewerkenParameters, "&Uniform", "") \
    ITEM(mntBewerkenParametersKoordlengte, mntBewerkenParameters, "&Koordlengte", "") \
    ITEM(mntBewerkenParametersCentripetaal, mntBewerkenParameters, "&Centripetaal", "") \
    ITEM(mntBewerkenPuntWijzigen, mntBewerken, "Controlepunt &wijzigen...", "") \
    ITEM(mntBewerkenPuntVerwijderen, mntBewerken, "C&ontrolepunt verwijderen", "") \
    LIJN(mntBewerkenLijn4, mntBewerken) \
    ITEM(mntBewerkenUndo, mntBewerken, "&Undo", "F1") \
    ITEM(mntBewerkenRedo, mntBewerken, "&Redo", "F2") \
    BALK(mntBeeld, "&Beeld") \
    MENU(mntBeeldZoom, mntBeeld, "&Zoom") \
    ITEM(mntBeeldZoomInzoemen, mntBeeldZoom, "&Inzoemen", "") \
    ITEM(mntBeeldZoomNormaal, mntBeeldZoom, "&Normaal", "") \
    ITEM(mntBeeldZoomUitzoemen, mntBeeldZoom, "&Uitzoemen", "") \
    ITEM(mntBeeldZoomPassend, mntBeeldZoom, "&Passend", "") \
    LIJN(mntBeeldLijn4, mntBeeld) \
    ITEM(mntBeeldGewichten, mntBeeld, "&Gewichten", "Ctrl+F5") \
    ITEM(mntBeeldKnopenVector, mntBeeld, "&KnopenVector", "F5") \
    LIJN(mntBeeldLijn2, mntBeeld) \
    ITEM(mntBeeldBezier, mntBeeld, "&Bezier", "Ctrl+F9") \
    ITEM(mntBeeldKnooppunten, mntBeeld, "&Knoopppunten", "F9") \
    ITEM(mntBeeldMengFuncties, mntBeeld, "&Mengfuncties", "F3") \
    ITEM(mntBeeldBasisfuncties, mntBeeld, "Basisf&uncties", "Ctrl+F3") \
    ITEM(mntBeeldPoolvormen, mntBeeld, "Poolvormen", "") \
    ITEM(mntBeeldDeBoor, mntBeeld, "de Boor", "") \
    ITEM(mntBeeldVorigeKromme, mntBeeld, "V&orige kromme", "") \
    ITEM(mntBeeldAfgeleiden, mntBeeld, "&Afgeleiden", "") \
    ITEM(mntBeeldKrommingskam, mntBeeld, "K&rommingskam", "") \
    ITEM(mntBeeldGewichtsbollen, mntBeeld, "Ge&wichtsbollen", "") \
    MENU(mntBeeldDeBoorStappen, mntBeeld, "de Boor s&tap voor stap") \
    ITEM(mntBeeldDeBoorAfspelen, mntBeeldDeBoorStappen, "de Boor &afspelen", "Space") \
    ITEM(mntBeeldDeBoorVerder, mntBeeldDeBoorStappen, "&Volgend niveau", "PgDown") \
    ITEM(mntBeeldDeBoorTerug, mntBeeldDeBoorStappen, "V&orig niveau", "PgUp") \
    ITEM(mntBeeldDeBoorLoslaten, mntBeeldDeBoorStappen, "Parameter &loslaten", "Esc") \
    LIJN(mntBeeldLijn1, mntBeeld) \
    ITEM(mntBeeldControlperSegment, mntBeeld, "&Controlepunten perSegment", "F11") \
    ITEM(mntBeeldSegmentperControl, mntBeeld, "&Segmenten per Controlepunt", "F12") \
    LIJN(mntnogenkeln, mntBeeld) \
    MENU(mntBeeldDetail, mntBeeld, "&Detail") \
    ITEM(mntBeeldDetailLow, mntBeeldDetail, "&Low", "") \
    ITEM(mntBeeldDetailNormaal, mntBeeldDetail, "&Normaal", "") \
    ITEM(mntBeeldDetailHigh, mntBeeldDetail, "&High", "") \
    ITEM(mntbeeldsleepdetail, mntBeeld, "Gedetaileerd slepen", "") \
    ITEM(mntBeeldLiveSlepen, mntBeeld, "Kromme &volgt het slepen", "") \
    LIJN(mntbeeldli, mntBeeld) \
    ITEM(mntBeeldPresentatie, mntBeeld, "&Presentatie", "") \
    MENU(mntBeeldPresentatieFactor, mntBeeld, "Presentatie&factor") \
    ITEM(mntBeeldPresentatieAnderhalf, mntBeeldPresentatieFactor, "&1,5 keer zo groot", "") \
    ITEM(mntBeeldPresentatieTwee, mntBeeldPresentatieFactor, "&2 keer zo groot", "") \
    ITEM(mntBeeldPresentatieDrie, mntBeeldPresentatieFactor, "&3 keer zo groot", "") \
    ITEM(mntBeeldKleuren, mntBeeld, "&Kleuren", "")

// TOLVANE_KNOPPEN(KNOP, SCHEIDING), in the order of the toolbar:
//   KNOP(sleutel, tooltip, menuitem)  a button that runs the command of menuitem
//   SCHEIDING(sleutel)                a separator
#define TOLVANE_KNOPPEN(KNOP, SCHEIDING) \
    KNOP(Nieuw, "Nieuwe kromme tekenen", mntBestandNieuw) \
    KNOP(Openen, "Openen", mntBestandOpenen) \
    KNOP(Opslaan, "Kromme opslaan", mntBestandOpslaan) \
    KNOP(Exit, "Exit", mntBestandExit) \
    SCHEIDING(sep1) \
    KNOP(Undo, "Ongedaan maken", mntBewerkenUndo) \
    KNOP(Redo, "Herdoen", mntBewerkenRedo) \
    KNOP(Mengfuncties, "Mengfuncties tonen", mntBeeldMengFuncties) \
    KNOP(ZetOrde, "Zet Orde", mntBewerkenKnopenZetOrde) \
    KNOP(Gewicht, "Gewicht", mntBeeldGewichten) \
    KNOP(OpenUniform, "Open Uniform", mntBewerkenKnopenOpenUniform) \
    KNOP(Uniform, "Uniform", mntBewerkenKnopenZetuniform) \
    KNOP(Helft, "Alle splines in helft splitsen", mntBewerkenSplineHelft) \
    KNOP(Spline, "Spline aanklikken", mntBewerkenSplinePunt) \
    KNOP(Inzoemen, "Inzoemen", mntBeeldZoomInzoemen) \
    KNOP(Uitzoemen, "Uitzoemen", mntBeeldZoomUitzoemen) \
    KNOP(Normaal, "Normaal", mntBeeldZoomNormaal) \
    KNOP(Passend, "Passend", mntBeeldZoomPassend)
// clang-format on

#define TOLVANE_WAARDE(naam, ...) naam,
// Each row becomes "+1" whatever its arguments, where TOLVANE_WAARDE keeps the first argument and
// a comma: ITEM(mntBestandNieuw, mntBestand, "&Nieuw", "Del") gives "mntBestandNieuw," in the enum
// and "+1" in the count. Both are variadic because the kinds of row have different numbers of
// arguments, from one for SCHEIDING to four for ITEM. The comma after the last enumerator is
// allowed in C++. They are undefined again below, since macros ignore scopes and would otherwise
// reach every file that includes this header.
#define TOLVANE_TEL(...) +1

// Every menu, item and separator of the menu bar.
enum class Menu : std::size_t { TOLVANE_MENUS(TOLVANE_WAARDE, TOLVANE_WAARDE, TOLVANE_WAARDE, TOLVANE_WAARDE) };
// Every button and separator of the toolbar.
enum class Knop : std::size_t { TOLVANE_KNOPPEN(TOLVANE_WAARDE, TOLVANE_WAARDE) };

// Expands to 0 +1 +1 ..., one term a row, with menus and separators counted as well as items. No
// enumerator is given a value of its own, so mntBestand is 0, mntBestandNieuw is 1, and the last
// row is aantal_menus - 1. That makes every named Menu value a valid index into an array of this
// size. It has to be a constant expression because it is a template argument of std::array.
// Counting the rows keeps the size right when one is added; a number typed here would have to be
// changed by hand.
constexpr std::size_t aantal_menus = 0 TOLVANE_MENUS(TOLVANE_TEL, TOLVANE_TEL, TOLVANE_TEL, TOLVANE_TEL);
// The toolbar counted the same way: 17 buttons and one separator make 18. The separator sep1 takes
// value 4, between Exit (3) and Undo (5), so it has a slot in CommandoStatus like a button, and
// code that loops over 0 ... aantal_knoppen - 1 meets it too. Knop and Menu number their rows
// independently: a button's value says nothing about the value of the menu item it runs, and a
// cast from one to the other gives an unrelated command.
constexpr std::size_t aantal_knoppen = 0 TOLVANE_KNOPPEN(TOLVANE_TEL, TOLVANE_TEL);

#undef TOLVANE_WAARDE
#undef TOLVANE_TEL

// "mntBestandNieuw", "Nieuw": for object names and messages.
const char* menu_naam(Menu menu);
// The name is the row's key, not its tooltip or the menu item it runs: the button for
// mntBewerkenUndo is "Undo". Renaming a key in the list therefore changes the object name as well,
// and whatever looks the button up by that text has to change with it.
const char* knop_naam(Knop knop);
// A command by its name, in messages and test output.
std::ostream& operator<<(std::ostream& uit, Menu menu);
// Menu and Knop are scoped enums, which do not convert to a number by themselves, so each needs
// its own overload before it can be streamed. A declaration needs only the forward declaration
// from <iosfwd>; code that really writes to a stream includes <ostream> or another stream header
// itself.
std::ostream& operator<<(std::ostream& uit, Knop knop);
