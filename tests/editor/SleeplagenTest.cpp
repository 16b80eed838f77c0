// A weight dragged in the weights window, a knot dragged along the strip and
// a control point dragged while interpolating or in a lesson draw over a
// kept layer of the canvas: after every move the canvas holds what a twin
// editor that draws everything holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "platform/Muis.h"
#include "support/EditorOpstelling.h"
#include "support/LesOpstelling.h"
#include "support/Tweelingtekening.h"

using namespace tweeling;

// A weight dragged in the weights window moves what its point moves: every
// move draws over the canvas's layer what a whole drawing draws, with the
// panel, the basis-function window, the Bezier points and de Boor's
// triangle on or off.
TEST(Sleeplagen, EenGewichtSlepenTekentWatEenHeleHertekeningTekent)
{
    struct Gewichtgeval {
        const char* naam;
        int index;
        std::vector<Menu> beelden;
    };
    const Gewichtgeval gevallen[] = {
        {"alleen de kromme", 5, {}},
        {"eerste gewicht", 0, {}},
        {"laatste gewicht met paneel", 11, {Menu::mntBeeldMengFuncties}},
        {"bezier, de Boor en basisvenster",
         6,
         {Menu::mntBeeldBezier, Menu::mntBeeldDeBoor, Menu::mntBeeldBasisfuncties}},
        {"elk beeld",
         4,
         {Menu::mntBeeldMengFuncties, Menu::mntBeeldBezier, Menu::mntBeeldPoolvormen, Menu::mntBeeldAfgeleiden,
          Menu::mntBeeldKrommingskam, Menu::mntBeeldGewichtsbollen}},
    };
    for (const Gewichtgeval& g : gevallen) {
        EditorOpstelling o, tweeling;
        for (EditorOpstelling* e : {&o, &tweeling}) {
            e->start();
            ASSERT_TRUE(e->maak_kromme(4, zigzag(12))) << g.naam;
            ASSERT_TRUE(e->t().kies_menu(Menu::mntBeeldGewichten)) << g.naam;
            for (Menu m : g.beelden)
                ASSERT_TRUE(e->t().kies_menu(m)) << g.naam << ": " << menu_naam(m);
            e->t().gewichten().Form_Load();
            e->t().gewichten().Form_Resize();
            const Punt p = e->t().kromme().c.punten(g.index);
            e->t().Doek_MouseMove(muis::geen, p.X + 40.0f, p.Y);
        }
        const Punt w = o.t().gewichten().positie_gewicht(g.index);
        for (EditorOpstelling* e : {&o, &tweeling})
            e->t().gewichten_MouseDown(muis::rechts, w.X, w.Y);
        for (int stap = 1; stap <= 3; ++stap) {
            for (EditorOpstelling* e : {&o, &tweeling})
                e->t().gewichten_MouseMove(muis::rechts, w.X, w.Y - 150.0f * static_cast<float>(stap));
            tweeling.t().Doek_Paint();
            const std::string wat = std::string(g.naam) + ", beweging " + std::to_string(stap);
            ASSERT_NE(o.t().kromme().gewichten.gewicht(g.index), 1.0) << wat;
            zelfde_tekening(vormen(o.Doek), vormen(tweeling.Doek), wat);
            EXPECT_EQ(bovenop(o.Doek), bovenop(tweeling.Doek)) << wat;
            zelfde_tekening(vormen(o.meng), vormen(tweeling.meng), wat + ", paneel");
            EXPECT_EQ(vormen(o.basis), vormen(tweeling.basis)) << wat << ", basisvenster";
        }
        o.t().gewichten_MouseUp(muis::rechts, w.X, w.Y - 450.0f);
        EXPECT_EQ(o.t().kromme().gewichten.gewicht(g.index), tweeling.t().kromme().gewichten.gewicht(g.index));
    }
}

