#include <gtest/gtest.h>

#include "blossom/BlossomInvoegen.h"
#include "curve/KrommeToestand.h"
#include "curve/KrommeWaarde.h"
#include "geometry/KnoopIndeling.h"

namespace {

// Five points of order 3 on open uniform knots, weights 1.
KrommeToestand open_uniforme_kromme()
{
    KrommeToestand k;
    for (const Punt& p : {Punt(0, 0), Punt(1000, 0), Punt(2000, 1000), Punt(3000, 0), Punt(4000, 500)})
        k.toevoegen(p);
    k.zet_orde(3);
    k.zet_open_uniform();
    return k;
}

}  // namespace

// A command's new curve becomes the curve whole: points, weights, order,
// knots and the largest weight.
TEST(Krommeuitkomst, DeNieuweKrommeWordtDeKromme)
{
    KrommeToestand k = open_uniforme_kromme();
    Krommeuitkomst u;
    u.kromme = Kromme{{Punt(0, 0), Punt(500, 500), Punt(1000, 0)}, {1, 4, 0.5}, 2, {0, 0, 1, 2, 2}};
    zet_uitkomst(u, k);
    ASSERT_EQ(k.c.graad(), 2);
    for (int i = 0; i <= 2; ++i)
        EXPECT_TRUE(k.c.punten(i).isgelijkaan(u.kromme->punten[static_cast<std::size_t>(i)])) << i;
    EXPECT_EQ(als_kromme(k).gewichten, u.kromme->gewichten);
    EXPECT_EQ(k.c.orde, 2);
    EXPECT_EQ(als_kromme(k).knopen, u.kromme->knopen);
    EXPECT_EQ(k.gewichten.get_grootste_gewicht(), 4.0);
    EXPECT_FALSE(k.vec.openuniform);
}

// Whether the knots count as open uniform (the drag's step follows it): a
// command's knots decide, but knots inserted into a layout leave it counting
// as it did, as knot insertion and halving always left it.
TEST(Krommeuitkomst, DeIndelingVanDeKnopen)
{
    const KrommeToestand open = open_uniforme_kromme();
    ASSERT_TRUE(open.vec.openuniform);

    for (const Krommeuitkomst& verfijnd : {maak_spline(open, 1.5), splits_in_helft(open)}) {
        ASSERT_TRUE(verfijnd.kromme) << verfijnd.melding;
        EXPECT_TRUE(verfijnd.knopen_ingevoegd);
        KrommeToestand k = open;
        zet_uitkomst(verfijnd, k);
        EXPECT_TRUE(k.vec.openuniform);
        EXPECT_EQ(k.c.graad(), verfijnd.kromme->aantal_punten() - 1);

        KrommeToestand uniform = open;
        uniform.zet_uniform();
        zet_uitkomst(verfijnd, uniform);
        EXPECT_FALSE(uniform.vec.openuniform);
    }

    KrommeToestand k = open;
    k.zet_uniform();
    Krommeuitkomst grof;
    grof.kromme = als_kromme(open);
    grof.kromme->knopen = open_uniforme_knopen(grof.kromme->aantal_punten() + 3, 3);
    zet_uitkomst(grof, k);
    EXPECT_TRUE(k.vec.openuniform);
}
