/*
 * Tests the main window from the outside: where the canvas, the knot strip and the blending panel
 * lie, how a pixel becomes a canvas coordinate, and what resizing, zooming, dragging, closing and
 * a first start do. Mouse and key input goes in as window events, in pixels; the outcome is read
 * from the curve, the version number of the storage, the scale of the canvas and its picture. The
 * expected numbers rest on 15 twips a pixel, which the first test asserts and later ones take for
 * granted. Each test has a window of its own, and its steps build on one another.
 */
#include <QAction>
#include <QMenu>
#include <QTest>
#include <gtest/gtest.h>

#include "support/qt/VensterOpstelling.h"
#include "editor/Tolvane.h"
#include "geometry/KnoopVector.h"
#include "geometry/coordinaten.h"
#include "platform/qt/Plaatje.h"
#include "platform/qt/QtKleur.h"
#include "platform/qt/Twips.h"
#include "storage/Opslag.h"

namespace {

// The user coordinates a press at pixel p of the canvas must arrive with.
QPointF verwacht_op_doek(const Plaatje& doek, QPoint p)
{
    // The pixel as a fraction of the widget's size, times the size of the coordinate system, plus
    // its origin. At the start pixel 100 of 614 across 9210 units gives 1500. The fraction may be
    // below 0 or above 1, so points outside the canvas work too. The cast to double prevents a
    // division in whole numbers.
    const QSize px = doek.size();
    return {doek.ScaleLeft() + double(p.x()) / px.width() * doek.ScaleWidth(),
            doek.ScaleTop() + double(p.y()) / px.height() * doek.ScaleHeight()};
}

}  // namespace

TEST(HoofdVenster, TitelClientgebiedEnDoekZoalsOntworpen)
{
    // 1440 twips an inch / 96 pixels = 15. On another screen setting the sizes below would fail
    // for no fault of the window, so the test stops here.
    ASSERT_DOUBLE_EQ(twips::per_pixel_x(), 15.0) << "the tests assume 96 DPI";
    VensterOpstelling o;
    EXPECT_EQ(o.w().windowTitle(), "Tolvane");
    EXPECT_DOUBLE_EQ(o.w().client_breedte(), 9210);
    EXPECT_DOUBLE_EQ(o.w().client_hoogte(), 7620);
    EXPECT_GT(o.w().buiten_hoogte(), o.w().client_hoogte()) << "menu bar and toolbar lie outside";

    // The canvas is the client area, one canvas unit a window unit.
    const Plaatje& doek = o.w().Doek();
    EXPECT_DOUBLE_EQ(doek.breedte(), 9210);
    EXPECT_DOUBLE_EQ(doek.hoogte(), 7620);
    EXPECT_EQ(doek.geometry(), o.w().centralWidget()->rect());
    EXPECT_EQ(doek.beeld().size(), doek.size());
    EXPECT_DOUBLE_EQ(doek.ScaleWidth(), 9210) << "normal zoom at the start";
    EXPECT_DOUBLE_EQ(doek.ScaleHeight(), 7620);

    // The strip and the panel lie over the canvas, hidden at the start.
    const QObjectList kinderen = doek.parentWidget()->children();
    // Qt draws the children of a widget in the order of this list, later ones on top, so a higher
    // index means lying over the canvas.
    EXPECT_GT(kinderen.indexOf(&o.w().Knopen()), kinderen.indexOf(&o.w().Doek()));
    EXPECT_GT(kinderen.indexOf(&o.w().meng()), kinderen.indexOf(&o.w().Doek()));
    EXPECT_EQ(o.w().Knopen().size(), QSize(0, 0));
    EXPECT_EQ(o.w().meng().size(), QSize(0, 0));
}

