// The views that explain the construction (polar forms, de Boor), the
// status text and opening a file named from outside the dialogs.
#include <gtest/gtest.h>

#include <filesystem>

#include "blossom/BlossomFunctie.h"
#include "editor/DeBoor.h"
#include "editor/GetalTekst.h"
#include "editor/Poolvormen.h"
#include "geometry/KnoopVector.h"
#include "geometry/coordinaten.h"
#include "platform/Muis.h"
#include "storage/Opslag.h"
#include "support/EditorOpstelling.h"
#include "weights/GewichtenForm.h"

using Soort = OpnameTekenvlak::Soort;
namespace fs = std::filesystem;

namespace {

std::vector<std::string> teksten(const OpnameTekenvlak& doek)
{
    std::vector<std::string> uit;
    for (const auto& o : doek.na_laatste_wis(Soort::Tekst))
        uit.push_back(o.tekst);
    return uit;
}

// What was drawn since the last clear, lines then circles, labels left out.
std::vector<OpnameTekenvlak::Opname> tekening_zonder_tekst(const OpnameTekenvlak& doek)
{
    std::vector<OpnameTekenvlak::Opname> uit;
    for (Soort s : {Soort::Lijn, Soort::Cirkel})
        for (const auto& o : doek.na_laatste_wis(s))
            uit.push_back(o);
    return uit;
}

// The lines drawn since the last clear that are wider than a pixel.
int dikke_lijnen(const OpnameTekenvlak& doek)
{
    int n = 0;
    for (const auto& o : doek.na_laatste_wis(Soort::Lijn))
        n += o.lijndikte > 1;
    return n;
}

bool gelijk(const OpnameTekenvlak::Opname& a, const OpnameTekenvlak::Opname& b)
{
    return a.soort == b.soort && a.x1 == b.x1 && a.y1 == b.y1 && a.x2 == b.x2 && a.y2 == b.y2 && a.kleur == b.kleur &&
           a.lijndikte == b.lijndikte && a.vol == b.vol;
}

}  // namespace

class EditorUitlegTest : public ::testing::Test {
protected:
    void SetUp() override { o.start(); }
    Tolvane& t() { return o.t(); }
    // Four points and "ZetOrde": order 4, one segment, uniform knots.
    void kromme()
    {
        for (auto [x, y] : {std::pair{1500, 6000}, {3000, 1500}, {6000, 1500}, {7500, 6000}})
            o.klik(static_cast<float>(x), static_cast<float>(y));
        t().kies_menu(Menu::mntBewerkenKnopenZetOrde);
        ASSERT_EQ(t().kromme().c.orde, 4);
    }
    EditorOpstelling o;
};

TEST_F(EditorUitlegTest, MenusAlleenMetEenKromme)
{
    EXPECT_TRUE(t().commandostatus().bereikbaar(Menu::mntBestandExporteren));
    EXPECT_FALSE(t().commandostatus().menu(Menu::mntBeeldPoolvormen).enabled);
    EXPECT_FALSE(t().commandostatus().menu(Menu::mntBeeldDeBoor).enabled);
    EXPECT_FALSE(t().kies_menu(Menu::mntBeeldPoolvormen));
    o.klik(1000, 1000);
    o.klik(2000, 1000);
    EXPECT_FALSE(t().commandostatus().menu(Menu::mntBeeldPoolvormen).enabled) << "no order yet";

    t().kies_menu(Menu::mntBewerkenKnopenZetOrde);
    ASSERT_TRUE(t().kies_menu(Menu::mntBeeldPoolvormen));
    ASSERT_TRUE(t().kies_menu(Menu::mntBeeldDeBoor));
    EXPECT_TRUE(t().poolvormstat());
    EXPECT_TRUE(t().deboorstat());
    EXPECT_TRUE(t().commandostatus().menu(Menu::mntBeeldPoolvormen).checked);
    EXPECT_TRUE(t().commandostatus().menu(Menu::mntBeeldDeBoor).checked);
    t().kies_menu(Menu::mntBeeldDeBoor);
    EXPECT_FALSE(t().commandostatus().menu(Menu::mntBeeldDeBoor).checked);

    // A new curve starts without them.
    t().kies_menu(Menu::mntBestandNieuw);
    EXPECT_FALSE(t().poolvormstat());
    EXPECT_FALSE(t().commandostatus().menu(Menu::mntBeeldPoolvormen).checked);
    EXPECT_FALSE(t().commandostatus().menu(Menu::mntBeeldPoolvormen).enabled);
}

