// Every operation a user can reach, once, on a curve of high order: what
// decides the largest order the editor accepts. Each row is one action
// after its set-up (the views it needs switched on first), timed alone
// (Grenshandelingen.h). The same actions with every view on are the rows
// "AllesAan..." (AllesAanBench.cpp).
#include "Grenshandelingen.h"
#include "platform/Muis.h"

namespace {

using namespace grens;

void menu(BankEditor& e, Menu m) { e.t().kies_menu(m); }

const std::vector<Handeling>& handelingen()
{
    static const std::vector<Handeling> lijst = {
        {"Openen", niets, [](BankEditor& e) { e.t().open_bestand((e.map() / "bank.tvk").string()); }},
        {"Herteken", niets, herteken},
        {"Sleep", rechts_druk, rechts_beweeg},
        {"Zweven", niets, zweef},
        {"StrookLos", niets, strook_los},
        {"Mengpaneel", niets, [](BankEditor& e) { menu(e, Menu::mntBeeldMengFuncties); }},
        {"Bezier", niets, [](BankEditor& e) { menu(e, Menu::mntBeeldBezier); }},
        {"Poolvormen", [](BankEditor& e) { menu(e, Menu::mntBeeldBezier); },
         [](BankEditor& e) { menu(e, Menu::mntBeeldPoolvormen); }},
        {"DeBoor", [](BankEditor& e) { menu(e, Menu::mntBeeldPoolvormen); },
         [](BankEditor& e) {
             menu(e, Menu::mntBeeldDeBoor);
             zweef(e);
         }},
        {"Invoegklik", niets, invoeg_klik},
        {"Helft", niets, [](BankEditor& e) { menu(e, Menu::mntBewerkenSplineHelft); }},
        {"Wavelet", niets, [](BankEditor& e) { menu(e, Menu::mntBewerkenWavelet); }},
        {"Gewichten", niets,
         [](BankEditor& e) {
             menu(e, Menu::mntBeeldGewichten);
             gewicht_slepen(e);
         }},
        {"ExportPng", niets, [](BankEditor& e) { exporteer(e, "beeld.png"); }},
        {"ExportSvg", niets, [](BankEditor& e) { exporteer(e, "beeld.svg"); }},
        {"Undo", strook_los, [](BankEditor& e) { menu(e, Menu::mntBewerkenUndo); }},
        // A repaint with one view of smoothness on; "Herteken" is their yardstick.
        {"AfgeleidenHerteken",
         [](BankEditor& e) {
             menu(e, Menu::mntBeeldAfgeleiden);
             zweef(e);
         },
         herteken},
        {"KrommingskamHerteken", [](BankEditor& e) { menu(e, Menu::mntBeeldKrommingskam); }, herteken},
        {"GewichtsbollenHerteken",
         [](BankEditor& e) {
             menu(e, Menu::mntBeeldGewichtsbollen);
             zweef(e);
         },
         herteken},
    };
    return lijst;
}

[[maybe_unused]] const bool geregistreerd = registreer(handelingen());

}  // namespace
