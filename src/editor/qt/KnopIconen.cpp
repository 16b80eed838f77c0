/*
 * Draws the toolbar icons with QPainter instead of loading image files. A button key is looked up
 * in a table of drawing functions, and teken runs the function found on a transparent pixmap,
 * scaled from the 32-unit grid to the size wanted. Each size is drawn twice, once in colour and
 * once greyed for the disabled state, and all of them go into one QIcon. The drawing functions may
 * change the painter's pen, brush, font and transform freely, since every rendering has a painter
 * of its own.
 */
#include "editor/qt/KnopIconen.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <functional>
#include <map>

// Every pictogram is drawn on a grid of 32 x 32 units and rendered at the
// sizes a toolbar asks for.
namespace {

using Tekening = std::function<void(QPainter&)>;

const QColor inkt(40, 40, 40);

// The width is in grid units and scales with the picture: 1.5 becomes 0.75 pixel in a 16-pixel
// icon and 2.25 in one of 48.
QPen pen(const QColor& kleur, double breedte)
{
    QPen p(kleur, breedte);
    p.setCapStyle(Qt::RoundCap);
    p.setJoinStyle(Qt::RoundJoin);
    return p;
}

void pagina(QPainter& p)
{
    const QPolygonF blad({{7, 3}, {20, 3}, {26, 9}, {26, 29}, {7, 29}});
    p.setPen(pen(inkt, 1.5));
    p.setBrush(Qt::white);
    p.drawPolygon(blad);
    p.setBrush(QColor(220, 220, 220));
    // This triangle fills the corner that the outline cuts off between (20, 3) and (26, 9), so the
    // two shapes must change together.
    p.drawPolygon(QPolygonF({{20, 3}, {20, 9}, {26, 9}}));
    p.setPen(pen(QColor(0, 90, 200), 1.8));
    // An open path is filled as if it were closed, so without this the curve would get a grey
    // area.
    p.setBrush(Qt::NoBrush);
    QPainterPath boog({10, 24});
    boog.cubicTo(12, 12, 19, 26, 22, 14);
    p.drawPath(boog);
}

void map(QPainter& p)
{
    p.setPen(pen(QColor(120, 90, 10), 1.5));
    p.setBrush(QColor(230, 180, 50));
    p.drawPolygon(QPolygonF({{3, 8}, {12, 8}, {14, 11}, {26, 11}, {26, 27}, {3, 27}}));
    // The lighter front goes over the back and shares its bottom edge from (3, 27) to (26, 27);
    // its slanted sides make it look open.
    p.setBrush(QColor(250, 215, 100));
    p.drawPolygon(QPolygonF({{6, 15}, {30, 15}, {26, 27}, {3, 27}}));
}

void diskette(QPainter& p)
{
    p.setPen(pen(QColor(10, 30, 80), 1.5));
    p.setBrush(QColor(40, 80, 170));
    p.drawPolygon(QPolygonF({{4, 4}, {25, 4}, {28, 7}, {28, 28}, {4, 28}}));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(8, 4, 14, 9));
    p.setBrush(QColor(40, 80, 170));
    p.drawRect(QRectF(17, 5.5, 3, 6));
    p.setBrush(QColor(225, 225, 225));
    p.drawRect(QRectF(8, 17, 16, 11));
    p.setPen(pen(QColor(150, 150, 150), 1));
    p.drawLine(QPointF(11, 21), QPointF(21, 21));
    p.drawLine(QPointF(11, 24), QPointF(21, 24));
}

void deur(QPainter& p)
{
    p.setPen(pen(inkt, 1.5));
    p.setBrush(QColor(235, 235, 235));
    p.drawRect(QRectF(5, 3, 16, 26));
    p.setBrush(QColor(150, 95, 45));
    // The leaf shares the frame's left edge, from (5, 3) to (5, 29), and its free side is shifted
    // down to suggest a door standing open.
    p.drawPolygon(QPolygonF({{5, 3}, {15, 7}, {15, 31}, {5, 29}}));
    p.setBrush(QColor(240, 200, 60));
    p.drawEllipse(QPointF(13, 18), 1.2, 1.2);
    p.setPen(pen(QColor(200, 30, 30), 2.5));
    p.drawLine(QPointF(19, 16), QPointF(29, 16));
    p.drawPolyline(QPolygonF({{25, 12}, {29, 16}, {25, 20}}));
}

void pijl_terug(QPainter& p)
{
    p.setPen(pen(QColor(30, 110, 30), 3));
    p.setBrush(Qt::NoBrush);
    QPainterPath boog({9, 12});
    boog.cubicTo(18, 5, 30, 11, 26, 22);
    boog.cubicTo(24, 27, 18, 28, 14, 26);
    p.drawPath(boog);
    p.setPen(pen(QColor(30, 110, 30), 1));
    p.setBrush(QColor(30, 110, 30));
    // The head is drawn last and covers the start of the arc at (9, 12).
    p.drawPolygon(QPolygonF({{3, 13}, {12, 5}, {13, 18}}));
}

