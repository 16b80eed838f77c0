// In front of a class, through the window with real events: a stack's
// multiplicity inside the knot strip at factor 3, every control point in view
// when the strip, the panel or the basis window comes, labels clear of the
// panel and the canvas's edges, the desktop keys and the mouse wheel, and a
// status bar whose texts fit at 1024 pixels wide.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTest>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "editor/MenuHulp.h"
#include "editor/Tolvane.h"
#include "editor/qt/AfkortLabel.h"
#include "platform/qt/Plaatje.h"
#include "platform/qt/Tekenopdrachten.h"
#include "storage/Opslag.h"
#include "support/qt/VensterOpstelling.h"

namespace {

// The box around the black pixels (the letters, not the coloured knots) of
// beeld inside gebied (device pixels); empty when there are none.
QRect inkt(const QImage& beeld, QRect gebied)
{
    gebied &= beeld.rect();
    QRect uit;
    for (int y = gebied.top(); y <= gebied.bottom(); ++y)
        for (int x = gebied.left(); x <= gebied.right(); ++x)
            if (const QColor k = beeld.pixelColor(x, y); std::max({k.red(), k.green(), k.blue()}) < 90)
                uit |= QRect(x, y, 1, 1);
    return uit;
}

// The ink of tekst written in letters of grootte pixels, as a picture box writes it.
QSize inkt_van(const QString& tekst, double grootte, const QImage& zoals)
{
    QImage beeld(zoals.size(), QImage::Format_RGB32);
    beeld.setDevicePixelRatio(zoals.devicePixelRatio());
    beeld.fill(Qt::white);
    {
        QPainter p(&beeld);
        p.setFont(Tekenopdrachten::letter_van(grootte, beeld));
        p.setPen(Qt::black);
        p.drawText(QPointF(20, beeld.height() / beeld.devicePixelRatio() - 20), tekst);
    }
    return inkt(beeld, beeld.rect()).size();
}

void druk_op(VensterOpstelling& o, QWidget& vak, QPoint p, Qt::MouseButton knop)
{
    QTest::mousePress(o.w().windowHandle(), knop, {}, o.in_venster(vak, p));
}

// Six points of order 4 with open uniform knots: a stack of four at each end, two single knots between.
void zes_punten_open_uniform(VensterOpstelling& o)
{
    for (QPoint p : {QPoint{80, 250}, {160, 90}, {280, 70}, {380, 120}, {460, 240}, {520, 130}})
        o.punt(p.x(), p.y());
    o.dialogen.getallen.push_back(std::vector<double>{4});
    o.toets("Shift+F4");
    o.toets("F6");
    ASSERT_EQ(o.t().kromme().c.orde, 4);
    ASSERT_EQ(o.t().kromme().vec.knopenlengte(), 10);
    ASSERT_TRUE(o.t().knopenstat());
}

// The strip's pixel column of knot index.
double strook_x(VensterOpstelling& o, int index)
{
    const StrookMaat& maat = o.t().strook();
    const KnoopVector& vec = o.t().kromme().vec;
    const double t0 = vec.knoop(0), tl = vec.knoop(vec.knopenlengte() - 1);
    const double x = maat.breedtestap / 2 + (vec.knoop(index) - t0) / (tl - t0) * maat.vectorlengte;
    return o.w().Knopen().naar_pixels(x, 0).x();
}

// Under the stack of knot index the strip writes tekst whole, centred under
// the stack, below its bottom knot and above the strip's bottom edge; at an
// interior knot the continuity it leaves follows beside it (naast).
void verwacht_veelvoud(VensterOpstelling& o, int index, const QString& tekst, const QString& naast = {})
{
    Plaatje& strook = o.w().Knopen();
    const QImage beeld = strook.beeld();
    const double r = beeld.devicePixelRatio();
    const TekenStijl& stijl = o.t().stijl();
    // Below the bottom knot's disk and its outline.
    const double onder_knoop = strook.naar_pixels(0, o.t().strook().hoogte + stijl.bollen_straal()).y() + 3;
    const double x = strook_x(o, index);
    const QSize verwacht = inkt_van(tekst, stijl.labelletters(), beeld);
    const QSize met_naast = inkt_van(tekst + naast, stijl.labelletters(), beeld);
    const double rechts = x + 60 + (met_naast.width() - verwacht.width()) / r;
    const QRect gebied(QPoint(static_cast<int>((x - 60) * r), static_cast<int>((onder_knoop + 1) * r)),
                       QPoint(static_cast<int>(rechts * r), beeld.height() - 1));
    const QRect letters = inkt(beeld, gebied);
    ASSERT_FALSE(letters.isEmpty()) << tekst.toStdString() << ": no multiplicity under the stack";
    EXPECT_LT(letters.bottom(), beeld.height() - 1) << "not cut off by the strip's edge";
    EXPECT_NEAR(letters.left() / r, x - verwacht.width() / r / 2, 4) << "under its stack";
    EXPECT_NEAR(letters.width(), met_naast.width(), 3 * r) << (tekst + naast).toStdString();
    EXPECT_NEAR(letters.height(), verwacht.height(), 3 * r) << tekst.toStdString();
}

// Every control point shows on the canvas, clear of the strip and the panel.
void verwacht_alle_punten_vrij(VensterOpstelling& o, const char* wat)
{
    HoofdVenster& w = o.w();
    for (const Punt& p : o.t().kromme().c.alle_punten()) {
        const QPointF pixel = w.Doek().naar_pixels(p.X, p.Y);
        EXPECT_TRUE(QRectF(w.Doek().rect()).contains(pixel)) << wat << ": " << p.X << ", " << p.Y;
        for (QWidget* over : {static_cast<QWidget*>(&w.Knopen()), static_cast<QWidget*>(&w.meng())})
            if (over->isVisible() && !over->geometry().isEmpty()) {
                EXPECT_FALSE(QRectF(over->geometry()).contains(pixel))
                    << wat << ": under " << over->objectName().toStdString() << " " << p.X << ", " << p.Y;
            }
    }
}

}  // namespace

