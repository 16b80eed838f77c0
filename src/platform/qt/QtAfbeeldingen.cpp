#include "platform/qt/QtAfbeeldingen.h"

#include <QBuffer>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>

#include "platform/OpnameTekenvlak.h"
#include "platform/qt/QtKleur.h"

namespace {

constexpr double twips_per_pixel = 15.0;  // a drawing pixel is 1/96 inch, as in the SVG drawing
constexpr int twips_per_inch = 1440;

using Opname = OpnameTekenvlak::Opname;
using Soort = OpnameTekenvlak::Soort;

// How a box's user coordinates land on the page (twips from its top left).
struct Plaatsing {
    double sx = 0, sy = 0, ox = 0, oy = 0;
    QPointF punt(double x, double y) const { return {ox + x * sx, oy + y * sy}; }
};

bool plaatsing(const OpnameTekenvlak& v, const Vak& gebied, Plaatsing& p)
{
    if (v.ScaleWidth() == 0 || v.ScaleHeight() == 0)
        return false;
    p.sx = v.breedte() / v.ScaleWidth();
    p.sy = v.hoogte() / v.ScaleHeight();
    p.ox = v.links() - gebied.x1 - v.ScaleLeft() * p.sx;
    p.oy = v.boven() - gebied.y1 - v.ScaleTop() * p.sy;
    return std::isfinite(p.sx) && std::isfinite(p.sy) && std::isfinite(p.ox) && std::isfinite(p.oy);
}

QPen pen_van(const Opname& o)
{
    const int dikte = std::max(1, o.lijndikte);
    QPen pen(naar_qkleur(o.kleur), dikte * twips_per_pixel);
    pen.setCapStyle(dikte > 1 ? Qt::RoundCap : Qt::SquareCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

bool eindig(QPointF p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }

// What was drawn since the box was last cleared, in order.
std::vector<Opname> na_wis(const OpnameTekenvlak& v)
{
    const auto wis =
        std::find_if(v.opnamen.rbegin(), v.opnamen.rend(), [](const Opname& o) { return o.soort == Soort::Wis; });
    return {wis.base(), v.opnamen.end()};
}

bool lijn_eindig(const Opname& o, const Plaatsing& plek)
{
    return eindig(plek.punt(o.x1, o.y1)) && eindig(plek.punt(o.x2, o.y2));
}

// The lines drawn one after another with the same pen as one path: a line
// that begins where the one before ended continues its chain, another
// begins a chain of its own in the same path. The pens are opaque, so the
// path stroked at once covers what the lines stroked in turn cover, and
// the page writes the pen once instead of at every line (at 1000 points
// of order 100 with every view on, hundreds of thousands of lines).
void teken_lijnen(QPainter& p, const std::vector<Opname>& opnamen, std::size_t& i, const Plaatsing& plek)
{
    const Opname& eerste = opnamen[i];
    QPainterPath pad(plek.punt(eerste.x1, eerste.y1));
    pad.lineTo(plek.punt(eerste.x2, eerste.y2));
    while (i + 1 < opnamen.size()) {
        const Opname& o = opnamen[i + 1];
        if (o.soort != Soort::Lijn || o.kleur != eerste.kleur || o.lijndikte != eerste.lijndikte ||
            !lijn_eindig(o, plek))
            break;
        if (o.x1 != opnamen[i].x2 || o.y1 != opnamen[i].y2)
            pad.moveTo(plek.punt(o.x1, o.y1));
        pad.lineTo(plek.punt(o.x2, o.y2));
        ++i;
    }
    p.strokePath(pad, pen_van(eerste));
}

void teken_opname(QPainter& p, const std::vector<Opname>& opnamen, std::size_t& i, const Plaatsing& plek)
{
    const Opname& o = opnamen[i];
    switch (o.soort) {
        case Soort::Lijn:
            if (lijn_eindig(o, plek))
                teken_lijnen(p, opnamen, i, plek);
            break;
        case Soort::Cirkel: {
            const QPointF m = plek.punt(o.x1, o.y1);
            const double r = std::fabs(o.x2 * plek.sx);  // the radius along x, round as on screen
            if (!eindig(m) || !std::isfinite(r))
                break;
            // Filled and stroked by one path, which the page writes once.
            QPainterPath pad;
            pad.addEllipse(m, r, r);
            p.setPen(pen_van(o));
            p.setBrush(o.vol ? QBrush(naar_qkleur(o.vulkleur)) : QBrush(Qt::NoBrush));
            p.drawPath(pad);
            break;
        }
        case Soort::Tekst: {
            const QPointF plaats = plek.punt(o.x1, o.y1);
            if (!eindig(plaats))
                break;
            QFont letter(QStringLiteral("sans-serif"));
            letter.setPixelSize(std::max(1, static_cast<int>(std::lround(o.tekstgrootte * twips_per_pixel))));
            p.setFont(letter);
            p.setPen(naar_qkleur(o.kleur));
            p.drawText(plaats, QString::fromStdString(o.tekst));
            break;
        }
        case Soort::Rechthoek: {
            const QRectF vlak = QRectF(plek.punt(o.x1, o.y1), plek.punt(o.x2, o.y2)).normalized();
            QColor kleur = naar_qkleur(o.kleur);
            kleur.setAlphaF(static_cast<float>(std::clamp(o.dekking, 0.0, 1.0)));
            if (eindig(vlak.topLeft()) && eindig(vlak.bottomRight()))
                p.fillRect(vlak, kleur);
            break;
        }
        case Soort::Wis:
            break;
    }
}

void teken_vlak(QPainter& p, const OpnameTekenvlak& v, const Vak& gebied)
{
    Plaatsing plek;
    const QRectF rand(v.links() - gebied.x1, v.boven() - gebied.y1, v.breedte(), v.hoogte());
    if (!(v.breedte() > 0 && v.hoogte() > 0) || !plaatsing(v, gebied, plek))
        return;
    p.save();
    p.setClipRect(rand);
    p.fillRect(rand, naar_qkleur(v.achtergrond()));
    const std::vector<Opname> opnamen = na_wis(v);
    for (std::size_t i = 0; i < opnamen.size(); ++i)
        teken_opname(p, opnamen, i, plek);
    p.restore();
}

}  // namespace

std::vector<unsigned char> QtAfbeeldingen::pdf(const std::vector<const OpnameTekenvlak*>& vlakken, const Vak& gebied)
{
    const double breedte = gebied.x2 - gebied.x1, hoogte = gebied.y2 - gebied.y1;
    if (!(breedte > 0 && hoogte > 0) || !std::isfinite(breedte) || !std::isfinite(hoogte))
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly))
        return {};
    {
        QPdfWriter schrijver(&buffer);
        schrijver.setCreator(QStringLiteral("Tolvane"));
        schrijver.setResolution(twips_per_inch);
        schrijver.setPageSize(
            QPageSize(QSizeF(breedte / 20, hoogte / 20), QPageSize::Point, QString(), QPageSize::ExactMatch));
        schrijver.setPageMargins(QMarginsF(0, 0, 0, 0));
        QPainter p;
        if (!p.begin(&schrijver))
            return {};
        p.setRenderHint(QPainter::Antialiasing);
        for (const OpnameTekenvlak* v : vlakken)
            if (v)
                teken_vlak(p, *v, gebied);
        p.end();
    }
    return {bytes.begin(), bytes.end()};
}

bool QtAfbeeldingen::naar_klembord(const std::vector<unsigned char>& png, const std::string& svg)
{
    QClipboard* klembord = QGuiApplication::clipboard();
    const QImage beeld = QImage::fromData(png.data(), static_cast<int>(png.size()), "PNG");
    if (!klembord || beeld.isNull())
        return false;
    auto* gegevens = new QMimeData;
    gegevens->setImageData(beeld);
    gegevens->setData(QStringLiteral("image/svg+xml"), QByteArray::fromStdString(svg));
    klembord->setMimeData(gegevens);
    return true;
}