TEST_F(EditorUitlegTest, PoolvormenVoegenAlleenLabelsToe)
{
    kromme();
    t().kies_menu(Menu::mntBeeldBezier);
    const auto zonder = tekening_zonder_tekst(o.Doek);
    EXPECT_TRUE(teksten(o.Doek).empty());

    t().kies_menu(Menu::mntBeeldPoolvormen);
    // A cubic's Bezier points are no control points: all four are new.
    const std::vector<std::string> verwacht = {"f(-2, -1, 0)", "f(-1, 0, 1)", "f(0, 1, 2)", "f(1, 2, 3)",
                                               "f(0, 0, 0)",   "f(0, 0, 1)",  "f(0, 1, 1)", "f(1, 1, 1)"};
    EXPECT_EQ(teksten(o.Doek), verwacht) << "control points, then the Bezier points";
    // The drawing as it was, and after it the lines to labels moved aside.
    const auto met = tekening_zonder_tekst(o.Doek);
    ASSERT_GE(met.size(), zonder.size());
    std::size_t i = 0;
    for (const auto& oud : zonder) {
        while (i < met.size() && !gelijk(met[i], oud) && met[i].soort == Soort::Lijn && met[i].lijndikte == 1)
            ++i;
        ASSERT_LT(i, met.size());
        EXPECT_TRUE(gelijk(met[i++], oud));
    }
    for (; i < met.size(); ++i)
        EXPECT_EQ(met[i].lijndikte, 1);

    // The labels stand next to their points, the control points' in their colour.
    const auto labels = o.Doek.na_laatste_wis(Soort::Tekst);
    EXPECT_EQ(labels[0].kleur, t().stijl().controlkleur);
    EXPECT_EQ(labels[4].kleur, t().stijl().Bezierkleur);
    EXPECT_NEAR(labels[0].x1, 1500, 200);
    EXPECT_NEAR(labels[0].y1, 6000, 200);

    t().kies_menu(Menu::mntBeeldBezier);
    EXPECT_EQ(teksten(o.Doek).size(), 4u);
}

TEST_F(EditorUitlegTest, DeBoorTekentDeDriehoekEnVolgtDeMuis)
{
    kromme();
    const int lijnen = dikke_lijnen(o.Doek);
    const int cirkels = static_cast<int>(o.Doek.na_laatste_wis(Soort::Cirkel).size());
    const int versies = o.aantal_versies();

    t().kies_menu(Menu::mntBeeldDeBoor);
    // Order 4: 3 + 2 + 1 lines and 4 + 3 + 2 + 1 points, at the middle of the
    // domain (and perhaps a thin line to the parameter's label).
    EXPECT_EQ(dikke_lijnen(o.Doek), lijnen + 6);
    EXPECT_EQ(static_cast<int>(o.Doek.na_laatste_wis(Soort::Cirkel).size()), cirkels + 10);
    const auto midden = DeBoor(t().kromme(), t().stijl()).driehoek(0.5);
    ASSERT_TRUE(midden);
    const auto laatste = o.Doek.na_laatste_wis(Soort::Cirkel).back();
    EXPECT_NEAR(laatste.x1, midden->niveaus.back()[0].plek.X, 1e-3);
    EXPECT_EQ(laatste.kleur, t().stijl().krommekleur) << "it ends in the curve point, in the curve's colour";
    EXPECT_TRUE(laatste.vol);

    // A move without a button moves the triangle and changes nothing else.
    const int wissen = o.Doek.aantal_wissen();
    t().Doek_MouseMove(muis::geen, 7000, 5000);
    ASSERT_TRUE(t().deboor_t());
    EXPECT_GT(*t().deboor_t(), 0.5);
    EXPECT_EQ(o.Doek.aantal_wissen(), wissen + 1);
    const auto daar = DeBoor(t().kromme(), t().stijl()).driehoek(*t().deboor_t());
    EXPECT_NEAR(o.Doek.na_laatste_wis(Soort::Cirkel).back().x1, daar->niveaus.back()[0].plek.X, 1e-3);
    EXPECT_EQ(o.aantal_versies(), versies);
    EXPECT_EQ(t().kromme().c.punten(3).X, 7500);
    EXPECT_TRUE(t().kromme().kromme_bepaald()) << "a move leaves the curve as it was";

    // The same parameter again, or de Boor off: no repaint.
    t().Doek_MouseMove(muis::geen, 7000, 5000);
    EXPECT_EQ(o.Doek.aantal_wissen(), wissen + 1);
    t().kies_menu(Menu::mntBeeldDeBoor);
    const int uit = o.Doek.aantal_wissen();
    t().Doek_MouseMove(muis::geen, 2000, 2000);
    EXPECT_EQ(o.Doek.aantal_wissen(), uit);
}

TEST_F(EditorUitlegTest, DeBoorMetPoolvormenLabeltElkeSnede)
{
    kromme();
    t().kies_menu(Menu::mntBeeldDeBoor);
    t().kies_menu(Menu::mntBeeldPoolvormen);
    // At t = 0.5 the cut points level by level, the parameter beside the
    // curve point, then the control points on top.
    const std::vector<std::string> verwacht = {"f(-1, 0, t)", "f(0, t, 1)", "f(t, 1, 2)", "f(0, t, t)",
                                               "f(t, t, 1)",  "f(t, t, t)", "t = 0.5",    "f(-2, -1, 0)",
                                               "f(-1, 0, 1)", "f(0, 1, 2)", "f(1, 2, 3)"};
    EXPECT_EQ(teksten(o.Doek), verwacht);
}

