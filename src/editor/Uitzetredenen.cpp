// The reasons a disabled command gives in the status bar (Uitzetredenen.h).
#include "editor/Uitzetredenen.h"

#include <cctype>

#include "curve/KrommeToestand.h"
#include "editor/DeBoorStapper.h"
#include "editor/LesBediening.h"
#include "editor/MenuBoom.h"
#include "wavelet/Wavelet.h"

namespace {

// Makes a sentence of a clause. An empty reason stays empty, so that voor never shows alone; with
// an empty voor only the full stop is added.
std::string zin(const std::string& voor, const std::string& reden)
{
    return reden.empty() ? std::string() : voor + reden + ".";
}

}  // namespace

// The tests follow the order in which a curve is built, points, order, knots, so the user is told
// the first step still to take. The text is a clause without capital or full stop, which the
// caller adds.
std::string Uitzetredenen::waarom_geen_kromme() const
{
    // graad() is the index of the last point, not their number: one point gives 0, so below 1
    // means fewer than two points.
    if (bron_.kromme.c.graad() < 1)
        return "er is nog geen kromme: klik eerst twee of meer punten op het doek en zet dan een orde (ZetOrde, F4)";
    if (bron_.kromme.c.orde <= 0)
        return "er is nog geen kromme: zet eerst een orde (ZetOrde, F4, of Orde kiezen..., Shift+F4)";
    if (!bron_.kromme_getekend)
        return "de knopen passen niet bij de punten en de orde: leg ze opnieuw uit (ZetUniform, F7)";
    return {};
}

std::string Uitzetredenen::waarom_geen_zetorde() const
{
    if (bron_.kromme.c.graad() < 1)
        return "ZetOrde geeft de kromme de orde van het aantal punten: klik eerst twee of meer punten";
    // Seven points give graad() 6 and still pass; from the eighth point on this reason holds.
    if (bron_.kromme.c.graad() > 6)
        return "ZetOrde geeft de kromme de orde van het aantal punten, en dat werkt tot 7 punten; kies de orde "
               "met Orde kiezen... (Shift+F4)";
    return {};
}

// Gives whole sentences, so reden_uit returns them as they are, without zin. What all the steps
// need, a curve and then the triangle, is tested before what a single step needs.
std::string Uitzetredenen::waarom_geen_deboorstap(Menu menu) const
{
    // Borrows the sentence of the triangle's own menu item. That case in reden_uit goes to
    // waarom_geen_kromme and not back here, so the two methods do not call each other endlessly.
    if (!bron_.kromme_getekend)
        return reden_uit(Menu::mntBeeldDeBoor);
    if (!bron_.deboor)
        return "Zet eerst \"de Boor\" aan (Beeld).";
    const int k = bron_.kromme.c.orde;
    // The levels shown run from 1 to the order: at order 4, Verder has nothing to add at 4 levels
    // and Terug nothing to take away at 1.
    if (menu == Menu::mntBeeldDeBoorVerder && bron_.deboor_stappen.niveaus(k) >= k)
        return "De driehoek toont alle niveaus al.";
    if (menu == Menu::mntBeeldDeBoorTerug && bron_.deboor_stappen.niveaus(k) <= 1)
        return "De driehoek toont nog maar een niveau.";
    if (menu == Menu::mntBeeldDeBoorLoslaten && !bron_.deboor_stappen.vast())
        return "De parameter staat niet vast: Shift + klik op de kromme zet t vast.";
    return {};
}

std::string Uitzetredenen::waarom_uit(Menu menu, const CommandoStatus& status) const
{
    return status.menu(menu).enabled ? std::string() : reden_uit(menu);
}

// ZetOrde is handled before the lookup of the menu item. A button without a menu item has no
// reason to tell and gives an empty text.
std::string Uitzetredenen::waarom_uit(Knop knop, const CommandoStatus& status) const
{
    if (status.knop(knop).enabled)
        return {};
    if (knop == Knop::ZetOrde)  // the button has its own rule (Tolvane::zet_knoppen)
        return zin("", waarom_geen_zetorde());
    const std::optional<Menu> item = knopitem(knop).menuitem;
    return item ? reden_uit(*item) : std::string();
}

