// The window's side of the additions: the exported picture, the status bar,
// opening a file from the command line or by dropping it.
#include <QAction>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QMimeData>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

#include "support/qt/VensterOpstelling.h"
#include "editor/DeBoor.h"
#include "editor/GetalTekst.h"
#include "editor/Tolvane.h"
#include "geometry/coordinaten.h"
#include "platform/qt/Plaatje.h"
#include "platform/qt/QtDialogen.h"
#include "storage/Opslag.h"
#include "weights/GewichtenForm.h"
#include "weights/qt/GewichtenVenster.h"

namespace {

// Full path of a file in the folder that the macro TOLVANE_FIXTURES names.
QString vastgelegd(const char* naam) { return QDir(TOLVANE_FIXTURES).filePath(naam); }

// Five points and the order: a curve on the canvas.
void teken_kromme(VensterOpstelling& o)
{
    for (QPoint p : {QPoint(100, 400), QPoint(200, 100), QPoint(400, 100), QPoint(500, 400), QPoint(560, 200)})
        o.klik(p);
    o.menu(Menu::mntBewerkenKnopenZetOrde)->trigger();
    // A fatal assertion here leaves only this helper; the calling test goes on.
    ASSERT_EQ(o.t().kromme().c.orde, 5);
}

// Exports through the menu command, with the path queued for the scripted dialog, and reads the
// file back. A file that cannot be read gives a null image of size 0 by 0.
QImage exporteer_png(VensterOpstelling& o, const char* naam)
{
    const QString pad = o.map.filePath(naam);
    o.dialogen.te_exporteren.push_back(pad.toStdString());
    o.menu(Menu::mntBestandExporteren)->trigger();
    EXPECT_TRUE(o.dialogen.meldingen.empty());
    return QImage(pad).convertToFormat(QImage::Format_RGB32);
}

// Gives the colour as #rrggbb in lower case, to be compared with the stroke attributes of the SVG
// file.
std::string hex(Kleur k) { return QColor(rood_van(k), groen_van(k), blauw_van(k)).name().toStdString(); }

// Comparing two QImages also compares their formats, so both sides are brought to RGB32 first.
QImage als_rgb32(const QImage& beeld) { return beeld.convertToFormat(QImage::Format_RGB32); }

// A drop of these URLs on the main window: whether it was taken at the
// entry, and then dropped.
bool laat_vallen(HoofdVenster& w, const QList<QUrl>& urls)
{
    // The events keep only a pointer to this object, so it has to outlive both of them.
    QMimeData gegevens;
    gegevens.setUrls(urls);
    QDragEnterEvent binnen(QPoint(50, 50), Qt::CopyAction, &gegevens, Qt::LeftButton, Qt::NoModifier);
    // Starts out as refused, so that an accepted event afterwards is the window's own doing.
    binnen.ignore();
    QCoreApplication::sendEvent(&w, &binnen);
    // As in a real drag, no drop follows a refused entry. The result true says only that the drop
    // was sent, not that the file could be opened.
    if (!binnen.isAccepted())
        return false;
    QDropEvent los(QPointF(50, 50), Qt::CopyAction, &gegevens, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&w, &los);
    return true;
}

// Sets an environment variable for as long as it lives.
class Omgeving {
public:
    // The members take the old value before the body overwrites it. had_ is kept apart because
    // qgetenv gives an empty array both for an unset variable and for an empty one.
    Omgeving(const char* naam, const QByteArray& waarde)
        : naam_(naam), was_(qgetenv(naam)), had_(qEnvironmentVariableIsSet(naam))
    {
        qputenv(naam, waarde);
    }
    // A variable that was not set before is removed again; putting back the empty value would
    // leave it set.
    ~Omgeving() { had_ ? qputenv(naam_, was_) : qunsetenv(naam_); }

private:
    // Only the pointer is kept, so the name must outlive the object, as a string literal does.
    const char* naam_;
    QByteArray was_;
    bool had_;
};

// The canonical path resolves symbolic links, so that two names of the same folder compare equal.
// It is empty for a folder that does not exist.
QString map_van(const QFileDialog& d) { return QDir(d.directory()).canonicalPath(); }

}  // namespace

