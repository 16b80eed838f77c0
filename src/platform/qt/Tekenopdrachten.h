#pragma once
#include <QColor>
#include <QImage>
#include <QPen>
#include <QPoint>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <vector>

// What is drawn on a picture box, waiting to be painted into its image. The
// box paints it when the picture is needed (shown, read, saved, cleared or
// resized, or once the event that drew it has been handled), in the order
// it was drawn and with one painter, which takes a new pen or brush only
// when it changes. Antialiased unless the box asks for hard edges.
//
// - Lines drawn one after another in the same colour and width, each
//   beginning where the one before ended, are painted as one polyline with
//   round joins: a curve of many short lines gets no overlapping ends, which
//   an antialiased picture would show as beads along it.
// - An operation that a later one covers exactly (the same line with the
//   same pen width, the same circle, the same dot, in whatever colour) is
//   left out. Without antialiasing the later one paints every pixel of it,
//   so the picture is the same; with it, only the blended edge differs, and
//   is the later one's edge rather than a darker double one. One that
//   covers the operation just before it takes that one's place at once (the
//   blending panel draws the flat stretches of a thousand functions, each
//   over the last, in one colour after another): the same is painted, and
//   the box paints after as many operations as before.
//
// Positions are in the image's device-independent pixels; pen widths are
// multiplied by the image's device pixel ratio.
class Tekenopdrachten {
public:
    explicit Tekenopdrachten(QImage& beeld) : beeld_(beeld) {}

    void lijn(QPointF a, QPointF b, QRgb kleur, int breedte);
    void cirkel(QPointF m, double straal, QRgb rand, int breedte, bool vol, QRgb vulkleur);
    void stip(QPoint p, QRgb kleur);
    // A label with the left end of its baseline at plek, its letters of
    // grootte pixels (the size of letter_van).
    void tekst(QPointF plek, const QString& tekst, QRgb kleur, double grootte);
    // A filled rectangle; kleur carries its opacity.
    void vlak(const QRectF& rechthoek, QRgb kleur);

    bool leeg() const { return lijst_.empty(); }
    // Beyond this many operations waiting, the box paints at once; an
    // operation that replaced the one before it (below) counts as well.
    bool vol() const { return opgenomen_ >= meeste; }
    // Paints what waits into the image.
    void teken();
    // The same, but for the lines at the end that go on from each other:
    // they wait for the lines that may go on from them, so that a polyline
    // is painted as one however many operations wait before it.
    void teken_tot_open_lijn();
    // Forgets what waits, for a picture about to be cleared.
    void vergeet()
    {
        lijst_.clear();
        teksten_.clear();
        opgenomen_ = 0;
    }
    // Only what touches these rectangles is painted (none: everything), for
    // a picture of which only they are kept.
    void zet_delen(std::vector<QRectF> delen) { delen_ = std::move(delen); }
    // Antialiased (the default) or with hard pixel edges.
    void zet_glad(bool glad) { glad_ = glad; }
    bool glad() const { return glad_; }

    static constexpr std::size_t meeste = std::size_t{1} << 14;

    // The pen of a line of this width in device pixels (cosmetic: the width
    // is not scaled by the painter).
    static QPen pen(QRgb kleur, double breedte, Qt::PenCapStyle kap);
    // The caps of a line or polyline end: round on thick lines.
    static Qt::PenCapStyle vrije_kap(double breedte) { return breedte > 1 ? Qt::RoundCap : Qt::SquareCap; }
    // Wider and higher than any label of so many letters of grootte pixels
    // with the left end of its baseline at plek can be.
    static QRectF tekstbereik(QPointF plek, qsizetype letters, double grootte)
    {
        return {plek.x() - grootte, plek.y() - 2 * grootte, (2 * static_cast<double>(letters) + 2) * grootte,
                3 * grootte};
    }
    // The font of labels with letters of grootte pixels on the image.
    static QFont letter_van(double grootte, const QImage& beeld);

private:
    // Texts and rectangles neither cover nor are covered: a translucent
    // rectangle twice is not the same as once.
    enum class Soort : unsigned char { Lijn, Cirkel, Stip, Tekst, Vlak };
    struct Opdracht {
        Soort soort = Soort::Lijn;
        bool vol = false;
        bool weg = false;  // not painted: covered later
        int breedte = 1;
        QRgb kleur = 0, vulkleur = 0;
        QPointF a, b;  // Cirkel: centre a, radius b.x(); Stip: the pixel a; Vlak: corners a, b;
                       // Tekst: plek a, grootte b.x(), text number breedte
    };
    class Schilder;

    void laat_bedekte_weg();
    // Takes o in, in place of the operation before it when o covers that one.
    void neem_op(const Opdracht& o);
    std::uint64_t sleutel(const Opdracht& o) const;
    static bool zelfde_dekking(const Opdracht& x, const Opdracht& y);

    QImage& beeld_;
    std::vector<Opdracht> lijst_;
    std::vector<QString> teksten_;
    std::vector<std::int32_t> gezien_;  // the hash table of laat_bedekte_weg
    std::size_t opgenomen_ = 0;         // the operations taken in since the last painting
    std::vector<QRectF> delen_;
    bool glad_ = true;
};
