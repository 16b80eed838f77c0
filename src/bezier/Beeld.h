#pragma once
#include <vector>

#include "geometry/Punt.h"

class BlossomFunctie;
class KrommeTekenaar;
class Tekenvlak;
struct TekenStijl;

// The view ("Beeld") of the teaching overlays on the canvas: the Bezier points of every segment,
// the segments one control point influences, and the control points of one
// segment. The curve is read from the evaluation engine, the colourings are
// drawn by the curve's drawing walk; the Bezier points of each segment are
// kept with what they were made from, so that only the segments a change
// touches are computed again.
class Beeld {
public:
    Beeld(const BlossomFunctie& b, KrommeTekenaar& tekenaar, const TekenStijl& stijl)
        : b_(b), tekenaar_(tekenaar), stijl_(stijl)
    {}

    void bereken_bezier_notatie(Tekenvlak& doek) const;
    // The same drawing in two parts, for a point drag: with bewogen only the
    // lines and dots that touch the points of segments van ... tot - 1,
    // without it all the others.
    void teken_bezier_deel(Tekenvlak& doek, int van, int tot, bool bewogen) const;
    void kleur_segmenten(int index, Tekenvlak& doek, float stap) const;
    void kleur_controlepunten(double t, Tekenvlak& doek, float stap) const;

    // The Bezier points b(s, j) at index k*s + j, as bereken_bezier_notatie draws them.
    std::vector<Punt> bezierpunten() const;
    // Whether the points may come from the O(k^2) approximation of their
    // tables where it is certain (the default); they are the same either way.
    void zet_benaderen(bool aan) { benaderen_ = aan; }

private:
    // Only the lines from point a to b and the dots (a == b) where deel(a, b) holds.
    template <class Deel>
    void teken_bezierpolygoon(const std::vector<Punt>& punten, int aantal, Tekenvlak& doek, Deel&& deel) const;

    // One segment's points and what they were made from: its k control
    // points and weights and the 2k knots of their basis functions.
    struct Segment {
        std::vector<double> bron;
        std::vector<Punt> punten;
    };
    mutable std::vector<Segment> segmenten_;

    const BlossomFunctie& b_;
    KrommeTekenaar& tekenaar_;
    const TekenStijl& stijl_;
    bool benaderen_ = true;
};
