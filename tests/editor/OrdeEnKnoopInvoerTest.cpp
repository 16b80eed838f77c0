// Choosing the order, the curve's line in the status bar, and the knot
// strip that tells: the knot under the mouse, a typed knot value, the
// knot of a stack a drag picks.
#include <gtest/gtest.h>

#include "platform/Muis.h"
#include "support/LesOpstelling.h"
#include "support/BlossomLeerboek.h"

namespace {

std::vector<double> knopen(const Tolvane& t)
{
    const KnoopVector& v = t.kromme().vec;
    return {v.waarden().begin(), v.waarden().begin() + v.knopenlengte()};
}

}  // namespace

TEST(OrdeKiezenInEditor, DeGekozenOrdeMetUniformeKnopenInEenVersie)
{
    LesOpstelling o(7, 0);
    ASSERT_EQ(o.t().kromme().c.orde, -1);
    const int versies = o.aantal_versies();
    o.kies_orde(4);
    ASSERT_EQ(o.dialogen.vragen.size(), 1u);
    const GetalVraag& vraag = o.dialogen.vragen[0];
    ASSERT_EQ(vraag.velden.size(), 1u);
    EXPECT_TRUE(vraag.velden[0].geheel);
    EXPECT_EQ(vraag.velden[0].laagste, 2);
    EXPECT_EQ(vraag.velden[0].hoogste, 7) << "up to the number of points";
    EXPECT_EQ(o.t().kromme().c.orde, 4);
    EXPECT_EQ(knopen(o.t()), leerboek::uniforme_knopen(11, 4));
    EXPECT_EQ(o.aantal_versies(), versies + 1);
    EXPECT_EQ(o.t().krommetekst(), "orde 4, 7 punten, domein [0, 4], 4 segmenten");

    // The same order on the same knots changes nothing.
    o.kies_orde(4);
    EXPECT_EQ(o.aantal_versies(), versies + 1);
    // Another one lays the knots out anew for it.
    o.kies_orde(2);
    EXPECT_EQ(knopen(o.t()), leerboek::uniforme_knopen(9, 2));
    EXPECT_EQ(o.aantal_versies(), versies + 2);
    EXPECT_EQ(o.t().krommetekst(), "orde 2, 7 punten, domein [0, 6], 6 segmenten");
}

TEST(OrdeKiezenInEditor, GeweigerdOfAfgebrokenVeranderdtNiets)
{
    LesOpstelling o(5, 3);
    const std::vector<double> voor = knopen(o.t());
    const int versies = o.aantal_versies();
    for (double fout : {1.0, 6.0, 2.5}) {
        o.kies_orde(fout);
        EXPECT_EQ(o.t().kromme().c.orde, 3) << fout;
    }
    EXPECT_EQ(o.dialogen.meldingen.size(), 3u);
    EXPECT_TRUE(o.dialogen.gemeld("van 2 tot 5"));
    o.t().kies_menu(Menu::mntBewerkenKnopenOrdeKiezen);  // cancelled: no answer
    EXPECT_EQ(knopen(o.t()), voor);
    EXPECT_EQ(o.aantal_versies(), versies);

    // One point gives no order to choose.
    LesOpstelling een(1, 0);
    EXPECT_FALSE(een.t().commandostatus().menu(Menu::mntBewerkenKnopenOrdeKiezen).enabled);
    buiten_het_menu(een.t(), Menu::mntBewerkenKnopenOrdeKiezen);
    EXPECT_TRUE(een.dialogen.vragen.empty());
    EXPECT_EQ(een.t().krommetekst(), "");
}

// More points than the highest order: the spin box stops at the highest
// order, and a higher one is refused as any order out of range.
TEST(OrdeKiezenInEditor, HoogstensDeHoogsteOrde)
{
    const int k = KrommeToestand::hoogste_orde;
    LesOpstelling o(k + 5, 0);
    o.kies_orde(k + 1);
    ASSERT_EQ(o.dialogen.vragen.size(), 1u);
    EXPECT_EQ(o.dialogen.vragen[0].velden[0].hoogste, k);
    EXPECT_EQ(o.t().kromme().c.orde, -1);
    EXPECT_TRUE(o.dialogen.gemeld("van 2 tot " + std::to_string(k) + ", de hoogste orde die de editor aankan"));
    o.kies_orde(k);
    EXPECT_EQ(o.t().kromme().c.orde, k);
}

