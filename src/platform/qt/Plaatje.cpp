#include "platform/qt/Plaatje.h"

#include <QBuffer>
#include <QEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "geometry/Afronding.h"
#include "platform/qt/QtKleur.h"
#include "platform/qt/Twips.h"
#include "platform/qt/Vectorregisters.h"

namespace {

// Cuts the segment to the rectangle (Cohen-Sutherland). Keeps the painter
// away from far-off coordinates, which a strong zoom produces; each cut point
// is computed from the edge it lies on, so a horizontal or vertical line stays exact.
int gebied(QPointF p, const QRectF& r)
{
    // One bit per side the point lies beyond, at most one horizontal and one vertical. A point on
    // the edge itself counts as inside. With a rectangle from -3 to 103 both ways, (-5, 110) gives
    // 1 | 8 = 9.
    return (p.x() < r.left() ? 1 : 0) | (p.x() > r.right() ? 2 : 0) | (p.y() < r.top() ? 4 : 0) |
           (p.y() > r.bottom() ? 8 : 0);
}

bool knip(QPointF& a, QPointF& b, const QRectF& r)
{
    // Each round moves one outside end onto one side of the rectangle. The bound keeps rounding
    // errors from making this endless; the test after the loop then decides.
    for (int ronde = 0; ronde < 8; ++ronde) {
        const int ga = gebied(a, r), gb = gebied(b, r);
        if ((ga | gb) == 0)
            return true;
        // Both ends lie beyond the same side, so no part of the segment can be inside.
        if (ga & gb)
            return false;
        QPointF& buiten = ga ? a : b;
        const int g = ga ? ga : gb;
        const double dx = b.x() - a.x(), dy = b.y() - a.y();
        // dx is not 0 here: the other end lacks this bit, or the segment would have been rejected
        // above. With left = 0, the segment (-10, 0) to (10, 20) has slope 1 and is cut at (0,
        // 10). The same reasoning holds for dy in the top and bottom cases.
        if (g & 1)
            buiten = {r.left(), a.y() + (r.left() - a.x()) * (dy / dx)};
        else if (g & 2)
            buiten = {r.right(), a.y() + (r.right() - a.x()) * (dy / dx)};
        else if (g & 4)
            buiten = {a.x() + (r.top() - a.y()) * (dx / dy), r.top()};
        else
            buiten = {a.x() + (r.bottom() - a.y()) * (dx / dy), r.bottom()};
        // Two finite ends can lie so far apart that their difference overflows, which makes the
        // cut point infinite or NaN.
        if (!std::isfinite(buiten.x()) || !std::isfinite(buiten.y()))
            return false;
    }
    return gebied(a, r) == 0 && gebied(b, r) == 0;
}

bool eindig(QPointF p) { return std::isfinite(p.x()) && std::isfinite(p.y()); }

// A circle larger than this (in pixels) is not drawn: no view shows it sensibly.
constexpr double grootste_straal = 1e6;

}  // namespace

Plaatje::Plaatje(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);   // moves without a button held are reported too
    setGeometry(0, 0, 0, 0);  // nothing shows until the box is placed
}

bool Plaatje::pixels_per_eenheid(double& sx, double& sy) const
{
    if (!eigen_schaal_) {
        sx = 1.0 / twips::per_pixel_x();
        sy = 1.0 / twips::per_pixel_y();
        return true;
    }
    const double w = schaal_[2], h = schaal_[3];
    if (w == 0 || h == 0 || !std::isfinite(w) || !std::isfinite(h) || !std::isfinite(schaal_[0]) ||
        !std::isfinite(schaal_[1]))
        return false;
    sx = maat_.width() / w;
    sy = maat_.height() / h;
    return true;
}

QPointF Plaatje::naar_pixels(double x, double y) const
{
    double sx = 0, sy = 0;
    // NaN marks a point that cannot be mapped; the drawing methods that call this drop it with
    // eindig().
    if (!pixels_per_eenheid(sx, sy))
        return {std::nan(""), std::nan("")};
    return {(x - ScaleLeft()) * sx, (y - ScaleTop()) * sy};
}

