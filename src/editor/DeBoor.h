#pragma once
#include <optional>
#include <vector>

#include "editor/Poolvorm.h"
#include "platform/Kleur.h"

class KrommeToestand;
class LabelLaag;
class Tekenvlak;
struct TekenStijl;

// De Boor's algorithm at one curve parameter t, as a course draws it: the k
// control points of the segment of t, then level after level the points
// that cut each edge of the level before in the ratio of t to the knots,
// down to one point, the curve point. Level r, point j is the polar form
// f(t(i+1), ..., t(i+k-1-r), t, ..., t) with i = s + r + j and t r times.
// Rational curves are cut in homogeneous coordinates (x w, y w, w), so the
// last point is the curve point the program draws.
class DeBoor {
public:
    struct Driehoek {
        double t = 0;     // the parameter, inside the domain
        int segment = 0;  // s: the segment from t(k-1+s) to t(k+s)
        // niveaus[r] holds the k - r points of level r; niveaus[0] are P(s) ... P(s+k-1).
        std::vector<std::vector<Poolvorm>> niveaus;
    };

    DeBoor(const KrommeToestand& kromme, const TekenStijl& stijl) : kromme_(kromme), stijl_(stijl) {}

    // The triangle at t, moved into the domain; nothing while the knot
    // vector does not fit the polygon.
    std::optional<Driehoek> driehoek(double t) const;

    // Each level in its own shade, from the colour of the segment colouring
    // to the curve's colour, its points joined by lines; its points go into
    // labels, and with the polar forms each new point gets a label of its
    // own there. Only the first niveaus levels are drawn (each in the shade
    // it has in the whole triangle).
    void teken(Tekenvlak& doek, double t, LabelLaag& labels, bool met_poolvormen, int niveaus = 1 << 30) const;

    // The radius in pixels of the points of level r of a triangle of this
    // many levels, at the presentation size 1.
    static double straal_pixels(int r, int niveaus);

    // The colour part deel (0 ... 1) of the way from van to naar.
    static Kleur tint(Kleur van, Kleur naar, double deel);

private:
    const KrommeToestand& kromme_;
    const TekenStijl& stijl_;
};
