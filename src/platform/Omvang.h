#pragma once
#include <algorithm>

// An axis-parallel box, in whatever units its user works in; left <= right
// and top <= bottom once a point is in it.
struct Omvang {
    double links = 0, boven = 0, rechts = 0, onder = 0;

    double breedte() const { return rechts - links; }
    double hoogte() const { return onder - boven; }
    double midden_x() const { return links + breedte() / 2; }
    double midden_y() const { return boven + hoogte() / 2; }

    // The smallest box holding this one and the point (x, y).
    void neem_op(double x, double y)
    {
        links = std::min(links, x);
        rechts = std::max(rechts, x);
        boven = std::min(boven, y);
        onder = std::max(onder, y);
    }
};