QPointF Plaatje::naar_gebruiker(QPointF pixel) const
{
    if (!eigen_schaal_)
        return {twips::van_pixels_x(pixel.x()), twips::van_pixels_y(pixel.y())};
    // Multiplying by the scale (never dividing by it) keeps a zero-width
    // scale harmless: every position then maps to its left or top edge.
    const double bx = maat_.width() > 0 ? pixel.x() / maat_.width() : 0;
    // Example: schaal_ {-5, 5, 10, -10} on a box of 200 by 200 maps pixel (150, 50) to (-5 + 0.75
    // * 10, 5 + 0.25 * -10) = (2.5, 2.5).
    const double by = maat_.height() > 0 ? pixel.y() / maat_.height() : 0;
    return {schaal_[0] + bx * schaal_[2], schaal_[1] + by * schaal_[3]};
}

void Plaatje::verplaats(double links, double boven, double breedte, double hoogte)
{
    // The arguments are twips here, whatever user scale the box has. A negative width or height
    // becomes 0 below.
    TekenvlakToestand::verplaats(links, boven, breedte, hoogte);
    const int x = naar_int(twips::naar_pixels_x(links));
    const int y = naar_int(twips::naar_pixels_y(boven));
    const int w = std::max(0, naar_int(twips::naar_pixels_x(breedte)));
    const int h = std::max(0, naar_int(twips::naar_pixels_y(hoogte)));
    setGeometry(x, y, w, h);
    maak_beeld(QSize(w, h));
}

// The image has the box's size in device pixels, at the device pixel ratio
// of its screen; what it showed stays where it was.
void Plaatje::maak_beeld(QSize maat)
{
    const double verhouding = devicePixelRatioF();
    if (maat == maat_ && verhouding == beeld_.devicePixelRatio())
        return;
    sluit_delen();
    klaar();
    QImage nieuw;
    if (maat.width() > 0 && maat.height() > 0) {
        nieuw = QImage(static_cast<int>(std::ceil(maat.width() * verhouding)),
                       static_cast<int>(std::ceil(maat.height() * verhouding)), QImage::Format_RGB32);
        nieuw.setDevicePixelRatio(verhouding);
        nieuw.fill(naar_qkleur(achtergrond_));
        if (!beeld_.isNull()) {
            QPainter p(&nieuw);
            p.drawImage(QPointF(0, 0), beeld_);
        }
    } else {
        maat = QSize(0, 0);
    }
    vectorregisters::maak_schoon();  // after Qt's filling and painting
    beeld_ = nieuw;
    maat_ = maat;
    vraag_bijwerken();
}

bool Plaatje::event(QEvent* event)
{
    const bool uit = QWidget::event(event);
    if (event->type() == QEvent::ScreenChangeInternal && !beeld_.isNull() &&
        devicePixelRatioF() != beeld_.devicePixelRatio()) {
        // The new image has to be in place before the callback, so that what the callback draws
        // lands in it at the new resolution.
        maak_beeld(maat_);
        if (bij_andere_verhouding)
            bij_andere_verhouding();
    }
    return uit;
}

void Plaatje::wis()
{
    sluit_delen();
    opdrachten_.vergeet();  // all of it would be painted over
    if (beeld_.isNull())
        return;
    beeld_.fill(naar_qkleur(achtergrond_));
    vectorregisters::maak_schoon();  // the drawing that follows is the program's own evaluation
    vraag_bijwerken();
}