TEST(Uitbreiding, PngIsHetBeeldVanHetDoekPixelVoorPixel)
{
    VensterOpstelling o;
    teken_kromme(o);
    o.menu(Menu::mntBeeldBezier)->trigger();
    o.menu(Menu::mntBeeldPoolvormen)->trigger();
    const Plaatje& doek = o.w().Doek();
    const QImage bewaard = exporteer_png(o, "kromme.png");
    // What shows of the canvas: the client area.
    ASSERT_EQ(bewaard.size(), o.w().centralWidget()->size());
    // The export holds only the visible part, so the canvas picture is cut to that size from its
    // top left corner.
    EXPECT_EQ(bewaard, als_rgb32(doek.beeld().copy(QRect(QPoint(0, 0), bewaard.size()))));

    // With the blending panel its picture lies at its place.
    o.menu(Menu::mntBeeldMengFuncties)->trigger();
    const Plaatje& meng = o.w().meng();
    ASSERT_FALSE(meng.beeld().isNull());
    const QImage met_paneel = exporteer_png(o, "met_paneel.png");
    // The panel may reach past the client area, so its place is cut to the exported picture.
    // Moving that rectangle back by the panel's position gives the same area in the panel's own
    // picture: for a panel at x = 600, column 600 of the export is its column 0.
    const QRect plek = meng.geometry() & QRect(QPoint(0, 0), met_paneel.size());
    EXPECT_EQ(met_paneel.copy(plek), als_rgb32(meng.beeld().copy(plek.translated(-meng.pos()))));
    // Starting at column 0, a width of plek.left() stops just before the panel. There the canvas
    // must show as it does without one.
    const QRect links(0, 0, plek.left(), met_paneel.height());
    EXPECT_EQ(met_paneel.copy(links), als_rgb32(doek.beeld().copy(links)));
}

TEST(Uitbreiding, SvgIsGoedGevormdMetEenPolylijnPerGetekendeLijn)
{
    // Ten points, the order, open-uniform knots and de Boor's triangle.
    VensterOpstelling o;
    // A zigzag from x = 60 to 60 + 55 * 9 = 555, with the even points at y = 380 and the odd ones
    // at 120.
    for (int i = 0; i < 10; ++i)
        o.punt(60 + 55 * i, i % 2 ? 120 : 380);
    o.menu(Menu::mntBewerkenKnopenZetOrde)->trigger();
    o.menu(Menu::mntBewerkenKnopenOpenUniform)->trigger();
    ASSERT_EQ(o.t().kromme().c.orde, 10);
    o.menu(Menu::mntBeeldDeBoor)->trigger();
    // Moving the mouse after de Boor is switched on gives the triangle its place; the count of
    // circles below relies on the triangle being in the picture.
    o.beweeg(QPoint(300, 250));
    const QString pad = o.map.filePath("kromme.svg");
    o.dialogen.te_exporteren.push_back(pad.toStdString());
    o.menu(Menu::mntBestandExporteren)->trigger();
    ASSERT_TRUE(o.dialogen.meldingen.empty());

    QFile bestand(pad);
    ASSERT_TRUE(bestand.open(QIODevice::ReadOnly));
    QXmlStreamReader lezer(&bestand);
    const QString krommekleur = QString::fromStdString(hex(o.t().stijl().krommekleur));
    int lijnachtig = 0, cirkels = 0, ellipsen = 0, vlakken = 0, krommen = 0, krommepunten = 0;
    QSizeF maat;
    while (!lezer.atEnd()) {
        if (lezer.readNext() != QXmlStreamReader::StartElement)
            continue;
        const QStringView naam = lezer.name();
        // The first svg element is the picture itself and gives the size. One that follows is
        // nested in it and is counted as a surface; exactly one is expected.
        if (naam == u"svg" && maat.isEmpty())
            maat = {lezer.attributes().value("width").toDouble(), lezer.attributes().value("height").toDouble()};
        else if (naam == u"svg")
            ++vlakken;
        if (naam == u"line" || naam == u"polyline" || naam == u"path")
            ++lijnachtig;
        // The curve is known by its colour alone, so another polyline in the same colour would be
        // counted as a curve too.
        if (naam == u"polyline" && lezer.attributes().value("stroke") == krommekleur) {
            ++krommen;
            // Counts the pieces between spaces, which is one for each point as long as x and y are
            // joined by a comma.
            krommepunten = int(lezer.attributes().value("points").split(u' ').size());
        }
        cirkels += naam == u"circle" ? 1 : 0;
        ellipsen += naam == u"ellipse" ? 1 : 0;
    }
    // The reader also reports its end after an error, so the loop would stop quietly at malformed
    // XML; this line tells the two apart.
    EXPECT_FALSE(lezer.hasError()) << lezer.errorString().toStdString();
    EXPECT_EQ(maat, QSizeF(o.w().centralWidget()->size()));
    EXPECT_EQ(vlakken, 1);
    EXPECT_LT(lijnachtig, 20) << "the polygon, the curve and the triangle's levels";
    EXPECT_GE(lijnachtig, 3);
    EXPECT_EQ(krommen, 1) << "the curve in one piece";
    EXPECT_GT(krommepunten, 20);
    EXPECT_GE(cirkels, 10 + 10) << "the points and the triangle's";
    EXPECT_EQ(ellipsen, 0) << "one scale along x and y: a circle stays a circle";
}

