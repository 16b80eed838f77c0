// "&Presentatie": lines, points and cut points drawn larger by the chosen
// factor, which is remembered for the user; the curve and the stored sizes
// stay as they are.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "editor/DeBoor.h"
#include "editor/LabelLaag.h"
#include "support/EditorOpstelling.h"
#include "support/ModelOpstelling.h"

using Opname = OpnameTekenvlak::Opname;
using Soort = OpnameTekenvlak::Soort;

namespace {

constexpr const char* factor_naam = "presentatie/factor";
constexpr const char* aan_naam = "presentatie/aan";

// The radii of the circles, or the widths of the lines, of colour kleur
// since the last clear.
std::vector<double> maten(const OpnameTekenvlak& vlak, Soort soort, Kleur kleur)
{
    // A circle's recording holds its radius in x2, whereas a line's size is its lijndikte, so the
    // value read depends on soort.
    std::vector<double> uit;
    for (const Opname& o : vlak.na_laatste_wis(soort))
        if (o.kleur == kleur)
            uit.push_back(soort == Soort::Cirkel ? o.x2 : o.lijndikte);
    return uit;
}
std::vector<double> stralen(const OpnameTekenvlak& vlak, Kleur kleur) { return maten(vlak, Soort::Cirkel, kleur); }
std::vector<double> breedten(const OpnameTekenvlak& vlak, Kleur kleur) { return maten(vlak, Soort::Lijn, kleur); }

// Every value of v is verwacht, and there is one.
void allemaal(const std::vector<double>& v, double verwacht, const char* wat)
{
    // Without this check an empty list would pass the loop unnoticed, and a drawing that lacks the
    // colour altogether would count as right.
    ASSERT_FALSE(v.empty()) << wat;
    for (double x : v)
        EXPECT_DOUBLE_EQ(x, verwacht) << wat;
}

class PresentatieTest : public ::testing::Test {
protected:
    // Four points and "ZetOrde": order 4, one segment, the knot strip on
    // (above the strip at every factor, so the view stays).
    void kromme()
    {
        o.start();
        for (auto [x, y] : {std::pair{1500, 4500}, {3000, 1500}, {6000, 1500}, {7500, 4500}})
            o.klik(static_cast<float>(x), static_cast<float>(y));
        ASSERT_TRUE(t().kies_menu(Menu::mntBewerkenKnopenZetOrde));
        if (!t().knopenstat()) {
            ASSERT_TRUE(t().kies_menu(Menu::mntBeeldKnopenVector));
        }
    }
    Tolvane& t() { return o.t(); }
    const TekenStijl& stijl() { return t().stijl(); }

    // What the canvas and the strip show at presentation factor f (1: off).
    void verwacht_getekend(double f)
    {
        // Line widths are whole, at least 1, and a half rounds to even: 1.5 gives 2, the same as
        // factor 2. Only the radii, 90 against 120, tell those two factors apart.
        const int dikte = std::max(1, static_cast<int>(std::nearbyint(f)));
        allemaal(stralen(o.Doek, stijl().controlkleur), 60 * f, "control points");
        allemaal(breedten(o.Doek, stijl().lijnkleur), dikte, "polygon edges");
        // The curve's width is tripled after the rounding: factor 1.5 gives 3 * 2 = 6, not 4.5
        // rounded.
        allemaal(breedten(o.Doek, stijl().krommekleur), 3 * dikte, "the curve");
        allemaal(stralen(o.Knopen, stijl().Reeel), 60 * f, "real knots");
    }

    EditorOpstelling o;
};

}  // namespace

