#pragma once
#include <memory>
#include <optional>

#include "geometry/Punt.h"
#include "platform/Kleur.h"

class KrommeToestand;
class Krommepunten;
class MengPlot;
class Tekenvlak;
struct TekenStijl;

// Draws the curve on the canvas: a polyline through samples at a fixed
// parameter step, segment by segment, through the exact start point of
// every segment and the end point of the curve. A segment of order 2 whose
// weights share their sign is straight and drawn as the one line from its
// start point to the next segment's. Reads its curve and style afresh for
// every drawing.
class KrommeTekenaar {
public:
    KrommeTekenaar(const KrommeToestand& kromme, const TekenStijl& stijl);
    ~KrommeTekenaar();

    // The whole curve in the curve colour at three times the draw width,
    // with the curve points at the knots marked while knooppunten is on.
    // With meng given, the real part of the blending plot is sampled along.
    void teken_spline(Tekenvlak& doek, float stap, MengPlot* meng = nullptr);
    // The same with a line to every sample, on straight segments too: for
    // the surfaces that look at the points drawn rather than at the lines
    // (the extent of the drawing, what a box over the canvas covers).
    void teken_alle_monsters(Tekenvlak& doek, float stap);
    // Segments van ... tot - 1 of that drawing, with the curve points at
    // their knots: what a control point moves (the rest drawn by two more
    // of these is the whole drawing, but for the order at the joins).
    void teken_segmenten(Tekenvlak& doek, float stap, int van, int tot, MengPlot* meng = nullptr);
    // The number of segments, empty ones too.
    int segmenten() const;
    // Segments beginsegment ... eindsegment - 1 in the colouring's colour,
    // at the draw width.
    void teken_spline_in_kleur(Tekenvlak& doek, float stap, int beginsegment, int eindsegment);

    // Whether curve points may come from the O(k^2) approximation of the
    // tables where its rounding is certain (the default); without it they
    // come from the tables. The drawing is the same either way.
    void zet_benaderen(bool aan);

    // The curve is this many times as wide as the draw width.
    static constexpr int krommefactor = 3;

private:
    template <class Lijn, class Segmentbegin, class Monster>
    std::optional<Punt> loop(int van, int tot, double stap, bool bemonsteren, Lijn&& lijn, Segmentbegin&& segmentbegin,
                             Monster&& monster);
    bool recht(int s) const;
    // The curve point at t with the window of segment s; nothing when the weights cancel.
    std::optional<Punt> kromme_punt(double t, int s);

    const KrommeToestand& kromme_;
    const TekenStijl& stijl_;
    // Reusable evaluation buffers, so that a drawing run allocates nothing per sample.
    std::unique_ptr<Krommepunten> punten_;
    bool rechte_stukken_ = true;  // straight segments as one line (recht)
};
