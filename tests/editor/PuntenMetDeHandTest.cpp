// Control points by hand in the editor: Ctrl + a right click removes one,
// a double click opens its dialog (taking back what the first click of the
// double click did), and the menu's commands do the same for the point the
// mouse last pointed at.
#include <gtest/gtest.h>

#include "platform/Muis.h"
#include "storage/Opslag.h"
#include "support/LesOpstelling.h"

namespace {

// Points at (1000 (i + 1), 1000 or 3000).
Punt plek(int i) { return Punt(1000.f * (i + 1), i % 2 ? 3000.f : 1000.f); }

}  // namespace

TEST(PuntVerwijderenInEditor, CtrlRechtsklikOpEenPuntInEenVersie)
{
    LesOpstelling o(6, 3);
    const int versies = o.aantal_versies();
    o.t().Doek_MouseDown(muis::rechts, plek(2).X + 40, plek(2).Y, muis::ctrl);
    o.t().Doek_MouseUp(muis::rechts, plek(2).X + 40, plek(2).Y);
    ASSERT_EQ(o.t().kromme().c.graad(), 4);
    EXPECT_EQ(o.t().kromme().c.punten(2).X, plek(3).X);
    EXPECT_EQ(o.t().kromme().vec.knopenlengte(), 8) << "one knot fewer";
    EXPECT_EQ(o.aantal_versies(), versies + 1);

    // Away from every point nothing happens, and no drag begins.
    o.t().Doek_MouseDown(muis::rechts, 9000, 6000, muis::ctrl);
    o.t().Doek_MouseMove(muis::rechts, 9100, 6000);
    o.t().Doek_MouseUp(muis::rechts, 9100, 6000);
    EXPECT_EQ(o.t().kromme().c.graad(), 4);
    EXPECT_EQ(o.aantal_versies(), versies + 1);

    // Without Ctrl the right button still drags.
    o.sleep(plek(0).X, plek(0).Y, 1500, 1500);
    EXPECT_EQ(o.t().kromme().c.punten(0).X, 1500);
}

TEST(PuntVerwijderenInEditor, MetOrdeBlijvenTweePunten)
{
    LesOpstelling o(3, 3);
    o.t().Doek_MouseDown(muis::rechts, plek(0).X, plek(0).Y, muis::ctrl);
    EXPECT_EQ(o.t().kromme().c.orde, 2) << "the order comes down to the points left";
    EXPECT_TRUE(o.t().kromme().kromme_bepaald());
    EXPECT_FALSE(o.t().commandostatus().menu(Menu::mntBewerkenPuntVerwijderen).enabled);
    const int versies = o.aantal_versies();
    o.t().Doek_MouseDown(muis::rechts, plek(1).X, plek(1).Y, muis::ctrl);
    buiten_het_menu(o.t(), Menu::mntBewerkenPuntVerwijderen);
    EXPECT_EQ(o.t().kromme().c.graad(), 1);
    EXPECT_EQ(o.aantal_versies(), versies);

    // Without an order the last point goes too.
    LesOpstelling z(1, 0);
    z.t().Doek_MouseDown(muis::rechts, plek(0).X, plek(0).Y, muis::ctrl);
    EXPECT_EQ(z.t().kromme().c.graad(), -1);
}

