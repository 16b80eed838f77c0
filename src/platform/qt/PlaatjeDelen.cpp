// The layers of a picture box, and drawing anew only parts of one.
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/qt/Plaatje.h"
#include "platform/qt/QtKleur.h"

bool Plaatje::bewaar_laag_nummer(int nummer)
{
    if (nummer < 0 || nummer >= static_cast<int>(lagen_.size()))
        return false;
    sluit_delen();
    klaar();
    lagen_[static_cast<std::size_t>(nummer)] = beeld_;
    getoonde_laag_ = beeld_.cacheKey();  // the picture is the layer, with nothing over it
    erop_ = QRectF();
    return true;
}

bool Plaatje::herstel_delen(int nummer, const std::vector<Vak>& delen)
{
    if (nummer < 0 || nummer >= static_cast<int>(lagen_.size()))
        return false;
    const QImage& laag = lagen_[static_cast<std::size_t>(nummer)];
    if (laag.isNull() || laag.size() != beeld_.size() || laag.devicePixelRatio() != beeld_.devicePixelRatio() ||
        (!delen.empty() && laag.format() != QImage::Format_RGB32))  // the image's own
        return false;
    sluit_delen();
    opdrachten_.vergeet();  // all of it would be painted over
    delen_.clear();
    std::vector<QRectF> bereik;
    const double d = laag.devicePixelRatio();
    const QRect alles(QPoint(0, 0), laag.size());
    for (const Vak& vak : delen) {
        const QRectF r = QRectF(naar_pixels(vak.x1, vak.y1), naar_pixels(vak.x2, vak.y2)).normalized();
        if (!std::isfinite(r.left()) || !std::isfinite(r.right()) || !std::isfinite(r.top()) ||
            !std::isfinite(r.bottom()))
            return false;
        const double grens = 4.0 * (alles.width() + alles.height());  // far-off corners stay away from int
        const QRect pixels = QRect(QPoint(static_cast<int>(std::floor(std::clamp(r.left() * d, -grens, grens))),
                                          static_cast<int>(std::floor(std::clamp(r.top() * d, -grens, grens)))),
                                   QPoint(static_cast<int>(std::ceil(std::clamp(r.right() * d, -grens, grens))) - 1,
                                          static_cast<int>(std::ceil(std::clamp(r.bottom() * d, -grens, grens))) - 1)) &
                             alles;
        if (pixels.isEmpty())
            continue;
        delen_.push_back(pixels);
        bereik.emplace_back(pixels.x() / d, pixels.y() / d, pixels.width() / d, pixels.height() / d);
    }
    beeld_ = laag;
    if (!delen.empty()) {
        if (bereik.empty())  // every part off the box: nothing drawn shows
            bereik.emplace_back(-1e7, -1e7, 1, 1);
        onder_ = laag;
        // Drawn on a picture of its own, of which only the parts are kept:
        // they alone need clearing.
        if (kladblok_.size() != laag.size() || kladblok_.format() != laag.format())
            kladblok_ = QImage(laag.size(), laag.format());
        kladblok_.setDevicePixelRatio(d);
        const QRgb achter = naar_qkleur(achtergrond_).rgb();
        for (const QRect& r : delen_)
            for (int y = r.top(); y <= r.bottom(); ++y)
                std::fill_n(reinterpret_cast<QRgb*>(kladblok_.scanLine(y)) + r.left(), r.width(), achter);
        beeld_ = std::move(kladblok_);
        kladblok_ = QImage();
        opdrachten_.zet_delen(std::move(bereik));
    }
    QRectF nieuw;
    for (const QRect& r : delen_)
        nieuw |= QRectF(r.x() / d, r.y() / d, r.width() / d, r.height() / d);
    delen_vak_ = nieuw;
    herstelde_laag(nummer, nieuw);
    return true;
}

void Plaatje::sluit_delen()
{
    if (onder_.isNull())
        return;
    klaar();
    opdrachten_.zet_delen({});
    QImage uit = onder_;
    onder_ = QImage();
    const int bytes = uit.depth() / 8;
    for (const QRect& r : delen_)
        for (int y = r.top(); y <= r.bottom(); ++y)
            std::memcpy(uit.scanLine(y) + r.left() * bytes, beeld_.constScanLine(y) + r.left() * bytes,
                        static_cast<std::size_t>(r.width() * bytes));
    delen_.clear();
    kladblok_ = std::move(beeld_);  // for the next parts
    beeld_ = uit;
    // The parts were asked for when they were opened.
    if (getoond_tijdens_delen_)
        vraag_heel();
    getoond_tijdens_delen_ = false;
}
