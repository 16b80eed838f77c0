// The interpolation instruments on their own, with an editor that takes or
// refuses the curve through the data points, and the parameter the views show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "curve/KrommeWaarde.h"
#include "editor/Leerinstrumenten.h"
#include "geometry/Kromme.h"

namespace {

class ProefEditor final : public Leerinstrumenten::Editor {
public:
    bool neemt = true;
    std::vector<Kromme> aangeboden;
    std::vector<std::string> meldingen;
    int bewaard = 0;

    bool neem_interpolant(const Kromme& kromme, bool) override
    {
        aangeboden.push_back(kromme);
        return neemt;
    }
    void meld(const std::string& tekst) override { meldingen.push_back(tekst); }
    void bewaar_interpolant() override { ++bewaard; }
};

Leerinstrumenten aan()
{
    Leerinstrumenten i;
    i.interpoleren = true;
    return i;
}

}  // namespace

TEST(Leerinstrumenten, EenGegevenspuntMaaktNogGeenKrommeHetTweedeEenVersie)
{
    Leerinstrumenten i = aan();
    ProefEditor editor;
    i.voeg_gegeven_toe(editor, Punt(0, 0));
    EXPECT_TRUE(editor.aangeboden.empty());
    EXPECT_EQ(editor.bewaard, 0);
    i.voeg_gegeven_toe(editor, Punt(3, 4));
    ASSERT_EQ(editor.aangeboden.size(), 1u);
    const Kromme& k = editor.aangeboden[0];
    // Two points: the straight line from the first to the second, which passes through both.
    ASSERT_EQ(k.aantal_punten(), 2);
    EXPECT_NEAR(k.punten[0].X, 0, 1e-6);
    EXPECT_NEAR(k.punten[1].X, 3, 1e-6);
    EXPECT_NEAR(k.punten[1].Y, 4, 1e-6);
    EXPECT_EQ(editor.bewaard, 1);
}

TEST(Leerinstrumenten, EenGeweigerdeKrommeNeemtHetPuntTerug)
{
    Leerinstrumenten i = aan();
    ProefEditor editor;
    i.voeg_gegeven_toe(editor, Punt(0, 0));
    editor.neemt = false;
    i.voeg_gegeven_toe(editor, Punt(3, 4));
    EXPECT_EQ(i.gegevens.punten.size(), 1u);
    EXPECT_EQ(editor.bewaard, 0);
    // Coinciding points make no curve: the message of the interpolation is told.
    editor.neemt = true;
    i.voeg_gegeven_toe(editor, Punt(0, 0));
    EXPECT_EQ(i.gegevens.punten.size(), 1u);
    EXPECT_FALSE(editor.meldingen.empty());
    EXPECT_EQ(editor.bewaard, 0);
}

TEST(Leerinstrumenten, EenAndereParametrisatieGeldtAlleenAlsDeKrommeGenomenWordt)
{
    Leerinstrumenten i = aan();
    ProefEditor editor;
    for (const Punt& p : {Punt(0, 0), Punt(1, 3), Punt(4, 1)})
        i.voeg_gegeven_toe(editor, p);
    ASSERT_EQ(editor.bewaard, 2);
    i.kies_parametrisatie(editor, i.parametrisatie);  // the same one: nothing anew
    EXPECT_EQ(editor.bewaard, 2);
    editor.neemt = false;
    i.kies_parametrisatie(editor, analyse::Parametrisatie::uniform);
    EXPECT_EQ(i.parametrisatie, analyse::Parametrisatie::koordlengte);
    EXPECT_EQ(editor.bewaard, 2);
    editor.neemt = true;
    i.kies_parametrisatie(editor, analyse::Parametrisatie::centripetaal);
    EXPECT_EQ(i.parametrisatie, analyse::Parametrisatie::centripetaal);
    EXPECT_EQ(editor.bewaard, 3);
}

TEST(Leerinstrumenten, DeParameterVanDeBeelden)
{
    KrommeToestand kromme;
    zet_kromme(Kromme{{Punt(0, 0), Punt(1, 1), Punt(2, 0), Punt(3, 1)}, {1, 1, 1, 1}, 2, {0, 1, 2, 3, 4, 5}}, kromme);
    Leerinstrumenten i;
    // Without a mouse, de Boor's steps or a triangle: the middle of the domain [1, 4].
    EXPECT_DOUBLE_EQ(i.parameter(kromme, std::nullopt, std::nullopt), 2.5);
    EXPECT_DOUBLE_EQ(i.parameter(kromme, std::nullopt, 3.25), 3.25);
    i.volg_muis(1.75);
    EXPECT_DOUBLE_EQ(i.parameter(kromme, std::nullopt, 3.25), 1.75);
    EXPECT_DOUBLE_EQ(i.parameter(kromme, 2.0, 3.25), 2.0);
}

TEST(Leerinstrumenten, DeMuisVraagtEenNieuweTekeningAlleenVoorEenBeeldDatHaarToont)
{
    Leerinstrumenten i;
    EXPECT_FALSE(i.volg_muis(1.0));
    i.bollen = true;
    EXPECT_TRUE(i.volg_muis(2.0));
    EXPECT_FALSE(i.volg_muis(2.0)) << "the same parameter";
    EXPECT_FALSE(i.volg_muis(std::nullopt)) << "off the curve";
    EXPECT_EQ(i.muis_t, 2.0);
}
