/*
 * Draws on a Plaatje and reads single pixels back from its image, to fix how the box turns user
 * coordinates into pixels. The fixture gives each test a fresh white box of 200 x 100 pixels with
 * antialiasing off, so that whole pixels can be counted. A call takes coordinates in the current
 * scale, which is twips until zet_schaal, and beeld() then gives the picture the helpers below
 * inspect. Mouse input takes the way back: QTest events at pixel positions reach the bij_muis
 * callback in user coordinates and are collected in muis. Tests that need events or repaints must
 * first show the box and wait until it is exposed.
 */
#include <QTest>
#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <vector>

#include "platform/qt/Plaatje.h"
#include "platform/qt/QtKleur.h"
#include "platform/qt/Twips.h"

namespace {

constexpr Kleur wit = rgb(255, 255, 255);
constexpr Kleur rood = rgb(255, 0, 0);
constexpr Kleur blauw = rgb(0, 0, 255);

// The match is exact, so a blended shade at the edge of a line or letter does not count as k. A
// position outside the image gives an invalid colour and so never matches.
bool is(const QImage& beeld, int x, int y, Kleur k) { return beeld.pixelColor(x, y) == naar_qkleur(k); }

// Number of pixels of colour k in column x (or row y).
int in_kolom(const QImage& beeld, int x, Kleur k)
{
    int n = 0;
    for (int y = 0; y < beeld.height(); ++y)
        n += is(beeld, x, y, k);
    return n;
}

int in_rij(const QImage& beeld, int y, Kleur k)
{
    int n = 0;
    for (int x = 0; x < beeld.width(); ++x)
        n += is(beeld, x, y, k);
    return n;
}

int aantal(const QImage& beeld, Kleur k)
{
    int n = 0;
    for (int y = 0; y < beeld.height(); ++y)
        n += in_rij(beeld, y, k);
    return n;
}

// The extent of the pixels of colour k: {left, top, right, bottom}.
QRect omvang(const QImage& beeld, Kleur k)
{
    // Starts as a null rectangle, which united() ignores, so the first match sets the extent. It
    // stays null when no pixel matches. QRect's right and bottom are the last pixels inside:
    // columns 10 to 12 give a right of 12 and a width of 3.
    QRect r;
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x)
            if (is(beeld, x, y, k))
                r = r.united(QRect(x, y, 1, 1));
    return r;
}

// The extent of everything that is not exactly k. With the background as k this takes in blended
// edge pixels too, which omvang with the drawing colour would miss.
QRect omvang_niet(const QImage& beeld, Kleur k)
{
    QRect r;
    for (int y = 0; y < beeld.height(); ++y)
        for (int x = 0; x < beeld.width(); ++x)
            if (!is(beeld, x, y, k))
                r = r.united(QRect(x, y, 1, 1));
    return r;
}

// One call of bij_muis as it came in: the kind of event, the button code and the position in user
// coordinates.
struct Muis {
    int soort, knop;
    float x, y;
};

class PlaatjeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // All pixel numbers below rest on 15 twips a pixel. A failed ASSERT in SetUp keeps the
        // test body from running, so another resolution gives this one message and not a row of
        // wrong counts.
        ASSERT_DOUBLE_EQ(twips::per_pixel_x(), 15.0) << "the tests assume 96 DPI";
        p.zet_glad(false);              // the tests count whole pixels (PlaatjeGladTest: the antialiasing)
        p.verplaats(0, 0, 3000, 1500);  // 200 x 100 pixels
        p.zet_achtergrond(wit);
        // Records every call in order, so a test can compare the whole sequence.
        p.bij_muis = [this](int soort, int knop, float x, float y) { muis.push_back({soort, knop, x, y}); };
    }

    Plaatje p;
    std::vector<Muis> muis;
};

}  // namespace

