// Knot values as a person reads them: rounded to the digits a curve file
// holds at the scale of the knot vector and trimmed, in the typed-knot
// dialog, the status bar and the basis window; and the segment count of the
// status bar, which leaves the empty intervals out.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "editor/GetalTekst.h"
#include "platform/Muis.h"
#include "support/LesOpstelling.h"

namespace {

TEST(KnoopGetal, ZesCijfersOpDeSchaalVanDeKnopen)
{
    struct Geval {
        double waarde, schaal;
        const char* tekst;
    };
    const Geval gevallen[] = {
        {static_cast<float>(-0.799999), 4.5, "-0.8"},
        {static_cast<float>(3.599998), 4.5, "3.6"},
        {static_cast<float>(1.999999), 6, "2"},
        {3.333333334e-07, 4.5, "0"},
        {-1e-9, 4.5, "0"},
        {0.125, 4.5, "0.125"},
        {2.000004, 6, "2"},  // below the fifth decimal at this scale
        {2.00001, 6, "2.00001"},
        {1.0 / 3, 1, "0.33333"},
        {1.0 / 3, 0.5, "0.333333"},
        {123456.7, 200000, "123457"},
        {1e-7, 1e-6, "0.0000001"},
        {7, 0, "7"},
    };
    for (const Geval& g : gevallen) {
        EXPECT_EQ(knoop_getal(g.waarde, g.schaal), g.tekst) << g.waarde << " at " << g.schaal;
        EXPECT_EQ(knoop_afgerond(g.waarde, g.schaal), std::stod(g.tekst)) << g.waarde << " at " << g.schaal;
    }
}

// Six points of order 4 on knots with the noise of single-precision
// arithmetic: t(3) = -0.799999, t(4) = 3.333333334e-07 (drawn as 0),
// t(5) = 3.599998.
class RuisKnopen : public ::testing::Test {
protected:
    void SetUp() override
    {
        const std::vector<double> knopen = {
            -3, -2, -1, static_cast<float>(-0.799999), 3.333333334e-07, static_cast<float>(3.599998), 4.5, 5, 5.5, 6};
        KnoopVector& vec = o.t().kromme_voor_test().vec;
        ASSERT_EQ(vec.knopenlengte(), static_cast<int>(knopen.size()));
        for (std::size_t i = 0; i < knopen.size(); ++i)
            vec.zet_knoop(static_cast<int>(i), knopen[i]);
        o.t().Doek_Paint();
        o.dialogen.vragen.clear();
    }

    // The double click on knot 4, answered with waarde.
    void typ(double waarde)
    {
        o.dialogen.getallen.push_back(std::vector<double>{waarde});
        o.t().Knopen_DblClick(muis::links, o.strook_x(o.t().kromme().vec.knoop(4)), 700);
    }

    double knoop(int i) { return o.t().kromme().vec.knoop(i); }

    LesOpstelling o{6, 4};
};

TEST_F(RuisKnopen, DeDialoogNoemtDeWaardenZoalsHetBestandZeHoudt)
{
    typ(1);
    ASSERT_EQ(o.dialogen.vragen.size(), 1u);
    const GetalVraag& vraag = o.dialogen.vragen[0];
    EXPECT_EQ(vraag.uitleg, "Knoop 4 ligt op 0; een nieuwe waarde tussen zijn buren -0.8 en 3.6:");
    ASSERT_EQ(vraag.velden.size(), 1u);
    EXPECT_EQ(vraag.velden[0].waarde, 0);
    EXPECT_EQ(vraag.weigering({3.61}),
              "De waarde moet tussen -0.8 en 3.6 liggen, de buren van de knoop 4; de knoop houdt zijn waarde.");
    EXPECT_EQ(knoop(4), 1);
}

TEST_F(RuisKnopen, EenWaardeGelijkAanEenBuurLegtDeKnoopOpDieBuur)
{
    const int versies = o.aantal_versies();
    typ(3.6);  // as the dialog names the right neighbour
    EXPECT_TRUE(o.dialogen.meldingen.empty());
    EXPECT_EQ(knoop(4), knoop(5)) << "on the neighbour, a double knot";
    EXPECT_EQ(o.aantal_versies(), versies + 1);

    typ(-0.8);
    EXPECT_TRUE(o.dialogen.meldingen.empty());
    EXPECT_EQ(knoop(4), knoop(3));
    EXPECT_EQ(o.aantal_versies(), versies + 2);

    typ(3.61);  // now on the stack of knots 3 and 4
    EXPECT_TRUE(o.dialogen.gemeld("tussen -1 en 3.6 liggen, de buren van de knopen 3 t/m 4"));
    EXPECT_EQ(knoop(4), knoop(3));
    EXPECT_EQ(o.aantal_versies(), versies + 2);
}

TEST_F(RuisKnopen, DeGetoondeWaardeTerugLaatDeKnoopWaarHijIs)
{
    const int versies = o.aantal_versies();
    typ(0);  // what the dialog showed, taken as it is
    EXPECT_EQ(knoop(4), 3.333333334e-07);
    EXPECT_EQ(o.aantal_versies(), versies);
}

TEST_F(RuisKnopen, DeStatusbalkEnDeBasisfunctiesNoemenDeAfgerondeWaarde)
{
    o.t().Knopen_MouseMove(muis::geen, o.strook_x(knoop(5)), 700);
    EXPECT_EQ(o.t().statustekst(), "knoop 5 = 3.6");
    o.t().Knopen_MouseMove(muis::geen, o.strook_x(knoop(3)), 700);
    EXPECT_EQ(o.t().statustekst(), "knoop 3 = -0.8");

    o.t().kromme_voor_test().vec.zet_knoop(5, static_cast<float>(1.999999));
    o.t().Knopen_MouseMove(muis::geen, o.strook_x(knoop(5)), 700);
    EXPECT_EQ(o.t().statustekst(), "knoop 5 = 2");

    ASSERT_TRUE(o.t().kies_menu(Menu::mntBeeldBasisfuncties));
    std::vector<std::string> teksten;
    for (const auto& t : o.basis.na_laatste_wis(OpnameTekenvlak::Soort::Tekst))
        teksten.push_back(t.tekst);
    // (-0.8 lies too near -1 for a label of its own.)
    for (const char* getoond : {"-1", "0", "2", "4.5", "domein [-0.8, 4.5]"})
        EXPECT_NE(std::find(teksten.begin(), teksten.end(), getoond), teksten.end()) << getoond;
    for (const std::string& t : teksten)
        EXPECT_EQ(t.find("99"), std::string::npos) << t;
}

// A cubic of 4 segments raised to order 5: every knot twice, so 3 of the 7
// intervals of the domain are empty.
TEST(SegmentenInDeStatusbalk, AlleenSegmentenVanNietNulLengteTellen)
{
    LesOpstelling o(7, 4);
    EXPECT_EQ(o.t().krommetekst(), "orde 4, 7 punten, domein [0, 4], 4 segmenten");
    ASSERT_TRUE(o.t().kies_menu(Menu::mntBewerkenOrdeVerhogen));
    ASSERT_EQ(o.t().kromme().c.orde, 5);
    const std::string tekst = o.t().krommetekst();
    EXPECT_NE(tekst.find(", 4 segmenten (3 leeg)"), std::string::npos) << tekst;
}

}  // namespace
