#pragma once
#include <functional>
#include <optional>
#include <vector>

#include "bezier/Beeld.h"
#include "editor/BeeldOpties.h"
#include "editor/Kleuring.h"
#include "geometry/TekenStijl.h"

class BlossomFunctie;
class Bereikmeter;
class KrommeTekenaar;
class Tekenvlak;
struct Vak;
class VorigeKromme;
class KrommeToestand;

// What a drawing of the canvas reads besides the curve, the style and the
// views: the step, the weights window and the basis-function window's
// highlight.
struct Doekstand {
    float stap = 0.2f;
    bool gewichten = false;        // the weights window: every point in its own colour
    std::optional<int> markering;  // the basis-function window's highlight, while it is open
};

// The parts of a drawing of the canvas that the editor's other parts draw,
// each called at its place in the drawing.
struct Doeklagen {
    std::function<void()> paneel;  // the blending panel, with the curve drawn by its walk
    std::function<void()> uitleg;  // de Boor's triangle, the polar forms, their labels
    std::function<void()> instrumenten;
    std::function<void()> bijschrift;
};

// What a drag moves on the canvas: a control point with its two edges (or
// none), and the curve's segments van ... tot - 1 (clamped to the curve).
struct Sleepdeel {
    std::optional<int> punt;
    int van = 0, tot = 0;
    bool operator==(const Sleepdeel&) const = default;

    // Control point i of a curve of order k is one of segments i - k + 1 ... i.
    static Sleepdeel van_punt(int i, int k) { return {i, i - k + 1, i + 1}; }
    // So is weight i; the point itself stays as it is.
    static Sleepdeel van_gewicht(int i, int k) { return {std::nullopt, i - k + 1, i + 1}; }
    // Segment s reads knots s + 1 ... s + 2k - 2 and lies between knots
    // s + k - 1 and s + k: knot j moves segments j - 2k + 2 ... j - 1.
    static Sleepdeel van_knoop(int j, int k) { return {std::nullopt, j - 2 * k + 2, j}; }
};

// The view of the canvas: draws it from the curve, the style and the views
// (BeeldOpties), keeps the Bezier points of the segments (bezier()), and
// keeps layers of its last drawing on the canvas: one without the
// basis-function window's highlight, so a change of the highlight draws
// only that, and one without what a drag of a point, a weight or a knot
// moves, so a drag move draws only that (DoekbeeldSlepen.cpp).
class Doekbeeld {
public:
    Doekbeeld(const KrommeToestand& kromme, const TekenStijl& stijl, const BeeldOpties& beeld, const BlossomFunctie& b,
              KrommeTekenaar& tekenaar, VorigeKromme& vorige, const Kleuring& kleuring);

    const Beeld& bezier() const { return be_; }
    Beeld& bezier() { return be_; }

    // A whole drawing in two parts: the background, the previous curve and
    // the polygon; then the curve and everything over it but the highlight.
    void teken_onder(Tekenvlak& doek, const Doekstand& stand);
    void teken_boven(Tekenvlak& doek, const Doekstand& stand, const Doeklagen& lagen);
    bool kromme_getekend() const;

    // The highlight of the basis-function window, over everything else.
    void teken_markering(Tekenvlak& doek, const Doekstand& stand);
    // The canvas keeps a layer of all but the highlight, drawn from sleutel
    // (what a drawing but the highlight reads); vergeet_laag when anything
    // else draws on it.
    void bewaar_markeringslaag(const Tekenvlak& doek, std::vector<double> sleutel);
    void vergeet_laag()
    {
        laag_doek_ = nullptr;
        heel_doek_ = nullptr;
    }
    // The kept layer shown again when it still is what a drawing from
    // sleutel shows; false (nothing drawn) when not.
    bool herstel_markeringslaag(Tekenvlak& doek, const std::function<std::vector<double>()>& sleutel);

