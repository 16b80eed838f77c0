#pragma once
#include <optional>
#include <vector>

#include "platform/Omvang.h"
#include "platform/TekenvlakToestand.h"

// A surface that draws nothing and measures where a drawing on another box
// (taken over with neem_over) would reach: a box per group of drawing
// (nieuwe_groep), each line, circle, text and rectangle with the pixels
// its pen and its smoothing may colour around it. A clearing reaches
// everything.
class Bereikmeter : public TekenvlakToestand {
public:
    void wis() override { alles_ = true; }
    void lijn(double x1, double y1, double x2, double y2, Kleur) override;
    void cirkel(double x, double y, double straal, Kleur) override;
    void tekst(double x, double y, const std::string& tekst, Kleur) override;
    void rechthoek(double x1, double y1, double x2, double y2, Kleur, double) override;

    void nieuwe_groep();
    // How many groups something was drawn in.
    int groepen() const { return static_cast<int>(groepen_.size()) + (groep_ ? 1 : 0); }
    // The boxes in user units; nothing when a clearing, a point that is not
    // finite or a box without scale leaves it unknown.
    std::optional<std::vector<Vak>> vakken() const;

private:
    void neem_op(double x, double y, double marge_x, double marge_y);
    double eenheden_per_pixel_x() const { return breedte() > 0 ? ScaleWidth() / (breedte() / 15.0) : 0; }
    double eenheden_per_pixel_y() const { return hoogte() > 0 ? ScaleHeight() / (hoogte() / 15.0) : 0; }
    double pen_marge() const { return lijndikte() + 4.0; }  // the pen's width and the smoothing, in pixels

    std::vector<Omvang> groepen_;
    std::optional<Omvang> groep_;
    bool alles_ = false;
};
