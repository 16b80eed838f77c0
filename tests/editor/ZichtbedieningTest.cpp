// The view's steps on their own: a zoom step and its way back, the steps
// refused at the 32-bit and empty-canvas limits, "&Passend" in a free part
// of the canvas, and the watch that tells when a point that showed is hidden.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>

#include "editor/Zichtbediening.h"
#include "platform/OpnameTekenvlak.h"
#include "platform/Toetsen.h"

namespace {

class ZichtbedieningTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        doek.verplaats(0, 0, 800, 600);
        z.zet_op(doek);
    }
    struct Plek {
        double X, Y;
    };
    // Where canvas point (x, y) shows, in window units.
    Plek venster(double x, double y) const { return {z.zicht().venster_x(x), z.zicht().venster_y(y)}; }

    OpnameTekenvlak doek;
    Zichtbediening z;
};

TEST_F(ZichtbedieningTest, InEnWeerUitZoemenGeeftHetZichtEnDeStraalTerug)
{
    const Plek midden = venster(400, 300);
    const std::optional<int> in = z.zoem_in(doek, 61);
    ASSERT_TRUE(in);
    EXPECT_EQ(*in, 30);  // half of 61, rounded to even
    EXPECT_EQ(z.tekst(), "zoom 200 %");
    z.zet_op(doek);
    EXPECT_EQ(z.zoem_uit(doek, 30), 60);
    EXPECT_EQ(z.tekst(), "zoom 100 %");
    EXPECT_DOUBLE_EQ(venster(400, 300).X, midden.X);
    EXPECT_DOUBLE_EQ(venster(400, 300).Y, midden.Y);
}

TEST_F(ZichtbedieningTest, EenStapVoorbijDeGrenzenWordtNietGezet)
{
    EXPECT_FALSE(z.zoem_uit(doek, INT32_MAX / 2 + 1));  // the radius would leave 32 bits
    OpnameTekenvlak smal;
    smal.verplaats(0, 0, 1, 600);
    z.zet_op(smal);
    EXPECT_FALSE(z.zoem_in(smal, 60));  // half a unit wide: no coordinate system left
    EXPECT_FALSE(z.wiel(smal, 0, 0, 4));
    EXPECT_FALSE(z.wiel(doek, 0, 0, 0));  // no turn, no step
    EXPECT_EQ(z.tekst(), "zoom 100 %");
}

TEST_F(ZichtbedieningTest, EenPijltoetsSchuiftEenTiendeEnAndereToetsenNiet)
{
    EXPECT_FALSE(z.pijltoets(0, doek));
    ASSERT_TRUE(z.pijltoets(toets::rechts, doek));
    EXPECT_DOUBLE_EQ(venster(80, 0).X, 0);
    ASSERT_TRUE(z.pijltoets(toets::omlaag, doek));
    EXPECT_DOUBLE_EQ(venster(0, 60).Y, 0);
}

TEST_F(ZichtbedieningTest, PassendZetDeInhoudMetRandInHetVrijeVlak)
{
    const std::optional<Omvang> inhoud = Zichtbediening::omvang({{1000, 2000}, {3000, 2500}, {NAN, 0}});
    ASSERT_TRUE(inhoud);
    EXPECT_EQ(inhoud->links, 1000);
    EXPECT_EQ(inhoud->onder, 2500);
    const Omvang vrij{0, 0, 400, 600};
    ASSERT_TRUE(z.pas(*inhoud, {vrij}, {0, 0, 800, 600}, 10));
    const double rand = 10 + 400.0 / 25;
    const Plek a = venster(1000, 2000), b = venster(3000, 2500);
    EXPECT_NEAR(a.X, rand, 1e-9);  // the width fills the free part within its margins
    EXPECT_NEAR(b.X, 400 - rand, 1e-9);
    EXPECT_GT(a.Y, rand);
    EXPECT_LT(b.Y, 600 - rand);
    EXPECT_EQ(z.straal(60), static_cast<int>(std::nearbyint(60 * z.zicht().eenheid())));

    const std::string voor = z.tekst();
    EXPECT_FALSE(z.pas(*inhoud, {}, {0, 0, 0, 0}, 10));  // no room anywhere: the view stays
    EXPECT_EQ(z.tekst(), voor);
    EXPECT_FALSE(Zichtbediening::omvang({{NAN, 1}}));
}

TEST_F(ZichtbedieningTest, DeWachtMeldtAlleenEenPuntDatVerborgenRaakt)
{
    int gevraagd = 0;
    const std::vector<Punt> punten{{100, 500}, {700, 100}};
    auto getekend = [&] {
        ++gevraagd;
        return punten;
    };
    DoekBedekking open{800, 600, {}, {}, {}};
    EXPECT_FALSE(z.verborgen(open, getekend));  // the first repaint: nothing to compare with
    EXPECT_FALSE(z.verborgen(open, getekend));  // nothing changed: the points are not asked
    EXPECT_EQ(gevraagd, 0);

    DoekBedekking paneel = open;
    paneel.paneel = {600, 0, 800, 200};  // over (700, 100)
    EXPECT_TRUE(z.verborgen(paneel, getekend));
    DoekBedekking strook = paneel;
    strook.strook = {0, 550, 800, 600};           // away from both points
    EXPECT_FALSE(z.verborgen(strook, getekend));  // the one under the panel was hidden already
    EXPECT_EQ(gevraagd, 2);
}

}  // namespace

namespace {

TEST(DoekBedekking, DeVrijeVlakkenLiggenNaastEnOnderHetPaneelBovenDeStrookEnOnderHetBijschrift)
{
    DoekBedekking b{800, 600, {}, {}, {}};
    ASSERT_EQ(b.vrije_vlakken().size(), 1u);
    EXPECT_EQ(b.vrije_vlakken()[0].onder, 600);
    b.strook = {0, 500, 800, 600};
    b.bijschrift = {0, 0, 800, 40};
    b.paneel = {600, 0, 800, 200};
    const std::vector<Omvang> vrij = b.vrije_vlakken();
    ASSERT_EQ(vrij.size(), 2u);
    EXPECT_EQ(vrij[0].links, 0);  // beside the panel
    EXPECT_EQ(vrij[0].boven, 40);
    EXPECT_EQ(vrij[0].rechts, 600);
    EXPECT_EQ(vrij[0].onder, 500);
    EXPECT_EQ(vrij[1].boven, 200);  // below it, the whole width
    EXPECT_EQ(vrij[1].rechts, 800);
    EXPECT_EQ(vrij[1].onder, 500);
    b.paneel = {600, 0, 600, 200};  // without width: no panel
    EXPECT_EQ(b.vrije_vlakken().size(), 1u);
}

}  // namespace