TEST_F(PlaatjeTest, GeplaatstInTwipsMetEenBeeldVanZijnPixelgrootte)
{
    EXPECT_EQ(p.geometry(), QRect(0, 0, 200, 100));
    EXPECT_EQ(p.beeld().size(), QSize(200, 100));
    // Position and size are both divided by 15: 150 and 300 twips become the corner (10, 20), 1500
    // by 750 becomes 100 x 50 pixels.
    p.verplaats(150, 300, 1500, 750);
    EXPECT_EQ(p.geometry(), QRect(10, 20, 100, 50));
    EXPECT_EQ(p.beeld().size(), QSize(100, 50));
    EXPECT_DOUBLE_EQ(p.links(), 150);
    EXPECT_DOUBLE_EQ(p.breedte(), 1500);
    p.verplaats(0, 0, 0, 0);
    EXPECT_TRUE(p.beeld().isNull());
    p.lijn(0, 0, 100, 100, rood);  // nothing to draw on: no failure
    p.cirkel(0, 0, 100, rood);
}

TEST_F(PlaatjeTest, GebruikerscoordinatenZijnTwipsTotEenSchaalIsGezet)
{
    EXPECT_DOUBLE_EQ(p.ScaleWidth(), 3000);
    EXPECT_DOUBLE_EQ(p.ScaleHeight(), 1500);
    EXPECT_EQ(p.naar_pixels(1500, 750), QPointF(100, 50));
    p.verplaats(0, 0, 4500, 1500);
    EXPECT_DOUBLE_EQ(p.ScaleWidth(), 4500) << "the default scale follows the size";

    // The arguments are two opposite corners: left, top, right, bottom. Top 50 above bottom -50
    // makes y point up, hence the negative ScaleHeight. In the box, now 300 x 100 pixels, the
    // origin lies at (0 + 100) / 200 * 300 = 150 across and (0 - 50) / -100 * 100 = 50 down.
    p.zet_schaal(-100, 50, 100, -50);
    EXPECT_DOUBLE_EQ(p.ScaleLeft(), -100);
    EXPECT_DOUBLE_EQ(p.ScaleTop(), 50);
    EXPECT_DOUBLE_EQ(p.ScaleWidth(), 200);
    EXPECT_DOUBLE_EQ(p.ScaleHeight(), -100);
    EXPECT_EQ(p.naar_pixels(0, 0), QPointF(150, 50));
    EXPECT_EQ(p.naar_gebruiker(QPointF(150, 50)), QPointF(0, 0));
    p.verplaats(0, 0, 3000, 1500);
    EXPECT_DOUBLE_EQ(p.ScaleWidth(), 200) << "a set scale survives a resize";
    // Back to the scale that follows the size: 200 pixels of 15 twips are 3000 again.
    p.herstel_schaal();
    EXPECT_DOUBLE_EQ(p.ScaleWidth(), 3000);
}

TEST_F(PlaatjeTest, AchtergrondWistEnEenNieuweGrootteHoudtDeOverlap)
{
    p.lijn(0, 750, 3000, 750, rood);  // row 50
    EXPECT_EQ(in_rij(p.beeld(), 50, rood), 200);
    // Setting a background also wipes: all 20000 pixels turn blue, the red row included.
    p.zet_achtergrond(blauw);
    EXPECT_EQ(aantal(p.beeld(), blauw), 200 * 100);

    p.lijn(0, 750, 3000, 750, rood);
    p.verplaats(0, 0, 4500, 3000);  // 300 x 200
    const QImage b = p.beeld();
    EXPECT_EQ(in_rij(b, 50, rood), 200) << "the old drawing stays";
    EXPECT_TRUE(is(b, 250, 50, blauw)) << "new area in the background colour";
    EXPECT_TRUE(is(b, 100, 150, blauw));
    // Shrinking cuts the picture off at the right and the bottom, so 100 of the 200 red pixels are
    // left in the row.
    p.verplaats(0, 0, 1500, 1500);  // 100 x 100
    EXPECT_EQ(in_rij(p.beeld(), 50, rood), 100);
}

