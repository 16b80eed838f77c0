#include "platform/qt/Tekenopdrachten.h"

#include <QFont>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cstring>

#include "platform/qt/Vectorregisters.h"

namespace {

bool zelfde(QPointF p, QPointF q) { return p.x() == q.x() && p.y() == q.y(); }

// The bytes of the number as an integer, for hashing; memcpy does this without breaking the
// aliasing rules.
std::uint64_t bits(double x)
{
    std::uint64_t b = 0;
    std::memcpy(&b, &x, sizeof b);
    return b;
}

// The pen and brush of the painter, set again only when they change; the
// pens of the last few kinds are kept, as the blending panel changes colour
// at every line.
class Penhouder {
public:
    explicit Penhouder(QPainter& p) : p_(p) {}
    void pen(QRgb kleur, double breedte, Qt::PenCapStyle kap)
    {
        if (huidige_ >= 0 && soorten_[static_cast<std::size_t>(huidige_)].is(kleur, breedte, kap))
            return;
        int plek = -1;
        for (int i = 0; i < aantal_ && plek < 0; ++i)
            if (soorten_[static_cast<std::size_t>(i)].is(kleur, breedte, kap))
                plek = i;
        if (plek < 0) {
            plek = aantal_ < bewaard ? aantal_++ : (volgende_++ % bewaard);
            soorten_[static_cast<std::size_t>(plek)] = {kleur, breedte, kap, Tekenopdrachten::pen(kleur, breedte, kap)};
        }
        p_.setPen(soorten_[static_cast<std::size_t>(plek)].pen);
        huidige_ = plek;
    }
    void letter(double grootte, const QImage& beeld)
    {
        if (grootte == lettergrootte_)
            return;
        p_.setFont(Tekenopdrachten::letter_van(grootte, beeld));
        lettergrootte_ = grootte;
    }
    void kwast(bool vol, QRgb kleur)
    {
        if (kwast_gezet_ && vol == vol_ && (!vol || kleur == vulkleur_))
            return;
        p_.setBrush(vol ? QBrush(QColor(kleur)) : QBrush(Qt::NoBrush));
        kwast_gezet_ = true;
        vol_ = vol;
        vulkleur_ = kleur;
    }

private:
    struct Soort {
        QRgb kleur = 0;
        double breedte = 0;
        Qt::PenCapStyle kap = Qt::SquareCap;
        QPen pen;
        bool is(QRgb k, double b, Qt::PenCapStyle c) const { return kleur == k && breedte == b && kap == c; }
    };
    static constexpr int bewaard = 16;
    QPainter& p_;
    std::array<Soort, bewaard> soorten_;
    int aantal_ = 0, volgende_ = 0, huidige_ = -1;
    bool kwast_gezet_ = false, vol_ = false;
    QRgb vulkleur_ = 0;
    double lettergrootte_ = -1;
};

}  // namespace

// Paints the operations in turn, gathering lines that go on from each other
// into one polyline, which is painted when the next operation does not go on from it.
class Tekenopdrachten::Schilder {
public:
    Schilder(QImage& beeld, bool glad, const std::vector<QRectF>& delen)
        : beeld_(beeld), p_(&beeld), houder_(p_), schaal_(beeld.devicePixelRatio()), delen_(delen)
    {
        p_.setRenderHint(QPainter::Antialiasing, glad);
    }
    ~Schilder() { sluit_lijn(); }
    Schilder(const Schilder&) = delete;
    Schilder& operator=(const Schilder&) = delete;

