// Beside the basis-function window a mouse over a control point highlights
// its function on the canvas. A repaint keeps everything but the highlight
// as a layer, and a change of the highlight alone shows that layer again and
// draws the new highlight over it: the canvas then holds exactly what a
// whole repaint draws, operation for operation, with any views on; so do the
// blending panel and the basis-function window, which it leaves as they are.
#include <gtest/gtest.h>

#include <functional>

#include "platform/Muis.h"
#include "support/LesOpstelling.h"
#include "support/ZelfdeTekening.h"

namespace {
using Opname = OpnameTekenvlak::Opname;
using zelfde_tekening::beeld;
using zelfde_tekening::vergelijk;

struct Beeldkeuze {
    const char* naam;
    std::vector<Menu> aan;
};

}  // namespace

TEST(MarkeringLaag, EenAndereMarkeringTekentWatEenHeleHertekeningTekent)
{
    const Beeldkeuze gevallen[] = {
        {"alleen het venster", {}},
        {"paneel", {Menu::mntBeeldMengFuncties}},
        {"bezier en poolvormen", {Menu::mntBeeldBezier, Menu::mntBeeldPoolvormen}},
        {"kleuring", {Menu::mntBeeldSegmentperControl}},
        {"gewichten en presentatie", {Menu::mntBeeldGewichten, Menu::mntBeeldPresentatie}},
    };
    for (const Beeldkeuze& geval : gevallen) {
        LesOpstelling o{9, 4};
        for (Menu m : geval.aan)
            ASSERT_TRUE(o.t().kies_menu(m)) << geval.naam;
        ASSERT_TRUE(o.t().kies_menu(Menu::mntBeeldBasisfuncties)) << geval.naam;
        const auto punt = [&](int i) { return o.t().kromme().c.punten(i); };
        const std::pair<std::string, std::function<void()>> stappen[] = {
            {"over punt 2", [&] { o.t().Doek_MouseMove(muis::geen, punt(2).X + 10, punt(2).Y); }},
            {"over punt 6", [&] { o.t().Doek_MouseMove(muis::geen, punt(6).X, punt(6).Y - 10); }},
            {"naast de punten", [&] { o.t().Doek_MouseMove(muis::geen, punt(6).X + 500, punt(6).Y + 900); }},
            {"weer over punt 2", [&] { o.t().Doek_MouseMove(muis::geen, punt(2).X, punt(2).Y); }},
            {"punt gesleept",
             [&] {
                 o.t().Doek_MouseDown(muis::rechts, punt(4).X, punt(4).Y);
                 o.t().Doek_MouseMove(muis::rechts, punt(4).X + 200, punt(4).Y + 300);
                 o.t().Doek_MouseUp(muis::rechts, punt(4).X, punt(4).Y);
             }},
            {"over punt 8 na het slepen", [&] { o.t().Doek_MouseMove(muis::geen, punt(8).X, punt(8).Y); }},
            {"functie in het venster", [&] { o.t().basis_MouseMove(muis::geen, 3000, 1500); }},
            {"over punt 0", [&] { o.t().Doek_MouseMove(muis::geen, punt(0).X, punt(0).Y); }},
            // Commands that change the canvas without a whole repaint of it.
            {"paneel om en over punt 3",
             [&] {
                 o.t().kies_menu(Menu::mntBeeldMengFuncties);
                 o.t().Doek_MouseMove(muis::geen, punt(3).X, punt(3).Y);
             }},
            {"ingezoemd en over punt 5",
             [&] {
                 o.t().kies_menu(Menu::mntBeeldZoomInzoemen);
                 o.t().Doek_MouseMove(muis::geen, punt(5).X, punt(5).Y);
             }},
            {"ongedaan en over punt 1",
             [&] {
                 o.t().kies_menu(Menu::mntBewerkenUndo);
                 o.t().Doek_MouseMove(muis::geen, punt(1).X, punt(1).Y);
             }},
        };
        for (const auto& [naam, stap] : stappen) {
            const std::string wat = std::string(geval.naam) + ", " + naam;
            stap();
            const std::vector<Opname> doek = beeld(o.Doek), meng = beeld(o.meng), basis = beeld(o.basis);
            o.t().Doek_Paint();
            vergelijk(doek, beeld(o.Doek), wat + ": doek");
            vergelijk(meng, beeld(o.meng), wat + ": paneel");
            vergelijk(basis, beeld(o.basis), wat + ": basisvenster");
        }
    }
}
