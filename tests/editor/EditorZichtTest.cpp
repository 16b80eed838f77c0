// The view of the canvas: "&Passend", panning by a middle drag and by the
// arrow keys, and how they go together with zooming and resizing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/Muis.h"
#include "platform/Toetsen.h"
#include "support/BlossomLeerboek.h"
#include "support/EditorOpstelling.h"

namespace {

// The view as the canvas's coordinate system gives it: the canvas point at
// the top-left corner and the canvas units per window unit along x and y.
struct Zicht {
    // A smaller ex and ey means a larger picture: zooming in one step from the normal view takes
    // them from 1 to 0.5.
    double links, boven, ex, ey;
};

Zicht zicht_van(const OpnameTekenvlak& d)
{
    return {d.ScaleLeft(), d.ScaleTop(), d.ScaleWidth() / d.breedte(), d.ScaleHeight() / d.hoogte()};
}

void verwacht_zicht(const OpnameTekenvlak& d, const Zicht& z, const std::string& wanneer)
{
    const Zicht echt = zicht_van(d);
    // The tolerance grows with the corner, as rounding does: a corner at (20000, -3000) may be off
    // by 2.3e-5, one at the origin by 1e-9.
    const double tol = 1e-9 * std::max(1.0, std::abs(z.links) + std::abs(z.boven));
    EXPECT_NEAR(echt.links, z.links, tol) << wanneer;
    EXPECT_NEAR(echt.boven, z.boven, tol) << wanneer;
    EXPECT_NEAR(echt.ex, z.ex, 1e-12) << wanneer;
    EXPECT_NEAR(echt.ey, z.ey, 1e-12) << wanneer;
}

// The curve points at many parameters of the domain, by de Boor's algorithm
// with the weights, written apart from the program's engine.
std::vector<leerboek::Punt2> krommepunten(const KrommeToestand& kromme)
{
    const int k = kromme.c.orde;
    // Without an order there is no curve, so the caller gets no points and checks the control
    // points only.
    if (k <= 0)
        return {};
    // Only the first knopenlengte() values are taken as knots; the container may hold more.
    const std::vector<double> t(kromme.vec.waarden().begin(), kromme.vec.waarden().begin() + kromme.vec.knopenlengte());
    const auto P = leerboek::als_double(kromme.c.alle_punten());
    std::vector<double> w;
    // graad() is the index of the last point, so the loop includes it.
    for (int i = 0; i <= kromme.c.graad(); ++i)
        w.push_back(kromme.gewichten.gewicht(i));
    // The domain leaves out k - 1 knots at either end: order 3 with seven knots runs from t[2] to
    // t[4].
    const double a = t[static_cast<std::size_t>(k - 1)], b = t[t.size() - static_cast<std::size_t>(k)];
    std::vector<leerboek::Punt2> uit;
    for (int i = 0; i <= 400; ++i) {
        // The last step takes b itself, because the computed value could round to just past the
        // end of the domain.
        const double u = i == 400 ? b : a + (b - a) * i / 400;
        const auto h = leerboek::de_boor(t, P, w, k, leerboek::interval(t, k, u), u);
        // The result is homogeneous; dividing by the third coordinate, the weight, gives the point
        // on the canvas.
        uit.push_back({h[0] / h[2], h[1] / h[2]});
    }
    return uit;
}

// The canvas point at window position (wx, wy) of the canvas.
leerboek::Punt2 op_doek(const OpnameTekenvlak& d, double wx, double wy)
{
    const Zicht z = zicht_van(d);
    // With the corner at 100 and ex at 0.5, window position 1000 lies at canvas position 600.
    return {z.links + z.ex * wx, z.boven + z.ey * wy};
}

struct PasGeval {
    const char* naam;
    int orde;  // 0: the polygon only
    std::vector<Punt> punten;
    // At 1 the weights stay as they were made; any other value is set on the curve by the test.
    double gewicht_midden = 1;
};

}  // namespace