void Plaatje::lijn(double x1, double y1, double x2, double y2, Kleur kleur)
{
    double sx = 0, sy = 0;
    if (beeld_.isNull() || !pixels_per_eenheid(sx, sy))
        return;
    const double links = ScaleLeft(), boven = ScaleTop();  // as naar_pixels maps
    QPointF a((x1 - links) * sx, (y1 - boven) * sy), b((x2 - links) * sx, (y2 - boven) * sy);
    if (!eindig(a) || !eindig(b))
        return;
    const double marge = pen_breedte() + 2;
    const QRectF binnen(-marge, -marge, maat_.width() + 2 * marge, maat_.height() + 2 * marge);
    if (!knip(a, b, binnen))
        return;
    opdrachten_.lijn(a, b, naar_qrgb(kleur), pen_breedte());
    na_tekenen(QRectF(a, b).normalized().adjusted(-marge, -marge, marge, marge));
}

void Plaatje::cirkel(double x, double y, double straal, Kleur rand)
{
    if (beeld_.isNull() || straal < 0)
        return;
    double sx = 0, sy = 0;
    if (!pixels_per_eenheid(sx, sy))
        return;
    const QPointF m = naar_pixels(x, y);
    const double r = std::abs(straal * sx);
    if (!eindig(m) || !std::isfinite(r) || r > grootste_straal)
        return;
    const double marge = r + pen_breedte() + 2;
    if (m.x() < -marge || m.y() < -marge || m.x() > maat_.width() + marge || m.y() > maat_.height() + marge)
        return;
    if (r < 0.5) {
        // Too small for an outline: one dot in the outline colour.
        const QPoint punt(static_cast<int>(std::floor(m.x())), static_cast<int>(std::floor(m.y())));
        if (QRect(QPoint(0, 0), maat_).contains(punt))
            opdrachten_.stip(punt, naar_qrgb(rand));
    } else {
        opdrachten_.cirkel(m, r, naar_qrgb(rand), pen_breedte(), vol_, naar_qrgb(vulkleur_));
    }
    na_tekenen(QRectF(m.x() - marge, m.y() - marge, 2 * marge, 2 * marge));
}

void Plaatje::tekst(double x, double y, const std::string& tekst, Kleur kleur)
{
    if (beeld_.isNull() || tekst.empty())
        return;
    const QPointF plek = naar_pixels(x, y);
    if (!eindig(plek) || std::abs(plek.x()) > grootste_straal || std::abs(plek.y()) > grootste_straal)
        return;
    const QString letters = QString::fromStdString(tekst);
    opdrachten_.tekst(plek, letters, naar_qrgb(kleur), tekstgrootte_);
    na_tekenen(Tekenopdrachten::tekstbereik(plek, letters.size(), tekstgrootte_).adjusted(-2, -2, 2, 2));
}

void Plaatje::rechthoek(double x1, double y1, double x2, double y2, Kleur kleur, double dekking)
{
    if (beeld_.isNull() || !std::isfinite(dekking))
        return;
    QPointF a = naar_pixels(x1, y1), b = naar_pixels(x2, y2);
    if (!eindig(a) || !eindig(b))
        return;
    // Only the part inside the image is painted: far-off corners stay away from the painter.
    const QRectF deel = QRectF(a, b).normalized() & QRectF(QPointF(0, 0), QSizeF(maat_)).adjusted(-1, -1, 1, 1);
    if (deel.isEmpty())
        return;
    const int alfa = std::clamp(naar_int(255 * dekking), 0, 255);
    opdrachten_.vlak(deel, qRgba(rood_van(kleur), groen_van(kleur), blauw_van(kleur), alfa));
    na_tekenen(deel.adjusted(-1, -1, 1, 1));
}

QImage Plaatje::beeld() const
{
    klaar();
    return beeld_;
}

