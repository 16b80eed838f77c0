#pragma once
#include <vector>

#include "geometry/Punt.h"

class ModelOmgeving;

// The teaching overlays on the canvas: the Bezier points of every segment,
// the segments one control point influences, and the control points of one
// segment. Keeps no state; everything is read from the editor.
class Beeld {
public:
    explicit Beeld(ModelOmgeving& omgeving);

    void bereken_bezier_notatie();
    void kleur_segmenten(int index);
    void kleur_controlepunten(double t);

    // The Bezier points b(s, j) at index k*s + j, as bereken_bezier_notatie draws them.
    std::vector<Punt> bezierpunten() const;

private:
    void teken_bezierpolygoon(const std::vector<Punt>& punten, int aantal);

    ModelOmgeving& omgeving_;
};