TEST(Uitbreiding, StatusbalkOnderHetClientgebiedVolgtDeMuis)
{
    VensterOpstelling o;
    QStatusBar* balk = o.w().statusBar();
    ASSERT_TRUE(balk->isVisible());
    EXPECT_GE(balk->geometry().top(), o.w().centralWidget()->geometry().bottom());
    EXPECT_DOUBLE_EQ(o.w().client_hoogte(), 7620) << "the client area keeps its size";

    // Expected text for a pixel, made with the canvas's own conversion so that the test does not
    // depend on the scale.
    auto positie = [&](QPoint pixel) {
        const QPointF u = o.w().Doek().naar_gebruiker(pixel);
        // About 15 canvas units a pixel: whole numbers.
        return "x = " + kort_getal(static_cast<float>(u.x()), 0) + ", y = " + kort_getal(static_cast<float>(u.y()), 0);
    };
    o.beweeg(QPoint(100, 50));
    EXPECT_EQ(o.w().statustekst().text().toStdString(), positie({100, 50}));
    // Over the curve point at t = 0.5 the parameter shows.
    teken_kromme(o);
    const auto d = DeBoor(o.t().kromme(), o.t().stijl()).driehoek(0.5);
    ASSERT_TRUE(d);
    // The last level of de Boor's triangle is a single point, the point of the curve at that
    // parameter.
    const Punt& midden = d->niveaus.back()[0].plek;
    const QPoint pixel = o.w().Doek().naar_pixels(midden.X, midden.Y).toPoint();
    o.beweeg(pixel);
    const QString tekst = o.w().statustekst().text();
    const QString begin = QString::fromStdString(positie(pixel) + ", t = ");
    ASSERT_TRUE(tekst.startsWith(begin)) << tekst.toStdString();
    // The mouse stands on a whole pixel, so the parameter found is only near 0.5. Text that is no
    // number converts to 0 and falls outside the margin.
    EXPECT_NEAR(tekst.mid(begin.size()).toDouble(), 0.5, 0.05) << tekst.toStdString();
}