void pijl_vooruit(QPainter& p)
{
    // Mirrors the drawing, x becoming 32 - x: the arrow's tip at (3, 13) lands on (29, 13). The
    // translation must come before the scaling, or the picture falls outside the grid.
    p.translate(32, 0);
    p.scale(-1, 1);
    pijl_terug(p);
}

// Height of a bell curve at x, with y growing downwards. At the centre it gives 24 - 18 = 6, the
// top; 5 units away d is 1 and it gives 15; further out it approaches 24, just above the axis at
// 27. The fourth power makes the top flatter and the sides steeper than a square would.
double bel(double x, double midden)
{
    const double d = (x - midden) / 5.0;
    return 24 - 18 / (1 + d * d * d * d);
}

void mengcurven(QPainter& p)
{
    p.setPen(pen(inkt, 1.2));
    p.drawLine(QPointF(2, 27), QPointF(30, 27));
    const QColor kleuren[] = {QColor(200, 40, 40), QColor(30, 150, 30), QColor(30, 70, 210)};
    const double middens[] = {9, 16, 23};
    for (int i = 0; i < 3; ++i) {
        QPainterPath curve;
        // Steps of 0.5 are exact in binary, so the comparison with 2 below holds for the first
        // point and the last one falls exactly on 30.
        for (double x = 2; x <= 30; x += 0.5) {
            const QPointF q(x, bel(x, middens[i]));
            if (x == 2)
                curve.moveTo(q);
            else
                curve.lineTo(q);
        }
        p.setPen(pen(kleuren[i], 2));
        p.setBrush(Qt::NoBrush);
        p.drawPath(curve);
    }
}

// Centres a bold text in a box 30 units high instead of 32, which puts it one unit above the
// middle of the grid. The pixel size counts in grid units too, and a fraction in grootte is cut
// off.
void tekst(QPainter& p, const QString& s, const QColor& kleur, double grootte)
{
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(static_cast<int>(grootte));
    p.setFont(f);
    p.setPen(kleur);
    p.drawText(QRectF(0, 0, 32, 30), Qt::AlignCenter, s);
}

void orde(QPainter& p)
{
    p.setPen(pen(QColor(90, 90, 90), 1.2));
    p.setBrush(QColor(245, 245, 210));
    p.drawRoundedRect(QRectF(3, 3, 26, 26), 5, 5);
    tekst(p, "k", QColor(150, 20, 20), 24);
}

