/*
 * Checks the rounding helpers and the point and number arithmetic. Halves go to the even neighbour
 * in naar_int, rond_even, rationeel_gemaakt and Punt::produkt alike, so a change to that rule in
 * one of them makes results disagree; som keeps its fractions instead. Exact comparisons are used
 * where a single bit matters, such as the sign of zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <random>
#include <vector>

#include "geometry/Afronding.h"
#include "geometry/Mat.h"
#include "geometry/Punt.h"
#include "geometry/RationeelPunt.h"

TEST(Afronding, HalvenNaarEven)
{
    const struct {
        double in;
        int uit;
    } gevallen[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {0.5, 0}, {1.5, 2}, {7.5, 8}, {2.4999, 2}};
    for (const auto& g : gevallen)
        EXPECT_EQ(naar_int(g.in), g.uit) << g.in;
}

TEST(Afronding, BuitenBereikEnNaNZijnVeilig)
{
    EXPECT_EQ(naar_int(std::nan("")), 0);
    // Converting a double outside the int range is undefined in C++, so naar_int clamps to the
    // nearest limit and turns NaN into 0. For the same reason 1e12, though whole, is no whole int.
    EXPECT_EQ(naar_int(1e300), INT_MAX);
    EXPECT_EQ(naar_int(-1e300), INT_MIN);
    EXPECT_EQ(naar_int(INFINITY), INT_MAX);
    EXPECT_FALSE(is_heel_int(2.5));
    EXPECT_FALSE(is_heel_int(1e12));
    EXPECT_TRUE(is_heel_int(-1));
}

// rond_even rounds without the library: the bits of std::nearbyint for the
// edges of its trick (around 2^52, halves, the signs of zero, subnormals,
// NaN and infinities) and for doubles of every exponent.
TEST(Afronding, RondEvenZoalsNearbyint)
{
    // The last two lie just either side of 0.5 and must go to 0 and 1. Adding 0.5 and cutting off
    // the fraction would take the lower one to 1 as well.
    std::vector<double> waarden = {0.0,
                                   -0.0,
                                   0.5,
                                   -0.5,
                                   1.5,
                                   -1.5,
                                   2.5,
                                   -2.5,
                                   0x1p52,
                                   -0x1p52,
                                   0x1p52 - 0.5,
                                   0x1p52 + 1,
                                   0x1p53 - 1,
                                   0x1p53,
                                   0x1p51 + 0.5,
                                   0x1p-1074,
                                   -0x1p-1074,
                                   1e300,
                                   INFINITY,
                                   -INFINITY,
                                   std::nan(""),
                                   std::nextafter(0.5, 0.0),
                                   std::nextafter(0.5, 1.0)};
    std::mt19937_64 gen(11);
    // Random bits read as a double reach every exponent, but few of them have a fraction near the
    // rounding edge. The second value fills that gap: a 53-bit integer, which a double holds
    // exactly, divided by a power of two from 1 to 2^63. The fixed seed gives the same values on
    // each run.
    for (int i = 0; i < 100000; ++i) {
        const std::uint64_t bits = gen();
        double v = 0;
        std::memcpy(&v, &bits, sizeof v);
        waarden.push_back(v);
        waarden.push_back(std::ldexp(static_cast<double>(bits >> 11), -static_cast<int>(i % 64)));
    }
    for (const double v : waarden) {
        // Comparing bits tells -0.0 from 0.0, which == does not. NaN has many bit patterns, so for
        // it only being NaN counts.
        const double a = rond_even(v), b = std::nearbyint(v);
        if (std::isnan(b))
            EXPECT_TRUE(std::isnan(a)) << v;
        else
            EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << v;
    }
    // The rational combination rounds both coordinates at once, as rond_even does each.
    for (std::size_t i = 0; i + 1 < waarden.size(); ++i) {
        // Pairing from both ends puts unlike values together, so a finite coordinate also meets an
        // infinite one or NaN; one such coordinate is enough to get no point.
        const double x = waarden[i], y = waarden[waarden.size() - 1 - i];
        const std::optional<Punt> p = rationeel_gemaakt(x, y, 1.0);
        const double rx = std::nearbyint(x), ry = std::nearbyint(y);
        ASSERT_EQ(p.has_value(), std::isfinite(rx) && std::isfinite(ry)) << x << ", " << y;
        if (!p)
            continue;
        // Rounding comes before narrowing to float. The other way round, a double just above 2.5
        // would first become 2.5f and then 2 instead of 3.
        const float fx = static_cast<float>(rx), fy = static_cast<float>(ry);
        EXPECT_EQ(std::memcmp(&p->X, &fx, sizeof fx), 0) << x;
        EXPECT_EQ(std::memcmp(&p->Y, &fy, sizeof fy), 0) << y;
    }
}

TEST(Punt, ProduktRondtHalvenNaarEven)
{
    Punt p;
    p.produkt(Punt(5, 7), 0.5);
    EXPECT_EQ(p.X, 2);
    EXPECT_EQ(p.Y, 4);
    p.produkt(Punt(3, 9), 0.5);
    EXPECT_EQ(p.X, 2);
    EXPECT_EQ(p.Y, 4);
    p = Punt(5, 7);
    p.produkt(p, 0.5);  // the point itself as argument
    EXPECT_EQ(p.X, 2);
    EXPECT_EQ(p.Y, 4);
}

TEST(Punt, SomTekstEnGelijkheid)
{
    const Punt a(1000, 2000);
    const Punt s = a.som(Punt(0.5f, -1));
    EXPECT_FLOAT_EQ(s.X, 1000.5f);
    EXPECT_FLOAT_EQ(s.Y, 1999);
    EXPECT_EQ(a.X, 1000);  // the point itself is unchanged
    EXPECT_EQ(a.printtekst(), "Punt: (1000,2000)");
    EXPECT_TRUE(a.isgelijkaan(Punt(1000, 2000)));
    // Equality has no tolerance: floats near 1000 lie about 0.00006 apart, so 1000.0001f is a
    // different number.
    EXPECT_FALSE(a.isgelijkaan(Punt(1000.0001f, 2000)));
    EXPECT_DOUBLE_EQ(a.produktX(0.5), 500);
}

TEST(Mat, AfstandEnMacht)
{
    EXPECT_EQ(Mat::bereken_afstand(Punt(3, 4), Punt(3, 4)), 0);
    EXPECT_EQ(Mat::bereken_afstand(Punt(0, 0), Punt(3, 4)), 5);
    // The exponent loses its fraction: 0.5 counts as 0 and 2.9 as 2.
    EXPECT_EQ(Mat::machtdouble(7, 0.5f), 1.0);
    EXPECT_EQ(Mat::machtdouble(7, 2), 49);
    EXPECT_EQ(Mat::machtdouble(7, 2.9f), 49);
    std::int16_t m = 0;
    EXPECT_TRUE(Mat::macht(2, 10, m));
    EXPECT_EQ(m, 1024);
    EXPECT_FALSE(Mat::macht(2, 16, m));  // 65536 leaves the 16-bit range
}

TEST(Mat, Binom)
{
    // The number chosen comes first: 2 out of 5 gives 10. Choosing 3 out of 2 gives 1, not 0.
    EXPECT_EQ(Mat::binom(2, 5), 10);
    EXPECT_EQ(Mat::binom(0, 4), 1);
    EXPECT_EQ(Mat::binom(3, 2), 1);
}

TEST(Mat, InRechthoekMetMargeVanTwintig)
{
    // The corners run from high to low, so inrechthoek cannot take the first as the minimum. The
    // margin is inclusive: 120 and -20 are inside, 121 and -21 outside.
    const Punt begin(100, 100), eind(0, 0);
    const struct {
        Punt p;
        bool binnen;
    } gevallen[] = {{{120, 50}, true},  {{121, 50}, false}, {{50, -20}, true},
                    {{50, -21}, false}, {{-20, 120}, true}, {{-21, 50}, false}};
    for (const auto& g : gevallen)
        EXPECT_EQ(Mat::inrechthoek(g.p, begin, eind), g.binnen) << g.p.X << "," << g.p.Y;
}
