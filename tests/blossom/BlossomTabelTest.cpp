/*
 * Pins down blossom tables and the points made from them with small cases worked out by hand. Both
 * evaluations, blossom and blossom_referentie, face the same expected tables, including those for
 * arguments or orders that yield only zeros. The later tests pass hand-made tables to
 * bereken_punt, which ignores weights and does not round, and to zoek_coord, which divides by the
 * weight sum, rounds, and may return no point. The curve has to be set before a table or point is
 * asked for, and the weights are set after it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "support/ModelOpstelling.h"

namespace {

// Order 3 on the uniform knots -2 ... 5: five points, segments 0 ... 2 on [0, 3].
struct Orde3 : ::testing::Test {
    ModelOpstelling o;
    void SetUp() override { o.zet_kromme({{0, 0}, {1000, 0}, {1000, 1000}, {2000, 1000}, {3000, 0}}, 3); }
};

// One call and its expected result: punten holds the k - 1 = 2 blossom arguments, begin the start
// of the window.
struct TabelGeval {
    std::vector<double> punten;
    int begin;
    std::vector<double> tabel;  // with the spare entry where the table has one
};

TEST_F(Orde3, TabellenVanDeRecursie)
{
    // Halfway a uniform segment the quadratic weights are 1/8, 3/4, 1/8; at the join t = 3 they
    // are 1/2 and 1/2. For the arguments 1 and 1.5, the value 1.5 lies at 0.75 of the way from
    // knot 0 to knot 2, hence 0.25 and 0.75.
    const std::vector<TabelGeval>
        gevallen =
            {
                {{0.5, 0.5}, 1, {0.125, 0.75, 0.125}},
                {{0, 1}, 1, {0, 1, 0, 0}},
                {{-1, 0}, 1, {1, 0, 0, 0}},
                {{-2, -1}, 1, {0, 0, 0, 0}},
                {{3, 4}, 1, {0, 0, 0, 1}},
                {{4, 5}, 4, {0, 0, 0, 0}},
                {{2.5, 2.5}, 3, {0.125, 0.75, 0.125}},
                {{3, 3}, 3, {0, 0.5, 0.5}},
                {{-0.5, -0.5}, -1, {0, 0.75, 0.125}},
                {{-1.5, -1.5}, -2, {0, 0, 0.125}},
                {{1, 1.5}, 2, {0.25, 0.75, 0}},  // a new point of a knot insertion at 1.5
            };
    for (const TabelGeval& g : gevallen) {
        for (const bool referentie : {false, true}) {
            const std::vector<double> tabel =
                referentie ? o.b->blossom_referentie(g.punten, g.begin) : o.b->blossom(g.punten, g.begin);
            SCOPED_TRACE(::testing::Message() << (referentie ? "referentie " : "snel ") << "(" << g.punten[0] << ", "
                                              << g.punten[1] << ") begin " << g.begin);
            // Stops on a wrong length, spare entry included, before the loop indexes g.tabel.
            ASSERT_EQ(tabel.size(), g.tabel.size());
            for (std::size_t j = 0; j < tabel.size(); ++j)
                EXPECT_NEAR(tabel[j], g.tabel[j], 1e-15) << "ingang " << j;
        }
    }
}

// One argument off the knots is enough to empty the table, even when the other is usable, as in
// {5, 9} and {nan, 1}.
TEST_F(Orde3, ArgumentenBuitenDeKnopenGevenNullen)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double oneindig = std::numeric_limits<double>::infinity();
    const std::vector<std::vector<double>> lijsten = {
        {-9, -9}, {9, 9}, {5, 9}, {nan, nan}, {nan, 1}, {oneindig, oneindig}, {-oneindig, 0},
    };
    for (const auto& punten : lijsten) {
        for (const auto& tabel : {o.b->blossom(punten, 1), o.b->blossom_referentie(punten, 1)}) {
            // Without this an empty table would pass the loop below unnoticed.
            ASSERT_GE(tabel.size(), 3u);
            for (double w : tabel)
                EXPECT_EQ(w, 0.0) << punten[0] << ", " << punten[1];
        }
    }
}

// Order 3 needs two arguments; with one or none the result still has four entries, all 0.
TEST_F(Orde3, TeKorteArgumentenlijstGeeftNullen)
{
    EXPECT_EQ(o.b->blossom({0.5}, 1), (std::vector<double>{0, 0, 0, 0}));
    EXPECT_EQ(o.b->blossom_referentie({}, 1), (std::vector<double>{0, 0, 0, 0}));
}

// The zero table shrinks with the order: two entries for order 1, and still one for order -1.
TEST(BlossomZonderOrde, OrdeEenEnGeenOrdeGevenNullen)
{
    ModelOpstelling o;
    o.zet_kromme({{5, 5}}, 1);
    EXPECT_EQ(o.b->blossom({0.5}, 1), (std::vector<double>{0, 0}));
    EXPECT_EQ(o.b->blossom_referentie({0.5}, 1), (std::vector<double>{0, 0}));
    o.zet_kromme({{5, 5}, {6, 6}}, -1);
    EXPECT_EQ(o.b->blossom({0.5}, 1), (std::vector<double>{0}));
}

TEST(BerekenPunt, NietAfgerondEnZonderGewichten)
{
    ModelOpstelling o;
    o.zet_kromme({{0, 0}, {100, 51}, {7, 9}}, 3);
    // With these weights counted, X would be 200 / 2.5 = 80 instead of 50.
    o.zet_gewichten({1, 4, 1});
    const Punt p = o.b->bereken_punt({0.5, 0.5, 0}, 0);
    EXPECT_EQ(p.X, 50.0f);
    EXPECT_EQ(p.Y, 25.5f);
    // Terms past the last point and before the first one count for nothing.
    const Punt q = o.b->bereken_punt({0.5, 0.25, 0.25}, 1);
    // 0.5 * 100 + 0.25 * 7; the last 0.25 has no point, and the sum is not divided by the
    // remaining 0.75.
    EXPECT_EQ(q.X, 51.75f);
    EXPECT_EQ(q.Y, 27.75f);
    // The 3 falls on index -1 and drops out, leaving half of P(0) and half of P(1).
    const Punt r = o.b->bereken_punt({3, 0.5, 0.5}, -1);
    EXPECT_EQ(r.X, 50.0f);
    EXPECT_EQ(r.Y, 25.5f);
}

TEST(ZoekCoord, AfgerondOpHeleGetallenHalvenNaarEven)
{
    ModelOpstelling o;
    // The halves 10.5 and 11.5 tell the rounding rules apart: rounding halves up would give 11 and
    // 12, cutting off 10 and 11.
    o.zet_kromme({{0, 0}, {21, 23}, {500, 500}}, 3);
    const double tabel[] = {0.5, 0.5, 0};
    const std::optional<Punt> p = o.kromme.zoek_coord(tabel, 0);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->X, 10.0f);  // 10.5
    EXPECT_EQ(p->Y, 12.0f);  // 11.5
}

TEST(ZoekCoord, TermenVoorbijHetLaatstePuntTellenNiet)
{
    ModelOpstelling o;
    o.zet_kromme({{0, 0}, {100, 100}, {1000, 2000}, {3000, 4000}}, 4);
    // The 7 and 9 must stay out of the divisor as well: it is 0.5 + 0.5 = 1, so X = (1000 + 3000)
    // / 2.
    const double tabel[] = {0.5, 0.5, 7, 9};
    const std::optional<Punt> p = o.kromme.zoek_coord(tabel, 2);  // graad - 1: P(2) and P(3) only
    ASSERT_TRUE(p);
    EXPECT_EQ(p->X, 2000.0f);
    EXPECT_EQ(p->Y, 3000.0f);
}

TEST(ZoekCoord, GeenPuntZonderTermenOfGewicht)
{
    ModelOpstelling o;
    o.zet_kromme({{0, 0}, {100, 100}, {1000, 2000}}, 3);
    const double tabel[] = {0.5, 0.5, 0};
    EXPECT_FALSE(o.kromme.zoek_coord(tabel, 3));  // every term past the last point
    // The only weight that is not 0 meets the coefficient 0, so the divisor is 0.
    o.zet_gewichten({0, 0, 1});
    EXPECT_FALSE(o.kromme.zoek_coord(tabel, 0));  // the weights cancel the coefficients
    o.zet_gewichten({1, 3, 1});
    const std::optional<Punt> p = o.kromme.zoek_coord(tabel, 0);  // (0 + 300) / 4
    ASSERT_TRUE(p);
    EXPECT_EQ(p->X, 75.0f);
}

}  // namespace