TEST(HoofdVenster, DrukOpHetDoekKomtAanInDoekeenhedenEnWordtGetekendWaarGeklikt)
{
    VensterOpstelling o;
    const QPoint pixel(100, 50);
    o.klik(pixel);
    // graad() is one less than the number of points, so 0 means that exactly one was placed.
    ASSERT_EQ(o.t().kromme().c.graad(), 0);
    const Punt& p = o.t().kromme().c.punten(0);
    EXPECT_FLOAT_EQ(p.X, 1500);
    EXPECT_FLOAT_EQ(p.Y, 750);
    EXPECT_EQ(o.t().opslag().versie(), 2);

    const QImage beeld = o.w().Doek().beeld();
    // The point's colour at the very pixel clicked shows that drawing and mouse use the same
    // mapping; a pixel far away must still have the canvas colour.
    EXPECT_EQ(beeld.pixelColor(pixel), naar_qkleur(o.t().stijl().controlkleur));
    EXPECT_EQ(beeld.pixelColor(300, 300), naar_qkleur(o.t().stijl().doekkleur));

    // The lowest row of the client area is the bottom of the coordinate range.
    const int onder = o.w().centralWidget()->height() - 1;
    o.klik({200, onder});
    // 508 rows give 507 as the lowest, and 507 * 15 = 7605: a pixel stands for its upper edge, so
    // a click never reaches 7620 itself.
    EXPECT_FLOAT_EQ(o.t().kromme().c.punten(1).Y, 7620 - 15);
}

namespace {

// Three points clicked at (x, y), 100 pixels right of it and 100 pixels
// below it: the canvas distances along x and along y.
std::pair<double, double> afstanden_van_klikken(VensterOpstelling& o, QPoint begin)
{
    // The index the next point will get. Counting from there lets the helper be called again on a
    // curve that already has points.
    const int eerste = o.t().kromme().c.graad() + 1;
    o.klik(begin);
    o.klik(begin + QPoint(100, 0));
    o.klik(begin + QPoint(0, 100));
    const coordinaten& c = o.t().kromme().c;
    return {c.punten(eerste + 1).X - c.punten(eerste).X, c.punten(eerste + 2).Y - c.punten(eerste).Y};
}

}  // namespace

TEST(HoofdVenster, GelijkePixelafstandenGevenGelijkeDoekafstandenVoorEnNaEenNieuweGrootte)
{
    VensterOpstelling o;
    const auto voor = afstanden_van_klikken(o, {50, 60});
    EXPECT_DOUBLE_EQ(voor.first, 1500);
    EXPECT_DOUBLE_EQ(voor.second, 1500);
    // A copy, since the points added further on may move the curve's own storage.
    const Punt eerste = o.t().kromme().c.punten(0);

    for (QSize erbij : {QSize(130, -70), QSize(-200, 90)}) {
        // The sizes add up: the second step starts from the window the first one left, so the net
        // change is -70 by +20 pixels.
        o.w().resize(o.w().size() + erbij);
        // Lets the pending resize and layout events through before the next clicks are mapped.
        QCoreApplication::processEvents();
        const auto na = afstanden_van_klikken(o, {70, 40});
        EXPECT_DOUBLE_EQ(na.first, 1500) << erbij.width();
        EXPECT_DOUBLE_EQ(na.second, 1500) << erbij.width();
        // The drawing keeps its place: the first point is still where it was clicked.
        EXPECT_EQ(o.w().Doek().naar_pixels(eerste.X, eerste.Y), QPointF(50, 60));
    }

    // Zoomed in the distances halve, in both directions alike.
    o.klik_knop(Knop::Inzoemen);
    // 100 pixels * 15 twips / 2 = 750 canvas units.
    const auto ingezoemd = afstanden_van_klikken(o, {80, 80});
    EXPECT_DOUBLE_EQ(ingezoemd.first, 750);
    EXPECT_DOUBLE_EQ(ingezoemd.second, 750);
}

TEST(HoofdVenster, ZoomenHoudtHetMiddenVanHetClientgebied)
{
    VensterOpstelling o;
    // The client area becomes 701 by 541 pixels. Both are odd, so the middle lies on half a pixel,
    // and a zoom that rounded it to a whole one would shift the view.
    o.w().resize(o.w().size() + QSize(87, 33));  // a client area of another shape
    QCoreApplication::processEvents();
    const Plaatje& doek = o.w().Doek();
    const QPointF midden(doek.width() / 2.0, doek.height() / 2.0);
    const QPointF voor = doek.naar_gebruiker(midden);
    // Two steps in and three out pass through 200, 400, 200, 100 and 50 percent. Every step is
    // compared with the middle from before the first, so small shifts would add up and show.
    for (Knop knop : {Knop::Inzoemen, Knop::Inzoemen, Knop::Uitzoemen, Knop::Uitzoemen, Knop::Uitzoemen}) {
        o.klik_knop(knop);
        const QPointF na = doek.naar_gebruiker(midden);
        EXPECT_NEAR(na.x(), voor.x(), 1e-6) << knop;
        EXPECT_NEAR(na.y(), voor.y(), 1e-6) << knop;
    }
}