TEST(VoorDeKlasQt, BijFactorDrieToontEenStapelVanVierZijnVeelvoudInDeStrook)
{
    VensterOpstelling o;
    o.w().resize(640, 480);  // also on the small screen of a scale factor of 2
    QCoreApplication::processEvents();
    zes_punten_open_uniform(o);
    o.menu(Menu::mntBeeldPresentatieDrie)->trigger();
    ASSERT_EQ(o.t().stijl().vergroting, 3);
    verwacht_veelvoud(o, 0, QStringLiteral("4\u00d7"));
    verwacht_veelvoud(o, 9, QStringLiteral("4\u00d7"));

    // Knot 4 dragged onto knot 5's disk with the right button (a little short of its middle): a stack of two.
    const int y = static_cast<int>(o.w().Knopen().naar_pixels(0, o.t().strook().hoogte).y());
    const double rechts = o.t().kromme().vec.knoop(5);
    const QPoint van(static_cast<int>(std::lround(strook_x(o, 4))), y);
    const QPoint naar(static_cast<int>(std::lround(strook_x(o, 5))) - 4, y);
    druk_op(o, o.w().Knopen(), van, Qt::RightButton);
    QTest::mouseMove(o.w().windowHandle(), o.in_venster(o.w().Knopen(), naar));
    QTest::mouseRelease(o.w().windowHandle(), Qt::RightButton, {}, o.in_venster(o.w().Knopen(), naar));
    ASSERT_NEAR(o.t().kromme().vec.knoop(4), rechts, 1e-5) << "the knot went onto its neighbour";
    verwacht_veelvoud(o, 4, QStringLiteral("2\u00d7"), QStringLiteral(" C1"));
}

TEST(VoorDeKlasQt, StrookPaneelEnBasisvensterLatenElkControlepuntInZicht)
{
    VensterOpstelling o;
    o.w().resize(760, 520);
    QCoreApplication::processEvents();
    const QSize doek = o.w().Doek().size();
    // Points where the strip and the panel will lie: at the bottom, in the top-right corner.
    for (QPoint p : {QPoint{60, 60},
                     {doek.width() / 2, doek.height() - 15},
                     {doek.width() - 20, 25},
                     {doek.width() - 70, 120},
                     {doek.width() - 25, doek.height() - 25}})
        o.punt(p.x(), p.y());
    verwacht_alle_punten_vrij(o, "placed");
    o.dialogen.getallen.push_back(std::vector<double>{4});
    o.toets("Shift+F4");  // the curve gets an order: the strip shows
    ASSERT_TRUE(o.w().Knopen().isVisible());
    verwacht_alle_punten_vrij(o, "the strip");
    o.toets("F3");
    ASSERT_TRUE(o.t().mengstat());
    verwacht_alle_punten_vrij(o, "the panel");
    o.menu(Menu::mntBeeldPresentatieTwee)->trigger();
    verwacht_alle_punten_vrij(o, "the strip and the panel at factor 2");
    o.toets("Ctrl+F3");
    QTest::qWait(20);  // the window's layout takes the dock in
    ASSERT_TRUE(o.t().basisstat());
    verwacht_alle_punten_vrij(o, "the basis window");
    o.w().resize(o.w().width() - 200, o.w().height() - 120);
    QCoreApplication::processEvents();
    verwacht_alle_punten_vrij(o, "a smaller window");
    const int versie = o.t().opslag().versie();
    o.toets("F3");
    o.toets("F3");
    EXPECT_EQ(o.t().opslag().versie(), versie) << "a change of the view only";
}

