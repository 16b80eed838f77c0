// The basis-function window keeps its plot without the cursor as a layer
// and, while the knots, weights, order, style, highlight and window stay,
// moves the cursor by drawing only the cursor over it. After every step of
// a session the window holds exactly what a whole drawing of the same state
// draws, operation for operation.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "editor/BasisPlot.h"
#include "editor/Leerinstrumenten.h"
#include "platform/Muis.h"
#include "support/LesOpstelling.h"
#include "support/ZelfdeTekening.h"

namespace {
using Opname = OpnameTekenvlak::Opname;
using zelfde_tekening::beeld;
using zelfde_tekening::vergelijk;

// The same window drawn whole, without a layer, from the editor's state
// (with the weights disks' shares beside the cursor).
std::vector<Opname> hele_tekening(LesOpstelling& o)
{
    OpnameTekenvlak heel;
    heel.verplaats(o.basis.links(), o.basis.boven(), o.basis.breedte(), o.basis.hoogte());
    heel.zet_lijndikte(o.basis.lijndikte());
    heel.zet_tekstgrootte(o.basis.tekstgrootte());
    heel.zet_vulkleur(o.basis.vulkleur());
    heel.zet_vol_vullen(o.basis.vol_vullen());
    const BasisVenster& venster = o.t().basisvenster();
    heel.vergeet();
    BasisPlot(o.t().kromme(), o.t().stijl()).teken(heel, venster.gemarkeerd, venster.cursor);
    if (venster.cursor)
        o.t().instrumenten().schrijf_aandelen(heel, o.t().kromme(), o.t().stijl(),
                                              o.t().instrumentparameter());  // the weights disks' shares
    return beeld(heel);
}

}  // namespace

TEST(BasisLaag, ElkeStapTekentWatEenHeleTekeningTekent)
{
    LesOpstelling o{8, 4};
    ASSERT_TRUE(o.t().kies_menu(Menu::mntBeeldBasisfuncties));
    const BasisPlot::Schaal s = BasisPlot(o.t().kromme(), o.t().stijl()).bereken(o.basis)->schaal;
    const Punt p3 = o.t().kromme().c.punten(3);
    const Punt p5 = o.t().kromme().c.punten(5);
    const std::pair<const char*, std::function<void()>> stappen[] = {
        {"muis over de kromme", [&] { o.t().Doek_MouseMove(muis::geen, p3.X + 40, p3.Y); }},
        {"verder over de kromme", [&] { o.t().Doek_MouseMove(muis::geen, p5.X - 30, p5.Y + 20); }},
        {"punt gesleept",
         [&] {
             o.t().Doek_MouseDown(muis::rechts, p5.X, p5.Y);
             o.t().Doek_MouseMove(muis::rechts, p5.X + 300, p5.Y - 200);
         }},
        {"nog eens gesleept", [&] { o.t().Doek_MouseMove(muis::rechts, p5.X + 500, p5.Y - 100); }},
        {"losgelaten", [&] { o.t().Doek_MouseUp(muis::rechts, p5.X + 500, p5.Y - 100); }},
        {"functie aangewezen",
         [&] { o.t().basis_MouseMove(muis::geen, static_cast<float>(s.x(2.5)), static_cast<float>(s.y(0.66))); }},
        {"muis weer over de kromme", [&] { o.t().Doek_MouseMove(muis::geen, p3.X + 40, p3.Y); }},
        {"gewicht veranderd",
         [&] {
             o.t().kromme_voor_test().gewichten.zet_gewichten(2, 4);
             o.t().Doek_Paint();
         }},
        {"muis na het gewicht", [&] { o.t().Doek_MouseMove(muis::geen, p5.X, p5.Y); }},
        {"knoop verschoven",
         [&] {
             o.t().kromme_voor_test().vec.zet_knoop(5, 2.4);
             o.t().Doek_MouseMove(muis::geen, p3.X, p3.Y);
         }},
        {"presentatie", [&] { o.t().kies_menu(Menu::mntBeeldPresentatie); }},
        {"muis in presentatie", [&] { o.t().Doek_MouseMove(muis::geen, p5.X + 10, p5.Y); }},
        {"venster groter",
         [&] {
             o.basis.verplaats(0, 0, 7000, 4500);
             o.t().basis_Paint();
         }},
        {"muis na het vergroten", [&] { o.t().Doek_MouseMove(muis::geen, p3.X + 5, p3.Y); }},
    };
    for (const auto& [naam, stap] : stappen) {
        stap();
        vergelijk(beeld(o.basis), hele_tekening(o), naam);
        EXPECT_TRUE(o.t().basisvenster().laag.bewaard) << naam;
    }
}

// The mouse from one control point onto the next changes the highlight
// alone: the window shows the same picture as a whole drawing, with the
// weights disks writing their shares beside the cursor, after a change of
// the weights and at presentation size.
TEST(BasisLaag, EenAndereMarkeringTekentWatEenHeleTekeningTekent)
{
    LesOpstelling o{9, 4};
    ASSERT_TRUE(o.t().kies_menu(Menu::mntBeeldBasisfuncties));
    auto over_de_punten = [&](const std::string& waar) {
        for (int i : {2, 3, 6, 0, 8, 3}) {
            const Punt p = o.t().kromme().c.punten(i);
            o.t().Doek_MouseMove(muis::geen, p.X, p.Y);
            const std::string naam = waar + ", punt " + std::to_string(i);
            ASSERT_EQ(o.t().basisvenster().gemarkeerd, std::optional<int>(i)) << naam;
            vergelijk(beeld(o.basis), hele_tekening(o), naam);
        }
    };
    over_de_punten("gewoon");
    ASSERT_TRUE(o.t().kies_menu(Menu::mntBeeldGewichtsbollen));
    over_de_punten("met gewichtsbollen");
    o.t().kromme_voor_test().gewichten.zet_gewichten(4, 3);
    o.t().Doek_Paint();
    over_de_punten("na het gewicht");
    ASSERT_TRUE(o.t().kies_menu(Menu::mntBeeldPresentatie));
    over_de_punten("presentatie");
}
