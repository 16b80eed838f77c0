#pragma once
#include <cmath>
#include <string>
#include <vector>

#include "platform/SvgLijnen.h"
#include "platform/TekenvlakToestand.h"

// A drawing surface that writes what is drawn on it as SVG elements: lines
// that join, of one colour and width, a <polyline> (a line alone a <line>),
// every circle a <circle> (an <ellipse> where the box's scale differs a
// little along x and y, so it stays round as on screen), every label a <text>,
// every rectangle a <rect>.
//
// Where the box's user coordinates have about the same scale along x and y
// (the canvas), the elements keep them: a group transform maps them into
// the box, so a picture of the canvas carries the curve's own coordinates,
// and line widths are given in user units that make the pixels of the
// screen. A box whose scales differ widely (the blending panel) would
// stretch its lines that way; its elements are placed in its pixels, as the
// window draws them. Either way every renderer shows the same picture.
class SvgTekenvlak : public TekenvlakToestand {
public:
    // An SVG pixel is 1/96 inch: 15 twips.
    static constexpr double twips_per_pixel = 15.0;

    void wis() override { groepen_.clear(); }

    void lijn(double x1, double y1, double x2, double y2, Kleur kleur) override;
    void cirkel(double x, double y, double straal, Kleur rand) override;
    void tekst(double x, double y, const std::string& tekst, Kleur kleur) override;
    void rechthoek(double x1, double y1, double x2, double y2, Kleur kleur, double dekking) override;

    // What was drawn since the box was last cleared, one element a string.
    std::vector<std::string> elementen() const;

    // The box as a nested <svg> at its place in the window (in pixels):
    // its background, then the elements in a group that maps the user
    // coordinates into the box. Empty for a box without size.
    std::string als_svg() const;

    // A whole SVG document of the boxes, the first one at the bottom,
    // showing the window area of breedte x hoogte twips from (links, boven).
    static std::string document(const std::vector<const SvgTekenvlak*>& vlakken, double links, double boven,
                                double breedte, double hoogte);

private:
    // Elements drawn under one scale, with the transform from their
    // coordinates into the box's pixels (none: they are in pixels).
    struct Groep {
        std::string omzetting;
        std::vector<std::string> elementen;
        SvgLijnen lijnen;  // what is still open, above the elements
    };
    // How the current scale maps user coordinates into pixels:
    // pixel = (user - left/top) * s.
    struct Afbeelding {
        double sx = 0, sy = 0, links = 0, boven = 0;
        bool in_gebruikerseenheden = false;
        double x(double u) const { return in_gebruikerseenheden ? u : (u - links) * sx; }
        double y(double u) const { return in_gebruikerseenheden ? u : (u - boven) * sy; }
        // A length along x given in user units, as written.
        double lengte(double u) const { return in_gebruikerseenheden ? u : u * std::abs(sx); }
        // A width in pixels, as written.
        double pixels(double p) const { return in_gebruikerseenheden ? p / std::sqrt(std::abs(sx * sy)) : p; }
    };
    // False when the scale is degenerate: nothing can be placed.
    bool afbeelding(Afbeelding& a) const;
    // The group of the current scale, begun when the scale changed.
    Groep& groep(const Afbeelding& a);
    std::string lijnstijl(const Afbeelding& a, Kleur kleur) const;

    // The transform of the last scale and the last line style, written once
    // for the many lines drawn under them.
    struct Omzettingsgeheugen {
        bool gevuld = false;
        double sx = 0, sy = 0, links = 0, boven = 0;
        bool in_gebruikerseenheden = false;
        std::string omzetting;
    };
    Omzettingsgeheugen omzetting_geheugen_;
    struct Stijlgeheugen {
        bool gevuld = false;
        Kleur kleur = 0;
        int dikte = 0;
        double breedte = 0;
        std::string stijl;
    };
    mutable Stijlgeheugen stijl_geheugen_;

    std::vector<Groep> groepen_;
};