TEST(VoorDeKlasQt, EenLabelKruistNooitHetPaneelOfDeRandVanHetDoek)
{
    VensterOpstelling o;
    o.w().resize(1024, 768);
    QCoreApplication::processEvents();
    const QSize doek = o.w().Doek().size();
    // A crowd of points along every edge, also where the panel comes.
    std::vector<QPoint> punten;
    for (int i = 0; i < 10; ++i) {
        const int x = 8 + i * (doek.width() - 16) / 9, y = 8 + i * (doek.height() - 120) / 9;
        punten.insert(punten.end(), {{x, 8}, {doek.width() - 8, y}, {x, doek.height() - 100}, {8, y}});
    }
    for (QPoint p : punten)
        o.punt(p.x(), p.y());
    o.dialogen.getallen.push_back(std::vector<double>{4});
    o.toets("Shift+F4");
    o.toets("F3");
    o.toets("Ctrl+F9");
    o.menu(Menu::mntBeeldPoolvormen)->trigger();
    ASSERT_TRUE(o.t().poolvormstat());
    o.toets("Ctrl+0");  // "&Passend": the points up to the edges of the free part
    for (double factor : {1.0, 2.0}) {
        SCOPED_TRACE(factor);
        if (factor != 1)
            o.menu(Menu::mntBeeldPresentatieTwee)->trigger();
        const std::vector<Vak>& labels = o.t().labelvakken();
        ASSERT_GT(labels.size(), 10u);
        const QRectF canvas(o.w().Doek().rect());
        const QRectF paneel(o.w().meng().geometry()), strook(o.w().Knopen().geometry());
        ASSERT_FALSE(paneel.isEmpty());
        for (const Vak& v : labels) {
            const QRectF vak(QPointF(v.x1, v.y1), QPointF(v.x2, v.y2));
            EXPECT_TRUE(canvas.contains(vak)) << v.x1 << ", " << v.y1 << " .. " << v.x2 << ", " << v.y2;
            EXPECT_FALSE(vak.intersects(paneel)) << v.x1 << ", " << v.y1;
            EXPECT_FALSE(vak.intersects(strook)) << v.x1 << ", " << v.y1;
        }
    }
}

