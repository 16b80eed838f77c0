// Knots at one place on the strip: the stacks, the one under the mouse,
// the knot of a stack a drag can move, and how the strip draws a stack.
#include <gtest/gtest.h>

#include "geometry/KnoopIndeling.h"
#include "support/StrookOpstelling.h"

namespace {
using Soort = OpnameTekenvlak::Soort;

// Knot i of -2 ... 6 at x = 100 + 100 i; knots 3 and 4 both at 1 (x = 400).
const std::vector<double> dubbel = {-2, -1, 0, 1, 1, 2, 3, 4, 5};

std::vector<std::pair<int, int>> als_paren(const std::vector<KnoopStapel>& s)
{
    std::vector<std::pair<int, int>> uit;
    for (const KnoopStapel& k : s)
        uit.emplace_back(k.eerste, k.laatste);
    return uit;
}

}  // namespace

TEST(KnoopStapels, GelijkeEnMiljoensteUitElkaarLiggendeKnopenVormenEenStapel)
{
    StrookOpstelling o;
    o.kromme_op(3, dubbel);
    const double straal = o.editorvelden.BollenStraal;
    EXPECT_EQ(als_paren(o.vec->stapels(o.maat, straal)),
              (std::vector<std::pair<int, int>>{{0, 0}, {1, 1}, {2, 2}, {3, 4}, {5, 5}, {6, 6}, {7, 7}, {8, 8}}));

    // The open-uniform groups lie millionths apart: one stack at each end.
    o.kromme_op(3, open_uniforme_knopen(9, 3));
    EXPECT_EQ(als_paren(o.vec->stapels(o.maat, straal)),
              (std::vector<std::pair<int, int>>{{0, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 8}}));
    EXPECT_EQ(o.vec->stapel_van(1, o.maat, straal).veelvoud(), 3);
    EXPECT_EQ(o.vec->stapel_van(4, o.maat, straal).veelvoud(), 1);
}

TEST(KnoopStapels, DeStapelOnderDeMuisAlleenDichtBijEenKnoop)
{
    StrookOpstelling o;
    o.kromme_op(3, dubbel);
    const double straal = o.editorvelden.BollenStraal;
    const auto onder = [&](float x) { return o.vec->stapel_onder(x, o.maat, straal); };
    ASSERT_TRUE(onder(410));
    EXPECT_EQ(onder(410)->eerste, 3);
    EXPECT_EQ(onder(410)->laatste, 4);
    ASSERT_TRUE(onder(100));
    EXPECT_EQ(onder(100)->eerste, 0);
    ASSERT_TRUE(onder(1040)) << "within two and a half radii of the last knot";
    EXPECT_EQ(onder(1040)->eerste, 8);
    EXPECT_FALSE(onder(1060));
    EXPECT_FALSE(onder(-500));
}

// The last knot of a stack moves right, the first left; the first and
// the last knot of the vector never move, so a stack at an end gives the
// one next to them.
TEST(KnoopStapels, DeRichtingKiestDeKnoopDieKanBewegen)
{
    struct Geval {
        KnoopStapel stapel;
        int richting, knoop;
    };
    const Geval gevallen[] = {
        {{3, 5}, 1, 5}, {{3, 5}, -1, 3}, {{0, 2}, 1, 2}, {{0, 2}, -1, 1},
        {{6, 8}, 1, 7}, {{6, 8}, -1, 6}, {{4, 4}, 1, 4}, {{8, 8}, 1, 8},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(KnoopVector::beweegbare_knoop(g.stapel, 9, g.richting), g.knoop)
            << g.stapel.eerste << " ... " << g.stapel.laatste << " richting " << g.richting;
}

TEST(KnoopStapels, EenStapelStaatOpElkaarMetZijnVeelvoud)
{
    StrookOpstelling o;
    o.kromme_op(3, {-2, -1, 0, 1, 1, 1, 2, 3, 4, 5});
    o.teken_vector();
    std::vector<double> hoogten;
    for (const auto& c : o.Knopen.van_soort(Soort::Cirkel))
        if (c.x1 == 100 + 800.0 * 3 / 7)
            hoogten.push_back(c.y1);
    ASSERT_EQ(hoogten.size(), 3u) << "knots 3, 4 and 5 at one place";
    EXPECT_DOUBLE_EQ(hoogten[0], 500);
    EXPECT_LT(hoogten[1], hoogten[0] - 2 * o.editorvelden.BollenStraal) << "one above the other, apart";
    EXPECT_LT(hoogten[2], hoogten[1] - 2 * o.editorvelden.BollenStraal);
    EXPECT_GT(hoogten[2] - o.editorvelden.BollenStraal, o.maat.hoogte / 10) << "below the ticks";

    const auto teksten = o.Knopen.van_soort(Soort::Tekst);
    ASSERT_EQ(teksten.size(), 1u);
    EXPECT_EQ(teksten[0].tekst, "3\u00d7");
    EXPECT_GT(teksten[0].y1, 500) << "under the base line";
}