TEST_F(PresentatieTest, ElkeFactorVergrootLijnenEnPuntenEnWordtOnthouden)
{
    kromme();
    EXPECT_FALSE(t().presentatie());
    EXPECT_FALSE(t().commandostatus().menu(Menu::mntBeeldPresentatie).checked);
    EXPECT_TRUE(t().commandostatus().menu(Menu::mntBeeldPresentatieTwee).checked) << "2 unless chosen";
    verwacht_getekend(1);
    const int versies = o.aantal_versies();
    const auto bestanden = o.versiebestanden();

    struct Geval {
        Menu item;
        double factor;
    };
    for (const Geval g : {Geval{Menu::mntBeeldPresentatieDrie, 3}, Geval{Menu::mntBeeldPresentatieAnderhalf, 1.5},
                          Geval{Menu::mntBeeldPresentatieTwee, 2}}) {
        SCOPED_TRACE("factor " + std::to_string(g.factor));
        ASSERT_TRUE(t().kies_menu(g.item));
        EXPECT_TRUE(t().presentatie()) << "choosing a factor switches it on";
        EXPECT_EQ(t().presentatiefactor(), g.factor);
        EXPECT_EQ(o.voorkeuren.getallen[factor_naam], g.factor);
        EXPECT_EQ(o.voorkeuren.getallen[aan_naam], 1);
        for (Menu m :
             {Menu::mntBeeldPresentatieAnderhalf, Menu::mntBeeldPresentatieTwee, Menu::mntBeeldPresentatieDrie})
            EXPECT_EQ(t().commandostatus().menu(m).checked, m == g.item);
        EXPECT_TRUE(t().commandostatus().menu(Menu::mntBeeldPresentatie).checked);
        verwacht_getekend(g.factor);
        EXPECT_EQ(stijl().ControleStraal, 60);
        EXPECT_EQ(stijl().BollenStraal, 60);
    }

    ASSERT_TRUE(t().kies_menu(Menu::mntBeeldPresentatie));
    EXPECT_FALSE(t().presentatie());
    EXPECT_EQ(o.voorkeuren.getallen[aan_naam], 0);
    verwacht_getekend(1);
    ASSERT_TRUE(t().kies_menu(Menu::mntBeeldPresentatie));
    verwacht_getekend(2);
    EXPECT_EQ(o.voorkeuren.getallen[aan_naam], 1);
    EXPECT_EQ(o.voorkeuren.getallen[factor_naam], 2) << "switching on and off keeps the factor";
    EXPECT_EQ(o.aantal_versies(), versies) << "no change of the curve";
    EXPECT_EQ(o.versiebestanden(), bestanden);
}

TEST(PresentatieFactor, DeFactorVanEenVorigeRun)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Geval {
        std::optional<double> bewaard;
        double factor;
        std::optional<double> aan;  // as kept: 1 on, anything else off
        bool presentatie;
    };
    for (const Geval g :
         {Geval{3.0, 3, std::nullopt, false}, Geval{1.5, 1.5, 0.0, false}, Geval{std::nullopt, 2, std::nullopt, false},
          Geval{7.0, 2, std::nullopt, false}, Geval{0.0, 2, nan, false}, Geval{-3.0, 2, 5.0, false},
          Geval{nan, 2, std::nullopt, false}, Geval{3.0, 3, 1.0, true}, Geval{std::nullopt, 2, 1.0, true}}) {
        SCOPED_TRACE((g.bewaard ? std::to_string(*g.bewaard) : "niets") + ", aan " +
                     (g.aan ? std::to_string(*g.aan) : "niets"));
        EditorOpstelling o;
        if (g.bewaard)
            o.voorkeuren.getallen[factor_naam] = *g.bewaard;
        if (g.aan)
            o.voorkeuren.getallen[aan_naam] = *g.aan;
        o.start();
        EXPECT_EQ(o.t().presentatiefactor(), g.factor);
        EXPECT_EQ(o.t().presentatie(), g.presentatie) << "the program starts as the last run ended";
        EXPECT_EQ(o.t().stijl().vergroting, g.presentatie ? g.factor : 1);
        EXPECT_EQ(o.voorkeuren.geschreven, 0);
    }
}