QImage Plaatje::zichtbaar_beeld(const Plaatje* bovenop) const
{
    klaar();
    if (bovenop)
        bovenop->klaar();
    QRect deel(QPoint(0, 0), maat_);
    if (parentWidget())
        deel &= parentWidget()->rect().translated(-pos());
    const double d = beeld_.devicePixelRatio();
    const QRect pixels(QPoint(naar_int(deel.left() * d), naar_int(deel.top() * d)),
                       QPoint(naar_int((deel.right() + 1) * d) - 1, naar_int((deel.bottom() + 1) * d) - 1));
    QImage uit = beeld_.copy(pixels);
    uit.setDevicePixelRatio(d);
    if (bovenop && bovenop != this && !bovenop->beeld_.isNull() && !uit.isNull()) {
        QPainter p(&uit);
        p.drawImage(QPointF(bovenop->pos() - pos() - deel.topLeft()), bovenop->beeld_);
    }
    vectorregisters::maak_schoon();
    return uit;
}

std::vector<unsigned char> Plaatje::png(const Tekenvlak* bovenop) const
{
    const QImage beeld = zichtbaar_beeld(dynamic_cast<const Plaatje*>(bovenop));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (beeld.isNull() || !buffer.open(QIODevice::WriteOnly) || !beeld.save(&buffer, "PNG"))
        return {};
    return {bytes.begin(), bytes.end()};
}

void Plaatje::na_tekenen(const QRectF& vak)
{
    if (opdrachten_.vol())
        opdrachten_.teken_tot_open_lijn();
    if (!gepland_) {
        // Painted once the event that drew it has been handled, if nothing needs it sooner.
        gepland_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                gepland_ = false;
                klaar();
            },
            Qt::QueuedConnection);
    }
    // With parts open, only they are drawn on.
    const QRectF geraakt = onder_.isNull() ? vak : vak & delen_vak_;
    erop_ |= geraakt;
    vraag_bijwerken(geraakt);
}

void Plaatje::vraag_bijwerken()
{
    getoonde_laag_ = 0;  // the picture is no longer a layer
    vraag_heel();
}

void Plaatje::vraag_heel()
{
    heel_bijwerken_ = true;
    vraag_bijwerken(QRectF());
}

void Plaatje::vraag_bijwerken(const QRectF& vak)
{
    bij_te_werken_ |= vak;
    if (bijwerken_gepland_)
        return;
    bijwerken_gepland_ = true;
    QMetaObject::invokeMethod(
        this, [this] { werk_bij(); }, Qt::QueuedConnection);
}

void Plaatje::herstelde_laag(int nummer, const QRectF& delen)
{
    const qint64 sleutel = lagen_[static_cast<std::size_t>(nummer)].cacheKey();
    if (sleutel != getoonde_laag_) {
        vraag_bijwerken();
    } else {
        vraag_bijwerken(erop_);  // what was drawn over the layer goes
        vraag_bijwerken(delen);
    }
    getoonde_laag_ = sleutel;
    erop_ = delen;
}

void Plaatje::werk_bij()
{
    // An invisible or empty box gets its paint when it is shown.
    bijwerken_gepland_ = false;
    const bool heel = heel_bijwerken_;
    const QRect deel =
        bij_te_werken_.isEmpty() ? QRect() : bij_te_werken_.toAlignedRect().adjusted(-1, -1, 1, 1) & rect();
    heel_bijwerken_ = false;
    bij_te_werken_ = QRectF();
    if (!isVisible() || width() <= 0 || height() <= 0)
        return;
    if (heel)
        update();
    else if (!deel.isEmpty())
        update(deel);
}

void Plaatje::paintEvent(QPaintEvent* event)
{
    klaar();
    // While parts are drawn the image is the picture they are drawn on: once
    // they are closed the whole box is shown again.
    getoond_tijdens_delen_ = getoond_tijdens_delen_ || !onder_.isNull();
    QPainter p(this);
    const QRect deel = event->rect();
    if (beeld_.isNull()) {
        p.fillRect(deel, naar_qkleur(achtergrond_));
        return;
    }
    const double d = beeld_.devicePixelRatio();
    p.drawImage(QRectF(deel), beeld_, QRectF(deel.x() * d, deel.y() * d, deel.width() * d, deel.height() * d));
}
