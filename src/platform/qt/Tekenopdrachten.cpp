#include "platform/qt/Tekenopdrachten.h"

#include <QPainter>
#include <array>
#include <cstring>

namespace {

bool zelfde(QPointF p, QPointF q) { return p.x() == q.x() && p.y() == q.y(); }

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
    void pen(QRgb kleur, int breedte, Qt::PenCapStyle kap)
    {
        if (huidige_ >= 0) {
            const Soort& h = soorten_[static_cast<std::size_t>(huidige_)];
            if (h.kleur == kleur && h.breedte == breedte && h.kap == kap)
                return;
        }
        int plek = -1;
        for (int i = 0; i < aantal_ && plek < 0; ++i) {
            const Soort& s = soorten_[static_cast<std::size_t>(i)];
            if (s.kleur == kleur && s.breedte == breedte && s.kap == kap)
                plek = i;
        }
        if (plek < 0) {
            plek = aantal_ < bewaard ? aantal_++ : (volgende_++ % bewaard);
            soorten_[static_cast<std::size_t>(plek)] = {kleur, breedte, kap,
                                                        Tekenopdrachten::pen(kleur, breedte, kap)};
        }
        p_.setPen(soorten_[static_cast<std::size_t>(plek)].pen);
        huidige_ = plek;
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
        int breedte = 0;
        Qt::PenCapStyle kap = Qt::SquareCap;
        QPen pen;
    };
    static constexpr int bewaard = 16;
    QPainter& p_;
    std::array<Soort, bewaard> soorten_;
    int aantal_ = 0, volgende_ = 0, huidige_ = -1;
    bool kwast_gezet_ = false, vol_ = false;
    QRgb vulkleur_ = 0;
};

}  // namespace

QPen Tekenopdrachten::pen(QRgb kleur, int breedte, Qt::PenCapStyle kap)
{
    QPen pen{QColor(kleur)};
    pen.setCosmetic(true);
    pen.setWidth(breedte);
    pen.setCapStyle(kap);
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
    lijst_.push_back(o);
}

void Tekenopdrachten::cirkel(QPointF m, double straal, QRgb rand, int breedte, bool vol,
                             QRgb vulkleur)
{
    Opdracht o;
    o.soort = Soort::Cirkel;
    o.a = m;
    o.b = QPointF(straal, 0);
    o.kleur = rand;
    o.breedte = breedte;
    o.vol = vol;
    o.vulkleur = vulkleur;
    lijst_.push_back(o);
}

void Tekenopdrachten::stip(QPoint p, QRgb kleur)
{
    Opdracht o;
    o.soort = Soort::Stip;
    o.a = p;
    o.kleur = kleur;
    lijst_.push_back(o);
}

// A thick line is joined where the line drawn before it, of the same colour
// and width, ends exactly where it begins. A line of no length joined at
// both ends lies inside the join and is left out; the lines around it then
// join each other.
void Tekenopdrachten::bepaal_kappen()
{
    Opdracht* vorige = nullptr;
    for (Opdracht& o : lijst_) {
        if (o.soort != Soort::Lijn)
            continue;
        o.begin_vast = vorige && vorige->kleur == o.kleur && vorige->breedte == o.breedte &&
                       zelfde(vorige->b, o.a);
        if (o.begin_vast)
            vorige->eind_vast = true;
        vorige = &o;
    }
    vorige = nullptr;
    for (Opdracht& o : lijst_) {
        if (o.soort != Soort::Lijn || o.breedte <= 1)
            continue;
        if (o.begin_vast && o.eind_vast && zelfde(o.a, o.b)) {
            o.weg = true;
            continue;
        }
        o.zacht_begin = o.begin_vast && vorige && zelfde(vorige->b, o.a) && flauw(*vorige, o);
        if (o.zacht_begin)
            vorige->zacht_eind = true;
        vorige = &o;
    }
}

// Whether the bend from line a into line b is slight: less than about 25 degrees.
bool Tekenopdrachten::flauw(const Opdracht& a, const Opdracht& b)
{
    const QPointF p = a.b - a.a, q = b.b - b.a;
    const double inproduct = p.x() * q.x() + p.y() * q.y();
    const double kwadraten = (p.x() * p.x() + p.y() * p.y()) * (q.x() * q.x() + q.y() * q.y());
    return kwadraten > 0 && inproduct > 0 && inproduct * inproduct >= 0.81 * kwadraten;
}

std::uint64_t Tekenopdrachten::sleutel(const Opdracht& o) const
{
    std::uint64_t h = bits(o.a.x()) * 0x9e3779b97f4a7c15ull;
    h ^= bits(o.a.y()) * 0xc2b2ae3d27d4eb4full;
    h ^= bits(o.b.x()) * 0x165667b19e3779f9ull;
    h ^= bits(o.b.y()) * 0xd6e8feb86659fd93ull;
    h ^= static_cast<std::uint64_t>(o.breedte) << 3 ^ (plat(o) ? 1u : 0u) ^ (o.vol ? 2u : 0u) ^
         static_cast<std::uint64_t>(o.soort) << 2;
    h ^= h >> 31;
    h *= 0xbf58476d1ce4e5b9ull;
    return h ^ (h >> 29);
}

bool Tekenopdrachten::zelfde_dekking(const Opdracht& x, const Opdracht& y) const
{
    return x.soort == y.soort && x.breedte == y.breedte && plat(x) == plat(y) &&
           x.vol == y.vol && zelfde(x.a, y.a) && zelfde(x.b, y.b);
}

// From the last operation back: one that covers what an operation already
// seen covers is painted over by it.
void Tekenopdrachten::laat_bedekte_weg()
{
    std::size_t grootte = 16;
    while (grootte < 2 * lijst_.size())
        grootte *= 2;
    gezien_.assign(grootte, -1);
    const std::size_t masker = grootte - 1;
    for (std::size_t i = lijst_.size(); i-- > 0;) {
        Opdracht& o = lijst_[i];
        if (o.weg)
            continue;
        std::size_t plek = static_cast<std::size_t>(sleutel(o)) & masker;
        for (;; plek = (plek + 1) & masker) {
            const std::int32_t j = gezien_[plek];
            if (j < 0) {
                gezien_[plek] = static_cast<std::int32_t>(i);
                break;
            }
            if (zelfde_dekking(lijst_[static_cast<std::size_t>(j)], o)) {
                o.weg = true;
                break;
            }
        }
    }
}

void Tekenopdrachten::teken()
{
    if (lijst_.empty() || beeld_.isNull()) {
        lijst_.clear();
        return;
    }
    bepaal_kappen();
    laat_bedekte_weg();
    QPainter p(&beeld_);
    Penhouder houder(p);
    for (const Opdracht& o : lijst_) {
        if (o.weg)
            continue;
        switch (o.soort) {
            case Soort::Lijn:
                houder.pen(o.kleur, o.breedte, plat(o) ? Qt::FlatCap : vrije_kap(o.breedte));
                p.drawLine(o.a, o.b);
                break;
            case Soort::Cirkel:
                houder.pen(o.kleur, o.breedte, Qt::SquareCap);
                houder.kwast(o.vol, o.vulkleur);
                p.drawEllipse(o.a, o.b.x(), o.b.x());
                break;
            case Soort::Stip:
                p.fillRect(QRect(o.a.toPoint(), QSize(1, 1)), QColor(o.kleur));
                break;
        }
    }
    lijst_.clear();
}
