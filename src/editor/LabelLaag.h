#pragma once
#include <string>
#include <vector>

#include "platform/Kleur.h"
#include "platform/Tekenvlak.h"

struct TekenStijl;

// The labels of one drawing of the canvas (the polar forms, de Boor's cut
// points, the parameter), gathered from whatever draws them and drawn
// together at the end, so that they overprint neither each other nor a
// point (labelplaatsing): each beside its point where that is free, else
// moved aside with a thin line from its point, else where it wanted to be.
// Each stands on a translucent patch of the background, in the label size
// of the style; the labels added first choose their places first.
class LabelLaag {
public:
    // The labels of a drawing on doek in the letters of stijl. Only points
    // in view get a label, and only as many as could lie side by side in
    // the view (each at least 0.3 letter sizes wide a character).
    LabelLaag(const Tekenvlak& doek, const TekenStijl& stijl);

    // A point drawn as a disk of this radius (user units along x, as
    // Tekenvlak::cirkel draws it).
    void punt(double x, double y, double straal);
    // Where a label goes when that is free: beside its point, just clear of its disk.
    enum Kant { rechtsboven, rechtsonder };
    // A label of the point (x, y), which has a disk of radius straal. A
    // point or label at no finite place is left out.
    void label(double x, double y, double straal, Kant kant, std::string tekst, Kleur kleur);

    // A part of the box that something lies over (the blending panel), in
    // pixels from the box's top-left corner: no label touches it.
    void bedek(double links, double boven, double rechts, double onder);

    bool leeg() const { return labels_.empty(); }
    // No room for another label: what would add one need not make its text.
    bool vol() const { return bezet_ >= ruimte_; }

    // Returns where the labels shown lie (with their patches), in pixels from the box's top-left corner.
    std::vector<Vak> teken(Tekenvlak& doek, const TekenStijl& stijl) const;

    // The margin of the background around the letters, in pixels, and how
    // much of the canvas it covers: the letters stand out, and a line under
    // them keeps half its contrast.
    static constexpr double rand_x = 2, rand_y = 1;
    static constexpr double dekking = 0.5;

private:
    struct Punt {
        double x, y, straal;
    };
    struct Label {
        double x, y, straal;
        Kant kant;
        std::string tekst;
        Kleur kleur;
    };
    double links_ = 0, boven_ = 0, ux_ = 0, uy_ = 0;  // pixels of the view, as DoekMaat
    double breedte_ = 0, hoogte_ = 0;
    double letter_ = 0;              // the label letters' size in pixels
    double ruimte_ = 0, bezet_ = 0;  // the view's area and the labels' least area, in pixels
    std::vector<Punt> punten_;
    std::vector<Label> labels_;
    std::vector<Vak> bedekt_;
};
