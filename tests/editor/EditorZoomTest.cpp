/*
 * Drives a whole editor through its zoom and detail menu items and compares what the canvas then
 * shows, in drawing units, with worked numbers. Every test starts an editor of its own, so no zoom
 * carries over from one test to the next. Within a test the steps build on each other, so their
 * order matters.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "blossom/BlossomFunctie.h"
#include "support/EditorOpstelling.h"

namespace {

// Two opposite corners, not a corner and a size: verwacht_schaal adds the canvas's width and
// height to its left and top before comparing.
struct Schaal {
    double x1, y1, x2, y2;
};

void verwacht_schaal(const OpnameTekenvlak& d, Schaal s)
{
    EXPECT_DOUBLE_EQ(d.ScaleLeft(), s.x1);
    EXPECT_DOUBLE_EQ(d.ScaleTop(), s.y1);
    EXPECT_DOUBLE_EQ(d.ScaleLeft() + d.ScaleWidth(), s.x2);
    EXPECT_DOUBLE_EQ(d.ScaleTop() + d.ScaleHeight(), s.y2);
}

}  // namespace

TEST(EditorZoom, InEnUitOmHetMidden)
{
    EditorOpstelling o;
    o.start();
    verwacht_schaal(o.Doek, {0, 0, 9210, 7620});
    o.t().kies_menu(Menu::mntBeeldZoomInzoemen);
    // Zooming in halves both sides about the middle (4605, 3810): the width becomes 4605, so the
    // left edge lies at 4605 - 2302.5.
    verwacht_schaal(o.Doek, {2302.5, 1905, 6907.5, 5715});
    o.t().kies_menu(Menu::mntBeeldZoomUitzoemen);
    verwacht_schaal(o.Doek, {0, 0, 9210, 7620});
    o.t().kies_menu(Menu::mntBeeldZoomUitzoemen);
    // Past the normal view the edges go negative: the width doubles to 18420, half of it on either
    // side of 4605.
    verwacht_schaal(o.Doek, {-4605, -3810, 13815, 11430});
    o.t().kies_menu(Menu::mntBeeldZoomNormaal);
    verwacht_schaal(o.Doek, {0, 0, 9210, 7620});
}

TEST(EditorZoom, StraalHalveertEnVerdubbelt)
{
    EditorOpstelling o;
    o.start();
    // Halved from 60 and rounded to a whole number each time: 7.5 gives 8, but 0.5 gives 0.
    const int verwacht[] = {30, 15, 8, 4, 2, 1, 0};
    for (int r : verwacht) {
        o.t().kies_menu(Menu::mntBeeldZoomInzoemen);
        EXPECT_EQ(o.t().stijl().ControleStraal, r);
    }
    o.t().kies_menu(Menu::mntBeeldZoomUitzoemen);
    // Doubling cannot bring a radius back from 0; the normal view sets it to 60 again.
    EXPECT_EQ(o.t().stijl().ControleStraal, 0);
    o.t().kies_menu(Menu::mntBeeldZoomNormaal);
    EXPECT_EQ(o.t().stijl().ControleStraal, 60);
}

TEST(EditorZoom, GrenzenWordenNietOverschreden)
{
    EditorOpstelling o;
    o.start();
    // Unchecked, forty halvings would shrink 9210 to about 8e-9.
    for (int i = 0; i < 40; ++i)
        o.t().kies_menu(Menu::mntBeeldZoomInzoemen);
    EXPECT_GT(o.Doek.ScaleWidth(), 0);
    EXPECT_GT(o.Doek.ScaleHeight(), 0);
    EXPECT_GE(std::nearbyint(o.Doek.ScaleWidth()), 1);
    o.t().kies_menu(Menu::mntBeeldZoomNormaal);
    for (int i = 0; i < 60; ++i)
        o.t().kies_menu(Menu::mntBeeldZoomUitzoemen);
    // The bound is the largest signed 32-bit integer; sixty unchecked doublings would far exceed
    // it.
    EXPECT_LE(o.Doek.ScaleWidth(), 2147483647.0);
    EXPECT_TRUE(std::isfinite(o.Doek.ScaleLeft()));
    EXPECT_GT(o.t().stijl().ControleStraal, 0);
    o.klik(100, 100);  // the editor goes on working
    EXPECT_EQ(o.aantal_versies(), 2);
}

TEST(EditorZoom, DetailNiveaus)
{
    EditorOpstelling o;
    o.start();
    const struct {
        Menu item;
        float stap;
    } niveaus[] = {
        {Menu::mntBeeldDetailLow, 0.2f}, {Menu::mntBeeldDetailNormaal, 0.1f}, {Menu::mntBeeldDetailHigh, 0.05f}};
    for (const auto& n : niveaus) {
        ASSERT_TRUE(o.t().kies_menu(n.item));
        EXPECT_FLOAT_EQ(o.t().stap(), n.stap);
        for (const auto& ander : niveaus)
            EXPECT_EQ(o.t().commandostatus().menu(ander.item).checked, ander.item == n.item);
    }
    o.t().kies_menu(Menu::mntbeeldsleepdetail);
    EXPECT_FALSE(o.t().sleepdetail());
    EXPECT_FALSE(o.t().commandostatus().menu(Menu::mntbeeldsleepdetail).checked);
}

TEST(EditorZoom, VergrotenHoudtDeSchaalEnDeLinkerbovenhoek)
{
    EditorOpstelling o;
    o.start();
    EXPECT_DOUBLE_EQ(o.Doek.breedte(), 9210) << "the canvas is the client area";
    EXPECT_DOUBLE_EQ(o.Doek.hoogte(), 7620);
    o.t().kies_menu(Menu::mntBeeldZoomInzoemen);  // (2302.5, 1905), half a unit a window unit
    const struct {
        double b, h;
    } maten[] = {{12000, 6000}, {3000, 9000}, {0, 0}, {9210, 7620}};
    for (const auto& m : maten) {
        o.venster.client_b = m.b;
        o.venster.client_h = m.h;
        o.t().Form_Resize();
        EXPECT_DOUBLE_EQ(o.Doek.breedte(), m.b);
        // The empty window is included: the scale per window unit must survive a size of 0, from
        // which it could not be worked out again.
        verwacht_schaal(o.Doek, {2302.5, 1905, 2302.5 + m.b / 2, 1905 + m.h / 2});
    }
    // A zoom in a window of another shape keeps its middle.
    o.venster.client_b = 12000;
    o.venster.client_h = 5000;
    o.t().Form_Resize();
    const double mx = o.Doek.ScaleLeft() + o.Doek.ScaleWidth() / 2;
    const double my = o.Doek.ScaleTop() + o.Doek.ScaleHeight() / 2;
    o.t().kies_menu(Menu::mntBeeldZoomUitzoemen);
    verwacht_schaal(o.Doek, {mx - 6000, my - 2500, mx + 6000, my + 2500});
}