TEST_F(PlaatjeTest, EenLaagVerschijntWeerZoalsZeBewaardWerd)
{
    EXPECT_FALSE(p.herstel_laag()) << "nothing kept yet";
    p.lijn(0, 750, 3000, 750, rood);  // row 50
    ASSERT_TRUE(p.bewaar_laag());
    const QImage bewaard = p.beeld();
    p.lijn(1500, 0, 1500, 1500, blauw);  // column 100, over the kept row
    p.cirkel(300, 300, 150, blauw);
    // Makes sure the drawing really changed, or the comparison after herstel_laag would prove
    // nothing.
    ASSERT_NE(p.beeld(), bewaard);
    ASSERT_TRUE(p.herstel_laag());
    EXPECT_EQ(p.beeld(), bewaard);
    p.lijn(1500, 0, 1500, 1500, blauw);
    ASSERT_TRUE(p.herstel_laag()) << "a layer serves any number of times";
    EXPECT_EQ(p.beeld(), bewaard);

    p.verplaats(0, 0, 4500, 1500);
    // The refusal must leave the picture alone. Row 50 still counts 200 red pixels because the
    // last successful herstel_laag took the blue column away, which would have cost one.
    EXPECT_FALSE(p.herstel_laag()) << "a layer of another size no longer fits";
    EXPECT_EQ(in_rij(p.beeld(), 50, rood), 200);
}

TEST_F(PlaatjeTest, LijnenVanEenPixelOnderDeSchaalVanHetMengpaneel)
{
    p.verplaats(0, 0, 3000, 3000);  // 200 x 200
    p.zet_achtergrond(wit);
    // x runs over 1 400 000 units and y over 140, upwards. The origin falls at 200000 / 1400000 *
    // 200 = 28.57 across and 120 / 140 * 200 = 171.43 down, so the lines are expected near column
    // 28 and row 171.
    p.zet_schaal(-200000, 120, 1200000, -20);
    p.zet_lijndikte(1);
    p.lijn(0, 0, 1000000, 0, rood);  // base line
    p.lijn(0, 0, 0, 100, blauw);     // left frame line
    const QImage b = p.beeld();
    const QPointF onder = p.naar_pixels(0, 0);
    const int rij = static_cast<int>(std::floor(onder.y()));
    const int kolom = static_cast<int>(std::floor(onder.x()));
    // Samples every seventh column and starts two past the corner, where the blue line crosses the
    // red one. The last sample stays below column 148, well before the red line ends near 171.
    for (int x = kolom + 2; x < kolom + 120; x += 7)
        EXPECT_EQ(in_kolom(b, x, rood), 1) << "column " << x;
    // The same for the blue line, from row 51 to just above the corner; the line itself begins
    // near row 28.57.
    for (int y = rij - 120; y < rij - 2; y += 7)
        EXPECT_EQ(in_rij(b, y, blauw), 1) << "row " << y;
    // Lengths follow the scale: 1 000 000 units of 1 400 000 across 200 pixels.
    EXPECT_NEAR(in_rij(b, rij, rood), 1000000.0 / 1400000.0 * 200, 2);
}

TEST_F(PlaatjeTest, LijndikteIsInPixels)
{
    // One unit is 200 pixels across and 100 down, so a thickness that followed the scale would
    // cover the whole box. The line runs from pixel 20 to 180 along row 50, and column 100 is far
    // from both ends.
    p.zet_schaal(0, 0, 1, 1);  // strongly magnified
    p.zet_lijndikte(5);
    p.lijn(0.1, 0.5, 0.9, 0.5, rood);
    EXPECT_EQ(in_kolom(p.beeld(), 100, rood), 5);
}

TEST_F(PlaatjeTest, CirkelIsRondMetDeStraalLangsX)
{
    // 1 unit is 2 pixels across and 0.5 pixels down: a painter transform
    // would give an ellipse.
    p.zet_schaal(0, 0, 100, 200);
    p.zet_vol_vullen(false);
    p.cirkel(50, 100, 10, rood);  // radius 20 pixels
    const QImage hol = p.beeld();
    // Radius 10 at 2 pixels a unit is 20 pixels, and a centre pixel with 20 on either side makes
    // 41. Scaling y by itself would give a radius of 5 and a height of about 11.
    const QRect r = omvang(hol, rood);
    EXPECT_NEAR(r.width(), 41, 2);
    EXPECT_NEAR(r.height(), 41, 2);
    EXPECT_TRUE(is(hol, 100, 50, wit)) << "hollow";

    p.wis();
    p.zet_vol_vullen(true);
    p.zet_vulkleur(blauw);
    // The colour passed here is for the outline; the inside takes the colour from zet_vulkleur.
    p.cirkel(50, 100, 10, rood);
    const QImage vol = p.beeld();
    EXPECT_TRUE(is(vol, 100, 50, blauw)) << "filled with the fill colour";
    // Rounding may put the outer edge on column 119 or 120, so either will do.
    EXPECT_TRUE(is(vol, 100 + 20, 50, rood) || is(vol, 100 + 19, 50, rood)) << "outline";
    EXPECT_TRUE(is(vol, 100 + 25, 50, wit));
}

