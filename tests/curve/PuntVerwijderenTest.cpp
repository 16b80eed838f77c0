// Taking a point out of the curve, at every position, with and without a
// fixed order, and choosing the order.
#include <gtest/gtest.h>

#include <algorithm>

#include "curve/KrommeToestand.h"
#include "support/BlossomLeerboek.h"

namespace {

// aantal points (1000 i, 100 i) with weights 1, 2, 3, ...; with orde > 0
// the order is fixed as the editor fixes it (the knots grow with every
// point added afterwards).
KrommeToestand kromme(int aantal, int orde)
{
    KrommeToestand k;
    for (int i = 0; i < aantal; ++i) {
        k.toevoegen(Punt(1000.f * i, 100.f * i));
        // zet_orde without an argument takes the number of points at that moment, so it has to run
        // just when there are orde of them; kromme(5, 3) gets order 3 and ends with 8 knots.
        if (orde > 0 && i + 1 == orde)
            k.zet_orde();
    }
    // The weights differ per point, so a test can tell which ones survived. zet_gewichten does not
    // renew the largest weight, hence the search after the loop.
    for (int i = 0; i < aantal; ++i)
        k.gewichten.zet_gewichten(i, i + 1);
    k.zoek_grootste_gewicht();
    return k;
}

std::vector<double> knopen(const KrommeToestand& k)
{
    // Only the first knopenlengte() values take part in a comparison.
    return {k.vec.waarden().begin(), k.vec.waarden().begin() + k.vec.knopenlengte()};
}

}  // namespace

TEST(PuntVerwijderen, OpElkePlaatsZonderOrdeBlijvenDeAnderePuntenEnGewichten)
{
    for (int aantal = 1; aantal <= 5; ++aantal) {
        for (int weg = 0; weg < aantal; ++weg) {
            SCOPED_TRACE(std::to_string(aantal) + " punten, punt " + std::to_string(weg) + " weg");
            KrommeToestand k = kromme(aantal, -1);
            ASSERT_TRUE(k.verwijder(weg));
            ASSERT_EQ(k.c.graad(), aantal - 2);
            ASSERT_EQ(k.gewichten.aantal_gewichten(), aantal - 1);
            // oud is the index before the removal and jumps over weg: with aantal 4 and weg 1, i =
            // 0, 1, 2 match oud = 0, 2, 3, with weights 1, 3, 4.
            for (int i = 0, oud = 0; i < aantal - 1; ++i, ++oud) {
                if (oud == weg)
                    ++oud;
                EXPECT_EQ(k.c.punten(i).X, 1000.f * oud);
                EXPECT_EQ(k.gewichten.gewicht(i), oud + 1);
            }
            EXPECT_EQ(k.c.orde, -1);
            EXPECT_EQ(k.vec.knopenlengte(), 0);
            if (aantal > 1) {
                // The last point had the largest weight, aantal. The search in kromme ran before
                // the removal, so verwijder itself has to bring the maximum down to aantal - 1.
                EXPECT_EQ(k.gewichten.get_grootste_gewicht(), weg == aantal - 1 ? aantal - 1 : aantal);
            }
        }
    }
}

// The knot vector follows as it follows an added point: one knot fewer, made
// uniform; an order above the points left comes down to their number.
TEST(PuntVerwijderen, OpElkePlaatsMetOrdeVolgenDeKnopen)
{
    for (int orde : {2, 3, 4}) {
        // At least 3 points, because a curve with an order keeps two and verwijder would refuse.
        for (int aantal = std::max(orde, 3); aantal <= 6; ++aantal) {
            for (int weg = 0; weg < aantal; ++weg) {
                SCOPED_TRACE("orde " + std::to_string(orde) + ", " + std::to_string(aantal) + " punten, punt " +
                             std::to_string(weg) + " weg");
                KrommeToestand k = kromme(aantal, orde);
                ASSERT_EQ(k.vec.knopenlengte(), aantal + orde);
                ASSERT_TRUE(k.verwijder(weg));
                // With 4 points of order 4 the order drops to 3 and 3 + 3 = 6 knots remain; with 5
                // points of order 3 it stays 3 and 4 + 3 = 7 remain.
                const int nieuwe_orde = std::min(orde, aantal - 1);
                EXPECT_EQ(k.c.orde, nieuwe_orde);
                EXPECT_TRUE(k.c.orde_gezet);
                EXPECT_EQ(knopen(k), leerboek::uniforme_knopen(aantal - 1 + nieuwe_orde, nieuwe_orde));
                EXPECT_TRUE(k.kromme_bepaald());
                for (int i = 0; i < aantal - 1; ++i)
                    EXPECT_EQ(k.c.punten(i).X, 1000.f * (i < weg ? i : i + 1));
            }
        }
    }
}

TEST(PuntVerwijderen, MetOrdeBlijvenTweePuntenEnNietBestaandePuntenGaanNiet)
{
    KrommeToestand k = kromme(2, 2);
    // A refused removal must leave the knots as they were, so they are kept to compare.
    const std::vector<double> voor = knopen(k);
    EXPECT_FALSE(k.verwijder(0));
    EXPECT_FALSE(k.verwijder(1));
    EXPECT_EQ(k.c.graad(), 1);
    EXPECT_EQ(knopen(k), voor);

    KrommeToestand z = kromme(3, -1);
    EXPECT_FALSE(z.verwijder(3));
    EXPECT_FALSE(z.verwijder(-1));
    EXPECT_EQ(z.c.graad(), 2);
}

TEST(OrdeKiezen, ElkeOrdeVanTweeTotHetAantalPuntenMetUniformeKnopen)
{
    for (int orde = 2; orde <= 6; ++orde) {
        KrommeToestand k = kromme(6, -1);
        ASSERT_TRUE(k.zet_orde(orde));
        EXPECT_EQ(k.c.orde, orde);
        EXPECT_TRUE(k.c.orde_gezet);
        EXPECT_EQ(knopen(k), leerboek::uniforme_knopen(6 + orde, orde));
        k.toevoegen(Punt(0, 0));
        EXPECT_EQ(knopen(k), leerboek::uniforme_knopen(7 + orde, orde)) << "the knots grow with the points";
    }
    KrommeToestand k = kromme(4, -1);
    // With 4 points the order can run from 2 to 4; a refused one leaves the curve without an
    // order.
    EXPECT_FALSE(k.zet_orde(1));
    EXPECT_FALSE(k.zet_orde(5));
    EXPECT_EQ(k.c.orde, -1);
}
