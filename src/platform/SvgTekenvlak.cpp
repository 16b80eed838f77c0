/*
 * Turns drawing calls into SVG elements and keeps them in groups that share one transform. Each
 * call works out the present scale with afbeelding, drops the shape if it cannot be placed, and
 * gets its group from groep. Lines and circles pass through the group's lijnen, which may hold
 * them back; labels and rectangles close it first, so what is drawn later stays on top. als_svg
 * writes one box as a nested svg element, and document puts the boxes together in window
 * coordinates.
 */
#include "platform/SvgTekenvlak.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/SvgTekst.h"

using svg_tekst::attribuut;
using svg_tekst::getal;

namespace {

std::string kleur_tekst(Kleur k) { return "#" + svg_tekst::hex_kleur(rood_van(k), groen_van(k), blauw_van(k)); }

// One pass over the bytes, so the ampersand of an escape is not escaped again. The bytes of a
// longer UTF-8 character never equal these four signs and pass unchanged.
std::string xml_tekst(const std::string& tekst)
{
    std::string uit;
    for (const char teken : tekst) {
        switch (teken) {
            case '&':
                uit += "&amp;";
                break;
            case '<':
                uit += "&lt;";
                break;
            case '>':
                uit += "&gt;";
                break;
            case '"':
                uit += "&quot;";
                break;
            default:
                uit += teken;
        }
    }
    return uit;
}

// NaN and infinity cannot be written as SVG numbers, so callers drop a shape that has one.
bool eindig(std::initializer_list<double> waarden)
{
    for (const double w : waarden)
        if (!std::isfinite(w))
            return false;
    return true;
}

}  // namespace

// Scales along x and y that differ by more than this put the elements in pixels.
constexpr double grootste_verhouding = 2.0;

// Fills a with the pixels per user unit along each axis and the box's origin. A box 200 pixels
// wide with ScaleWidth 10 gives sx = 20; a negative ScaleHeight gives a negative sy. False means
// nothing can be placed, and a may then be partly filled.
bool SvgTekenvlak::afbeelding(Afbeelding& a) const
{
    const double w = ScaleWidth(), h = ScaleHeight();
    if (w == 0 || h == 0 || !eindig({w, h, ScaleLeft(), ScaleTop()}))
        return false;
    a.sx = breedte_ / twips_per_pixel / w;
    a.sy = hoogte_ / twips_per_pixel / h;
    a.links = ScaleLeft();
    a.boven = ScaleTop();
    if (!std::isfinite(a.sx) || !std::isfinite(a.sy) || a.sx == 0 || a.sy == 0)
        return false;
    // The sign does not matter, only the size: 20 against -15 is 1.33 and stays in user units, 20
    // against 5 is 4 and goes to pixels.
    const double verhouding = std::abs(a.sx / a.sy);
    a.in_gebruikerseenheden = verhouding <= grootste_verhouding && verhouding >= 1 / grootste_verhouding;
    return true;
}

// Gives the last group if its transform is the one needed, else a new group at the end.
SvgTekenvlak::Groep& SvgTekenvlak::groep(const Afbeelding& a)
{
    Omzettingsgeheugen& m = omzetting_geheugen_;
    // The text is made again only when the scale changes, not for every line. The translation
    // brings the origin to 0: with sx = 20 and links = -5 it is 100, and x = -5 lands on 20 * -5 +
    // 100 = 0.
    if (!m.gevuld || m.sx != a.sx || m.sy != a.sy || m.links != a.links || m.boven != a.boven ||
        m.in_gebruikerseenheden != a.in_gebruikerseenheden)
        m = {true,
             a.sx,
             a.sy,
             a.links,
             a.boven,
             a.in_gebruikerseenheden,
             a.in_gebruikerseenheden ? "matrix(" + getal(a.sx) + " 0 0 " + getal(a.sy) + " " + getal(-a.links * a.sx) +
                                           " " + getal(-a.boven * a.sy) + ")"
                                     : std::string()};
    const std::string& omzetting = m.omzetting;
    // Only the last group is compared. Going back to an earlier scale starts a new group, because
    // adding to the old one would put the shape beneath what was drawn since. Scales in pixels all
    // have the empty transform and can share a group.
    if (groepen_.empty() || groepen_.back().omzetting != omzetting) {
        Groep nieuw;
        nieuw.omzetting = omzetting;
        groepen_.push_back(std::move(nieuw));
    }
    return groepen_.back();
}