    void lijn(const Opdracht& o)
    {
        const bool verder = !lijn_.isEmpty() && o.kleur == kleur_ && o.breedte == breedte_ && zelfde(lijn_.back(), o.a);
        if (!verder) {
            sluit_lijn();
            lijn_ << o.a;
            kleur_ = o.kleur;
            breedte_ = o.breedte;
        }
        if (verder && lijn_.size() >= langste_lijn) {
            const QPointF eind = lijn_.back();
            sluit_lijn();
            lijn_ << eind;
        }
        if (!verder || !zelfde(o.b, o.a))
            lijn_ << o.b;
    }
    void cirkel(const Opdracht& o)
    {
        sluit_lijn();
        const double r = o.b.x() + o.breedte / 2.0;
        if (!raakt(QRectF(o.a - QPointF(r, r), o.a + QPointF(r, r)), 1.5))
            return;
        houder_.pen(o.kleur, o.breedte * schaal_, Qt::SquareCap);
        houder_.kwast(o.vol, o.vulkleur);
        p_.drawEllipse(o.a, o.b.x(), o.b.x());
    }
    void stip(const Opdracht& o)
    {
        sluit_lijn();
        if (raakt(QRectF(o.a, QSizeF(1, 1)), 1))
            p_.fillRect(QRect(o.a.toPoint(), QSize(1, 1)), QColor(o.kleur));
    }
    void tekst(const Opdracht& o, const QString& tekst)
    {
        sluit_lijn();
        if (!raakt(tekstbereik(o.a, tekst.size(), o.b.x()), 2))
            return;
        houder_.pen(o.kleur, schaal_, Qt::SquareCap);
        houder_.letter(o.b.x(), beeld_);
        p_.drawText(o.a, tekst);
    }
    void vlak(const Opdracht& o)
    {
        sluit_lijn();
        if (raakt(QRectF(o.a, o.b).normalized(), 1))
            p_.fillRect(QRectF(o.a, o.b), QColor::fromRgba(o.kleur));
    }

private:
    void sluit_lijn()
    {
        if (lijn_.isEmpty())
            return;
        const double breedte = breedte_ * schaal_;
        houder_.pen(kleur_, breedte, vrije_kap(breedte));
        if (lijn_.size() == 2 && raakt(QRectF(lijn_[0], lijn_[1]).normalized(), bereik()))
            p_.drawLine(lijn_[0], lijn_[1]);
        else if (delen_.empty())
            p_.drawPolyline(lijn_);
        else if (lijn_.size() > 2)
            teken_in_delen();
        lijn_.clear();
    }
    // How far from its points a line of this width paints along either
    // axis: half its width (a round cap, or the square cap of a thin line,
    // which reaches at most 0.71 times its width), and half a pixel to spare.
    double bereik() const { return breedte_ / 2.0 + 0.5; }
    // Of the polyline, the runs of pieces that paint in a part: a run ends
    // at a point that lies farther than the line paints from every part, so
    // there the end of a run paints what the polyline paints.
    void teken_in_delen()
    {
        qsizetype begin = -1;
        for (qsizetype i = 1; i <= lijn_.size(); ++i) {
            const bool raak = i < lijn_.size() && raakt(QRectF(lijn_[i - 1], lijn_[i]).normalized(), bereik());
            if (raak && begin < 0)
                begin = i - 1;
            if (!raak && begin >= 0) {
                p_.drawPolyline(lijn_.constData() + begin, static_cast<int>(i - begin));
                begin = -1;
            }
        }
    }

    // Whether what covers vak, widened by marge on every side, touches a part.
    bool raakt(const QRectF& vak, double marge) const
    {
        if (delen_.empty())
            return true;
        const QRectF breed = vak.adjusted(-marge, -marge, marge, marge);
        return std::any_of(delen_.begin(), delen_.end(), [&](const QRectF& deel) { return deel.intersects(breed); });
    }

    const QImage& beeld_;
    QPainter p_;
    Penhouder houder_;
    double schaal_;
    const std::vector<QRectF>& delen_;
    // Qt strokes a long antialiased polyline in time that grows faster than
    // its length (a curve of 20 000 pieces: 0.5 s as one, 60 ms in pieces
    // of 64); a piece ends where the next begins, under its round cap.
    static constexpr int langste_lijn = 64;
    QPolygonF lijn_;  // the open polyline, of one colour and width
    QRgb kleur_ = 0;
    int breedte_ = 1;
};

