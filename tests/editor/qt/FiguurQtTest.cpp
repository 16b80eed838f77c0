// The PDF page of "Exporteren..." (the program's own, deflated by Qt), and the
// basis-function window's own export, in the real window.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <cmath>

#include "editor/Tolvane.h"
#include "editor/qt/HoofdVenster.h"
#include "platform/OpnameTekenvlak.h"
#include "platform/qt/Plaatje.h"
#include "platform/qt/QtAfbeeldingen.h"
#include "support/qt/VensterOpstelling.h"

namespace {

// Gives an empty array for a file that cannot be opened, so a failed export shows in the callers
// as a missing header or as no pages.
QByteArray lees(const QString& pad)
{
    QFile f(pad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The page sizes of the MediaBoxes, in points.
std::vector<QSizeF> paginamaten(const QByteArray& pdf)
{
    std::vector<QSizeF> uit;
    // Only boxes that start at 0 0 match. The bytes are read as Latin-1, one character for each
    // byte, so the binary streams in between do no harm to the search.
    const QRegularExpression box(QStringLiteral(R"(/MediaBox\s*\[\s*0\s+0\s+([0-9.]+)\s+([0-9.]+)\s*\])"));
    for (auto it = box.globalMatch(QString::fromLatin1(pdf)); it.hasNext();) {
        const auto m = it.next();
        uit.emplace_back(m.captured(1).toDouble(), m.captured(2).toDouble());
    }
    return uit;
}

// Every stream of the file, unpacked where it is deflated.
QByteArray inhoud(const QByteArray& pdf)
{
    QByteArray uit;
    // The word is also found inside "endstream"; the three characters before it tell the two
    // apart.
    for (qsizetype begin = pdf.indexOf("stream"); begin >= 0; begin = pdf.indexOf("stream", begin + 1)) {
        if (begin >= 3 && pdf.mid(begin - 3, 3) == "end")
            continue;
        // Six is the length of "stream". The line end after it, one or two bytes, is not part of
        // the data and would spoil the unpacking.
        qsizetype start = begin + 6;
        if (pdf.mid(start, 2) == "\r\n")
            start += 2;
        else if (pdf.at(start) == '\n')
            ++start;
        const qsizetype eind = pdf.indexOf("endstream", start);
        if (eind < 0)
            break;
        const QByteArray ruw = pdf.mid(start, eind - start);
        // qUncompress expects the unpacked length as four bytes, highest first, before the
        // deflated data, and a PDF stream has no such bytes. 00 10 00 00 makes 1048576.
        QByteArray metlengte(4, '\0');
        metlengte[1] = static_cast<char>(0x10);  // a megabyte to begin with; qUncompress grows it
        const QByteArray uitgepakt = qUncompress(metlengte + ruw);
        // An empty result means the stream was not deflated, or held nothing; the bytes are then
        // taken as they stand.
        uit += uitgepakt.isEmpty() ? ruw : uitgepakt;
        uit += '\n';
    }
    return uit;
}

// The ASSERTs return from this helper only, and the calling test goes on after a failure here.
void open_met_poolvormen(VensterOpstelling& o)
{
    ASSERT_TRUE(o.w().open_bestand(QDir(TOLVANE_FIXTURES).filePath("rationaal_kubisch.tvk")));
    o.menu(Menu::mntBeeldPoolvormen)->trigger();
    ASSERT_TRUE(o.t().poolvormstat());
}

}  // namespace

TEST(FiguurQt, PdfIsEenPaginaVanHetDoekMetPadenEnTekst)
{
    VensterOpstelling o;
    open_met_poolvormen(o);
    const QString pad = o.map.filePath("kromme.pdf");
    // The path is queued before the trigger, because the export takes its file name from the
    // dialogs while the trigger runs.
    o.dialogen.te_exporteren.push_back(pad.toStdString());
    o.menu(Menu::mntBestandExporteren)->trigger();
    ASSERT_TRUE(o.dialogen.meldingen.empty()) << o.dialogen.meldingen[0].tekst;

    const QByteArray pdf = lees(pad);
    ASSERT_TRUE(pdf.startsWith("%PDF-1."));
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
    // The (?!s) keeps the page tree's own "/Type /Pages" out of the count.
    EXPECT_EQ(QString::fromLatin1(pdf).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))), 1) << "one page";
    const auto maten = paginamaten(pdf);
    ASSERT_EQ(maten.size(), 1u);
    // The client area in points (20 twips a point), to the whole point the writer keeps.
    EXPECT_NEAR(maten[0].width(), o.w().client_breedte() / 20, 1.0);
    // A client area 7620 twips high, for example, gives 7620 / 20 = 381 points.
    EXPECT_NEAR(maten[0].height(), o.w().client_hoogte() / 20, 1.0);

    // Lines are paths (moves, lines, stroked), circles forms of Bézier arcs placed
    // where they are drawn, labels text.
    const QByteArray tekening = inhoud(pdf);
    EXPECT_TRUE(pdf.contains("/Filter /FlateDecode")) << "the drawing deflated";
    // The blank before and the line end after an operator keep letters inside other words out of
    // the count. The counts are lower bounds, so extra labels or a finer curve do not break the
    // test.
    EXPECT_GT(tekening.count(" l\n"), 40) << "the curve and the polygon as line segments";
    EXPECT_GE(tekening.count(" c\n"), 4) << "a circle as Bézier arcs";
    EXPECT_GE(tekening.count(" Do Q\n"), 5) << "the points and polar forms as circles";
    EXPECT_GE(tekening.count("BT"), 5) << "a text object for every label";
    EXPECT_TRUE(pdf.contains("/Font"));
}

