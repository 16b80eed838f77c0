#pragma once
#include <optional>
#include <vector>

#include "curve/Grenzen.h"
#include "geometry/KnoopVector.h"
#include "geometry/Punt.h"
#include "geometry/coordinaten.h"
#include "weights/GewichtenTabel.h"

// The curve as a value: the control polygon with its order, the knot vector
// and the weight table. The editor owns the one it shows; model operations
// read it const or change it and nothing else. The operations here keep the
// three parts in step: while the order is fixed there is one knot per point
// more than the order, and always one weight per point.
class KrommeToestand {
public:
    // The highest order the editor takes (one of the program's limits, see
    // Grenzen). Curve files of a higher order are refused, and no command
    // sets one.
    static constexpr int hoogste_orde = Grenzen::hoogste_orde;

    coordinaten c;
    KnoopVector vec;
    GewichtenTabel gewichten;

    // A new last point: the knot vector grows by one and becomes uniform
    // while the order is fixed, and the point gets weight 1.
    void toevoegen(const Punt& p);
    // The order becomes the number of points, with uniform knots.
    void zet_orde();
    // The order becomes orde (2 ... the number of points, at most
    // hoogste_orde, within the program's limits), with uniform knots as zet_orde lays them out. False, and
    // nothing changed, for another order.
    bool zet_orde(int orde);
    // Takes point index out with its weight. While the order is fixed the
    // knot vector loses a knot and becomes uniform, as it grows by one and
    // becomes uniform when a point is added, and an order above the number
    // of points left comes down to it. False, and nothing changed, when there
    // is no such point or a fixed order leaves only two points.
    bool verwijder(int index);
    // The polygon is replaced by one with a point more, which gets weight 1.
    void splits(const std::vector<Punt>& nieuwe_punten);
    void zet_uniform() { vec.zet_uniform(c.orde); }
    void zet_open_uniform() { vec.zet_open_uniform(c.orde); }
    int geef_segment(double t) const { return vec.geef_segment(t, c.orde, c.graad()); }
    void zoek_grootste_gewicht() { gewichten.zoek_grootste_gewicht(c.graad()); }

    // Whether the knot vector fits the polygon and order, so the curve can be evaluated.
    bool kromme_bepaald() const;
    // The rational combination of orde consecutive points from beginindex
    // with their weights, made whole; nothing when no term counts or the
    // weights sum to 0.
    std::optional<Punt> zoek_coord(const double* verhoudingen, int beginindex) const;
};