TEST(HoofdVenster, RechtsSlepenVoorbijDeRandVanHetDoekBlijftHetBereiken)
{
    VensterOpstelling o;
    o.punt(100, 100);
    o.punt(300, 200);
    const Punt tweede = o.t().kromme().c.punten(1);
    const int versie = o.t().opslag().versie();

    // Pressed a few pixels beside the first point, which is near enough to take hold of it.
    o.druk({104, 98}, Qt::RightButton);
    o.beweeg({50, 80});
    // The point goes to the mouse itself; the distance between the press and the point is not
    // kept.
    EXPECT_FLOAT_EQ(o.t().kromme().c.punten(0).X, verwacht_op_doek(o.w().Doek(), {50, 80}).x());
    o.beweeg({-40, 60});  // left of the window
    EXPECT_LT(o.t().kromme().c.punten(0).X, 0) << "moves outside the window still reach the canvas";
    const QPoint rechts_buiten(o.w().width() + 50, 70);
    o.beweeg(rechts_buiten);
    o.los(rechts_buiten, Qt::RightButton);

    const Punt& p = o.t().kromme().c.punten(0);
    EXPECT_GT(p.X, o.w().client_breedte());
    EXPECT_FLOAT_EQ(p.X, verwacht_op_doek(o.w().Doek(), rechts_buiten).x());
    // The other point must stay exactly where it was, as the copy taken before the drag shows.
    EXPECT_TRUE(o.t().kromme().c.punten(1).isgelijkaan(tweede));
    EXPECT_EQ(o.t().opslag().versie(), versie + 1) << "one version for the whole drag";
}

TEST(HoofdVenster, KnopenstrookNeemtRechtsSlepenLangsDeOnderrand)
{
    VensterOpstelling o;
    for (QPoint p : {QPoint(100, 300), QPoint(200, 100), QPoint(400, 100), QPoint(500, 300)})
        o.punt(p.x(), p.y());
    o.toets("F4");  // order 4; the strip is hidden until it is switched on
    o.toets("F5");
    Plaatje& strook = o.w().Knopen();
    ASSERT_TRUE(o.t().knopenstat());
    EXPECT_DOUBLE_EQ(strook.boven(), o.w().client_hoogte() - 790);
    EXPECT_DOUBLE_EQ(strook.breedte(), o.w().client_breedte());
    // QRect::bottom() is the last row inside the rectangle, hence the - 1. The strip's 790 twips
    // are no whole number of pixels (52.67), and no empty row may remain under it.
    EXPECT_EQ(strook.geometry().bottom(), strook.parentWidget()->height() - 1);

    std::vector<double> knopen;
    for (int i = 0; i < o.t().kromme().vec.knopenlengte(); ++i)
        knopen.push_back(o.t().kromme().vec.knoop(i));
    const int versie = o.t().opslag().versie();
    // The middle of the strip lies between two knots; drag the nearest a little.
    const QPoint midden(strook.width() / 2, strook.height() / 2);
    auto op_strook = [&](QPoint p) { return o.in_venster(strook, p); };
    // Press, move and release go to the window, so the strip has to receive them through Qt's own
    // search for the widget under the mouse.
    QTest::mousePress(o.w().windowHandle(), Qt::RightButton, {}, op_strook(midden));
    QTest::mouseMove(o.w().windowHandle(), op_strook(midden + QPoint(8, 0)));
    QTest::mouseRelease(o.w().windowHandle(), Qt::RightButton, {}, op_strook(midden + QPoint(8, 0)));

    std::vector<double> nu;
    for (int i = 0; i < o.t().kromme().vec.knopenlengte(); ++i)
        nu.push_back(o.t().kromme().vec.knoop(i));
    EXPECT_NE(nu, knopen) << "a knot moved";
    EXPECT_EQ(o.t().opslag().versie(), versie + 1);
    // A knot dragged by hand ends the open uniform spacing, and the flag must say so.
    EXPECT_FALSE(o.t().kromme().vec.openuniform);
}