std::vector<std::string> SvgTekenvlak::elementen() const
{
    std::vector<std::string> uit;
    for (const Groep& g : groepen_) {
        uit.insert(uit.end(), g.elementen.begin(), g.elementen.end());
        g.lijnen.schrijf(uit);
    }
    return uit;
}

// SvgLijnen joins only lines whose style text is equal, so the same pen must give the same text.
// The width depends on the scale as well, so it is part of what the remembered style is checked
// against.
std::string SvgTekenvlak::lijnstijl(const Afbeelding& a, Kleur kleur) const
{
    // Zero and negative widths draw as 1.
    const int dikte = lijndikte_ > 1 ? lijndikte_ : 1;
    const double breedte = a.pixels(dikte);
    Stijlgeheugen& g = stijl_geheugen_;
    if (g.gevuld && g.kleur == kleur && g.dikte == dikte && g.breedte == breedte)
        return g.stijl;
    std::string stijl = attribuut("stroke", kleur_tekst(kleur)) + attribuut("stroke-width", breedte);
    if (dikte > 1)
        stijl += attribuut("stroke-linecap", std::string("round"));
    g = {true, kleur, dikte, breedte, stijl};
    return stijl;
}

void SvgTekenvlak::lijn(double x1, double y1, double x2, double y2, Kleur kleur)
{
    Afbeelding a;
    if (!eindig({x1, y1, x2, y2}) || !afbeelding(a))
        return;
    Groep& g = groep(a);
    // The open polylines belong to the group, so a line never joins one drawn under another
    // transform.
    g.lijnen.lijn(a.x(x1), a.y(y1), a.x(x2), a.y(y2), lijnstijl(a, kleur), g.elementen);
}

void SvgTekenvlak::cirkel(double x, double y, double straal, Kleur rand)
{
    Afbeelding a;
    if (straal < 0 || !eindig({x, y, straal}) || !afbeelding(a))
        return;
    // Without a fill, none must be written out, as SVG fills shapes with black by default.
    const std::string vulling = attribuut("fill", vol_ ? kleur_tekst(vulkleur_) : std::string("none"));
    // The radius is measured along x; along y it takes as many pixels.
    const double rx = a.lengte(straal);
    // With radius 2, sx = 20 and sy = -10, ry is 4 units, which is 40 pixels, the same as 2 * 20
    // along x.
    const double ry = a.in_gebruikerseenheden ? straal * std::fabs(a.sx / a.sy) : rx;
    const std::string midden = attribuut("cx", a.x(x)) + attribuut("cy", a.y(y));
    // Where the radii differ, the group's transform makes the ellipse round again.
    const std::string element = ry == rx ? "<circle" + midden + attribuut("r", rx)
                                         : "<ellipse" + midden + attribuut("rx", rx) + attribuut("ry", ry);
    Groep& g = groep(a);
    g.lijnen.cirkel(element + vulling + lijnstijl(a, rand) + "/>", g.elementen);
}

