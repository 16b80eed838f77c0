#pragma once
#include <optional>

#include "geometry/Punt.h"

class KrommeToestand;
class KrommeZoeker;

// The parameter de Boor's triangle shows while it follows the mouse: the
// last one found under it, found again at a repaint when the curve changed
// under a mouse that stood still. The fixed parameter of the steps
// (DeBoorStapper) goes before it.
class DeBoorVolger {
public:
    std::optional<double> t() const { return t_; }
    // The triangle at t, as with the mouse over the curve point at t.
    void zet(double t) { t_ = t; }
    void vergeet() { t_.reset(); }
    // The mouse at muis over curve parameter t (nothing: off the curve);
    // volgt while the triangle shows and has no fixed parameter. True when
    // the triangle moved.
    bool volg(const Punt& muis, std::optional<double> t, bool volgt);
    // At a repaint that draws the triangle: the parameter under the mouse on
    // the curve as it is now, unless a move found it since the last repaint.
    void voor_tekening(bool volgt, KrommeZoeker& zoeker);
    // The parameter shown: vast, else the one under the mouse, else (until
    // the mouse has been over the curve) the middle of the domain; inside
    // the domain of the curve as it is now (a new order moves its ends).
    double parameter(const KrommeToestand& kromme, std::optional<double> vast) const;

private:
    std::optional<double> t_;
    // The mouse's last place on the canvas; whether t_ was found there since
    // the last repaint.
    std::optional<Punt> muis_;
    bool gevolgd_ = false;
};