TEST(Uitbreiding, GewichtSlepenStaatInDeStatusbalk)
{
    VensterOpstelling o;
    teken_kromme(o);
    o.menu(Menu::mntBeeldGewichten)->trigger();
    GewichtenVenster& venster = o.w().gewichten_venster();
    venster.show();  // the scripted dialogs only count the showing
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&venster));
    Plaatje* vak = venster.findChild<Plaatje*>();
    ASSERT_NE(vak, nullptr);
    GewichtenForm& g = o.t().gewichten();
    // The place of weight 2 in the units of the form; the picture box turns it into pixels for the
    // mouse.
    const Punt p = g.positie_gewicht(2);
    const QPoint begin = vak->naar_pixels(p.X, p.Y).toPoint();
    QTest::mousePress(vak, Qt::RightButton, {}, begin);
    // Pressing the button is enough to show the weight, which is still 1 before the drag.
    EXPECT_EQ(o.w().statustekst().text(), "gewicht 2 = 1");
    // Pixels count downwards, so half the y is higher up, and dragging upwards raises the weight.
    QTest::mouseMove(vak, QPoint(begin.x(), begin.y() / 2));
    EXPECT_GT(g.gewicht(2), 1);
    EXPECT_TRUE(o.w().statustekst().text().startsWith("gewicht 2 = "));
    EXPECT_NE(o.w().statustekst().text(), "gewicht 2 = 1");
    QTest::mouseRelease(vak, Qt::RightButton, {}, QPoint(begin.x(), begin.y() / 2));
    EXPECT_FALSE(o.w().statustekst().text().startsWith("gewicht"));
}

TEST(Uitbreiding, OpdrachtregelOpentAlsDeVolgendeVersie)
{
    VensterOpstelling o;
    const QString vorige_map = QDir::currentPath();
    QDir::setCurrent(TOLVANE_FIXTURES);
    o.w().open_argumenten({QStringLiteral("vier_punten_orde3.tvk")});  // relative to the current folder
    // The current folder belongs to the whole process, so it is put back before the checks and
    // before other tests run.
    QDir::setCurrent(vorige_map);
    EXPECT_TRUE(o.dialogen.meldingen.empty());
    // Version 1 is the empty curve of the start and the opened file becomes version 2, which is
    // why Undo below can return to the empty curve.
    EXPECT_EQ(o.t().opslag().versie(), 2);
    EXPECT_EQ(o.t().kromme().c.graad(), 3);
    EXPECT_EQ(o.t().kromme().c.orde, 3);
    EXPECT_TRUE(o.menu(Menu::mntBeeldPoolvormen)->isEnabled()) << "the menus follow at once";

    // Undo goes back to the curve before it, here the empty start-up curve.
    o.menu(Menu::mntBewerkenUndo)->trigger();
    EXPECT_EQ(o.t().kromme().c.graad(), -1);
}

TEST(Uitbreiding, OpdrachtregelMetEenSlechtBestandHoudtDeBeginkromme)
{
    VensterOpstelling o;
    o.w().open_argumenten({vastgelegd("knopen_nemen_af.tvk")});
    ASSERT_EQ(o.dialogen.meldingen.size(), 1u);
    EXPECT_EQ(o.t().kromme().c.graad(), -1);
    EXPECT_EQ(o.t().opslag().versie(), 1);
    // The highest version is still 1 as well: the refused file left nothing behind that Redo could
    // reach.
    EXPECT_EQ(o.t().opslag().maxversie(), 1);
    // An empty list of arguments opens nothing and adds no message to the one already there.
    o.w().open_argumenten({});
    EXPECT_EQ(o.dialogen.meldingen.size(), 1u);
}

TEST(Uitbreiding, EenBestandLatenVallenOpentHet)
{
    VensterOpstelling o;
    o.punt(100, 100);
    // A web address is refused at the entry already, so no drop is sent and the single point
    // stays.
    EXPECT_FALSE(laat_vallen(o.w(), {QUrl(QStringLiteral("https://example.org/kromme.tvk"))}));
    EXPECT_EQ(o.t().kromme().c.graad(), 0);

    // The entry is accepted for this local file too; the file itself is then refused with a
    // message.
    ASSERT_TRUE(laat_vallen(o.w(), {QUrl::fromLocalFile(vastgelegd("afgebroken.tvk"))}));
    EXPECT_EQ(o.dialogen.meldingen.size(), 1u);
    EXPECT_EQ(o.t().kromme().c.graad(), 0) << "refused: the curve stays";

    ASSERT_TRUE(laat_vallen(o.w(), {QUrl::fromLocalFile(vastgelegd("vier_punten_orde3.tvk"))}));
    EXPECT_EQ(o.dialogen.meldingen.size(), 1u);
    // Version 1 is the empty curve, 2 the point and 3 this file: the refused file took no number.
    EXPECT_EQ(o.t().opslag().versie(), 3) << "the version after the point";
    EXPECT_EQ(o.t().kromme().c.graad(), 3);
}

