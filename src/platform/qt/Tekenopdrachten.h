#pragma once
#include <QColor>
#include <QImage>
#include <QPen>
#include <QPoint>
#include <QPointF>
#include <cstdint>
#include <vector>

// What is drawn on a picture box, waiting to be painted into its image. The
// box paints it when the picture is needed (shown, read, saved, cleared or
// resized, or once the event that drew it has been handled), in the order
// it was drawn and with one painter, which takes a new pen or brush only
// when it changes. Two savings:
//
// - An operation that a later one covers exactly (the same line with the
//   same pen width and caps, the same circle, the same dot, in whatever
//   colour) is left out. The later one paints every pixel of it, and so
//   over whatever came between as well: the picture is the same.
// - A thick line is drawn with round caps (whose curves are flattened each
//   time) only where its ends show. Where it goes on from a line of the
//   same colour and width, or goes on in one, with a slight bend, its cap
//   lies under that line's end and a flat cap serves; a line of no length
//   between two joins adds nothing and is left out. The picture can differ
//   from round caps there only about the join, within half the line width
//   of it, and on the edge of such a line, where the rasterizer places the
//   edge of an outline without curves a fraction of a pixel (at most about
//   1/50) otherwise.
class Tekenopdrachten {
public:
    explicit Tekenopdrachten(QImage& beeld) : beeld_(beeld) {}

    // Positions in pixels of the image.
    void lijn(QPointF a, QPointF b, QRgb kleur, int breedte);
    void cirkel(QPointF m, double straal, QRgb rand, int breedte, bool vol, QRgb vulkleur);
    void stip(QPoint p, QRgb kleur);

    bool leeg() const { return lijst_.empty(); }
    // Beyond this many operations waiting, the box paints at once.
    bool vol() const { return lijst_.size() >= meeste; }
    // Paints what waits into the image.
    void teken();
    // Forgets what waits, for a picture about to be cleared.
    void vergeet() { lijst_.clear(); }

    static constexpr std::size_t meeste = std::size_t{1} << 14;

    // The pen of a line of this width (cosmetic: the width is in pixels).
    static QPen pen(QRgb kleur, int breedte, Qt::PenCapStyle kap);
    // The caps of a line that is drawn by itself: round on thick lines.
    static Qt::PenCapStyle vrije_kap(int breedte) { return breedte > 1 ? Qt::RoundCap : Qt::SquareCap; }

private:
    enum class Soort : unsigned char { Lijn, Cirkel, Stip };
    struct Opdracht {
        Soort soort = Soort::Lijn;
        bool begin_vast = false, eind_vast = false;  // a line joined at its start, its end
        bool zacht_begin = false, zacht_eind = false;  // a thick line joined with a slight bend
        bool vol = false;
        bool weg = false;       // not painted: covered later, or adding nothing
        int breedte = 1;
        QRgb kleur = 0, vulkleur = 0;
        QPointF a, b;  // Cirkel: centre a, radius b.x(); Stip: the pixel a
    };

    void bepaal_kappen();
    static bool flauw(const Opdracht& a, const Opdracht& b);
    // A thick line with both ends under the lines it joins: flat caps.
    static bool plat(const Opdracht& o) { return o.zacht_begin && o.zacht_eind; }
    void laat_bedekte_weg();
    std::uint64_t sleutel(const Opdracht& o) const;
    bool zelfde_dekking(const Opdracht& x, const Opdracht& y) const;

    QImage& beeld_;
    std::vector<Opdracht> lijst_;
    std::vector<std::int32_t> gezien_;  // the hash table of laat_bedekte_weg
};
