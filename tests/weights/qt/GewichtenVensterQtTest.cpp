/*
 * Drives the weights window with Qt mouse events and checks the weights and the drawn picture. An
 * event on the Plaatje child goes through the callback to muis, which passes it to o as a press,
 * move or release. The tests then read the weights from o.form() and the counters versies,
 * hertekeningen and gemeld.
 */
#include <QTest>
#include <gtest/gtest.h>

#include "platform/qt/Plaatje.h"
#include "platform/qt/QtKleur.h"
#include "support/GewichtenOpstelling.h"
#include "weights/qt/GewichtenVenster.h"

namespace {
// The weights window with three points behind it, shown on the screen.
class GewichtenVensterQtTest : public ::testing::Test {
protected:
    GewichtenVensterQtTest()
    {
        o.gewichtenform->gewichtstat = true;
        venster.koppel(
            o.form(), [this](int soort, int knop, float x, float y) { muis(soort, knop, x, y); }, [this] { ++gemeld; });
        venster.show();
    }

    // The window's mouse, handled as the editor handles it.
    void muis(int soort, int knop, float x, float y)
    {
        if (soort == Plaatje::Druk)
            o.druk(knop, x, y);
        else if (soort == Plaatje::Beweeg)
            o.beweeg(knop, x, y);
        else
            o.los(knop, x, y);
    }

    Plaatje* plaatje() { return venster.findChild<Plaatje*>(); }
    // The pixel of a point in the box's user coordinates.
    QPoint pixel(const Punt& p) { return plaatje()->naar_pixels(p.X, p.Y).toPoint(); }

    // Must stay before o: members are initialised in order of declaration, and o is built from
    // this window and its doek(). On destruction o goes first.
    GewichtenVenster venster;
    GewichtenOpstelling o{3, venster.doek(), venster};
    int gemeld = 0;
};

TEST_F(GewichtenVensterQtTest, HetDoekVultHetVensterEnToontDeMarkers)
{
    // show() returns before the window is exposed, so the test waits for that and ends here if it
    // does not happen.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&venster));
    EXPECT_EQ(venster.windowTitle(), "Form1");
    EXPECT_TRUE(venster.isWindow());
    ASSERT_NE(plaatje(), nullptr);
    EXPECT_EQ(plaatje()->geometry(), venster.rect());
    const QImage beeld = plaatje()->beeld();
    const QPoint midden = pixel(o.form().positie_gewicht(1));
    // The marker's outline lies one radius to the right of its centre.
    const int straal = qRound(plaatje()->naar_pixels(o.v.BollenStraal, 0).x() - plaatje()->naar_pixels(0, 0).x());
    // Centre and radius are both rounded to whole pixels, so the outline is searched from two
    // pixels inside to two pixels outside the computed radius.
    bool gevonden = false;
    for (int dx = straal - 2; dx <= straal + 2; ++dx)
        gevonden = gevonden || beeld.pixelColor(midden.x() + dx, midden.y()) == naar_qkleur(o.v.kleur(1));
    EXPECT_TRUE(gevonden);

    venster.resize(venster.width() + 60, venster.height() + 30);
    EXPECT_EQ(plaatje()->geometry(), venster.rect());
    EXPECT_FLOAT_EQ(o.form().rand(), static_cast<float>(venster.client_hoogte() / 10));
}

TEST_F(GewichtenVensterQtTest, EenRechtseSleepBereiktDeTabel)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&venster));
    const QPoint begin = pixel(o.form().positie_gewicht(1));
    const QPoint boven(begin.x(), 0);
    QTest::mousePress(plaatje(), Qt::RightButton, {}, begin);
    EXPECT_EQ(o.form().gekozen_gewicht(), 1);
    // Half the y of the start lies between the marker and the top edge, so the weight must land
    // strictly between 1 and 32.
    QTest::mouseMove(plaatje(), QPoint(begin.x(), begin.y() / 2));
    EXPECT_GT(o.form().gewicht(1), 1);  // moved up while dragging
    EXPECT_LT(o.form().gewicht(1), 32);
    // Dragging makes no version on the way; the release below makes exactly one.
    EXPECT_EQ(o.versies, 0);
    QTest::mouseRelease(plaatje(), Qt::RightButton, {}, boven);
    EXPECT_EQ(o.form().gewicht(1), 32);
    EXPECT_EQ(o.form().get_grootste_gewicht(), 32);
    EXPECT_EQ(o.versies, 1);
    EXPECT_EQ(o.hertekeningen, 1);
    EXPECT_EQ(o.form().gewicht(0), 1);
    EXPECT_GT(gemeld, 0);

    QTest::mouseClick(plaatje(), Qt::LeftButton, {}, boven);
    EXPECT_EQ(o.form().gewicht(1), 1);
    EXPECT_EQ(o.versies, 2) << "the reset is a version too";
}

TEST_F(GewichtenVensterQtTest, SluitenMeldtHetHoofdvensterEnBewaartDeGewichten)
{
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&venster));
    o.kromme.gewichten.zet_gewichten(2, 4);
    // Earlier events may already have raised the counter, so only the increase from here on
    // counts.
    const int voor = gemeld;
    venster.close();
    EXPECT_FALSE(o.gewichtenform->gewichtstat);
    EXPECT_GT(gemeld, voor);
    EXPECT_EQ(o.form().gewicht(2), 4);
    venster.show();  // shown again: laid out and drawn with the weights as they are
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&venster));
    const QPoint marker = pixel(o.form().positie_gewicht(2));
    // Pixel rows count downwards: the smaller y means that weight 4 is drawn higher than the
    // weight of point 1.
    EXPECT_LT(marker.y(), pixel(o.form().positie_gewicht(1)).y());
}
}  // namespace