void SvgTekenvlak::tekst(double x, double y, const std::string& tekst, Kleur kleur)
{
    Afbeelding a;
    if (!eindig({x, y}) || !afbeelding(a))
        return;
    // In user units the box's scale is undone at the label, so it is
    // upright and of pixel size.
    const double kx = a.in_gebruikerseenheden ? 1 / a.sx : 1, ky = a.in_gebruikerseenheden ? 1 / a.sy : 1;
    // With sy = -10, ky is -0.1; the two multiply to 1, so the label is not mirrored.
    const std::string plaats =
        "matrix(" + getal(kx) + " 0 0 " + getal(ky) + " " + getal(a.x(x)) + " " + getal(a.y(y)) + ")";
    Groep& g = groep(a);
    // Open polylines are written after g.elementen, so without this, lines drawn before the label
    // would cover it.
    g.lijnen.sluit(g.elementen);
    g.elementen.push_back("<text" + attribuut("transform", plaats) +
                          attribuut("font-family", std::string("sans-serif")) + attribuut("font-size", tekstgrootte_) +
                          attribuut("fill", kleur_tekst(kleur)) + ">" + xml_tekst(tekst) + "</text>");
}

void SvgTekenvlak::rechthoek(double x1, double y1, double x2, double y2, Kleur kleur, double dekking)
{
    Afbeelding a;
    if (!eindig({x1, y1, x2, y2, dekking}) || !afbeelding(a))
        return;
    // The corners may come in any order and a negative scale swaps them, while a rect needs its
    // smallest corner and sizes that are not negative.
    const double ax = a.x(x1), bx = a.x(x2), ay = a.y(y1), by = a.y(y2);
    std::string element = "<rect" + attribuut("x", std::min(ax, bx)) + attribuut("y", std::min(ay, by)) +
                          attribuut("width", std::fabs(bx - ax)) + attribuut("height", std::fabs(by - ay)) +
                          attribuut("fill", kleur_tekst(kleur));
    // Fully opaque is the SVG default, so it is left out.
    if (dekking < 1)
        element += attribuut("fill-opacity", std::clamp(dekking, 0.0, 1.0));
    Groep& g = groep(a);
    g.lijnen.sluit(g.elementen);
    g.elementen.push_back(element + "/>");
}

// Empty for a box without size or with a place that is not finite, so document then adds nothing
// for it.
std::string SvgTekenvlak::als_svg() const
{
    const double w = breedte_ / twips_per_pixel, h = hoogte_ / twips_per_pixel;
    if (!(w > 0 && h > 0) || !eindig({links_, boven_}))
        return {};
    std::string uit = "<svg" + attribuut("x", links_ / twips_per_pixel) + attribuut("y", boven_ / twips_per_pixel) +
                      attribuut("width", w) + attribuut("height", h) +
                      attribuut("viewBox", "0 0 " + getal(w) + " " + getal(h)) + ">\n";
    // Written first, so it lies beneath all the groups.
    uit += "<rect" + attribuut("width", w) + attribuut("height", h) + attribuut("fill", kleur_tekst(achtergrond_)) +
           "/>\n";
    for (const Groep& g : groepen_) {
        uit += g.omzetting.empty() ? std::string("<g>\n") : "<g" + attribuut("transform", g.omzetting) + ">\n";
        // A copy, so that the lines still open can be added while the group itself stays as it
        // was.
        std::vector<std::string> elementen = g.elementen;
        g.lijnen.schrijf(elementen);
        for (const std::string& element : elementen)
            uit += element + "\n";
        uit += "</g>\n";
    }
    return uit + "</svg>\n";
}

// The viewBox starts at links and boven, so each box keeps its window coordinates and the area's
// top left becomes the picture's corner.
std::string SvgTekenvlak::document(const std::vector<const SvgTekenvlak*>& vlakken, double links, double boven,
                                   double breedte, double hoogte)
{
    const double x = links / twips_per_pixel, y = boven / twips_per_pixel;
    const double w = breedte / twips_per_pixel, h = hoogte / twips_per_pixel;
    std::string uit = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    uit += "<svg" + attribuut("xmlns", std::string("http://www.w3.org/2000/svg")) + attribuut("width", w) +
           attribuut("height", h) + attribuut("viewBox", getal(x) + " " + getal(y) + " " + getal(w) + " " + getal(h)) +
           ">\n";
    // Later boxes cover earlier ones; null pointers are skipped.
    for (const SvgTekenvlak* vlak : vlakken)
        if (vlak)
            uit += vlak->als_svg();
    return uit + "</svg>\n";
}
