// The knot strip keeps its last drawing as a layer and shows it again while
// nothing it is drawn from changed. Whatever the user does, what the strip
// shows after an action is what drawing it afresh from the curve as it is
// then draws, operation for operation.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/StrookContinuiteit.h"
#include "support/EditorOpstelling.h"
#include "support/WillekeurigeGebruiker.h"
#include "support/ZelfdeTekening.h"

namespace {

using Opname = OpnameTekenvlak::Opname;

// The strip drawn afresh on a recording surface in its place and settings.
std::vector<Opname> vers_getekend(const Tolvane& t, const OpnameTekenvlak& strook)
{
    OpnameTekenvlak vers;
    vers.neem_over(strook);
    const KrommeToestand& kromme = t.kromme();
    if (kromme.vec.knopenlengte() > 0)
        kromme.vec.teken_vector(vers, t.strook(), kromme.c.orde, t.stijl());
    else
        kromme.vec.teken_lijn(vers, t.strook(), t.stijl().vergroting);
    teken_continuiteit(vers, kromme, t.strook(), t.stijl());
    return vers.opnamen;
}

TEST(StrookLaag, DeStrookToontNaElkeActieWatZeVersZouTekenen)
{
    int vergeleken = 0;
    for (unsigned zaad : {7u, 31u, 58u}) {
        WillekeurigeGebruiker g(zaad);
        for (int actie = 0; actie < 600; ++actie) {
            EditorOpstelling& o = g.opstelling();
            o.Knopen.vergeet();
            g.doe_actie();
            OpnameTekenvlak& strook = g.opstelling().Knopen;
            const Tolvane& t = g.t();
            const bool getoond = t.knopenstat() && t.kromme().c.orde > 0 && strook.breedte() > 0;
            if (!getoond || strook.aantal_wissen() == 0)
                continue;
            zelfde_tekening::vergelijk(
                zelfde_tekening::beeld(strook), vers_getekend(t, strook),
                "seed " + std::to_string(zaad) + ", action " + std::to_string(actie) + ": " + g.geschiedenis().back());
            if (HasFatalFailure())
                return;
            ++vergeleken;
        }
    }
    EXPECT_GT(vergeleken, 100) << "the strip was seldom drawn";
}

}  // namespace