// A knot dragged along the strip moves the segments whose knots it is: every
// move draws over the canvas's layer what a whole drawing draws, for a knot
// inside the curve and one at an end of its domain, with views on or off,
// and the strip, the panel and the basis-function window as a whole drawing
// leaves them.
TEST(Sleeplagen, EenKnoopSlepenTekentWatEenHeleHertekeningTekent)
{
    struct Knoopgeval {
        const char* naam;
        int punten, orde, knoop;
        std::vector<Menu> beelden;
        double tot = 0.6;  // the share of the way to the next knot the last move goes
    };
    const Knoopgeval gevallen[] = {
        {"orde 3, midden", 9, 3, 6, {}},
        {"orde 4, midden", 12, 4, 7, {}},
        {"begin van het domein", 8, 3, 2, {}},
        {"op de buurknoop", 9, 3, 5, {}, 0.995},
        {"paneel en bezier", 10, 4, 6, {Menu::mntBeeldMengFuncties, Menu::mntBeeldBezier}},
        {"de Boor, basisvenster en kleuring",
         10,
         3,
         5,
         {Menu::mntBeeldDeBoor, Menu::mntBeeldBasisfuncties, Menu::mntBeeldSegmentperControl}},
        {"elk beeld",
         12,
         4,
         8,
         {Menu::mntBeeldMengFuncties, Menu::mntBeeldBezier, Menu::mntBeeldPoolvormen, Menu::mntBeeldGewichten,
          Menu::mntBeeldAfgeleiden, Menu::mntBeeldKrommingskam, Menu::mntBeeldGewichtsbollen,
          Menu::mntBeeldBasisfuncties}},
    };
    for (const Knoopgeval& g : gevallen) {
        LesOpstelling o(g.punten, g.orde), tweeling(g.punten, g.orde);
        for (LesOpstelling* e : {&o, &tweeling}) {
            for (Menu m : g.beelden)
                ASSERT_TRUE(e->t().kies_menu(m)) << g.naam << ": " << menu_naam(m);
            const Punt p = e->t().kromme().c.punten(g.punten / 2);
            e->klik(p.X, p.Y);  // picks for the colouring; a new point otherwise
            e->t().Doek_MouseMove(muis::geen, p.X + 40.0f, p.Y);
        }
        const KnoopVector& vec = o.t().kromme().vec;
        const double van = vec.knoop(g.knoop), naar = vec.knoop(g.knoop + 1);
        for (LesOpstelling* e : {&o, &tweeling})
            e->t().Knopen_MouseDown(muis::rechts, e->strook_x(van), 700);
        for (int stap = 1; stap <= 3; ++stap) {
            const double waarde = van + (naar - van) * g.tot * stap / 3;
            for (LesOpstelling* e : {&o, &tweeling})
                e->t().Knopen_MouseMove(muis::rechts, e->strook_x(waarde), 700);
            tweeling.t().Doek_Paint();
            const std::string wat = std::string(g.naam) + ", beweging " + std::to_string(stap);
            ASSERT_NE(o.t().kromme().vec.knoop(g.knoop), van) << wat;
            ASSERT_EQ(o.t().kromme().vec.waarden(), tweeling.t().kromme().vec.waarden()) << wat;
            zelfde_tekening(vormen(o.Doek), vormen(tweeling.Doek), wat);
            EXPECT_EQ(bovenop(o.Doek), bovenop(tweeling.Doek)) << wat;
            zelfde_tekening(vormen(o.meng), vormen(tweeling.meng), wat + ", paneel");
            EXPECT_EQ(vormen(o.Knopen), vormen(tweeling.Knopen)) << wat << ", strook";
            EXPECT_EQ(vormen(o.basis), vormen(tweeling.basis)) << wat << ", basisvenster";
        }
    }
}