void gewicht(QPainter& p)
{
    p.setPen(pen(inkt, 2.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(16, 8), 4, 4);
    p.setPen(pen(inkt, 1.2));
    p.setBrush(QColor(90, 90, 100));
    p.drawPolygon(QPolygonF({{9, 12}, {23, 12}, {28, 29}, {4, 29}}));
    p.setPen(Qt::white);
    QFont f = p.font();
    f.setBold(true);
    f.setPixelSize(9);
    p.setFont(f);
    p.drawText(QRectF(4, 15, 24, 13), Qt::AlignCenter, "w");
}

// Draws a line with a dot at each of five places. With open set, the first and last place get a
// stack of three, at heights 20, 14.5 and 9; otherwise every place has one dot.
void knopenstrook(QPainter& p, bool open)
{
    p.setPen(pen(inkt, 1.5));
    p.drawLine(QPointF(3, 20), QPointF(29, 20));
    p.setPen(pen(QColor(20, 20, 120), 1));
    p.setBrush(QColor(60, 110, 220));
    const double xs[] = {4, 10.5, 17, 23.5, 28};
    for (double x : xs) {
        // Comparing doubles for equality works here because x is copied unchanged from the same
        // literals; moving an end dot means changing this test as well.
        const bool rand = open && (x == 4 || x == 28);
        const int stapel = rand ? 3 : 1;
        for (int i = 0; i < stapel; ++i)
            p.drawEllipse(QPointF(x, 20 - 5.5 * i), 2.5, 2.5);
    }
}

void open_uniform(QPainter& p) { knopenstrook(p, true); }
void uniform(QPainter& p) { knopenstrook(p, false); }

// The curve shared by helft and spline_klik, which both place their marks by asking the path for a
// point, so the marks follow when its shape changes.
QPainterPath kromme()
{
    QPainterPath k({3, 25});
    k.cubicTo(8, 3, 22, 3, 29, 22);
    return k;
}

void helft(QPainter& p)
{
    p.setPen(pen(QColor(0, 90, 200), 2.2));
    p.setBrush(Qt::NoBrush);
    const QPainterPath k = kromme();
    p.drawPath(k);
    p.setPen(pen(inkt, 1));
    p.setBrush(inkt);
    p.drawEllipse(k.pointAtPercent(0), 2, 2);
    p.drawEllipse(k.pointAtPercent(1), 2, 2);
    p.setBrush(QColor(220, 30, 30));
    // For a single cubic the percentage is the curve parameter, not a share of the length: 0.5
    // gives (15.25, 8.125).
    p.drawEllipse(k.pointAtPercent(0.5), 3, 3);
    p.setPen(pen(QColor(220, 30, 30), 1.2));
    p.drawLine(QPointF(16, 15), QPointF(16, 30));
}

void spline_klik(QPainter& p)
{
    p.setPen(pen(QColor(0, 90, 200), 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(kromme());
    p.setPen(pen(inkt, 1));
    p.setBrush(Qt::white);
    const QPointF punt = kromme().pointAtPercent(0.62);
    // Moves the origin onto the curve, so that the pointer's tip, its (0, 0) corner, touches it.
    p.translate(punt);
    p.drawPolygon(QPolygonF({{0, 0}, {0, 14}, {3.5, 10.5}, {6, 16}, {8, 15}, {5.5, 9.5}, {10, 9.5}}));
}

// The handle is drawn before the lens, which then covers its upper end. The sign in teken picks
// what appears inside: "+" uses both the first and second test, since it is the minus bar with an
// upright added. Any other sign leaves the lens empty.
void loep(QPainter& p, const QString& teken)
{
    p.setPen(pen(QColor(110, 70, 30), 4));
    p.drawLine(QPointF(20, 20), QPointF(28.5, 28.5));
    p.setPen(pen(inkt, 2));
    p.setBrush(QColor(220, 240, 255));
    p.drawEllipse(QPointF(13, 13), 10, 10);
    p.setPen(pen(inkt, 2.2));
    if (teken == "+" || teken == "-")
        p.drawLine(QPointF(8.5, 13), QPointF(17.5, 13));
    if (teken == "+")
        p.drawLine(QPointF(13, 8.5), QPointF(13, 17.5));
    if (teken == "=") {
        p.drawLine(QPointF(9, 10.5), QPointF(17, 10.5));
        p.drawLine(QPointF(9, 15.5), QPointF(17, 15.5));
    }
    if (teken == "[]") {  // a frame with corners: everything fitted
        p.setPen(pen(inkt, 1.8));
        p.drawPolyline(QPolygonF({{7.5, 11}, {7.5, 7.5}, {11, 7.5}}));
        p.drawPolyline(QPolygonF({{15, 7.5}, {18.5, 7.5}, {18.5, 11}}));
        p.drawPolyline(QPolygonF({{18.5, 15}, {18.5, 18.5}, {15, 18.5}}));
        p.drawPolyline(QPolygonF({{11, 18.5}, {7.5, 18.5}, {7.5, 15}}));
    }
}

// The table is built at the first call and kept, so the reference and the iterators into it stay
// valid for knop_icoon.
const std::map<std::string, Tekening>& tekeningen()
{
    static const std::map<std::string, Tekening> alle = {
        {"Nieuw", pagina},
        {"Openen", map},
        {"Opslaan", diskette},
        {"Exit", deur},
        {"Undo", pijl_terug},
        {"Redo", pijl_vooruit},
        {"Mengfuncties", mengcurven},
        {"ZetOrde", orde},
        {"Gewicht", gewicht},
        {"OpenUniform", open_uniform},
        {"Uniform", uniform},
        {"Helft", helft},
        {"Spline", spline_klik},
        {"Inzoemen", [](QPainter& p) { loep(p, "+"); }},
        {"Uitzoemen", [](QPainter& p) { loep(p, "-"); }},
        {"Normaal", [](QPainter& p) { loep(p, "="); }},
        {"Passend", [](QPainter& p) { loep(p, "[]"); }},
    };
    return alle;
}

QPixmap teken(const Tekening& tekening, int grootte, bool uit)
{
    QPixmap beeld(grootte, grootte);
    beeld.fill(Qt::transparent);
    QPainter p(&beeld);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.scale(grootte / 32.0, grootte / 32.0);
    tekening(p);
    // Painting has to end before the pixmap is returned or converted below.
    p.end();
    if (!uit)
        return beeld;
    // Disabled: the same picture in faint grey.
    QImage grijs = beeld.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < grijs.height(); ++y)
        for (int x = 0; x < grijs.width(); ++x) {
            const QColor k = grijs.pixelColor(x, y);
            // Squeezes the brightness into a light range: black (0) becomes 140 and white (255)
            // becomes 225. Halving the alpha keeps transparent pixels transparent and makes opaque
            // ones 127.
            const int g = 140 + qGray(k.rgb()) / 3;
            grijs.setPixelColor(x, y, QColor(g, g, g, k.alpha() / 2));
        }
    return QPixmap::fromImage(grijs);
}

}  // namespace

QIcon knop_icoon(const std::string& sleutel)
{
    const auto& alle = tekeningen();
    const auto it = alle.find(sleutel);
    if (it == alle.end())
        return {};
    QIcon icoon;
    // Drawing every size anew keeps lines sharper than scaling one picture would.
    for (int grootte : {16, 24, 32, 48}) {
        icoon.addPixmap(teken(it->second, grootte, false), QIcon::Normal);
        icoon.addPixmap(teken(it->second, grootte, true), QIcon::Disabled);
    }
    return icoon;
}