TEST(EditorZicht, PassendToontAllePuntenEnDeHeleKrommeZoGrootAlsHetDoekToelaat)
{
    // The cases make different demands: a wide and a tall drawing each fill another axis, a small
    // one has to be enlarged, a polygon has no curve, and a heavy weight pulls the curve towards a
    // point.
    const PasGeval gevallen[] = {
        {"breed", 3, {{-20000, 3000}, {-5000, 9000}, {10000, 2000}, {30000, 6000}}},
        {"hoog en smal", 4, {{4000, -9000}, {4200, 3000}, {3900, 15000}, {4100, 27000}, {4000, 39000}}},
        {"klein", 2, {{100, 100}, {160, 130}, {130, 190}}},
        {"polygoon zonder orde", 0, {{500, 700}, {2500, 700}, {1500, 1900}}},
        {"zwaar gewicht", 3, {{1000, 6000}, {5000, 500}, {9000, 6000}, {13000, 500}}, 32},
    };
    for (const PasGeval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        EditorOpstelling o;
        o.start();
        if (g.orde > 0) {
            ASSERT_TRUE(o.maak_kromme(g.orde, g.punten));
            ASSERT_TRUE(o.t().kies_menu(Menu::mntBeeldKnopenVector));  // the strip over the canvas
            ASSERT_GT(o.Knopen.hoogte(), 0);
        } else
            for (const Punt& p : g.punten)
                o.klik(p.X, p.Y);
        // Set directly on the curve, outside the commands, so Passend has to work from the weights
        // as they are at that moment.
        if (g.gewicht_midden != 1)
            o.t().kromme_voor_test().gewichten.zet_gewichten(1, g.gewicht_midden);
        o.t().kies_menu(Menu::mntBeeldZoomInzoemen);  // from some other view
        // Counted after the zoom, so that only Passend can make a difference.
        const int versies = o.aantal_versies();

        ASSERT_TRUE(o.t().kies_menu(Menu::mntBeeldZoomPassend));
        const Zicht z = zicht_van(o.Doek);
        EXPECT_NEAR(z.ex, z.ey, 1e-12 * z.ex) << "equal units along x and y";
        EXPECT_EQ(o.aantal_versies(), versies) << "a change of the view only";

        // The part of the canvas above the knot strip, in canvas units.
        const double onder_w = o.Knopen.hoogte() > 0 ? o.Knopen.boven() : o.Doek.hoogte();
        const double L = z.links, R = z.links + z.ex * o.Doek.breedte();
        const double T = z.boven, B = z.boven + z.ey * onder_w;
        const double straal = o.t().stijl().ControleStraal;
        // The radius is kept in canvas units and has to grow with the scale: at 2.5 units per
        // window unit it becomes 150. The half unit leaves room for a radius rounded to a whole
        // number.
        EXPECT_NEAR(straal, 60 * z.ex, 0.5 + 1e-9 * straal) << "disks keep their size on screen";

        // The bounds start inside out, so that the first point sets all four.
        double x1 = 1e300, x2 = -1e300, y1 = 1e300, y2 = -1e300;
        // The radius counts for staying inside, but the bounds record centres only; the check for
        // tightness below therefore measures from the centres.
        auto binnen = [&](double x, double y, double r, const char* wat) {
            EXPECT_TRUE(x - r >= L && x + r <= R && y - r >= T && y + r <= B)
                << wat << " (" << x << ", " << y << ") outside " << L << ".." << R << " x " << T << ".." << B;
            x1 = std::min(x1, x);
            x2 = std::max(x2, x);
            y1 = std::min(y1, y);
            y2 = std::max(y2, y);
        };
        for (const Punt& p : o.t().kromme().c.alle_punten())
            binnen(p.X, p.Y, straal, "control point");
        for (const auto& q : krommepunten(o.t().kromme()))
            binnen(q[0], q[1], 0, "curve point");
        // Tight: along one axis the drawing reaches near both edges.
        const bool vult_x = x1 - L < 0.1 * (R - L) && R - x2 < 0.1 * (R - L);
        // An axis is filled when less than a tenth of the visible length remains on both sides.
        // One axis is enough, because the equal scale leaves room along the other: the tall case
        // fills y but not x.
        const bool vult_y = y1 - T < 0.1 * (B - T) && B - y2 < 0.1 * (B - T);
        EXPECT_TRUE(vult_x || vult_y) << "x " << x1 << ".." << x2 << ", y " << y1 << ".." << y2;
    }
}

