// What covers the canvas never hides what showed: the knot strip, the
// blending panel, a larger presentation size or a smaller window fit the
// view once when a control point that showed would be hidden, and leave it
// as it is otherwise.
#include <gtest/gtest.h>

#include <functional>

#include "support/EditorOpstelling.h"

namespace {

struct Zicht {
    double links, boven, ex, ey;
    bool operator==(const Zicht&) const = default;
};

Zicht zicht_van(const OpnameTekenvlak& d)
{
    return {d.ScaleLeft(), d.ScaleTop(), d.ScaleWidth() / d.breedte(), d.ScaleHeight() / d.hoogte()};
}

bool binnen(const OpnameTekenvlak& vak, double x, double y)
{
    return vak.breedte() > 0 && vak.hoogte() > 0 && x > vak.links() && x < vak.links() + vak.breedte() &&
           y > vak.boven() && y < vak.boven() + vak.hoogte();
}

// Every control point on the canvas (window units), clear of the strip and of the panel.
void verwacht_vrij(EditorOpstelling& o, const std::string& wat)
{
    const Zicht z = zicht_van(o.Doek);
    for (const Punt& p : o.t().kromme().c.alle_punten()) {
        const double x = (p.X - z.links) / z.ex, y = (p.Y - z.boven) / z.ey;
        EXPECT_TRUE(x >= 0 && x <= o.Doek.breedte() && y >= 0 && y <= o.Doek.hoogte()) << wat << ": " << p.X;
        EXPECT_FALSE(binnen(o.Knopen, x, y)) << wat << ": under the strip " << p.X << ", " << p.Y;
        EXPECT_FALSE(o.t().mengstat() && binnen(o.meng, x, y)) << wat << ": under the panel " << p.X << ", " << p.Y;
    }
}

struct Geval {
    const char* wat;
    bool strook;       // the strip on before the change
    Punt aan_de_rand;  // where the change covers the canvas (or takes it away)
    std::function<void(EditorOpstelling&)> doe;
};

const Geval gevallen[] = {
    {"the strip", false, {8900, 7400}, [](EditorOpstelling& o) { o.t().kies_menu(Menu::mntBeeldKnopenVector); }},
    {"the panel", false, {8800, 300}, [](EditorOpstelling& o) { o.t().kies_menu(Menu::mntBeeldMengFuncties); }},
    {"the strip at factor 3",
     true,
     {8900, 6500},
     [](EditorOpstelling& o) { o.t().kies_menu(Menu::mntBeeldPresentatieDrie); }},
    {"a smaller window",
     false,
     {8900, 7400},
     [](EditorOpstelling& o) {
         o.venster.client_b = 6000;
         o.venster.client_h = 5000;
         o.t().Form_Resize();
     }},
};

// Order 3 on four points, with the strip on or off; with aan_de_rand one
// point lies where the change covers the canvas, else all lie in its middle.
void kromme(EditorOpstelling& o, const Geval& g, bool aan_de_rand)
{
    o.start();
    std::vector<Punt> punten{{3000, 2500}, {4500, 4500}, {5500, 3000}};
    punten.push_back(aan_de_rand ? g.aan_de_rand : Punt(4000, 3500));
    ASSERT_TRUE(o.maak_kromme(3, punten));
    if (o.t().knopenstat() != g.strook) {
        ASSERT_TRUE(o.t().kies_menu(Menu::mntBeeldKnopenVector));
    }
}

}  // namespace

TEST(InZicht, WatVerborgenZouWordenPastHetBeeldEenmaal)
{
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        EditorOpstelling o;
        kromme(o, g, true);
        verwacht_vrij(o, "before");
        const Zicht voor = zicht_van(o.Doek);
        const int versies = o.aantal_versies();
        g.doe(o);
        EXPECT_FALSE(zicht_van(o.Doek) == voor) << "the view moved";
        verwacht_vrij(o, "after");
        EXPECT_EQ(o.aantal_versies(), versies) << "a change of the view only";
    }
}

TEST(InZicht, WatVrijBlijftLaatHetBeeldZoals)
{
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.wat);
        EditorOpstelling o;
        kromme(o, g, false);
        const Zicht voor = zicht_van(o.Doek);
        g.doe(o);
        EXPECT_TRUE(zicht_van(o.Doek) == voor) << "nothing was hidden: the view stays";
        verwacht_vrij(o, "after");
    }
}