// The first click of the double click added a point on top of point 2: the
// double click takes it back, and the dialog's answer is the one version.
TEST(PuntTypen, DubbelklikOpEenPuntOpentZijnDialoogZonderPuntErbij)
{
    LesOpstelling o(4, 0);
    const int versie = o.t().opslag().versie();
    const float x = plek(2).X + 30, y = plek(2).Y - 30;
    o.t().Doek_MouseDown(muis::links, x, y);
    o.t().Doek_MouseUp(muis::links, x, y);
    ASSERT_EQ(o.t().kromme().c.graad(), 4) << "the first click adds a point, as every click";
    o.dialogen.getallen.push_back(std::vector<double>{2500, 1200, 2});
    o.t().Doek_DblClick(muis::links, x, y);
    o.t().Doek_MouseUp(muis::links, x, y);

    ASSERT_EQ(o.dialogen.vragen.size(), 1u);
    const GetalVraag& v = o.dialogen.vragen[0];
    EXPECT_EQ(v.titel, "Controlepunt 2");
    ASSERT_EQ(v.velden.size(), 3u);
    EXPECT_EQ(v.velden[0].waarde, plek(2).X);
    EXPECT_EQ(v.velden[1].waarde, plek(2).Y);
    EXPECT_EQ(v.velden[2].waarde, 1);
    ASSERT_EQ(o.t().kromme().c.graad(), 3);
    EXPECT_EQ(o.t().kromme().c.punten(2).X, 2500);
    EXPECT_EQ(o.t().kromme().c.punten(2).Y, 1200);
    EXPECT_EQ(o.t().kromme().gewichten.gewicht(2), 2);
    EXPECT_EQ(o.t().kromme().gewichten.get_grootste_gewicht(), 2);
    EXPECT_EQ(o.t().opslag().versie(), versie + 1);
    EXPECT_EQ(o.t().opslag().maxversie(), versie + 1);

    // Undo gives the four points as they were.
    o.t().kies_menu(Menu::mntBewerkenUndo);
    EXPECT_EQ(o.t().kromme().c.graad(), 3);
    EXPECT_EQ(o.t().kromme().c.punten(2).X, plek(2).X);
}

TEST(PuntTypen, AfgebrokenOfGeweigerdBlijftHetPuntZoalsHetWas)
{
    LesOpstelling o(4, 3);
    const int versie = o.t().opslag().versie();
    o.klik(plek(1).X, plek(1).Y);
    o.t().Doek_DblClick(muis::links, plek(1).X, plek(1).Y);  // no answer: cancelled
    EXPECT_EQ(o.t().kromme().c.graad(), 3);
    EXPECT_EQ(o.t().opslag().versie(), versie);
    EXPECT_EQ(o.t().opslag().maxversie(), versie) << "the click taken back is no version";

    for (const std::vector<double>& fout : std::vector<std::vector<double>>{{2500, 1200, 40}, {2500.5, 1200, 1}}) {
        o.dialogen.getallen.push_back(fout);
        o.t().kies_menu(Menu::mntBewerkenPuntWijzigen);
    }
    EXPECT_TRUE(o.dialogen.gemeld("tussen 1/32"));
    EXPECT_TRUE(o.dialogen.gemeld("hele getallen"));
    EXPECT_EQ(o.t().kromme().c.punten(1).X, plek(1).X);
    EXPECT_EQ(o.t().opslag().versie(), versie);
}

TEST(PuntTypen, DubbelklikNaastDePuntenZetTweePunten)
{
    LesOpstelling o(2, 0);
    o.klik(6000, 6000);
    o.t().Doek_DblClick(muis::links, 6000, 6000);
    o.t().Doek_MouseUp(muis::links, 6000, 6000);
    EXPECT_EQ(o.t().kromme().c.graad(), 3);
    EXPECT_TRUE(o.dialogen.vragen.empty());
}

// The menu works on the point the mouse was last over, else the last point.
TEST(PuntTypen, HetMenuNeemtHetAangewezenPunt)
{
    LesOpstelling o(4, 3);
    o.dialogen.getallen.push_back(std::vector<double>{100, 200, 1});
    o.t().kies_menu(Menu::mntBewerkenPuntWijzigen);
    EXPECT_EQ(o.t().kromme().c.punten(3).X, 100);

    o.t().Doek_MouseMove(muis::geen, plek(1).X + 20, plek(1).Y);
    EXPECT_EQ(o.t().statustekst().substr(o.t().statustekst().size() - 8), ", punt 1");
    o.t().Doek_MouseMove(muis::geen, 8000, 7000);  // away: point 1 is still the one pointed at
    o.t().kies_menu(Menu::mntBewerkenPuntVerwijderen);
    EXPECT_EQ(o.t().kromme().c.graad(), 2);
    EXPECT_EQ(o.t().kromme().c.punten(1).X, plek(2).X);
}