// While interpolating, a control point dragged away from the data points
// draws over the layer what a whole drawing draws, the data points over it.
TEST(Sleeplagen, EenPuntSlepenBijHetInterpolerenTekentAlsEenHeleHertekening)
{
    EditorOpstelling o, tweeling;
    const std::vector<Punt> gegevens = zigzag(8);
    for (EditorOpstelling* e : {&o, &tweeling}) {
        e->start();
        ASSERT_TRUE(e->t().kies_menu(Menu::mntBewerkenInterpoleren));
        for (const Punt& p : gegevens)
            e->klik(p.X, p.Y);
    }
    ASSERT_GE(o.t().kromme().c.orde, 2);
    // The control point farthest from every data point, so the press takes the point.
    int verst = 0;
    double afstand = -1;
    for (int i = 0; i <= o.t().kromme().c.graad(); ++i) {
        const Punt c = o.t().kromme().c.punten(i);
        double dichtst = 1e300;
        for (const Punt& p : gegevens)
            dichtst = std::min(dichtst, std::hypot(double(c.X) - p.X, double(c.Y) - p.Y));
        if (dichtst > afstand)
            afstand = dichtst, verst = i;
    }
    const Punt p = o.t().kromme().c.punten(verst);
    for (EditorOpstelling* e : {&o, &tweeling})
        e->t().Doek_MouseDown(muis::rechts, p.X, p.Y, muis::geen);
    ASSERT_TRUE(o.t().punt_slepen().snel) << "punt " << verst << " ligt " << afstand << " van een gegevenspunt";
    for (int stap = 1; stap <= 3; ++stap) {
        for (EditorOpstelling* e : {&o, &tweeling})
            e->t().Doek_MouseMove(muis::rechts, p.X + 120.0f * static_cast<float>(stap), p.Y + 90.0f);
        tweeling.t().Doek_Paint();
        const std::string wat = "beweging " + std::to_string(stap);
        zelfde_tekening(vormen(o.Doek), vormen(tweeling.Doek), wat);
        EXPECT_EQ(bovenop(o.Doek), bovenop(tweeling.Doek)) << wat;
    }
}

// In a lesson, with its caption over the top of the canvas and the views of
// its step: a point drag draws over the layer what a whole drawing draws,
// the caption over everything as a whole drawing lays it.
TEST(Sleeplagen, EenPuntSlepenInEenLesTekentAlsEenHeleHertekening)
{
    EditorOpstelling o, tweeling;
    for (EditorOpstelling* e : {&o, &tweeling}) {
        e->start();
        const std::filesystem::path map = e->map.pad() / "slepen.les";
        std::filesystem::create_directory(map);
        ASSERT_TRUE(e->maak_kromme(4, zigzag(10)));
        e->dialogen.op_te_slaan.push_back((map / "1.tvk").string());
        ASSERT_TRUE(e->t().kies_menu(Menu::mntBestandOpslaan));
        std::ofstream(map / "les.txt") << "1.tvk\tbezier,afgeleiden,deboor=2.5\tDe kromme volgt het punt\n";
        ASSERT_TRUE(e->t().open_les(map.string()));
    }
    ASSERT_TRUE(o.t().deboorstat());
    const Punt p = o.t().kromme().c.punten(5);
    for (EditorOpstelling* e : {&o, &tweeling})
        e->t().Doek_MouseDown(muis::rechts, p.X, p.Y, muis::geen);
    ASSERT_TRUE(o.t().punt_slepen().snel);
    for (int stap = 1; stap <= 3; ++stap) {
        for (EditorOpstelling* e : {&o, &tweeling})
            e->t().Doek_MouseMove(muis::rechts, p.X - 100.0f * static_cast<float>(stap), p.Y + 150.0f);
        tweeling.t().Doek_Paint();
        const std::string wat = "beweging " + std::to_string(stap);
        zelfde_tekening(vormen(o.Doek), vormen(tweeling.Doek), wat);
        const std::vector<Bovenop> boven = bovenop(o.Doek);
        EXPECT_EQ(boven, bovenop(tweeling.Doek)) << wat;
        EXPECT_TRUE(std::any_of(boven.begin(), boven.end(),
                                [](const Bovenop& b) { return std::get<1>(b).find("volgt") != std::string::npos; }))
            << wat << ": het bijschrift";
    }
}