TEST(VoorDeKlasQt, CtrlZMaaktOngedaanEnHetWielZoemtRondDeMuis)
{
    VensterOpstelling o;
    o.punt(100, 100);
    o.punt(300, 200);
    o.toets("Ctrl+Z");
    EXPECT_EQ(o.t().kromme().c.graad(), 0);
    o.toets("Ctrl+Shift+Z");
    EXPECT_EQ(o.t().kromme().c.graad(), 1);
    o.toets("Ctrl+Z");
    o.toets("Ctrl+Y");
    EXPECT_EQ(o.t().kromme().c.graad(), 1);

    const int versie = o.t().opslag().versie();
    Plaatje& doek = o.w().Doek();
    const QPointF muis(250, 150);
    const QPointF onder = doek.naar_gebruiker(muis);
    for (int klikken : {1, 2, -3}) {
        QWheelEvent wiel(muis, doek.mapToGlobal(muis), {}, QPoint(0, 120 * klikken), Qt::NoButton, {},
                         Qt::NoScrollPhase, false);
        QApplication::sendEvent(&doek, &wiel);
        const QPointF nu = doek.naar_gebruiker(muis);
        EXPECT_NEAR(nu.x(), onder.x(), 1e-6 * std::abs(onder.x()) + 1e-6) << klikken << ": under the mouse still";
        EXPECT_NEAR(nu.y(), onder.y(), 1e-6 * std::abs(onder.y()) + 1e-6) << klikken;
    }
    EXPECT_EQ(o.w().zoomtekst().text(), "zoom 100 %") << "three notches in, three out";
    QWheelEvent in(muis, doek.mapToGlobal(muis), {}, QPoint(0, 240), Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(&doek, &in);
    EXPECT_EQ(o.w().zoomtekst().text(), "zoom 200 %") << "two notches: twice as large";
    EXPECT_EQ(o.t().opslag().versie(), versie) << "no version";
}

TEST(VoorDeKlasQt, DeTekstenVanDeStatusbalkPassenBij1024Breed)
{
    VensterOpstelling o;
    o.w().resize(1024, 700);
    QCoreApplication::processEvents();
    for (QPoint p : {QPoint{100, 300}, {200, 100}, {400, 100}, {500, 300}, {600, 200}, {700, 350}})
        o.punt(p.x(), p.y());
    o.dialogen.getallen.push_back(std::vector<double>{4});
    o.toets("Shift+F4");
    // Two modes and de Boor's steps at once, and the help of a menu item.
    o.menu(Menu::mntBewerkenSplinePunt)->trigger();
    o.menu(Menu::mntBewerkenKnoopVerwijderen)->trigger();
    o.menu(Menu::mntBeeldDeBoor)->trigger();
    o.klik({300, 150}, Qt::LeftButton, Qt::ShiftModifier);
    o.toets("PgDown");
    EXPECT_NE(o.w().modustekst().text().indexOf("niveau 2 van 4"), -1) << o.w().modustekst().text().toStdString();
    EXPECT_NE(o.w().modustekst().text().indexOf("Page Down"), -1);
    QAction* actie = o.menu(Menu::mntBewerkenKnopenOrdeKiezen);
    ASSERT_FALSE(actie->statusTip().isEmpty());

    for (double factor : {1.0, 2.0, 3.0}) {
        SCOPED_TRACE(factor);
        if (factor == 2)
            o.menu(Menu::mntBeeldPresentatieTwee)->trigger();
        if (factor == 3)
            o.menu(Menu::mntBeeldPresentatieDrie)->trigger();
        QStatusTipEvent tip(actie->statusTip());
        QApplication::sendEvent(&o.w(), &tip);
        QCoreApplication::processEvents();
        QStatusBar& balk = *o.w().statusBar();
        ASSERT_EQ(balk.width(), 1024);
        std::vector<QRect> velden;
        for (QLabel* veld : {&o.w().statustekst(), &o.w().modustekst(), &o.w().zoomtekst(), &o.w().krommetekst()}) {
            ASSERT_TRUE(veld->isVisible()) << veld->objectName().toStdString();
            const QRect plek = veld->geometry();
            EXPECT_TRUE(balk.rect().contains(plek)) << veld->objectName().toStdString();
            for (const QRect& ander : velden)
                EXPECT_FALSE(plek.intersects(ander)) << veld->objectName().toStdString();
            velden.push_back(plek);
            const auto* afkort = qobject_cast<AfkortLabel*>(veld);
            ASSERT_NE(afkort, nullptr);
            const QString getoond = afkort->getoond();
            EXPECT_LE(veld->fontMetrics().horizontalAdvance(getoond), veld->contentsRect().width())
                << veld->objectName().toStdString() << ": " << getoond.toStdString();
        }
        EXPECT_EQ(o.w().krommetekst().text(), "orde 4, 6 punten, domein [0, 3], 3 segmenten");
        if (factor < 3) {  // at 3 times the letters the curve facts alone are wider than the bar
            EXPECT_GE(o.w().krommetekst().contentsRect().width(),
                      o.w().krommetekst().fontMetrics().horizontalAdvance(o.w().krommetekst().text()))
                << "the curve facts keep their place, whole";
        }
        EXPECT_TRUE(o.w().statustekst().text() == actie->statusTip());
        EXPECT_TRUE(qobject_cast<AfkortLabel*>(&o.w().statustekst())->getoond().endsWith(QChar(0x2026)) ||
                    qobject_cast<AfkortLabel*>(&o.w().statustekst())->getoond() == actie->statusTip());
    }
    EXPECT_GT(o.w().statusBar()->font().pointSizeF(), QApplication::font().pointSizeF() * 1.5)
        << "the letters grow with the factor";
}

// A window at the screen's right edge moves left for the basis window, so
// the canvas keeps its size and the curve its place.
TEST(VoorDeKlasQt, BasisfunctiesAanDeRandVanHetSchermSchuivenHetVensterOpzij)
{
    VensterOpstelling o;
    const QRect scherm = o.w().screen()->availableGeometry();
    if (scherm.width() < 800)
        GTEST_SKIP() << "a screen too narrow for the window and the dock side by side";
    o.w().resize(380, 360);  // room for the dock on its left, on the smallest screen of the tests
    QCoreApplication::processEvents();
    const QRect kader = o.w().frameGeometry();
    o.w().move(o.w().pos() + QPoint(scherm.right() - kader.right(), 0));
    QCoreApplication::processEvents();
    ASSERT_EQ(o.w().frameGeometry().right(), scherm.right());
    for (QPoint p : {QPoint{40, 60}, {150, 40}, {250, 200}, {340, 80}})
        o.punt(p.x(), p.y());
    o.toets("F4");
    const QSize doek = o.w().Doek().size();
    const int links = o.w().frameGeometry().left();
    o.toets("Ctrl+F3");
    QTest::qWait(20);  // the window's layout takes the dock in
    ASSERT_TRUE(o.t().basisstat());
    EXPECT_LT(o.w().frameGeometry().left(), links) << "the window moved left";
    EXPECT_LE(o.w().frameGeometry().right(), scherm.right()) << "and stays on the screen";
    EXPECT_NEAR(o.w().Doek().width(), doek.width(), 12) << "the canvas keeps its width";
    verwacht_alle_punten_vrij(o, "beside the basis window");
}