TEST(Uitbreiding, ExportdialoogGeeftDeGekozenSoortAlsExtensie)
{
    BestandsKeuze keuze;
    keuze.standaard_extensie = "png";
    keuze.filter = "PNG-afbeelding (*.png);;SVG-tekening (*.svg)";
    auto d = QtDialogen::maak_exportdialoog(keuze, nullptr);
    EXPECT_EQ(d->windowTitle(), "Exporteren");
    EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptSave);
    EXPECT_EQ(d->nameFilters(), (QStringList{"PNG-afbeelding (*.png)", "SVG-tekening (*.svg)"}));
    EXPECT_EQ(d->defaultSuffix(), "png");
    // Sent by hand, as when the user picks the other kind in the list. The suffix must follow, or
    // a name typed without an extension would be saved as .png under the SVG kind.
    emit d->filterSelected(QStringLiteral("SVG-tekening (*.svg)"));
    EXPECT_EQ(d->defaultSuffix(), "svg");

    // The kind of the name chosen last time comes first.
    keuze.bestandsnaam = QDir(QDir::tempPath()).filePath("tekening.SVG").toStdString();
    auto opnieuw = QtDialogen::maak_exportdialoog(keuze, nullptr);
    EXPECT_EQ(opnieuw->selectedNameFilter(), "SVG-tekening (*.svg)");
    EXPECT_EQ(opnieuw->defaultSuffix(), "svg");
}

TEST(Uitbreiding, ExportdialoogBegintBijDeAfbeeldingenDaarnaInDeLaatsteMap)
{
    QTemporaryDir thuis;
    ASSERT_TRUE(thuis.isValid());
    const QString pad = QDir(thuis.path()).canonicalPath();
    // With both variables pointing into the temporary folder, neither the real home nor a
    // configured pictures folder of the user can affect the result. They are declared after that
    // folder and so are restored before it is removed.
    Omgeving home("HOME", pad.toLocal8Bit());
    Omgeving instellingen("XDG_CONFIG_HOME", (pad + "/.config").toLocal8Bit());
    BestandsKeuze keuze;
    keuze.filter = "PNG-afbeelding (*.png);;SVG-tekening (*.svg)";

    EXPECT_EQ(map_van(*QtDialogen::maak_exportdialoog(keuze, nullptr)), pad) << "no pictures folder: home";
    ASSERT_TRUE(QDir(pad).mkdir("Pictures"));
    EXPECT_EQ(map_van(*QtDialogen::maak_exportdialoog(keuze, nullptr)), pad + "/Pictures");

    ASSERT_TRUE(QDir(pad).mkdir("les"));
    keuze.bestandsnaam = (pad + "/les/kromme.svg").toStdString();
    auto later = QtDialogen::maak_exportdialoog(keuze, nullptr);
    EXPECT_EQ(map_van(*later), pad + "/les");
    // Only the folder exists, not the file: the old name is still proposed.
    EXPECT_EQ(QFileInfo(later->selectedFiles().value(0)).fileName(), "kromme.svg");

    // The folder "weg" was not created, so the dialog chooses as it does without an earlier name.
    keuze.bestandsnaam = (pad + "/weg/kromme.svg").toStdString();
    EXPECT_EQ(map_van(*QtDialogen::maak_exportdialoog(keuze, nullptr)), pad + "/Pictures") << "the last folder is gone";
}
