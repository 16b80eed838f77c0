/*
 * Checks the weights table through direct calls, with no mouse input. The fixture has four
 * weights; the scale test makes its own setup of three, so that the columns come out in round
 * numbers.
 */
#include <gtest/gtest.h>

#include "support/GewichtenOpstelling.h"

namespace {
class GewichtenTabelTest : public ::testing::Test {
protected:
    GewichtenOpstelling o{4, 600, 400};
    GewichtenForm& f() { return o.form(); }
};

TEST_F(GewichtenTabelTest, EenNieuweTabelVolgtHetPolygoon)
{
    GewichtenForm nieuw(o.kromme.gewichten, o.v, o.gewichten_doek, o.gewichten_venster);
    ASSERT_EQ(nieuw.aantal_gewichten(), 4);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(nieuw.gewicht(i), 1) << i;
    EXPECT_EQ(nieuw.gewicht(4), 0);  // the spare entry
    EXPECT_EQ(nieuw.get_grootste_gewicht(), 1);
}

TEST_F(GewichtenTabelTest, HerschaalVultHetVensterEnRekentDeSchaal)
{
    // Three weights give 600 / (3 + 1) = 150 a column; the margin is 400 / 10 = 40, which leaves
    // (400 - 2 * 40) / 10 = 32 a step.
    GewichtenOpstelling drie{3, 600, 400};
    drie.gewichten_doek.verplaats(500, 500, 10, 10);
    drie.form().herschaal();
    EXPECT_EQ(drie.gewichten_doek.links(), 0);
    EXPECT_EQ(drie.gewichten_doek.boven(), 0);
    EXPECT_EQ(drie.gewichten_doek.breedte(), 600);
    EXPECT_EQ(drie.gewichten_doek.hoogte(), 400);
    EXPECT_EQ(drie.form().rand(), 40);
    EXPECT_EQ(drie.form().kolombreedte(), 150);
    EXPECT_EQ(drie.form().eenheid(), 32);
}

TEST_F(GewichtenTabelTest, NietRationeelZetAllesOpEen)
{
    o.zet_gewichten({2, 3, 0.5, 9});
    // The largest weight is stored apart from the weights, so it is set here to show that the
    // reset covers it too.
    o.kromme.gewichten.zet_grootste_gewicht(9);
    o.gewichten_doek.vergeet();
    f().zet_niet_rationeel();
    EXPECT_EQ(o.alle_gewichten(), (std::vector<double>{1, 1, 1, 1}));
    EXPECT_EQ(f().get_grootste_gewicht(), 1);
    EXPECT_EQ(o.markers().size(), 4u);  // the weights canvas is drawn again
    EXPECT_EQ(o.versies, 0);
}
}  // namespace
