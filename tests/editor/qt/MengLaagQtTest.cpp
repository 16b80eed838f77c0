// The blending panel over its kept layer, in pixels: after a pan (the panel
// does not change, the canvas does) the panel and the canvas of an editor
// that shows the panel's layer again are those of an editor that draws the
// panel for the first time in the same state.
#include <QTest>
#include <gtest/gtest.h>

#include "support/qt/VensterOpstelling.h"
#include "editor/Tolvane.h"
#include "platform/qt/Plaatje.h"

namespace {

void maak_kromme(VensterOpstelling& o)
{
    for (QPoint p : {QPoint(100, 300), QPoint(200, 100), QPoint(300, 350), QPoint(400, 100)})
        o.punt(p.x(), p.y());
    o.klik_knop(Knop::ZetOrde);
    o.punt(500, 300);
    o.punt(560, 150);
}

}  // namespace

TEST(MengLaagQt, NaEenVerschuivingDezelfdePixelsAlsVersGetekend)
{
    VensterOpstelling laag;
    maak_kromme(laag);
    ASSERT_EQ(laag.t().kromme().c.orde, 4);
    laag.toets("F3");
    ASSERT_TRUE(laag.t().mengstat());
    const QImage voor = laag.w().meng().beeld();
    laag.toets("Left");

    VensterOpstelling vers;
    maak_kromme(vers);
    vers.toets("Left");
    vers.toets("F3");

    ASSERT_FALSE(laag.w().meng().beeld().isNull());
    EXPECT_EQ(laag.w().meng().beeld(), voor) << "a pan leaves the panel as it was";
    EXPECT_EQ(laag.w().meng().beeld(), vers.w().meng().beeld());
    EXPECT_EQ(laag.w().Doek().beeld(), vers.w().Doek().beeld());
    EXPECT_NE(laag.w().Doek().beeld(), QImage()) << "the canvas was drawn";
}
