#pragma once
#include <vector>

#include "editor/Poolvorm.h"

class Beeld;
class KrommeToestand;
class LabelLaag;
struct TekenStijl;

// The polar forms made visible: every control point labelled with the k - 1
// knots it belongs to, f(t(i+1), ..., t(i+k-1)), and every Bezier point of
// segment s with its arguments, k - 1 - j times the segment's left knot and
// j times its right one. The blossom the curve is computed with, on the canvas.
class Poolvormen {
public:
    Poolvormen(const KrommeToestand& kromme, const TekenStijl& stijl) : kromme_(kromme), stijl_(stijl) {}

    // The control points first, then (given the Bezier view) the Bezier
    // points whose polar form is not shown yet: a point shared by two
    // segments, or a Bezier point that is a control point, is labelled once.
    // Empty while the knot vector does not fit the polygon.
    std::vector<Poolvorm> labels(const Beeld* bezier) const;

    // The labels next to their points, into the canvas's labels, until it
    // has no room for more, with the disks of the Bezier points (the control
    // points' are the polygon's, which whoever draws it adds).
    void teken(LabelLaag& laag, const Beeld* bezier) const;

private:
    template <class Doe>
    void elk_label(const Beeld* bezier, Doe&& doe) const;

    const KrommeToestand& kromme_;
    const TekenStijl& stijl_;
};