    // A drag: whether the canvas can keep a layer without what control
    // point i moves, the layer without deel drawn (false when the canvas
    // keeps none), whether the canvas keeps it still (since the last whole
    // drawing), and a move drawn over it (false when the layer is gone).
    bool kan_slepen_over_laag(int i) const;
    bool begin_sleeplaag(Tekenvlak& doek, const Sleepdeel& deel, const Doekstand& stand);
    bool sleept_over_laag(const Sleepdeel& deel) const { return sleeplaag_ == deel; }
    bool teken_sleepstap(Tekenvlak& doek, const Sleepdeel& deel, const Doekstand& stand, const Doeklagen& lagen);

    // The canvas shows a whole drawing from sleutel (what a drawing reads);
    // toont_heel_van whether it still does.
    void toont_heel(const Tekenvlak& doek, std::vector<double> sleutel);
    bool toont_heel_van(const Tekenvlak& doek, const std::vector<double>& sleutel) const;
    bool toont_heel_op(const Tekenvlak& doek) const { return heel_doek_ == &doek; }
    // The drag layer made from the whole drawing the canvas shows: only the
    // rectangles that what the layer leaves out reaches are drawn anew, and
    // the canvas shows the whole drawing again (DoekbeeldDelen.cpp). False
    // (nothing kept) where the canvas cannot.
    bool begin_sleeplaag_uit_beeld(Tekenvlak& doek, const Sleepdeel& deel, const Doekstand& stand,
                                   const std::vector<Vak>& weg);
    // The release: a whole drawing, painted only where what the layer
    // leaves out reaches, over the layer. False (nothing drawn) where the
    // canvas keeps no layer of deel.
    bool sluit_sleeplaag(Tekenvlak& doek, const Sleepdeel& deel, const Doekstand& stand, const Doeklagen& lagen,
                         const std::vector<Vak>& weg);
    bool sleeplaag_uit_beeld() const { return sleeplaag_ && uit_beeld_; }
    // What the layer of deel leaves out, drawn on a surface that measures
    // it (Bereikmeter): deel itself, and what lies over it, in groups;
    // whether anything lies over it.
    bool teken_weggelaten(Bereikmeter& meter, const Sleepdeel& deel, const Doekstand& stand, const Doeklagen& lagen);

private:
    // The polygon; without point zonder and its two edges when given.
    void teken_polygoon(Tekenvlak& doek, const Doekstand& stand, std::optional<int> zonder = std::nullopt);
    // The colouring's pick, over the curve.
    void teken_kleuring(Tekenvlak& doek, float stap);
    void teken_punt(Tekenvlak& doek, int i);
    void teken_lijn(Tekenvlak& doek, int van, int tot);
    void teken_punt_en_zijden(Tekenvlak& doek, int i, const Doekstand& stand);
    void teken_overlays(Tekenvlak& doek, float stap);
    bool gekleurd(const Doekstand& stand) const { return beeld_.meng || stand.gewichten; }
    void teken_sleeplaag(Tekenvlak& doek, const Sleepdeel& deel, const Doekstand& stand, const std::vector<Vak>& weg);
    bool segment_raakt(const Tekenvlak& doek, int s, const std::vector<Vak>& weg) const;
    void teken_segmenten_in(Tekenvlak& doek, float stap, int van, int tot, const std::vector<Vak>& weg);

    const KrommeToestand& kromme_;
    const TekenStijl& stijl_;
    const BeeldOpties& beeld_;
    KrommeTekenaar& tekenaar_;
    VorigeKromme& vorige_;
    const Kleuring& kleuring_;
    Beeld be_;
    // The canvas that holds the layer without the highlight, while nothing
    // else has drawn on it since; what and in which style it was drawn.
    const Tekenvlak* laag_doek_ = nullptr;
    std::vector<double> laag_sleutel_;
    TekenStijl laag_stijl_;
    std::optional<Sleepdeel> sleeplaag_;  // what the drag layer the canvas keeps leaves out
    const Tekenvlak* heel_doek_ = nullptr;  // the canvas that shows a whole drawing from heel_sleutel_
    std::vector<double> heel_sleutel_;
    TekenStijl heel_stijl_;
    bool uit_beeld_ = false;  // the drag layer was made by begin_sleeplaag_uit_beeld
};
