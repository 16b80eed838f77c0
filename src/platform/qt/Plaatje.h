#pragma once
#include <QFontMetricsF>
#include <QImage>
#include <QPointF>
#include <QWidget>
#include <array>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/TekenvlakToestand.h"
#include "platform/qt/Tekenopdrachten.h"

// A picture box: a widget that keeps what was drawn on it in an image of its
// own size, antialiased, in the device pixels of its screen (twice as many
// across at a device pixel ratio of 2, so lines stay sharp there). What is
// drawn is in the image whenever anything looks at it: it is painted when
// the box is shown, read, saved, cleared or resized, and at the latest once
// the event that drew it has been handled, many operations with one painter
// (Tekenopdrachten). The widget's paint only shows the image. Positions and
// sizes below are in device-independent pixels, the widget's own.
//
// Points are mapped to pixels here, not by a painter transform, so lines keep
// their width in pixels and circles stay round under any user scale. Pixel
// positions are those of pixel corners: user point (L, T) is the top-left
// corner of pixel (0, 0), and a mouse position in pixel (px, py) is mapped
// from that pixel's top-left corner. A click at pixel (100, 50) of a box in
// twips therefore gives (1500, 750) at 96 DPI, and what is drawn at that
// point lands in the clicked pixel.
class Plaatje : public QWidget, public TekenvlakToestand {
    Q_OBJECT
public:
    explicit Plaatje(QWidget* parent = nullptr);

    // Mouse events in user coordinates. soort: 0 press, 1 move, 2 release.
    // knop: 1 left, 2 right, 4 middle; a move carries the sum of the held buttons.
    enum Soort { Druk = 0, Beweeg = 1, Los = 2, Dubbel = 3 };
    std::function<void(int soort, int knop, float x, float y)> bij_muis;
    // A double click, in place of its second press (without it, that press
    // is reported as a press).
    std::function<void(int knop, float x, float y)> bij_dubbelklik;
    // The keys held at the mouse event being reported: muis::shift, muis::ctrl, muis::alt.
    int toetsen() const { return toetsen_; }

    // What the box shows, for screenshots and tests: in device pixels, with
    // the device pixel ratio set.
    QImage beeld() const;
    // Hard pixel edges instead of antialiasing, for pictures compared pixel by pixel.
    void zet_glad(bool glad) { opdrachten_.zet_glad(glad); }
    // The box moved to a screen of another device pixel ratio: its image
    // was made anew from the old one, and wants drawing again.
    std::function<void()> bij_andere_verhouding;

    // The mapping between user coordinates and pixel positions (corners).
    QPointF naar_pixels(double x, double y) const;
    QPointF naar_gebruiker(QPointF pixel) const;

    // Tekenvlak.
    void verplaats(double links, double boven, double breedte, double hoogte) override;

    void wis() override;

    void lijn(double x1, double y1, double x2, double y2, Kleur kleur) override;
    void cirkel(double x, double y, double straal, Kleur rand) override;
    void tekst(double x, double y, const std::string& tekst, Kleur kleur) override;
    // Measured with the font the box draws labels in.
    Vak tekstvak(double x, double y, const std::string& tekst) const override;
    void rechthoek(double x1, double y1, double x2, double y2, Kleur kleur, double dekking) override;
    std::vector<unsigned char> png(const Tekenvlak* bovenop) const override;
    bool bewaar_laag() override { return bewaar_laag_nummer(0); }
    bool herstel_laag() override { return herstel_delen(0, {}); }
    // Three layers (0 to 2). The parts are drawn on a picture of their own,
    // cleared to the background, of which sluit_delen copies the parts'
    // pixels into the layer: only what touches them is painted.
    bool bewaar_laag_nummer(int nummer) override;
    bool herstel_delen(int nummer, const std::vector<Vak>& delen) override;
    void sluit_delen() override;

    // What of the picture shows: the part inside the parent widget, and,
    // with a box laid over it at its place, that box's picture on top.
    QImage zichtbaar_beeld(const Plaatje* bovenop = nullptr) const;

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // Pixels per user unit along x and y; false when the scale is degenerate.
    bool pixels_per_eenheid(double& sx, double& sy) const;
    int pen_breedte() const { return lijndikte_ > 1 ? lijndikte_ : 1; }
    void maak_beeld(QSize maat);
    void meld_muis(int soort, int knop, const QMouseEvent& event);
    // After a drawing operation that paints within vak (pixels): the
    // waiting ones are painted soon, and that part of the box shown anew.
    void na_tekenen(const QRectF& vak);
    // What the widget shows anew once the event has been handled: a part
    // (vak) or all of it. The widget then shows only what changed.
    void vraag_bijwerken(const QRectF& vak);
    void vraag_bijwerken();  // all of it, of a picture that is no longer a layer
    void vraag_heel();       // all of it, of the same picture
    // Layer nummer restored, with delen drawn anew on it (pixels): where
    // the picture was that layer before, only what was drawn over it since
    // and the new parts change.
    void herstelde_laag(int nummer, const QRectF& delen);
    void werk_bij();
    // Paints what waits into the image.
    void klaar() const { opdrachten_.teken(); }

    // The advance widths of the ASCII letters in the text size they were
    // measured at, and of the texts with other letters measured whole.
    struct Letterbreedtes {
        double grootte = -1;
        double ascii[128] = {};
        double boven = 0, onder = 0;
        std::unordered_map<std::string, double> teksten;
    };
    const Letterbreedtes& letterbreedtes() const;
    // The advance width of a text with letters beyond ASCII, in the text size of letterbreedtes.
    double breedte_van(const std::string& tekst) const;
    QFontMetricsF lettermaat() const;

    mutable QImage beeld_;
    QSize maat_{0, 0};             // the box's size in device-independent pixels
    std::array<QImage, 3> lagen_;  // share their pixels with the image until either is drawn on
    QImage onder_;                 // while parts are drawn: the layer they go into
    std::vector<QRect> delen_;     // those parts, in the image's pixels
    QRectF delen_vak_;             // around them, in the widget's pixels
    QImage kladblok_;              // the picture the parts were drawn on last
    mutable Letterbreedtes letterbreedtes_;
    mutable Tekenopdrachten opdrachten_{beeld_};
    bool gepland_ = false;
    bool bijwerken_gepland_ = false;
    bool heel_bijwerken_ = false;
    QRectF bij_te_werken_;        // what changed since the widget was last shown
    qint64 getoonde_laag_ = 0;    // the cache key of the layer the picture is, but for erop_
    QRectF erop_;                 // what was drawn over that layer since
    bool getoond_tijdens_delen_ = false;
    int toetsen_ = 0;
};