TEST_F(PlaatjeTest, OntaardeEnUitersteInvoerTekentNietsFout)
{
    // With left equal to right, an x cannot be turned into a pixel without dividing by zero, so
    // nothing may be drawn.
    p.zet_schaal(5, 5, 5, 10);  // zero width
    p.lijn(5, 5, 5, 10, rood);
    p.cirkel(5, 7, 1, rood);
    EXPECT_EQ(aantal(p.beeld(), rood), 0);
    // The way back needs no such division: x is 5 + 120 / 200 * 0 = 5 and y is 5 + 50 / 100 * 5 =
    // 7.5.
    EXPECT_EQ(p.naar_gebruiker(QPointF(120, 50)), QPointF(5, 7.5));

    p.herstel_schaal();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    // NaN, infinity and a negative radius each have to leave the picture untouched; one count
    // after all five calls covers them.
    p.lijn(nan, 0, 100, 100, rood);
    p.lijn(0, 0, inf, 100, rood);
    p.cirkel(nan, 100, 50, rood);
    p.cirkel(100, 100, inf, rood);
    p.cirkel(100, 100, -5, rood);
    EXPECT_EQ(aantal(p.beeld(), rood), 0);

    // Far-off ends are cut to the box: a line through it is drawn across.
    p.lijn(-1e30, 750, 1e30, 750, rood);
    EXPECT_EQ(in_rij(p.beeld(), 50, rood), 200);
    p.cirkel(1e20, 1e20, 1e25, blauw);  // no sensible picture: skipped
    p.cirkel(1500, 750, 0, blauw);      // radius 0: one dot
    // Exactly one blue pixel shows both that the dot was drawn and that the huge circle before it
    // left nothing.
    EXPECT_EQ(aantal(p.beeld(), blauw), 1);
}

TEST_F(PlaatjeTest, MuisgebeurtenissenKomenAanInGebruikerscoordinatenMetKnopcodes)
{
    p.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&p));
    QTest::mousePress(&p, Qt::LeftButton, {}, QPoint(100, 50));
    QTest::mouseRelease(&p, Qt::LeftButton, {}, QPoint(100, 50));
    // From here a pixel is 5 units across and -5 down: (20, 10) arrives as (100, -50) and (40, 30)
    // as (200, -150). The first click still used twips, so (100, 50) arrived as (1500, 750).
    p.zet_schaal(0, 0, 1000, -500);
    QTest::mousePress(&p, Qt::RightButton, {}, QPoint(20, 10));
    QTest::mouseMove(&p, QPoint(40, 30));
    QTest::mouseRelease(&p, Qt::RightButton, {}, QPoint(40, 30));
    QTest::mousePress(&p, Qt::MiddleButton, {}, QPoint(2, 4));
    QTest::mouseRelease(&p, Qt::MiddleButton, {}, QPoint(2, 4));

    // Has to stop the test on a mismatch, as the loop below uses the same index in verwacht, which
    // has seven entries.
    ASSERT_EQ(muis.size(), 7u);
    // The codes are 1 for left, 2 for right and 4 for middle. The move carries 2 because the right
    // button is still down.
    const Muis verwacht[] = {
        {Plaatje::Druk, 1, 1500, 750},   {Plaatje::Los, 1, 1500, 750}, {Plaatje::Druk, 2, 100, -50},
        {Plaatje::Beweeg, 2, 200, -150}, {Plaatje::Los, 2, 200, -150}, {Plaatje::Druk, 4, 10, -20},
        {Plaatje::Los, 4, 10, -20},
    };
    for (size_t i = 0; i < muis.size(); ++i) {
        EXPECT_EQ(muis[i].soort, verwacht[i].soort) << i;
        EXPECT_EQ(muis[i].knop, verwacht[i].knop) << i;
        EXPECT_FLOAT_EQ(muis[i].x, verwacht[i].x) << i;
        EXPECT_FLOAT_EQ(muis[i].y, verwacht[i].y) << i;
    }
}

