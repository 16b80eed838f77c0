// The blending panel keeps its last drawing as a layer and shows it again
// while nothing it is drawn from changed (a point moved, the view panned).
// Whatever the user does, what the panel shows after an action is what
// drawing it afresh from the curve as it is then draws, operation for
// operation; and the canvas gets the curve all the same.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "blossom/BlossomFunctie.h"
#include "blossom/KrommeTekenaar.h"
#include "blossom/MengPlot.h"
#include "editor/MengpaneelTekening.h"
#include "editor/MenuBoom.h"
#include "platform/MeetTekenvlak.h"
#include "support/EditorOpstelling.h"
#include "support/WillekeurigeGebruiker.h"
#include "support/ZelfdeTekening.h"

namespace {

using Opname = OpnameTekenvlak::Opname;

// The panel drawn afresh on a recording surface in its place and settings.
std::vector<Opname> vers_getekend(const Tolvane& t, const OpnameTekenvlak& paneel)
{
    OpnameTekenvlak vers;
    vers.neem_over(paneel);
    vers.wis();
    const KrommeToestand& kromme = t.kromme();
    const MengpaneelTekening tekening(kromme, t.stijl());
    tekening.zet_op(vers);
    if (kromme.kromme_bepaald()) {
        tekening.teken_knopen(vers);
        const BlossomFunctie b(kromme);
        MengPlot plot(b, vers, t.stijl(), t.stap());
        plot.teken_linker_virtuele_mengfuncties();
        KrommeTekenaar tekenaar(kromme, t.stijl());
        MeetTekenvlak niets;
        tekenaar.teken_spline(niets, t.stap(), &plot);
        plot.teken_rechter_virtuele_mengfuncties();
    }
    tekening.teken_assen(vers);
    return vers.opnamen;
}

int aantal_lijnen(const std::vector<Opname>& opnamen)
{
    int n = 0;
    for (const Opname& o : opnamen)
        n += o.soort == OpnameTekenvlak::Soort::Lijn;
    return n;
}

TEST(MengLaag, HetPaneelToontNaElkeActieWatHetVersZouTekenen)
{
    int vergeleken = 0;
    for (unsigned zaad : {7u, 31u, 58u}) {
        WillekeurigeGebruiker g(zaad);
        g.t().kies_menu(Menu::mntBeeldMengFuncties);
        for (int actie = 0; actie < 400; ++actie) {
            EditorOpstelling& o = g.opstelling();
            o.meng.vergeet();
            g.doe_actie();
            OpnameTekenvlak& paneel = g.opstelling().meng;
            const Tolvane& t = g.t();
            if (!t.mengstat())
                g.t().kies_menu(Menu::mntBeeldMengFuncties);
            if (!t.mengstat() || paneel.breedte() <= 0 || paneel.aantal_wissen() == 0)
                continue;
            zelfde_tekening::vergelijk(
                zelfde_tekening::beeld(paneel), vers_getekend(t, paneel),
                "seed " + std::to_string(zaad) + ", action " + std::to_string(actie) + ": " + g.geschiedenis().back());
            if (HasFatalFailure())
                return;
            ++vergeleken;
        }
    }
    EXPECT_GT(vergeleken, 100) << "the panel was seldom drawn";
}

// A repaint over the kept panel still draws the curve on the canvas, line
// for line as the repaint that drew the panel, and the panel shows the same.
TEST(MengLaag, EenHertekeningOverDeLaagTekentDeKrommeOpHetDoek)
{
    EditorOpstelling o;
    o.start();
    ASSERT_TRUE(o.maak_kromme(3, {{1000, 1000}, {3000, 4000}, {5000, 1500}, {7000, 3500}, {9000, 2000}}));
    o.t().kies_menu(Menu::mntBeeldMengFuncties);
    o.Doek.vergeet();
    o.meng.vergeet();
    o.t().Doek_Paint();
    const std::vector<Opname> eerste = zelfde_tekening::beeld(o.Doek);
    const std::vector<Opname> paneel = zelfde_tekening::beeld(o.meng);
    ASSERT_GT(aantal_lijnen(eerste), 0);
    ASSERT_GT(aantal_lijnen(paneel), 0);
    o.Doek.vergeet();
    o.meng.vergeet();
    o.t().Doek_Paint();
    zelfde_tekening::vergelijk(zelfde_tekening::beeld(o.Doek), eerste, "the canvas over the kept panel");
    zelfde_tekening::vergelijk(zelfde_tekening::beeld(o.meng), paneel, "the kept panel");
}

}  // namespace
