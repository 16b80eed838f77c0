// Panning and fitting the view through the window: the middle button, the
// arrow keys on the canvas, and the zoom menu's "&Passend".
#include <QAction>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "editor/Tolvane.h"
#include "platform/qt/Plaatje.h"
#include "platform/qt/QtKleur.h"
#include "storage/Opslag.h"
#include "support/qt/VensterOpstelling.h"

namespace {

// Drives the view with real mouse and key events and checks it in two ways: by the canvas's scale
// values, in user units of 15 to a pixel, and by the colour of pixels in its picture. Moving the
// view must leave the curve's points and the stored version alone, so the tests compare those as
// well. Pixel checks depend on the canvas having handled a resize first, hence the event
// processing in between.
bool is_punt(const VensterOpstelling& o, QPoint pixel)
{
    // The colours must match exactly, so pass the middle of a point, not its rim.
    return o.venster->Doek().beeld().pixelColor(pixel) == naar_qkleur(o.venster->editor().stijl().controlkleur);
}

}  // namespace

TEST(ZichtQt, MiddelsteKnopSleeptHetBeeldMetDeMuisMee)
{
    VensterOpstelling o;
    o.punt(300, 200);
    const int versie = o.t().opslag().versie();
    // The drag starts beside the point, and its two moves add up to (60, 30), which takes the
    // point from (300, 200) to (360, 230).
    o.druk({200, 200}, Qt::MiddleButton);
    o.beweeg({230, 220});
    o.beweeg({260, 230});
    o.los({260, 230}, Qt::MiddleButton);

    // Negative because the picture moves right: the left edge now shows user x = -900.
    EXPECT_DOUBLE_EQ(o.w().Doek().ScaleLeft(), -60 * 15) << "60 pixels of 15 twips";
    EXPECT_DOUBLE_EQ(o.w().Doek().ScaleTop(), -30 * 15);
    EXPECT_TRUE(is_punt(o, {360, 230})) << "the point moved with the mouse";
    EXPECT_FALSE(is_punt(o, {300, 200}));
    EXPECT_EQ(o.t().opslag().versie(), versie) << "no version";
    EXPECT_FLOAT_EQ(o.t().kromme().c.punten(0).X, 4500) << "the point itself stays";

    // A resize keeps the corner and the scale, a zoom keeps the middle.
    o.w().resize(o.w().width() + 80, o.w().height() - 40);
    QApplication::processEvents();
    EXPECT_TRUE(is_punt(o, {360, 230}));
    o.menu(Menu::mntBeeldZoomInzoemen)->trigger();
    const QSize maat = o.w().Doek().size();
    const QPoint midden(maat.width() / 2, maat.height() / 2);
    // Zooming in doubles the distance to the middle: on a canvas of 600 x 400, (360, 230) would go
    // to (420, 260).
    EXPECT_TRUE(is_punt(o, midden + 2 * (QPoint(360, 230) - midden)));
}

TEST(ZichtQt, PijltjestoetsenOpHetDoekSchuivenHetBeeld)
{
    VensterOpstelling o;
    o.punt(100, 100);
    EXPECT_EQ(QApplication::focusWidget(), &o.w().Doek()) << "the canvas has the keyboard";
    // Read before the keys, as one press shifts the view by a tenth of these.
    const double breedte = o.w().Doek().ScaleWidth(), hoogte = o.w().Doek().ScaleHeight();
    QTest::keyClick(o.w().windowHandle(), Qt::Key_Right);
    QTest::keyClick(o.w().windowHandle(), Qt::Key_Down);
    QTest::keyClick(o.w().windowHandle(), Qt::Key_Down);
    EXPECT_DOUBLE_EQ(o.w().Doek().ScaleLeft(), breedte / 10);
    EXPECT_DOUBLE_EQ(o.w().Doek().ScaleTop(), 2 * hoogte / 10);
    EXPECT_EQ(o.t().opslag().versie(), 2);
    // With Ctrl the arrow is no panning key.
    QTest::keyClick(o.w().windowHandle(), Qt::Key_Left, Qt::ControlModifier);
    // Had Ctrl+Left panned, the left edge would be back at 0.
    EXPECT_DOUBLE_EQ(o.w().Doek().ScaleLeft(), breedte / 10);
}

TEST(ZichtQt, PassendStaatInHetZoommenuMetUitlegInDeStatusbalk)
{
    VensterOpstelling o;
    QAction* passend = o.menu(Menu::mntBeeldZoomPassend);
    ASSERT_NE(passend, nullptr);
    EXPECT_EQ(passend->text(), "&Passend");
    EXPECT_FALSE(passend->statusTip().isEmpty());
    EXPECT_TRUE(passend->isEnabled());
    o.punt(40, 40);
    o.punt(80, 60);
    passend->trigger();
    // Both points in the canvas, one of them near an edge.
    const QPointF a = o.w().Doek().naar_pixels(15 * 40, 15 * 40);
    const QPointF b = o.w().Doek().naar_pixels(15 * 80, 15 * 60);
    const QRectF doek(QPointF(0, 0), QSizeF(o.w().Doek().size()));
    EXPECT_TRUE(doek.contains(a) && doek.contains(b)) << a.x() << "," << a.y() << " " << b.x() << "," << b.y();
    // Takes the smaller of the gaps left of the first point and right of the second; on a canvas
    // 600 wide it must stay under 60.
    EXPECT_LT(std::min(a.x(), doek.width() - b.x()), doek.width() / 10);
}