// With nothing drawn there is nothing to fit, and a single point has no size to derive a scale
// from. The first gives the normal view back, the second keeps scale 1 and only moves the corner.
TEST(EditorZicht, PassendZonderTekeningIsNormaalEnEenPuntBlijftOpNormaleGrootte)
{
    EditorOpstelling o;
    o.start();
    o.t().kies_menu(Menu::mntBeeldZoomUitzoemen);
    o.t().kies_menu(Menu::mntBeeldZoomPassend);
    verwacht_zicht(o.Doek, {0, 0, 1, 1}, "nothing drawn");
    EXPECT_EQ(o.t().stijl().ControleStraal, 60);

    // Far outside the normal view, so the view really has to move to show it.
    o.klik(20000, -3000);
    o.t().kies_menu(Menu::mntBeeldZoomPassend);
    const double midden_y = o.Doek.hoogte() / 2;
    verwacht_zicht(o.Doek, {20000 - o.Doek.breedte() / 2, -3000 - midden_y, 1, 1}, "one point, in the middle");
    // One version from the start and one from the click; the changes of view add none.
    EXPECT_EQ(o.aantal_versies(), 2);
}

TEST(EditorZicht, PassendLaatHetMengpaneelVrij)
{
    EditorOpstelling o;
    o.start();
    ASSERT_TRUE(o.maak_kromme(3, {{1000, 1000}, {8000, 1500}, {8500, 6000}, {1500, 7000}}));
    ASSERT_TRUE(o.t().kies_menu(Menu::mntBeeldMengFuncties));
    ASSERT_GT(o.meng.breedte(), 0);
    o.t().kies_menu(Menu::mntBeeldZoomPassend);
    const Zicht z = zicht_van(o.Doek);
    // The panel's rectangle in canvas units.
    const double px1 = z.links + z.ex * o.meng.links(), py2 = z.boven + z.ey * (o.meng.boven() + o.meng.hoogte());
    // y grows downwards, so a point is free when it lies left of the panel or below it. This takes
    // the panel to stand in the upper right corner.
    for (const Punt& p : o.t().kromme().c.alle_punten())
        EXPECT_TRUE(p.X < px1 || p.Y > py2) << "(" << p.X << ", " << p.Y << ") under the panel";
}

TEST(EditorZicht, MiddelsteKnopSleeptHetBeeldEnBewaartGeenVersie)
{
    EditorOpstelling o;
    o.start();
    ASSERT_TRUE(o.maak_kromme(3, {{1000, 1000}, {5000, 1000}, {5000, 4000}, {2000, 5000}}));
    // A copy, to compare with after the drag.
    const std::vector<Punt> punten = o.t().kromme().c.alle_punten();
    const int versies = o.aantal_versies();
    ASSERT_TRUE(o.t().kies_menu(Menu::mntBeeldKnopenVector));
    const double strook_boven = o.Knopen.boven();
    ASSERT_GT(o.Knopen.hoogte(), 0);
    // Taken before the zoom and the drag; a higher count at the end shows that the strip was drawn
    // again.
    const std::size_t strook_getekend = o.Knopen.van_soort(OpnameTekenvlak::Soort::Cirkel).size();
    o.t().kies_menu(Menu::mntBeeldZoomInzoemen);
    const Zicht voor = zicht_van(o.Doek);

    // The shell gives every position in the coordinate system of the moment.
    const auto vast = op_doek(o.Doek, 1000, 1000);
    // Takes hold of the canvas point under window position (1000, 1000), which must then stay
    // under the mouse.
    o.t().Doek_MouseDown(muis::midden, static_cast<float>(vast[0]), static_cast<float>(vast[1]));
    for (const auto& [wx, wy] : {std::pair{1500.0, 1300.0}, {2200.0, 800.0}, {2000.0, 1300.0}}) {
        // Converted anew for each move, because the previous one shifted the view and the same
        // window position now means another canvas point.
        const auto p = op_doek(o.Doek, wx, wy);
        o.t().Doek_MouseMove(muis::midden, static_cast<float>(p[0]), static_cast<float>(p[1]));
        const auto onder_muis = op_doek(o.Doek, wx, wy);
        // The tolerance is wide because the positions pass through float.
        EXPECT_NEAR(onder_muis[0], vast[0], 1e-3) << "the held point stays under the mouse";
        EXPECT_NEAR(onder_muis[1], vast[1], 1e-3);
    }
    const auto los = op_doek(o.Doek, 2000, 1300);
    o.t().Doek_MouseUp(muis::midden, static_cast<float>(los[0]), static_cast<float>(los[1]));
    // Only the distance from press to release counts, 1000 to the right and 300 down, whatever
    // detour the mouse made. The corner moves the other way, by that distance times the scale.
    verwacht_zicht(o.Doek, {voor.links - voor.ex * 1000, voor.boven - voor.ey * 300, voor.ex, voor.ey},
                   "after the drag");

    ASSERT_EQ(o.t().kromme().c.alle_punten().size(), punten.size());
    for (std::size_t i = 0; i < punten.size(); ++i) {
        EXPECT_EQ(o.t().kromme().c.punten(static_cast<int>(i)).X, punten[i].X) << "the curve stays";
        EXPECT_EQ(o.t().kromme().c.punten(static_cast<int>(i)).Y, punten[i].Y);
    }
    EXPECT_EQ(o.aantal_versies(), versies);
    EXPECT_DOUBLE_EQ(o.Knopen.boven(), strook_boven) << "the strip keeps its place";
    EXPECT_GT(o.Knopen.van_soort(OpnameTekenvlak::Soort::Cirkel).size(), strook_getekend) << "and is drawn again";

    // A move without the middle button after the release pans no more.
    o.t().Doek_MouseMove(muis::geen, 100, 100);
    verwacht_zicht(o.Doek, {voor.links - voor.ex * 1000, voor.boven - voor.ey * 300, voor.ex, voor.ey}, "moved on");
}