TEST(FiguurQt, PdfVanLegeVlakkenIsNiets)
{
    QtAfbeeldingen afbeeldingen;
    OpnameTekenvlak vlak;
    EXPECT_TRUE(afbeeldingen.pdf({&vlak}, {0, 0, 0, 100}).empty()) << "an area without width";
    vlak.verplaats(0, 0, 1440, 720);
    // With a scale of one by one the line below runs from corner to corner, whatever the size in
    // twips.
    vlak.zet_schaal(0, 0, 1, 1);
    vlak.lijn(0, 0, 1, 1, 0);
    const std::vector<unsigned char> bytes = afbeeldingen.pdf({&vlak}, {0, 0, 1440, 720});
    ASSERT_FALSE(bytes.empty());
    const auto maten =
        paginamaten(QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())));
    ASSERT_EQ(maten.size(), 1u);
    // 1440 twips / 20 = 72 points. The size is a whole number of points, so it can be compared
    // without the margin of one used for the window.
    EXPECT_DOUBLE_EQ(maten[0].width(), 72) << "an inch";
    EXPECT_DOUBLE_EQ(maten[0].height(), 36);
}

TEST(FiguurQt, BasisvensterAlsPngEnPdf)
{
    VensterOpstelling o;
    open_met_poolvormen(o);
    o.menu(Menu::mntBeeldBasisfuncties)->trigger();
    ASSERT_TRUE(o.t().basisstat());
    QAction* item = o.menu(Menu::mntBestandBasisExporteren);
    ASSERT_TRUE(item->isEnabled());
    // The same item is the window's context menu.
    EXPECT_EQ(o.w().basis().contextMenuPolicy(), Qt::ActionsContextMenu);
    // With this policy Qt builds the context menu from the widget's own actions, so the policy and
    // the action in that list are both needed.
    EXPECT_TRUE(o.w().basis().actions().contains(item));

    const QString png = o.map.filePath("basis.png");
    o.dialogen.te_exporteren.push_back(png.toStdString());
    item->trigger();
    const QImage beeld(png);
    ASSERT_FALSE(beeld.isNull());
    // The PNG has the pixels of the picture box one for one; the PDF further on is measured in
    // points, from the width in twips.
    EXPECT_EQ(beeld.size(), o.w().basis().beeld().size());

    const QString pdf = o.map.filePath("basis.pdf");
    // Each export uses a path of its own, so the second is queued only now.
    o.dialogen.te_exporteren.push_back(pdf.toStdString());
    item->trigger();
    EXPECT_TRUE(o.dialogen.meldingen.empty());
    const auto maten = paginamaten(lees(pdf));
    ASSERT_EQ(maten.size(), 1u);
    EXPECT_NEAR(maten[0].width(), o.w().basis().breedte() / 20, 1.0);
}
