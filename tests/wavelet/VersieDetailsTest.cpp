#include <gtest/gtest.h>

#include "wavelet/VersieDetails.h"

namespace {

// A level of a step from segmenten segments of order 3 (no coefficients needed here).
NiveauDetails niveau(int segmenten)
{
    NiveauDetails n;
    n.orde = 3;
    n.segmenten = segmenten;
    return n;
}

}  // namespace

// Levels stay on a stack only while they follow in a row, and only while
// the curve shown fits the top one; a version keeps the stack it was stored
// with, and a failed store (no version number) records nothing.
TEST(VersieDetails, NiveausEnVersies)
{
    VersieDetails d;
    d.na_stap(niveau(8));  // 10 points to 6
    d.opgeslagen(2, 3, 6);
    d.na_stap(niveau(4));  // 6 points to 4: in a row
    d.opgeslagen(3, 3, 4);
    EXPECT_EQ(d.hoogte(), 2);
    ASSERT_NE(d.bovenste(3, 4), nullptr);
    EXPECT_EQ(d.bovenste(3, 4)->segmenten, 4);
    EXPECT_EQ(d.bovenste(3, 5), nullptr);
    EXPECT_EQ(d.bovenste(4, 4), nullptr);

    d.na_stap(niveau(16));  // not from the curve the top builds: a new row
    EXPECT_EQ(d.hoogte(), 1);
    d.opgeslagen(std::nullopt, 3, 10);  // written nowhere
    d.toon(3);
    EXPECT_EQ(d.hoogte(), 2);
    d.toon(2);
    EXPECT_EQ(d.hoogte(), 1);
    d.toon(7);
    EXPECT_EQ(d.hoogte(), 0);

    d.toon(3);
    d.na_terugzetten();
    EXPECT_EQ(d.hoogte(), 1);
    d.opgeslagen(4, 3, 6);  // fits the level left
    d.opgeslagen(5, 3, 7);  // does not: dropped
    EXPECT_EQ(d.hoogte(), 0);
    d.toon(4);
    EXPECT_EQ(d.hoogte(), 1);
    d.opgeslagen(3, 3, 4);  // number 3 anew: 3, 4 and 5 as they were are gone
    d.toon(4);
    EXPECT_EQ(d.hoogte(), 0);
    d.toon(2);
    EXPECT_EQ(d.hoogte(), 1);
}