// The codes are single bits and add up: left and right together give 3, left alone 1. A move with
// no button down is reported too, with 0.
TEST_F(PlaatjeTest, BewegingDraagtDeSomVanDeIngedrukteKnoppen)
{
    p.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&p));
    QTest::mousePress(&p, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mousePress(&p, Qt::RightButton, {}, QPoint(10, 10));
    QTest::mouseMove(&p, QPoint(20, 10));
    QTest::mouseRelease(&p, Qt::RightButton, {}, QPoint(20, 10));
    QTest::mouseMove(&p, QPoint(30, 10));
    QTest::mouseRelease(&p, Qt::LeftButton, {}, QPoint(30, 10));
    QTest::mouseMove(&p, QPoint(40, 10));
    std::vector<int> knoppen_bij_beweging;
    for (const Muis& m : muis)
        if (m.soort == Plaatje::Beweeg)
            knoppen_bij_beweging.push_back(m.knop);
    EXPECT_EQ(knoppen_bij_beweging, (std::vector<int>{3, 1, 0}));
}

namespace {
// Counts the paint events of the object it is installed on. Returning false lets each event go on,
// so the widget still paints itself.
struct TelVerven : QObject {
    int keer = 0;
    bool eventFilter(QObject*, QEvent* e) override
    {
        keer += e->type() == QEvent::Paint;
        return false;
    }
};
}  // namespace

TEST_F(PlaatjeTest, VeleTekeningenGevenEenSchilderbeurtDieHetBeeldToont)
{
    p.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&p));
    // Lets the events already waiting after show() pass first, so that they are not counted.
    QCoreApplication::processEvents();
    TelVerven teller;
    p.installEventFilter(&teller);
    // The lines lie 15 twips apart, one for each of the 100 rows, so even rows turn blue and odd
    // rows red.
    for (int i = 0; i < 100; ++i)
        p.lijn(0, i * 15.0, 3000, i * 15.0, i % 2 ? rood : blauw);
    // Waits at most about two seconds for the first paint event and stops as soon as it has come.
    for (int i = 0; i < 200 && teller.keer == 0; ++i)
        QTest::qWait(10);
    // Gives a second paint event time to arrive; without this pause the count of 1 would say
    // little.
    QTest::qWait(50);
    EXPECT_EQ(teller.keer, 1);
    p.removeEventFilter(&teller);
    // Images of different formats compare as unequal even when they look alike, so both are
    // converted first.
    const QImage getoond = p.grab().toImage().convertToFormat(QImage::Format_RGB32);
    EXPECT_EQ(getoond, p.beeld().convertToFormat(QImage::Format_RGB32));
}

