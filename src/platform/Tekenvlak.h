#pragma once
#include <string>
#include <vector>

#include "platform/Kleur.h"

// Two opposite corners of an upright rectangle, in the coordinates of whoever uses it.
struct Vak {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// A picture box: placed and sized in twips inside its window, drawing in a
// user coordinate system of its own. What is drawn stays until the box is
// cleared. Implemented by a Qt widget with a backing image and, for tests,
// by a recording surface.
class Tekenvlak {
public:
    virtual ~Tekenvlak() = default;

    // Placement in the window's client area, in twips.
    virtual void verplaats(double links, double boven, double breedte, double hoogte) = 0;
    virtual double links() const = 0;
    virtual double boven() const = 0;
    virtual double breedte() const = 0;
    virtual double hoogte() const = 0;

    // User coordinates from the top-left corner (x1, y1) and the bottom-right
    // corner (x2, y2). Until it is set the box uses twips from its top left,
    // following its size.
    virtual void zet_schaal(double x1, double y1, double x2, double y2) = 0;
    virtual void herstel_schaal() = 0;
    virtual double ScaleLeft() const = 0;
    virtual double ScaleTop() const = 0;
    virtual double ScaleWidth() const = 0;
    virtual double ScaleHeight() const = 0;

    // Setting the background colour clears the box; wis clears it in the
    // current background colour.
    virtual void zet_achtergrond(Kleur kleur) = 0;
    virtual Kleur achtergrond() const = 0;
    virtual void wis() = 0;

    // Line width in pixels.
    virtual void zet_lijndikte(int pixels) = 0;
    virtual int lijndikte() const = 0;
    virtual void zet_vulkleur(Kleur kleur) = 0;
    virtual Kleur vulkleur() const = 0;
    // Solid fill: circles are filled with the fill colour; otherwise hollow.
    virtual void zet_vol_vullen(bool vol) = 0;
    virtual bool vol_vullen() const = 0;

    virtual void lijn(double x1, double y1, double x2, double y2, Kleur kleur) = 0;
    // Radius in user units along the x axis.
    virtual void cirkel(double x, double y, double straal, Kleur rand) = 0;
    // A short label in the text size; (x, y) is the left end of its baseline.
    // A surface that cannot show text leaves it out.
    virtual void tekst(double x, double y, const std::string& tekst, Kleur kleur) {}
    // The size of the letters in pixels, as a font's pixel size.
    virtual void zet_tekstgrootte(double pixels) = 0;
    virtual double tekstgrootte() const = 0;
    // What tekst would cover drawn at (x, y): its corners in user units,
    // (x1, y1) at the left end of its top, (x2, y2) at the right end of its
    // bottom, in the text size now set.
    virtual Vak tekstvak(double x, double y, const std::string& tekst) const = 0;

    // A rectangle from corner (x1, y1) to (x2, y2) filled with kleur over
    // what is there, dekking its opacity (0 clear ... 1 solid); no outline.
    // A surface that cannot show it leaves it out.
    virtual void rechthoek(double x1, double y1, double x2, double y2, Kleur kleur, double dekking) {}

    // A layer to go back to: bewaar_laag keeps what the box shows now, and
    // herstel_laag shows it again as it was, so a drag draws only what moves
    // over it. False for a surface that cannot keep one, and from
    // herstel_laag when the kept layer no longer fits the box (none kept, or
    // the box changed size since).
    virtual bool bewaar_laag() { return false; }
    virtual bool herstel_laag() { return false; }
    // More layers by number, for a window that goes back to one of a few
    // pictures (layer 0 is the one above). herstel_delen shows layer nummer
    // again, with the rectangles delen (corners in user units) cleared to the
    // background colour: what is drawn from then on until sluit_delen changes
    // only the pixels inside them, and changes them as a whole drawing of it
    // would, so what lies wholly outside them may be left out. Without parts
    // it shows the layer as herstel_laag does. False as herstel_laag is false,
    // and from a surface that cannot draw in parts when parts are asked.
    virtual bool bewaar_laag_nummer(int nummer) { return nummer == 0 && bewaar_laag(); }
    virtual bool herstel_delen(int nummer, const std::vector<Vak>& delen)
    {
        return nummer == 0 && delen.empty() && herstel_laag();
    }
    virtual void sluit_delen() {}

    // What the box shows as the bytes of a PNG picture, with the box bovenop
    // (when given) laid over it at its place. Empty for a surface without pixels.
    virtual std::vector<unsigned char> png(const Tekenvlak* bovenop) const { return {}; }
};