// The de Boor levels: lines of at least 2 pixels, cut points of a radius of
// at least 6, and as many times that at a presentation size.
TEST(PresentatieDeBoor, NiveausEnSnijpuntenZijnTeZien)
{
    ModelOpstelling m;
    m.zet_kromme({{1500, 6000}, {3000, 1500}, {6000, 1500}, {7500, 6000}, {9000, 3000}}, 4);
    for (double f : {1.0, 2.0, 3.0}) {
        SCOPED_TRACE("factor " + std::to_string(f));
        m.editorvelden.vergroting = f;
        // A new canvas for each factor, so that the counts below cover one drawing.
        OpnameTekenvlak doek;
        doek.verplaats(0, 0, 9000, 7500);  // twips: 15 units a pixel
        LabelLaag labels(doek, m.editorvelden);
        DeBoor(m.kromme, m.editorvelden).teken(doek, 1.3, labels, false, 4);
        int lijnen = 0, snijpunten = 0;
        for (const Opname& op : doek.opnamen) {
            if (op.soort == Soort::Lijn) {
                EXPECT_GE(op.lijndikte, 2 * f);
                ++lijnen;
            } else if (op.soort == Soort::Cirkel) {
                // The radius is recorded in canvas units, hence the division by 15; at factor 3 it
                // must be at least 18 pixels, or 270 units. Line widths are compared undivided.
                EXPECT_GE(op.x2 / 15, 6 * f);
                // Every circle must be large enough, but only those with vol set are counted as
                // cut points.
                snijpunten += op.vol;
            }
        }
        // At order 4 four control points take part: their 3 edges carry 3 cut points, the 2 edges
        // between those carry 2, and the last edge carries 1, so 6 of each.
        EXPECT_EQ(lijnen, 3 + 2 + 1);
        EXPECT_EQ(snijpunten, 3 + 2 + 1);
        EXPECT_EQ(doek.lijndikte(), 1) << "set back";
    }
}

// At a presentation size the blending functions take the eight colours of
// Okabe and Ito, all eight apart and none of them the canvas's; the canvas,
// the curve and the polygon keep the settings' colours, and at normal size
// the settings' table is back.
TEST_F(PresentatieTest, EenPaletDatOpEenProjectorUitElkaarBlijft)
{
    kromme();
    std::vector<Kleur> gewoon;
    for (int i = 0; i < 8; ++i)
        gewoon.push_back(stijl().kleur(i));
    const TekenStijl voor = stijl();
    ASSERT_TRUE(t().kies_menu(Menu::mntBeeldPresentatieTwee));
    const std::vector<Kleur> okabe_ito = {rgb(0, 114, 178), rgb(213, 94, 0),   rgb(0, 158, 115), rgb(204, 121, 167),
                                          rgb(230, 159, 0), rgb(86, 180, 233), rgb(0, 0, 0),     rgb(240, 228, 66)};
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(stijl().kleur(i), okabe_ito[static_cast<std::size_t>(i % 8)]) << i;
        EXPECT_NE(stijl().kleur(i), stijl().doekkleur) << i;
    }
    EXPECT_EQ(stijl().doekkleur, voor.doekkleur);
    EXPECT_EQ(stijl().krommekleur, voor.krommekleur);
    EXPECT_EQ(stijl().lijnkleur, voor.lijnkleur);
    // The panel draws its functions in them.
    ASSERT_TRUE(t().kies_menu(Menu::mntBeeldMengFuncties));
    int in_palet = 0;
    for (const auto& l : o.meng.na_laatste_wis(OpnameTekenvlak::Soort::Lijn))
        in_palet += std::find(okabe_ito.begin(), okabe_ito.end(), l.kleur) != okabe_ito.end();
    EXPECT_GT(in_palet, 20);
    ASSERT_TRUE(t().kies_menu(Menu::mntBeeldPresentatie));
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(stijl().kleur(i), gewoon[static_cast<std::size_t>(i)]) << "normal size: the settings' table";
}