TEST(KnopenStrookVertelt, DeKnoopOnderDeMuisInDeStatusbalk)
{
    LesOpstelling o(6, 3);  // knots -2 ... 6
    o.t().Knopen_MouseMove(muis::geen, o.strook_x(2), 700);
    EXPECT_EQ(o.t().statustekst(), "knoop 4 = 2");
    o.t().Knopen_MouseMove(muis::geen, o.strook_x(2.5), 700);
    EXPECT_EQ(o.t().statustekst(), "") << "between two knots the strip names none";
    o.t().Doek_MouseMove(muis::geen, 1500, 750);
    EXPECT_EQ(o.t().statustekst().rfind("x = 1500", 0), 0u);

    o.t().kies_menu(Menu::mntBewerkenKnopenOpenUniform);
    o.t().Knopen_MouseMove(muis::geen, o.strook_x(-2), 700);
    // The open uniform layout puts them a millionth apart, below what the file holds at this scale.
    EXPECT_EQ(o.t().statustekst(), "knopen 0 t/m 2 = -2 (3\u00d7)");
}

class KnoopTypen : public ::testing::Test {
protected:
    // The double click on knot i (uniform: at value i - 2), answered with waarde.
    void typ(int i, std::optional<double> waarde)
    {
        o.dialogen.getallen.push_back(waarde ? std::optional(std::vector<double>{*waarde}) : std::nullopt);
        o.t().Knopen_DblClick(muis::links, o.strook_x(o.t().kromme().vec.knoop(i)), 700);
    }

    void SetUp() override { o.dialogen.vragen.clear(); }  // the order's question

    LesOpstelling o{6, 3};
};

TEST_F(KnoopTypen, EenWaardeTussenDeBurenInEenVersie)
{
    const int versies = o.aantal_versies();
    typ(4, 2.5);
    ASSERT_EQ(o.dialogen.vragen.size(), 1u);
    EXPECT_EQ(o.dialogen.vragen[0].titel, "Knoop 4");
    EXPECT_EQ(o.dialogen.vragen[0].velden[0].waarde, 2);
    EXPECT_EQ(o.t().kromme().vec.knoop(4), 2.5);
    EXPECT_EQ(o.aantal_versies(), versies + 1);
    EXPECT_EQ(o.t().statustekst(), "knoop 4 = 2.5");

    typ(4, 3.0);  // onto the neighbour: a double knot
    EXPECT_EQ(o.t().kromme().vec.knoop(4), 3);
    EXPECT_EQ(o.aantal_versies(), versies + 2);
}

TEST_F(KnoopTypen, BuitenDeBurenZegtHijDatEnHoudtDeKnoopZijnWaarde)
{
    const int versies = o.aantal_versies();
    for (double fout : {3.5, 0.999, -100.0}) {
        typ(4, fout);
        EXPECT_EQ(o.t().kromme().vec.knoop(4), 2) << fout;
    }
    ASSERT_EQ(o.dialogen.meldingen.size(), 3u);
    EXPECT_EQ(o.dialogen.meldingen[0].tekst,
              "De waarde moet tussen 1 en 3 liggen, de buren van de knoop 4; de knoop houdt zijn waarde.");
    // The question refuses the same values itself, so the dialog says so too.
    EXPECT_NE(o.dialogen.vragen[0].weigering({3.5}), "");
    EXPECT_EQ(o.dialogen.vragen[0].weigering({1.0}), "");
    EXPECT_EQ(o.aantal_versies(), versies);

    typ(0, 7.0);  // the first knot stays where it is: no dialog
    EXPECT_EQ(o.dialogen.vragen.size(), 3u);
    EXPECT_TRUE(o.dialogen.gemeld("liggen vast"));
}

// A value below a stack moves its first knot, above it its last; only
// between the stack's neighbours.
TEST_F(KnoopTypen, EenStapelSchuiftNaarDeKantVanDeNieuweWaarde)
{
    o.t().kromme_voor_test().vec.zet_knoop(4, 1);  // knots 3 and 4 at 1
    typ(3, 0.5);
    EXPECT_EQ(o.dialogen.vragen.back().titel, "Knopen 3 t/m 4");
    EXPECT_EQ(o.t().kromme().vec.knoop(3), 0.5);
    EXPECT_EQ(o.t().kromme().vec.knoop(4), 1);

    o.t().kromme_voor_test().vec.zet_knoop(3, 1);
    typ(3, 1.75);
    EXPECT_EQ(o.t().kromme().vec.knoop(3), 1);
    EXPECT_EQ(o.t().kromme().vec.knoop(4), 1.75);

    o.t().kromme_voor_test().vec.zet_knoop(4, 1);
    typ(3, 3.5);
    EXPECT_TRUE(o.dialogen.gemeld("tussen 0 en 3 liggen, de buren van de knopen 3 t/m 4"));
    EXPECT_EQ(o.t().kromme().vec.knoop(4), 1);
}