// The drag of the point began first and keeps the mouse: pressing and releasing the middle button
// during it neither pans nor ends it early.
TEST(EditorZicht, MiddelsteKnopTijdensHetSlepenVanEenPuntVerschuiftNiets)
{
    EditorOpstelling o;
    o.start();
    o.klik(1000, 1000);
    o.t().Doek_MouseDown(muis::rechts, 1000, 1000);
    o.t().Doek_MouseDown(muis::midden, 1000, 1000);
    // Buttons are bits that are added up, so this move reports both as held.
    o.t().Doek_MouseMove(muis::rechts + muis::midden, 3000, 2000);
    o.t().Doek_MouseUp(muis::midden, 3000, 2000);
    o.t().Doek_MouseUp(muis::rechts, 3000, 2000);
    verwacht_zicht(o.Doek, {0, 0, 1, 1}, "the point was dragged");
    EXPECT_EQ(o.t().kromme().c.punten(0).X, 3000);
    EXPECT_EQ(o.t().kromme().c.punten(0).Y, 2000);
}

TEST(EditorZicht, PijltjestoetsenSchuivenEenTiendeVanHetBeeld)
{
    EditorOpstelling o;
    o.start();
    o.klik(1000, 1000);
    const int versies = o.aantal_versies();
    // A tenth of a canvas of 9210 by 7620 at scale 1.
    const double dx = 921, dy = 762;
    // Each row gives the corner after its key, counted on from the row before. The first four keys
    // go round and end at the origin; the last goes past it, so the view is not held at zero.
    const struct {
        int toets;
        double links, boven;
    } stappen[] = {{toets::rechts, dx, 0},
                   {toets::omlaag, dx, dy},
                   {toets::links, 0, dy},
                   {toets::omhoog, 0, 0},
                   {toets::links, -dx, 0}};
    for (const auto& s : stappen) {
        EXPECT_TRUE(o.t().Doek_KeyDown(s.toets));
        verwacht_zicht(o.Doek, {s.links, s.boven, 1, 1}, "key " + std::to_string(s.toets));
    }
    EXPECT_FALSE(o.t().Doek_KeyDown(65)) << "other keys are not the canvas's";
    verwacht_zicht(o.Doek, {-dx, 0, 1, 1}, "after another key");
    EXPECT_EQ(o.aantal_versies(), versies);
}