TEST_F(EditorUitlegTest, StatusTekstVolgtMuisKnoopEnGewicht)
{
    t().Doek_MouseMove(muis::geen, 1500, 750);
    EXPECT_EQ(t().statustekst(), "x = 1500, y = 750");
    kromme();
    t().Doek_MouseMove(muis::geen, 4500, 2500.4f);  // a pixel is about 15 units: whole numbers
    const std::string tekst = t().statustekst();
    const std::string begin = "x = 4500, y = 2500, t = ";
    ASSERT_EQ(tekst.rfind(begin, 0), 0u) << tekst;
    const double gezocht = std::stod(tekst.substr(begin.size()));
    EXPECT_GT(gezocht, 0.2);
    EXPECT_LT(gezocht, 0.8);

    // A knot drag on the strip shows the knot, rounded to five decimals (the
    // knots lie between -3 and 6) and trimmed.
    auto verwacht_knoop = [this](int knoop) {
        const std::string voor = "knoop " + std::to_string(knoop) + " = ";
        const std::string tekst = t().statustekst();
        ASSERT_EQ(tekst.rfind(voor, 0), 0u) << tekst;
        const std::string getal = tekst.substr(voor.size());
        EXPECT_NEAR(std::stod(getal), t().kromme().vec.knoop(knoop), 0.5e-5) << tekst;
        const std::size_t punt = getal.find('.');
        if (punt != std::string::npos) {
            EXPECT_LE(getal.size() - punt - 1, 5u) << tekst;
            EXPECT_NE(getal.back(), '0') << tekst;
        }
    };
    t().kies_menu(Menu::mntBeeldKnopenVector);
    t().Knopen_MouseDown(muis::rechts, t().strook().vectorlengte / 2, 700);
    const int knoop = t().knoop_slepen().index;
    ASSERT_GE(knoop, 0);
    verwacht_knoop(knoop);
    t().Knopen_MouseMove(muis::rechts, t().strook().vectorlengte / 2 + 300, 700);
    verwacht_knoop(knoop);
    t().Knopen_MouseUp(muis::rechts, t().strook().vectorlengte / 2 + 300, 700);
    // Released, the knot under the mouse is named where it lies now.
    verwacht_knoop(knoop);
    t().Doek_MouseMove(muis::geen, 4500, 2500.4f);
    EXPECT_EQ(t().statustekst().rfind("x = 4500", 0), 0u) << t().statustekst();

    // A weight drag in the weights window shows the weight.
    GewichtenForm& g = t().gewichten();
    g.Form_Load();
    g.Form_Resize();
    const Punt p = g.positie_gewicht(1);
    t().gewichten_MouseDown(muis::rechts, p.X, p.Y);
    EXPECT_EQ(t().statustekst(), "gewicht 1 = 1");
    t().gewichten_MouseMove(muis::rechts, p.X, p.Y - 400);
    EXPECT_GT(g.gewicht(1), 1);
    EXPECT_EQ(t().statustekst(), "gewicht 1 = " + kort_getal(g.gewicht(1)));
    t().gewichten_MouseUp(muis::rechts, p.X, p.Y - 400);
    EXPECT_EQ(t().statustekst().rfind("x = ", 0), 0u);
}

TEST_F(EditorUitlegTest, OpenBestandAlsOpenenMaarWeigertEenSlechtBestand)
{
    o.klik(1000, 1000);
    const int versie = t().opslag().versie();
    const fs::path slecht = fs::path(TOLVANE_FIXTURES) / "afgebroken.tvk";
    EXPECT_FALSE(t().open_bestand(slecht.string()));
    ASSERT_EQ(o.dialogen.meldingen.size(), 1u);
    EXPECT_EQ(o.dialogen.meldingen[0].titel, "Tolvane");
    EXPECT_EQ(t().kromme().c.graad(), 0) << "the curve stays";
    EXPECT_EQ(t().opslag().versie(), versie);

    const fs::path goed = fs::path(TOLVANE_FIXTURES) / "vier_punten_orde3.tvk";
    EXPECT_TRUE(t().open_bestand(goed.string()));
    EXPECT_EQ(o.dialogen.bestandsdialogen, 0) << "no dialog";
    EXPECT_EQ(t().opslag().versie(), versie + 1) << "the next version";
    EXPECT_EQ(t().opslag().maxversie(), versie + 1);
    EXPECT_EQ(t().kromme().c.graad(), 3);
    EXPECT_EQ(t().kromme().c.orde, 3);
    EXPECT_EQ(t().kromme().c.punten(3).X, 7000);
    EXPECT_EQ(t().bestandskeuze().bestandsnaam, goed.string()) << "the dialogs start from it";
    EXPECT_FALSE(o.Doek.na_laatste_wis(Soort::Lijn).empty()) << "repainted";
}
