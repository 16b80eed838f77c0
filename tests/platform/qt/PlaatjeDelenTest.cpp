// A picture box's numbered layers and its parts drawn anew: outside the
// parts the layer stays, inside them what was drawn shows as on a cleared
// box; and a polyline that a long list's forced painting falls in is painted
// as one.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/qt/Plaatje.h"
#include "platform/qt/QtKleur.h"
#include "platform/qt/Tekenopdrachten.h"

namespace {

constexpr Kleur wit = rgb(255, 255, 255);
constexpr Kleur rood = rgb(255, 0, 0);
constexpr Kleur blauw = rgb(0, 0, 255);

void klaar(Plaatje& p)
{
    p.verplaats(0, 0, 3000, 1500);  // 200 x 100 pixels, twips
    p.zet_achtergrond(wit);
    p.zet_lijndikte(3);
}

}  // namespace

TEST(PlaatjeDelen, BuitenDeDelenDeLaagErbinnenWatGetekendWerd)
{
    Plaatje p;
    klaar(p);
    EXPECT_FALSE(p.herstel_delen(1, {})) << "nothing kept yet";
    EXPECT_FALSE(p.bewaar_laag_nummer(3)) << "a box keeps three layers";
    p.lijn(0, 750, 3000, 750, rood);
    ASSERT_TRUE(p.bewaar_laag_nummer(1));
    const QImage rode_laag = p.beeld();
    p.lijn(0, 300, 3000, 300, blauw);
    ASSERT_TRUE(p.bewaar_laag());  // layer 0 apart from layer 1
    const QImage blauwe_laag = p.beeld();

    // Parts over columns 40-59 and 150-159: there a blue diagonal on white, elsewhere the red layer.
    ASSERT_TRUE(p.herstel_delen(1, {{600, 0, 900, 1500}, {2250, 0, 2400, 1500}}));
    p.lijn(0, 0, 3000, 1500, blauw);
    p.sluit_delen();
    Plaatje heel;
    klaar(heel);
    heel.lijn(0, 0, 3000, 1500, blauw);
    const QImage deel = p.beeld(), verwacht = heel.beeld();
    const double d = deel.devicePixelRatio();  // 2 on a screen of a device pixel ratio of 2
    for (int y = 0; y < deel.height(); ++y)
        for (int x = 0; x < deel.width(); ++x) {
            const bool binnen = (x >= 40 * d && x < 60 * d) || (x >= 150 * d && x < 160 * d);
            ASSERT_EQ(deel.pixel(x, y), (binnen ? verwacht : rode_laag).pixel(x, y)) << x << ", " << y;
        }
    ASSERT_TRUE(p.herstel_delen(0, {}));
    EXPECT_EQ(p.beeld(), blauwe_laag) << "layer 0 stays as it was kept";
    ASSERT_TRUE(p.herstel_delen(0, {{-900, 0, -300, 1500}}));
    p.lijn(0, 0, 3000, 1500, rood);
    p.sluit_delen();
    EXPECT_EQ(p.beeld(), blauwe_laag) << "a part off the box changes nothing";
    p.verplaats(0, 0, 4500, 1500);
    EXPECT_FALSE(p.herstel_delen(1, {{0, 0, 100, 100}})) << "a layer of another size no longer fits";
}

// The same polyline after few and after very many operations in another
// place: where the painting that the full list forces falls in it, it is
// painted as one all the same.
TEST(PlaatjeDelen, EenLijnOverEenGedwongenSchilderbeurtIsEen)
{
    auto teken = [](int ervoor) {
        Plaatje p;
        klaar(p);
        for (int i = 0; i < ervoor; ++i)
            p.lijn(i % 2 ? 30 : 60, 30, i % 2 ? 60 : 30, 30, rood);  // in the top-left corner
        for (int i = 0; i < 300; ++i)
            p.lijn(300 + 8 * i, 750 + 400 * std::sin(0.1 * i), 308 + 8 * i, 750 + 400 * std::sin(0.1 * (i + 1)), blauw);
        return p.beeld().copy(10, 10, 190, 90);
    };
    const QImage weinig = teken(3);
    for (int ervoor : {static_cast<int>(Tekenopdrachten::meeste) - 20, static_cast<int>(Tekenopdrachten::meeste) - 100})
        EXPECT_EQ(teken(ervoor), weinig) << ervoor;
}
