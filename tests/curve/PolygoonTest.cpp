/*
 * Tests the curve state KrommeToestand by itself: adding points, setting the order, the uniform
 * knots, the nearest point, weighing points into a coordinate, and the table of weights. Each test
 * starts from a fresh, empty curve k. Points go in through k, so that knots and weights grow
 * along, and the tests then read the polygon, the knot vector and the weights separately.
 */
#include <gtest/gtest.h>

#include "curve/KrommeToestand.h"

// The control polygon in a curve, with the knots and weights it keeps in step.
class PolygoonTest : public ::testing::Test {
protected:
    coordinaten& c() { return k.c; }
    KrommeToestand k;
};

TEST_F(PolygoonTest, NieuwEnToevoegenKopieertHetPunt)
{
    EXPECT_EQ(c().graad(), -1);
    EXPECT_EQ(c().orde, -1);
    EXPECT_FALSE(c().orde_gezet);
    Punt p(100, 200);
    k.toevoegen(p);
    p.X = 5;  // a later change of the caller's point does not reach the polygon
    EXPECT_EQ(c().graad(), 0);
    EXPECT_EQ(c().punten(0).X, 100);
    EXPECT_EQ(c().punten(0).Y, 200);
}

TEST_F(PolygoonTest, OrdeEnKnopenGroeienMee)
{
    for (float x : {0.f, 1000.f, 2000.f})
        k.toevoegen(Punt(x, 0));
    // Without an argument the order becomes the number of points, 3 here, and there are points
    // plus order knots: 3 + 3 = 6.
    k.zet_orde();
    EXPECT_EQ(c().orde, 3);
    const KnoopVector& v = k.vec;
    ASSERT_EQ(v.knopenlengte(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(v.knoop(i), i - 2);
    k.toevoegen(Punt(3000, 0));
    EXPECT_EQ(c().orde, 3);
    EXPECT_EQ(c().graad(), 3);
    ASSERT_EQ(v.knopenlengte(), 7);
    EXPECT_EQ(v.knoop(6), 4);
}

TEST_F(PolygoonTest, EenVersleepteKnoopGaatVerlorenBijEenNieuwPunt)
{
    for (float x : {0.f, 1000.f, 2000.f, 3000.f})
        k.toevoegen(Punt(x, 0));
    k.zet_orde();
    // Order 4 gives uniform knots i - 3, so knot 4 starts at 1; the fifth point makes the vector
    // uniform again and the 0.5 is lost.
    k.vec.zet_knoop(4, 0.5);
    k.toevoegen(Punt(4000, 0));
    EXPECT_EQ(k.vec.knoop(4), 1);
}

TEST_F(PolygoonTest, ZoekPuntKiestBijGelijkeAfstandDeLaagsteIndex)
{
    const Punt punten[] = {{0, 0}, {5000, 5000}, {100, 0}, {9000, 0}, {9000, 9000}, {300, 0}};
    for (const Punt& p : punten)
        k.toevoegen(p);
    EXPECT_EQ(c().zoek_punt(200, 0), 2);        // points 2 and 5 are both 100 away
    EXPECT_EQ(c().zoek_punt(-1e6f, -1e6f), 0);  // far outside: still the nearest
    EXPECT_EQ(c().zoek_punt(1e6f, 1e6f), 4);
}

TEST_F(PolygoonTest, ZoekPuntOpEenLeegPolygoonGeeftNiets) { EXPECT_EQ(c().zoek_punt(10, 10), -1); }

TEST_F(PolygoonTest, ZoekCoordRondtEnSlaatTermenVoorbijGraadOver)
{
    for (const Punt& p : {Punt(0, 0), Punt(10, 10), Punt(20, 20), Punt(21, 23)})
        k.toevoegen(p);
    c().orde = 4;
    const double tabel[] = {0.5, 0.5, 7, 7};
    // The table starts at point 2: X = 0.5 * 20 + 0.5 * 21 = 20.5 and Y = 0.5 * 20 + 0.5 * 23 =
    // 21.5. The two sevens would fall on points 4 and 5, past degree 3.
    const auto q = k.zoek_coord(tabel, c().graad() - 1);  // only the last two points count
    ASSERT_TRUE(q);
    EXPECT_EQ(q->X, 20);  // 20.5 rounds to even
    EXPECT_EQ(q->Y, 22);  // 21.5 rounds to even
    const double niets[] = {0, 0, 0, 0};
    EXPECT_FALSE(k.zoek_coord(niets, 0));  // no weight: no point
}

TEST_F(PolygoonTest, SplitsVervangtDePuntenEnLaatOrdeEnKnopen)
{
    for (float x : {0.f, 1.f, 2.f, 3.f})
        k.toevoegen(Punt(x, x));
    k.zet_orde();
    const std::vector<Punt> vijf = {{0, 0}, {1, 1}, {5, 5}, {2, 2}, {3, 3}};
    k.splits(vijf);
    EXPECT_EQ(c().graad(), 4);
    EXPECT_EQ(c().orde, 4);
    // Still the 4 + 4 knots of the old polygon, though five points of order 4 go with 9; the
    // weights table does follow.
    EXPECT_EQ(k.vec.knopenlengte(), 8);
    EXPECT_EQ(c().punten(2).X, 5);
    EXPECT_EQ(k.gewichten.aantal_gewichten(), 5);
}

TEST_F(PolygoonTest, GewichtenTabelVolgtHetPolygoon)
{
    GewichtenTabel& g = k.gewichten;
    for (int i = 0; i < 4; ++i)
        k.toevoegen(Punt(i * 100.f, 0));
    EXPECT_EQ(g.aantal_gewichten(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(g.gewicht(i), 1);
    g.zet_gewichten(1, 3);
    g.dimensioneer_gewichten(6);
    EXPECT_EQ(g.gewicht(1), 3);
    EXPECT_EQ(g.gewicht(4), 1);
    EXPECT_EQ(g.gewicht(5), 1);
    g.zet_gewichten(4, 7);
    g.dimensioneer_gewichten(3);
    EXPECT_EQ(g.gewicht(1), 3);
    g.dimensioneer_gewichten(5);  // weights that come back are 1, whatever they held
    EXPECT_EQ(g.gewicht(3), 1);
    EXPECT_EQ(g.gewicht(4), 1);
    g.dimensioneer_gewichten(5);
    EXPECT_EQ(g.gewicht(1), 3);
}

TEST_F(PolygoonTest, GrootsteGewichtWordtAlleenOpVerzoekGezocht)
{
    GewichtenTabel& g = k.gewichten;
    for (int i = 0; i < 3; ++i)
        k.toevoegen(Punt(i * 100.f, 0));
    g.zet_gewichten(2, 5);
    // Setting a weight leaves the stored maximum alone, so it reads 1 until zoek_grootste_gewicht
    // runs.
    EXPECT_EQ(g.get_grootste_gewicht(), 1);
    k.zoek_grootste_gewicht();
    EXPECT_EQ(g.get_grootste_gewicht(), 5);
    // With all weights below 1 the maximum has to come down as well; 1/32 is exact in binary, so
    // EXPECT_EQ can compare it.
    for (int i = 0; i < 3; ++i)
        g.zet_gewichten(i, 1.0 / 32);
    k.zoek_grootste_gewicht();
    EXPECT_EQ(g.get_grootste_gewicht(), 1.0 / 32);
}
