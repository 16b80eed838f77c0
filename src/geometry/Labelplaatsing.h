#pragma once
#include <cstdint>
#include <vector>

// Places labels so that they overprint neither each other nor the points of
// a drawing. Each label goes to its preferred place when that is free (and
// wholly in view), else
// to the nearest free place of a bounded set around its point (wholly in
// view); when none is free or the search has used up its share of work, it
// is not shown. Earlier labels choose first.
//
// All in pixels of the drawing, y down. A grid of cells over what shows
// holds what has been placed, so a label looks only at the few things in
// the cells it would cover: the work grows with the number of labels, not
// with its square, and is bounded for each one.
namespace labelplaatsing {

struct Rechthoek {
    double links = 0, boven = 0, rechts = 0, onder = 0;

    double breedte() const { return rechts - links; }
    double hoogte() const { return onder - boven; }
    // Touching edges do not overlap.
    bool snijdt(const Rechthoek& r) const
    {
        return links < r.rechts && r.links < rechts && boven < r.onder && r.boven < onder;
    }
    bool binnen(const Rechthoek& r) const
    {
        return links >= r.links && rechts <= r.rechts && boven >= r.boven && onder <= r.onder;
    }
    Rechthoek verschoven(double dx, double dy) const { return {links + dx, boven + dy, rechts + dx, onder + dy}; }
};

struct Schijf {
    double x = 0, y = 0, straal = 0;
    bool snijdt(const Rechthoek& r) const;
};

struct Wens {
    double x = 0, y = 0;  // the point the label belongs to
    Rechthoek voorkeur;   // where it goes when that is free
};

struct Plek {
    Rechthoek vak;
    bool verplaatst = false;  // not at its preferred place
    bool getoond = true;      // false: no free place, the label is left out
};

// The most work (cells looked at and things compared) one label may take.
constexpr std::int64_t werk_per_label = 1 << 14;

// zichtbaar: the part of the drawing that shows; a label lies wholly inside
// it or is left out. bedekt: parts of it that something else covers (a panel
// over the drawing), which no label may touch.
std::vector<Plek> plaats(const std::vector<Wens>& labels, const std::vector<Schijf>& punten, const Rechthoek& zichtbaar,
                         const std::vector<Rechthoek>& bedekt = {});

}  // namespace labelplaatsing
