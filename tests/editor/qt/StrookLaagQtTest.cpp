// The knot strip drawn anew only where its drawing changed (a knot
// dragged), over its kept picture on a picture box, gives the same pixels
// as the strip drawn whole: a knot moved between its neighbours, onto a
// neighbour (a stack with its multiplicity) and off it again, and next to
// the ends, at orders 4 and 12 with 1000 points and with a few.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/StrookContinuiteit.h"
#include "editor/StrookOpname.h"
#include "editor/qt/Pixelverschil.h"
#include "platform/qt/Plaatje.h"
#include "support/StrookOpstelling.h"

namespace {

struct Strook {
    StrookOpstelling o;
    double breedte = 15000, hoogte = 0;

    void plaats(Plaatje& p) const
    {
        p.verplaats(0, 0, breedte, hoogte);
        p.zet_achtergrond(rgb(255, 255, 255));
    }
    void teken(Tekenvlak& v)
    {
        o.vec->teken_vector(v, o.maat, o.c->orde, o.editorvelden);
        teken_continuiteit(v, o.kromme, o.maat, o.editorvelden);
    }
};

}  // namespace

TEST(StrookLaagQt, EenVerschovenKnoopGeeftDezelfdePixels)
{
    struct Geval {
        int punten, orde;
    };
    for (const Geval& g : {Geval{1000, 4}, Geval{1000, 12}, Geval{12, 3}}) {
        Strook s;
        std::vector<double> knopen;
        for (int i = 0; i < g.punten + g.orde; ++i)
            knopen.push_back(i);
        s.o.kromme_op(g.orde, knopen);
        s.o.maat.volg_breedte(s.breedte);
        s.hoogte = KnoopVector::strookhoogte(s.o.maat, s.o.editorvelden);
        Plaatje laag_vlak;
        s.plaats(laag_vlak);
        std::vector<OpnameTekenvlak::Opname> eerder;
        {
            StrookOpname eerst(laag_vlak);
            s.teken(eerst);
            eerst.geef_door();
            ASSERT_TRUE(laag_vlak.bewaar_laag());
            eerder = eerst.opnamen;
        }
        const int m = g.punten + g.orde, midden = m / 2;
        struct Stap {
            const char* wat;
            int knoop;
            double naar;  // from the knot before (0) to the one after (1)
        };
        for (const Stap& stap :
             {Stap{"in het midden", midden, 0.3}, Stap{"verder", midden, 0.8}, Stap{"op de volgende", midden, 1.0},
              Stap{"weer los", midden, 0.5}, Stap{"bij het begin", g.orde, 0.2}, Stap{"bij het einde", m - 2, 0.9}}) {
            const std::string wat =
                std::to_string(g.punten) + " punten, orde " + std::to_string(g.orde) + ", " + stap.wat;
            std::vector<double> nu = s.o.knopen();
            const auto j = static_cast<std::size_t>(stap.knoop);
            nu[j] = nu[j - 1] + stap.naar * (nu[j + 1] - nu[j - 1]);
            s.o.zet_knopen(nu);
            StrookOpname opname(laag_vlak);
            s.teken(opname);
            ASSERT_TRUE(opname.geef_verschil_door(eerder)) << wat;
            eerder = opname.opnamen;
            Plaatje heel;
            s.plaats(heel);
            s.teken(heel);  // straight onto the box
            EXPECT_EQ(verschillen(laag_vlak.beeld(), heel.beeld()), 0) << wat;
        }
    }
}