// What the font draws lies inside what tekstvak measures, which is not much larger.
TEST_F(PlaatjeTest, TekstvakMeetDeLettersZoalsZeGetekendWorden)
{
    p.zet_schaal(0, 100, 400, 0);  // y up, 2 units a pixel across and 1 down
    for (const double grootte : {11.0, 40.0 / 3, 20.0}) {
        p.wis();
        p.zet_tekstgrootte(grootte);
        const std::string tekst = "f(0, t, 2.5)";
        p.tekst(20, 50, tekst, rood);
        const QRect getekend = omvang_niet(p.beeld(), wit);  // with the shades of its edges
        ASSERT_FALSE(getekend.isEmpty()) << grootte;
        const Vak vak = p.tekstvak(20, 50, tekst);
        const QPointF a = p.naar_pixels(vak.x1, vak.y1), b = p.naar_pixels(vak.x2, vak.y2);
        // y points up in this scale, so the corners may come out upside down in pixels;
        // normalized() puts them in order before the edges are compared.
        const QRectF gemeten = QRectF(a, b).normalized();
        EXPECT_GE(getekend.left(), gemeten.left() - 1) << grootte;
        // QRect's right is the last pixel inside while QRectF's is the edge itself, hence the + 1
        // on the left-hand side. The + 1 on the other side is a pixel of slack.
        EXPECT_LE(getekend.right() + 1, gemeten.right() + 1) << grootte;
        EXPECT_GE(getekend.top(), gemeten.top() - 1) << grootte;
        EXPECT_LE(getekend.bottom() + 1, gemeten.bottom() + 1) << grootte;
        // Keeps the measured box from being too generous: at size 20 it may be less than 8 pixels
        // wider than the letters drawn, and less than 32 high.
        EXPECT_LT(gemeten.width(), getekend.width() + 0.3 * grootte + 2) << grootte;
        EXPECT_LT(gemeten.height(), 1.6 * grootte) << grootte;
        EXPECT_GT(getekend.height(), 0.6 * grootte) << "letters of about the size asked: " << grootte;
    }
}

// A text with letters beyond ASCII is measured whole, at the text size set
// now: a size set again after another measures as the font does at it.
TEST_F(PlaatjeTest, EenTekstMetAndereLettersMeetZoalsDeLetterBijDeGrootteVanNu)
{
    p.zet_schaal(0, 100, 400, 0);
    // Each size returns after the other one, and one text returns within the list, so a width kept
    // from another size or text would show.
    for (const double grootte : {11.0, 20.0, 11.0, 20.0}) {
        p.zet_tekstgrootte(grootte);
        for (const std::string tekst : {"2\u00d7 C1", "1\u00d7 C2", "2\u00d7 C1"}) {
            const Vak vak = p.tekstvak(20, 50, tekst);
            const double gemeten = p.naar_pixels(vak.x2, vak.y2).x() - p.naar_pixels(vak.x1, vak.y1).x();
            const QImage beeld = p.beeld();
            // The expected width comes straight from Qt, with the same font and with the image as
            // paint device, so that both measure at the same resolution.
            const double verwacht = QFontMetricsF(Tekenopdrachten::letter_van(grootte, beeld), &beeld)
                                        .horizontalAdvance(QString::fromStdString(tekst));
            EXPECT_NEAR(gemeten, verwacht, 1e-9) << tekst << " at " << grootte;
            // Guards against two widths that agree because both are zero.
            EXPECT_GT(gemeten, 0.5 * grootte) << tekst;
        }
    }
}

TEST_F(PlaatjeTest, EenRechthoekIsDoorschijnendMetZijnDekking)
{
    p.zet_schaal(0, 0, 200, 100);
    p.zet_lijndikte(9);
    p.lijn(0, 50, 200, 50, blauw);
    // The corners span columns 50 to 150 and rows 30 to 70. So (100, 50) lies on the blue line
    // under the rectangle, and (20, 50) on the line beside it.
    p.rechthoek(150, 30, 50, 70, wit, 0.75);  // corners in any order
    const QImage beeld = p.beeld();
    const QColor onder = beeld.pixelColor(100, 50), naast = beeld.pixelColor(20, 50);
    EXPECT_EQ(naast, naar_qkleur(blauw)) << "outside the rectangle";
    // 0.75 * 255 + 0.25 * 0 = 191.25 for red. Blue is 255 in both colours and so stays 255.
    EXPECT_NEAR(onder.red(), 191, 3) << "three quarters white over blue";
    EXPECT_NEAR(onder.blue(), 255, 1);
    EXPECT_TRUE(is(beeld, 100, 35, wit)) << "over white";
    p.rechthoek(-1e12, 1e12, 1e12, -1e12, rood, 1);  // far-off corners paint only the image
    EXPECT_TRUE(is(p.beeld(), 10, 10, rood));
    // The red of the previous rectangle must still be there.
    p.rechthoek(0, 0, 10, 10, blauw, std::nan(""));
    EXPECT_TRUE(is(p.beeld(), 5, 5, rood)) << "no opacity, nothing drawn";
}
