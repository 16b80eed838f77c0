// The continuity that the knots leave: multiplicities counted here.
#include <gtest/gtest.h>

#include "analyse/Continuiteit.h"

namespace {
// Runs knot vectors from a table through analyse::binnenknopen and checks each reported interior
// knot for value, multiplicity and continuity. The number of control points is not stored but
// follows from knots and order. A second test checks the text made from a continuity number.
struct Geval {
    const char* naam;
    int orde;
    std::vector<double> knopen;
    std::vector<std::pair<double, int>> verwacht;  // value and multiplicity of each interior knot
};
}  // namespace

TEST(Continuiteit, BinnenknopenMetHunVeelvoud)
{
    const double mj = 1e-6;
    // Knots 1e-6 apart count as one: 1, 1 + mj and 1 + 2 * mj give a single knot at 1 with
    // multiplicity 3. A knot that close to an end of the domain belongs to that end and is not
    // listed.
    const std::vector<Geval> gevallen = {
        {"uniform kubisch", 4, {0, 1, 2, 3, 4, 5, 6, 7, 8}, {{4, 1}}},
        {"open, dubbel en drievoud", 4, {0, 0, 0, 0, 1, 2, 2, 3, 3, 3, 4, 4, 4, 4}, {{1, 1}, {2, 2}, {3, 3}}},
        {"breuk bij orde 3", 3, {0, 0, 0, 1, 1, 1, 2, 2, 2}, {{1, 3}}},
        {"een miljoenste uit elkaar", 4, {0, 0, 0, 0, 1, 1 + mj, 1 + 2 * mj, 2, 2, 2, 2}, {{1, 3}}},
        {"bij het begin van het domein", 4, {0, 0, 0, 0, mj, 1, 2, 2, 2, 2}, {{1, 1}}},
        {"bij het einde van het domein", 3, {0, 0, 0, 1, 2 - mj, 2, 2, 2}, {{1, 1}}},
        {"geen binnenknopen", 4, {0, 0, 0, 0, 1, 1, 1, 1}, {}},
        {"orde 2", 2, {0, 0, 1, 1, 2, 3, 3}, {{1, 2}, {2, 1}}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        const int punten = static_cast<int>(g.knopen.size()) - g.orde;
        const auto uit = analyse::binnenknopen(g.knopen, g.orde, punten);
        ASSERT_EQ(uit.size(), g.verwacht.size());
        for (std::size_t i = 0; i < uit.size(); ++i) {
            EXPECT_NEAR(uit[i].waarde, g.verwacht[i].first, 1e-9);
            EXPECT_EQ(uit[i].veelvoud(), g.verwacht[i].second);
            // Order 4 with a triple knot gives 4 - 1 - 3 = 0.
            EXPECT_EQ(uit[i].continuiteit, g.orde - 1 - g.verwacht[i].second);
        }
    }
    EXPECT_TRUE(analyse::binnenknopen({0, 1, 2}, 4, 3).empty());  // sizes that do not fit
}

TEST(Continuiteit, Teksten)
{
    EXPECT_EQ(analyse::continuiteit_tekst(2), "C2");
    EXPECT_EQ(analyse::continuiteit_tekst(1), "C1");
    EXPECT_EQ(analyse::continuiteit_tekst(0), "C0");
    EXPECT_EQ(analyse::continuiteit_tekst(-1), "\u2014");
    EXPECT_EQ(analyse::continuiteit_tekst(-3), "\u2014");
}
