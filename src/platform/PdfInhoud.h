#pragma once
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/OpnameTekenvlak.h"

// The drawing operators of one PDF page made from recorded boxes, in twips
// from the page's top left (the page's own matrix flips and scales them to
// points). Each box is clipped to its place and filled with its background;
// lines drawn one after another in the same colour and width, each
// beginning where the one before ended, become one path with round joins;
// a circle is a form of four Bézier arcs, one form for every radius and pen,
// placed where it is drawn, so tens of thousands of point circles cost a
// few bytes each; labels are text in Helvetica, rectangles filled with
// their opacity.
class PdfInhoud {
public:
    // The page's area: the window area gebied (twips).
    explicit PdfInhoud(const Vak& gebied);
    void teken_vlak(const OpnameTekenvlak& v);

    // A circle form: its drawing operators and its bounding box (half its side).
    struct Vorm {
        std::string inhoud;
        double half = 0;
    };
    const std::string& stroom() const { return uit_; }
    const std::vector<Vorm>& vormen() const { return vormen_; }
    // The opacities of rectangles, one graphics state each (/G0, /G1, ...).
    const std::vector<double>& dekkingen() const { return dekkingen_; }

private:
    struct Plaatsing {
        double sx = 0, sy = 0, ox = 0, oy = 0;
        double x(double u) const { return ox + u * sx; }
        double y(double u) const { return oy + u * sy; }
    };
    using Opname = OpnameTekenvlak::Opname;

    void teken_lijnen(const std::vector<Opname>& opnamen, std::size_t& i, const Plaatsing& plek);
    void teken_cirkel(const Opname& o, const Plaatsing& plek);
    void teken_tekst(const Opname& o, const Plaatsing& plek);
    void teken_rechthoek(const Opname& o, const Plaatsing& plek);
    void zet_pen(Kleur kleur, int lijndikte);
    int vorm(double straal, const Opname& o);
    int dekking(double d);

    Vak gebied_;
    std::string uit_;
    // The pen now set in the stream; none at the start of a box.
    bool pen_gezet_ = false;
    Kleur pen_kleur_ = 0;
    int pen_dikte_ = 0;
    std::map<std::tuple<double, Kleur, int, bool, Kleur>, int> vormnummers_;
    std::vector<Vorm> vormen_;
    std::vector<double> dekkingen_;
};
