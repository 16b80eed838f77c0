// The weights window opens beside the main window, never over its menu bar
// and toolbar, and follows the curve while it is open.
#include <QAction>
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include "support/qt/VensterOpstelling.h"
#include "editor/Tolvane.h"
#include "geometry/coordinaten.h"
#include "platform/qt/NaastPlaatsing.h"
#include "platform/qt/Plaatje.h"
#include "weights/GewichtenForm.h"
#include "weights/qt/GewichtenVenster.h"

namespace {

struct Geval {
    const char* naam;
    QRect hoofd;
    QSize grootte;
    QRect verwacht;
};

void PrintTo(const Geval& g, std::ostream* os) { *os << g.naam; }

// A screen of 1600 x 1000 with a main window whose toolbar ends at y = 90
// (60 below its frame's top).
const QRect scherm(0, 0, 1600, 1000);
const Geval gevallen[] = {
    {"room on the right", {100, 30, 700, 650}, {480, 360}, {800, 30, 480, 360}},
    {"room on the left only", {900, 30, 650, 650}, {480, 360}, {420, 30, 480, 360}},
    {"right side narrowed", {0, 30, 1250, 650}, {480, 360}, {1250, 30, 350, 360}},
    {"left side narrowed, the wider", {300, 30, 1280, 650}, {480, 360}, {0, 30, 300, 360}},
    {"a side just wide enough", {0, 30, 1450, 650}, {480, 360}, {1450, 30, smalste, 360}},
    {"no room: over the client area at its right", {100, 30, 1400, 650}, {480, 360}, {1020, 90, 480, 360}},
    {"low main window: pushed up onto the screen", {100, 800, 700, 150}, {480, 360}, {800, 640, 480, 360}},
    {"taller than the screen", {100, 30, 700, 650}, {480, 1200}, {800, 0, 480, 1000}},
};

class PlaatsNaast : public ::testing::TestWithParam<Geval> {};

}  // namespace

TEST_P(PlaatsNaast, NaastHetHoofdvensterEnNooitOverZijnBalken)
{
    const Geval& g = GetParam();
    const int client_boven = g.hoofd.top() + 60;
    const QRect plek = plaats_naast(g.hoofd, client_boven, g.grootte, scherm);
    EXPECT_EQ(plek, g.verwacht);
    EXPECT_TRUE(scherm.contains(plek));
    const QRect balken(g.hoofd.left(), g.hoofd.top(), g.hoofd.width(), client_boven - g.hoofd.top());
    EXPECT_FALSE(plek.intersects(balken));
}

INSTANTIATE_TEST_SUITE_P(Gevallen, PlaatsNaast, ::testing::ValuesIn(gevallen));

namespace {

// The main window with Qt's own windows, a curve of four points with its order.
class GewichtenVensterInHetHoofdvenster : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (QPoint p : {QPoint(60, 300), QPoint(160, 80), QPoint(360, 80), QPoint(460, 300)})
            o.punt(p.x(), p.y());
        o.toets("F4");
        ASSERT_EQ(o.t().kromme().c.orde, 4);
        o.menu(Menu::mntBeeldGewichten)->trigger();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&venster()));
    }
    GewichtenVenster& venster() { return o.w().gewichten_venster(); }
    VensterOpstelling o{true, nullptr, true};
};

}  // namespace

TEST_F(GewichtenVensterInHetHoofdvenster, OpentNaastHetHoofdvensterVrijVanZijnBalken)
{
    const QRect hoofd = o.w().frameGeometry();
    const int client_boven = o.w().centralWidget()->mapToGlobal(QPoint(0, 0)).y();
    const QRect balken(hoofd.left(), hoofd.top(), hoofd.width(), client_boven - hoofd.top());
    EXPECT_FALSE(venster().frameGeometry().intersects(balken))
        << "weights window at " << venster().frameGeometry().x() << ", " << venster().frameGeometry().y();
    EXPECT_TRUE(o.t().gewichtstat());
}

TEST_F(GewichtenVensterInHetHoofdvenster, KolommenVolgenEenInvoeging)
{
    GewichtenForm& g = o.t().gewichten();
    ASSERT_EQ(g.aantal_gewichten(), 4);
    o.klik_knop(Knop::Spline);
    // A click on the curve (it passes near the middle of the polygon's top edge).
    const Plaatje& doek = o.w().Doek();
    const QPoint op_kromme = doek.naar_pixels(3900, 2000).toPoint();
    o.klik(op_kromme);
    ASSERT_EQ(o.t().kromme().c.graad(), 4) << "a knot was inserted";
    EXPECT_EQ(g.aantal_gewichten(), 5);
    const Plaatje* vak = venster().findChild<Plaatje*>();
    ASSERT_NE(vak, nullptr);
    EXPECT_FLOAT_EQ(g.kolombreedte(), static_cast<float>(vak->ScaleWidth() / 6)) << "five columns";
    // The fifth column is drawn: its line crosses the middle of the scale.
    const QPoint vijfde = vak->naar_pixels(5 * g.kolombreedte(), g.rand() + 2.5 * g.eenheid()).toPoint();
    EXPECT_EQ(vak->beeld().pixelColor(vijfde), QColor(0, 0, 0));
}