TEST(HoofdVenster, NieuweGrootteGeeftHetDoekHetNieuweClientgebiedEnVerschuiftDeStrook)
{
    VensterOpstelling o;
    for (QPoint p : {QPoint(100, 300), QPoint(200, 100), QPoint(400, 300)})
        o.punt(p.x(), p.y());
    o.toets("F4");
    o.toets("F5");
    o.w().resize(o.w().width() + 90, o.w().height() + 60);
    QCoreApplication::processEvents();
    // The menu bar and toolbar keep their height, so the client area grows by just what the window
    // does: 9210 + 90 * 15 = 10560.
    EXPECT_DOUBLE_EQ(o.w().client_breedte(), 9210 + 90 * 15);
    EXPECT_DOUBLE_EQ(o.w().Doek().breedte(), o.w().client_breedte());
    EXPECT_DOUBLE_EQ(o.w().Doek().hoogte(), o.w().client_hoogte());
    EXPECT_EQ(o.w().Doek().beeld().size(), o.w().Doek().size());
    EXPECT_DOUBLE_EQ(o.w().Knopen().boven(), o.w().client_hoogte() - 790);
    EXPECT_DOUBLE_EQ(o.w().Knopen().breedte(), o.w().client_breedte());
    // The coordinate system grows with the client area; the scale stays.
    EXPECT_DOUBLE_EQ(o.w().Doek().ScaleLeft(), 0);
    EXPECT_DOUBLE_EQ(o.w().Doek().ScaleTop(), 0);
    EXPECT_DOUBLE_EQ(o.w().Doek().ScaleWidth(), o.w().client_breedte());
    EXPECT_DOUBLE_EQ(o.w().Doek().ScaleHeight(), o.w().client_hoogte());
}

TEST(HoofdVenster, SluitenVanHetVensterBeeindigtDeEditorZonderVraag)
{
    VensterOpstelling o;
    o.punt(100, 100);
    o.w().close();
    EXPECT_TRUE(o.t().afgesloten());
    EXPECT_FALSE(o.w().isVisible());
    EXPECT_TRUE(o.dialogen.meldingen.empty());
    EXPECT_GE(o.dialogen.instellingen_gesloten, 1);
    EXPECT_GE(o.dialogen.gewichten_gesloten, 1);
    o.punt(200, 200);  // an ended editor takes no more events
    // Still only the point from before the closing.
    EXPECT_EQ(o.t().kromme().c.graad(), 0);
}

namespace {
// Remembers whether the main window was on screen when the settings dialog came.
class ZichtDialogen : public NepDialogen {
public:
    QWidget* venster = nullptr;
    // Starts as true, so the test also fails when the dialog is not shown at all.
    bool venster_zichtbaar = true;
    void toon_instellingen(bool modaal) override
    {
        // Looked at inside the call, because the window is visible by the time start() returns.
        // Without a window set the answer is false.
        venster_zichtbaar = venster && venster->isVisible();
        NepDialogen::toon_instellingen(modaal);
    }
};
}  // namespace

TEST(HoofdVenster, EersteStartToontDeInstellingendialoogModaalVoorHetVenster)
{
    // Declared before the window, which keeps a pointer to it: locals are destroyed in reverse
    // order, so the dialogs outlive the window.
    ZichtDialogen dialogen;
    // No settings file in the folder.
    QTemporaryDir map;
    ProgrammaMappen mappen;
    mappen.data = TOLVANE_DATA_DIR;
    mappen.schrijf = map.path().toStdString();
    HoofdVenster w(mappen, &dialogen);
    // The window needs the dialogs to be built, so the pointer back can only be set here; it must
    // be set before start(), which shows the dialog.
    dialogen.venster = &w;
    w.start();
    EXPECT_EQ(dialogen.instellingen_modaal, 1);
    EXPECT_FALSE(dialogen.venster_zichtbaar);
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(dialogen.gemeld("wordt aangemaakt"));

    NepDialogen tweede;
    VensterOpstelling weer(true, &tweede);
    EXPECT_EQ(tweede.instellingen_getoond, 0) << "with a settings file: no dialog";
}