QPen Tekenopdrachten::pen(QRgb kleur, double breedte, Qt::PenCapStyle kap)
{
    QPen pen{QColor(kleur)};
    pen.setCosmetic(true);
    pen.setWidthF(breedte);
    pen.setCapStyle(kap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

void Tekenopdrachten::lijn(QPointF a, QPointF b, QRgb kleur, int breedte)
{
    Opdracht o;
    o.soort = Soort::Lijn;
    o.a = a;
    o.b = b;
    o.kleur = kleur;
    o.breedte = breedte;
    neem_op(o);
}

void Tekenopdrachten::cirkel(QPointF m, double straal, QRgb rand, int breedte, bool vol, QRgb vulkleur)
{
    Opdracht o;
    o.soort = Soort::Cirkel;
    o.a = m;
    o.b = QPointF(straal, 0);
    o.kleur = rand;
    o.breedte = breedte;
    o.vol = vol;
    o.vulkleur = vulkleur;
    neem_op(o);
}

void Tekenopdrachten::stip(QPoint p, QRgb kleur)
{
    Opdracht o;
    o.soort = Soort::Stip;
    o.a = p;
    o.kleur = kleur;
    neem_op(o);
}

void Tekenopdrachten::tekst(QPointF plek, const QString& tekst, QRgb kleur, double grootte)
{
    Opdracht o;
    o.soort = Soort::Tekst;
    o.a = plek;
    o.b = QPointF(grootte, 0);
    o.kleur = kleur;
    o.breedte = static_cast<int>(teksten_.size());
    teksten_.push_back(tekst);
    neem_op(o);
}

void Tekenopdrachten::vlak(const QRectF& rechthoek, QRgb kleur)
{
    Opdracht o;
    o.soort = Soort::Vlak;
    o.a = rechthoek.topLeft();
    o.b = rechthoek.bottomRight();
    o.kleur = kleur;
    neem_op(o);
}

void Tekenopdrachten::neem_op(const Opdracht& o)
{
    ++opgenomen_;
    const bool bedekbaar = o.soort != Soort::Tekst && o.soort != Soort::Vlak;
    if (bedekbaar && !lijst_.empty() && zelfde_dekking(lijst_.back(), o))
        lijst_.back() = o;
    else
        lijst_.push_back(o);
}

QFont Tekenopdrachten::letter_van(double grootte, const QImage& beeld)
{
    // A point size (a pixel size would be whole pixels) at the image's resolution.
    const int dpi = beeld.isNull() ? 96 : beeld.logicalDpiY();
    QFont letter;
    // A point is 1/72 inch: 12 pixels at 96 DPI give 9 points, at 144 DPI 6. A null image or a
    // resolution of 0 counts as 96, which avoids a division by zero.
    letter.setPointSizeF(grootte * 72.0 / (dpi > 0 ? dpi : 96));
    return letter;
}

std::uint64_t Tekenopdrachten::sleutel(const Opdracht& o) const
{
    std::uint64_t h = bits(o.a.x()) * 0x9e3779b97f4a7c15ull;
    h ^= bits(o.a.y()) * 0xc2b2ae3d27d4eb4full;
    h ^= bits(o.b.x()) * 0x165667b19e3779f9ull;
    h ^= bits(o.b.y()) * 0xd6e8feb86659fd93ull;
    h ^= static_cast<std::uint64_t>(o.breedte) << 3 ^ (o.vol ? 2u : 0u) ^ static_cast<std::uint64_t>(o.soort) << 2;
    h ^= h >> 31;
    h *= 0xbf58476d1ce4e5b9ull;
    return h ^ (h >> 29);
}

bool Tekenopdrachten::zelfde_dekking(const Opdracht& x, const Opdracht& y)
{
    return x.soort == y.soort && x.breedte == y.breedte && x.vol == y.vol && zelfde(x.a, y.a) && zelfde(x.b, y.b);
}

// From the last operation back: one that covers what an operation already
// seen covers is painted over by it.
void Tekenopdrachten::laat_bedekte_weg()
{
    // A power of two, so that the mask can stand for a modulo, and at least twice the number of
    // operations: 100 operations give 256 slots. The table is thus at most half full, and every
    // search ends at an empty slot.
    std::size_t grootte = 16;
    while (grootte < 2 * lijst_.size())
        grootte *= 2;
    gezien_.assign(grootte, -1);
    const std::size_t masker = grootte - 1;
    for (std::size_t i = lijst_.size(); i-- > 0;) {
        Opdracht& o = lijst_[i];
        if (o.soort == Soort::Tekst || o.soort == Soort::Vlak)
            continue;
        std::size_t plek = static_cast<std::size_t>(sleutel(o)) & masker;
        // A slot taken by a different operation sends the search to the next one, past the end
        // back to slot 0.
        for (;; plek = (plek + 1) & masker) {
            const std::int32_t j = gezien_[plek];
            if (j < 0) {
                gezien_[plek] = static_cast<std::int32_t>(i);
                break;
            }
            if (zelfde_dekking(lijst_[static_cast<std::size_t>(j)], o)) {
                // The operation at j comes later, so this one goes. Slot and j stay as they are:
                // of three equal operations only the last is painted.
                o.weg = true;
                break;
            }
        }
    }
}

void Tekenopdrachten::teken()
{
    if (lijst_.empty() || beeld_.isNull()) {
        vergeet();
        return;
    }
    laat_bedekte_weg();
    {
        Schilder schilder(beeld_, glad_, delen_);
        for (const Opdracht& o : lijst_) {
            if (o.weg)
                continue;
            switch (o.soort) {
                case Soort::Lijn:
                    schilder.lijn(o);
                    break;
                case Soort::Cirkel:
                    schilder.cirkel(o);
                    break;
                case Soort::Stip:
                    schilder.stip(o);
                    break;
                case Soort::Tekst:
                    schilder.tekst(o, teksten_[static_cast<std::size_t>(o.breedte)]);
                    break;
                case Soort::Vlak:
                    schilder.vlak(o);
                    break;
            }
        }
    }
    // The box paints in the middle of the program's drawing walks too (when
    // many operations wait): they go on with clean vector registers.
    vectorregisters::maak_schoon();
    vergeet();
}

void Tekenopdrachten::teken_tot_open_lijn()
{
    auto gaat_door = [&](std::size_t i) {
        const Opdracht &a = lijst_[i - 1], &b = lijst_[i];
        return a.soort == Soort::Lijn && b.soort == Soort::Lijn && a.kleur == b.kleur && a.breedte == b.breedte &&
               zelfde(a.b, b.a);
    };
    std::size_t begin = lijst_.size();
    if (begin > 0 && lijst_.back().soort == Soort::Lijn)
        for (--begin; begin > 0 && gaat_door(begin);)
            --begin;
    if (begin == 0) {  // one line of them all: painted in pieces
        teken();
        return;
    }
    std::vector<Opdracht> open(lijst_.begin() + static_cast<std::ptrdiff_t>(begin), lijst_.end());
    lijst_.resize(begin);
    teken();
    lijst_ = std::move(open);
}