// Does not look at whether the command is enabled; both forms of waarom_uit test that first.
// Commands with the same condition share a case, and one without a case gives an empty text.
std::string Uitzetredenen::reden_uit(Menu menu) const
{
    switch (menu) {
        case Menu::mntBewerkenWavelet:
            return zin("WaveletTransformatie kan nu niet: ", bron_.wavelet.waarom_niet(bron_.kromme));
        case Menu::mntBewerkenDetails:
            return zin("Details terugzetten kan nu niet: ", bron_.waarom_geen_details());
        case Menu::mntBewerkenUndo:
            return "Er is nog niets om ongedaan te maken.";
        case Menu::mntBewerkenRedo:
            return "Er is niets om opnieuw te doen: Redo volgt op Undo.";
        case Menu::mntBewerkenKnopen:
        case Menu::mntBewerkenKnopenOrdeKiezen:
            // Needs points only: these two commands lead to an order, so the lack of one is no
            // reason here.
            return bron_.kromme.c.graad() < 1 ? "Klik eerst twee of meer punten op het doek." : std::string();
        case Menu::mntBewerkenKnopenZetOrde:
            return zin("", waarom_geen_zetorde());
        case Menu::mntBewerkenSpline:
        case Menu::mntBewerkenSplinePunt:
        case Menu::mntBewerkenSplineHelft:
        case Menu::mntBewerkenKnopenZetuniform:
        case Menu::mntBewerkenKnopenOpenUniform:
        case Menu::mntBewerkenKnopenKnoopTypen:
        case Menu::mntBewerkenOrdeVerhogen:
        case Menu::mntBewerkenKnoopVerwijderen:
        case Menu::mntBeeldKnopenVector:
        case Menu::mntBeeldBezier:
        case Menu::mntBeeldMengFuncties:
        case Menu::mntBeeldBasisfuncties:
        case Menu::mntBeeldPoolvormen:
        case Menu::mntBeeldDeBoor:
        case Menu::mntBeeldControlperSegment:
        case Menu::mntBeeldSegmentperControl: {
            // A copy, since its first letter is changed. The test for empty guards reden[0], and
            // the cast to unsigned char is needed because toupper is undefined for negative values
            // other than EOF.
            std::string reden = waarom_geen_kromme();
            if (!reden.empty())  // the clause starts a sentence here
                reden[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(reden[0])));
            return zin("", reden);
        }
        case Menu::mntBeeldDeBoorStappen:
        case Menu::mntBeeldDeBoorAfspelen:
        case Menu::mntBeeldDeBoorVerder:
        case Menu::mntBeeldDeBoorTerug:
        case Menu::mntBeeldDeBoorLoslaten:
            return waarom_geen_deboorstap(menu);
        case Menu::mntBestandLesOpnemen:
        case Menu::mntBestandLesBijschrift:
        case Menu::mntBestandLesOpenen:
        case Menu::mntBestandLesStappen:
        case Menu::mntBestandLesVolgende:
        case Menu::mntBestandLesVorige:
        case Menu::mntBestandLesEerste:
        case Menu::mntBestandLesLaatste:
        case Menu::mntBestandLesSluiten:
            return bron_.lessen.waarom_uit(menu);
        case Menu::mntBewerkenPuntWijzigen:
        case Menu::mntBewerkenPuntVerwijderen:
            // Without points graad() is -1, while a single point gives 0 and passes this test.
            if (bron_.kromme.c.graad() < 0)
                return "Er is nog geen controlepunt: klik op het doek om er een te zetten.";
            // Holds for removal only, and comes after the test for no points at all, which both
            // commands share.
            if (menu == Menu::mntBewerkenPuntVerwijderen && bron_.kromme.c.orde_gezet)
                return "Een kromme met een orde houdt minstens twee punten.";
            return {};
        default:
            return {};
    }
}