// Pan, zoom and resize in turns: the view follows a model of it written
// here (a pan moves the corner, a zoom keeps the middle, a resize keeps the
// corner and the scale), and "&Passend" afterwards still holds the drawing.
TEST(EditorZicht, SchuivenZoemenEnVergrotenBlijvenSamenKloppen)
{
    EditorOpstelling o;
    o.start();
    ASSERT_TRUE(o.maak_kromme(3, {{1000, 1000}, {5000, 1000}, {5000, 4000}, {2000, 5000}}));
    ASSERT_TRUE(o.t().kies_menu(Menu::mntBeeldKnopenVector));
    Zicht model{0, 0, 1, 1};
    auto midden = [&](double e) {
        return std::pair{model.links + e * o.Doek.breedte() / 2, model.boven + e * o.Doek.hoogte() / 2};
    };
    // The middle has to be read before the scale changes. With a width of 9210 and the corner at
    // 0, a factor of 0.5 keeps the middle at 4605 and puts the corner at 2302.5.
    auto zoem = [&](double f) {
        const auto [mx, my] = midden(model.ex);
        model.ex = model.ey = model.ex * f;
        model.links = mx - model.ex * o.Doek.breedte() / 2;
        model.boven = my - model.ey * o.Doek.hoogte() / 2;
    };
    // Drags the real canvas and moves the model by the same window distance. Both positions are
    // worked out before the move, in the view the drag starts from.
    auto sleep = [&](double wdx, double wdy) {
        const auto a = op_doek(o.Doek, 3000, 3000);
        o.t().Doek_MouseDown(muis::midden, static_cast<float>(a[0]), static_cast<float>(a[1]));
        const auto b = op_doek(o.Doek, 3000 + wdx, 3000 + wdy);
        o.t().Doek_MouseMove(muis::midden, static_cast<float>(b[0]), static_cast<float>(b[1]));
        o.t().Doek_MouseUp(muis::midden, static_cast<float>(b[0]), static_cast<float>(b[1]));
        model.links -= model.ex * wdx;
        model.boven -= model.ey * wdy;
    };
    // The model is left alone, since a resize keeps corner and scale. A later zoom does notice it,
    // because the model reads the size from the canvas each time.
    auto vergroot = [&](double b, double h) {
        o.venster.client_b = b;
        o.venster.client_h = h;
        o.t().Form_Resize();
    };

    sleep(600, -450);
    verwacht_zicht(o.Doek, model, "pan");
    o.t().kies_menu(Menu::mntBeeldZoomInzoemen);
    zoem(0.5);
    verwacht_zicht(o.Doek, model, "pan, zoom in");
    // Larger windows show more, and hide nothing that showed (which would fit the view).
    vergroot(12000, 8000);
    verwacht_zicht(o.Doek, model, "pan, zoom in, resize");
    ASSERT_TRUE(o.t().Doek_KeyDown(toets::omlaag));
    // A key moves a tenth of what is visible, so both the new height and the scale count.
    model.boven += model.ey * o.Doek.hoogte() / 10;
    verwacht_zicht(o.Doek, model, "and a key");
    sleep(-1500, 900);
    o.t().kies_menu(Menu::mntBeeldZoomUitzoemen);
    zoem(2);
    verwacht_zicht(o.Doek, model, "pan again, zoom out");
    vergroot(12500, 9000);
    verwacht_zicht(o.Doek, model, "resized again");

    o.t().kies_menu(Menu::mntBeeldZoomPassend);
    const Zicht z = zicht_van(o.Doek);
    for (const Punt& p : o.t().kromme().c.alle_punten()) {
        EXPECT_GE(p.X, z.links);
        EXPECT_LE(p.X, z.links + z.ex * o.Doek.breedte());
        EXPECT_GE(p.Y, z.boven);
        // The strip covers the lower part of the canvas, so the drawing has to end above its top
        // edge.
        EXPECT_LE(p.Y, z.boven + z.ey * o.Knopen.boven());
    }
    // Gives back both corner and scale, whatever pans, zooms and resizes went before.
    o.t().kies_menu(Menu::mntBeeldZoomNormaal);
    verwacht_zicht(o.Doek, {0, 0, 1, 1}, "normal");
}