// The menu's command types the knot the mouse last pointed at on the strip.
TEST_F(KnoopTypen, HetMenuNeemtDeAangewezenKnoop)
{
    o.t().Knopen_MouseMove(muis::geen, o.strook_x(3), 700);
    o.t().Doek_MouseMove(muis::geen, 100, 100);
    o.dialogen.getallen.push_back(std::vector<double>{3.25});
    ASSERT_TRUE(o.t().kies_menu(Menu::mntBewerkenKnopenKnoopTypen));
    EXPECT_EQ(o.t().kromme().vec.knoop(5), 3.25);
}

// A right press on knots at one place waits for the first move: moving
// right drags the last of them, moving left the first.
TEST(KnoopStapelSlepen, DeRichtingVanDeEersteBewegingKiestDeKnoop)
{
    for (double richting : {+0.4, -0.4}) {
        LesOpstelling o(6, 3);
        o.t().kromme_voor_test().vec.zet_knoop(4, 1);  // knots 3 and 4 at 1
        const int versies = o.aantal_versies();
        o.t().Knopen_MouseDown(muis::rechts, o.strook_x(1), 700);
        o.t().Knopen_MouseMove(muis::rechts, o.strook_x(1 + richting), 700);
        o.t().Knopen_MouseUp(muis::rechts, o.strook_x(1 + richting), 700);
        const int bewogen = richting > 0 ? 4 : 3, gebleven = richting > 0 ? 3 : 4;
        EXPECT_NEAR(o.t().kromme().vec.knoop(bewogen), 1 + richting, 1e-3) << richting;
        EXPECT_EQ(o.t().kromme().vec.knoop(gebleven), 1) << richting;
        EXPECT_EQ(o.aantal_versies(), versies + 1);
    }
}

// While a knot or a weight is dragged the canvas shows the curve as it is
// at that moment; the release stores the one version.
TEST(LiveSlepen, DeKrommeVolgtEenKnoopEnEenGewichtBijElkeBeweging)
{
    LesOpstelling o(6, 3);
    const int versies = o.aantal_versies();
    o.t().Knopen_MouseDown(muis::rechts, o.strook_x(2), 700);
    for (double v : {2.2, 2.4, 2.6}) {
        const int wissen = o.Doek.aantal_wissen();
        o.t().Knopen_MouseMove(muis::rechts, o.strook_x(v), 700);
        // The first move draws the layer without what the knot moves, then shows it with that over it.
        EXPECT_EQ(o.Doek.aantal_wissen(), wissen + (v == 2.2 ? 2 : 1)) << v;
        EXPECT_FALSE(o.Doek.na_laatste_wis(OpnameTekenvlak::Soort::Lijn).empty());
        EXPECT_EQ(o.aantal_versies(), versies);
    }
    o.t().Knopen_MouseUp(muis::rechts, o.strook_x(2.6), 700);
    EXPECT_EQ(o.aantal_versies(), versies + 1);

    o.t().kies_menu(Menu::mntBeeldGewichten);
    GewichtenForm& g = o.t().gewichten();
    g.Form_Load();
    g.Form_Resize();
    const Punt p = g.positie_gewicht(2);
    o.t().gewichten_MouseDown(muis::rechts, p.X, p.Y);
    const int wissen = o.Doek.aantal_wissen();
    o.t().gewichten_MouseMove(muis::rechts, p.X, p.Y - 600);
    // The first move draws the layer without what the weight moves, then shows it with that over it.
    EXPECT_EQ(o.Doek.aantal_wissen(), wissen + 2);
    EXPECT_FALSE(o.Doek.na_laatste_wis(OpnameTekenvlak::Soort::Lijn).empty());
    EXPECT_EQ(o.t().kromme().gewichten.get_grootste_gewicht(), g.gewicht(2)) << "the panel's scale follows";
    EXPECT_EQ(o.aantal_versies(), versies + 1);
    o.t().gewichten_MouseUp(muis::rechts, p.X, p.Y - 600);
    EXPECT_EQ(o.aantal_versies(), versies + 2);

    // Off, the canvas waits for the release.
    o.t().kies_menu(Menu::mntBeeldLiveSlepen);
    o.t().gewichten_MouseDown(muis::rechts, p.X, p.Y - 600);
    const int uit = o.Doek.aantal_wissen();
    o.t().gewichten_MouseMove(muis::rechts, p.X, p.Y - 200);
    EXPECT_EQ(o.Doek.aantal_wissen(), uit);
}
