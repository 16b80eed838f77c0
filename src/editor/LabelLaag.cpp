/*
 * Gathers labels, point disks and covered boxes while a drawing is made, and places and draws them
 * together at its end. The constructor measures the view once, so that label can drop what lies
 * outside it and vol can tell when it is full. teken turns everything into pixels, lets
 * labelplaatsing choose the places and converts these back to user units to draw. The gathered
 * lists stay as they are, since teken changes only the canvas.
 */
#include "editor/LabelLaag.h"

#include <algorithm>
#include <cmath>

#include "editor/DoekMaat.h"
#include "geometry/Labelplaatsing.h"
#include "geometry/TekenStijl.h"
#include "platform/Tekenvlak.h"

namespace lp = labelplaatsing;

namespace {
bool eindig(double x, double y, double straal) { return std::isfinite(x) && std::isfinite(y) && std::isfinite(straal); }
}  // namespace

void LabelLaag::punt(double x, double y, double straal)
{
    if (eindig(x, y, straal))
        punten_.push_back({x, y, straal});
}

LabelLaag::LabelLaag(const Tekenvlak& doek, const TekenStijl& stijl)
    : links_(doek.ScaleLeft()), boven_(doek.ScaleTop()), letter_(stijl.labelletters())
{
    const DoekMaat maat(doek);
    ux_ = maat.ux;
    uy_ = maat.uy;
    breedte_ = maat.breedte;
    hoogte_ = maat.hoogte;
    // An area that is infinite or NaN becomes 0; vol is then true from the start and no label is
    // accepted.
    ruimte_ = std::isfinite(breedte_ * hoogte_) ? breedte_ * hoogte_ : 0;
}

void LabelLaag::bedek(double links, double boven, double rechts, double onder)
{
    // Empty and reversed boxes are dropped, and boxes with a NaN edge too, because both
    // comparisons must hold.
    if (links < rechts && boven < onder)
        bedekt_.push_back({links, boven, rechts, onder});
}

void LabelLaag::label(double x, double y, double straal, Kant kant, std::string tekst, Kleur kleur)
{
    if (!eindig(x, y, straal) || vol() || ux_ == 0 || uy_ == 0)
        return;
    const double px = (x - links_) / ux_, py = (y - boven_) / uy_;
    // Written as a negated "inside" test so that a NaN position, for which every comparison is
    // false, is refused as well.
    if (!(px >= 0 && px <= breedte_ && py >= 0 && py <= hoogte_))
        return;
    // At letter size 10 a text of 5 bytes counts for 5 * 3 * 12 = 180 square pixels, so a view of
    // 800 by 600 is full after 2667 of them. size() counts bytes, so a letter of two bytes in
    // UTF-8 counts twice.
    bezet_ += static_cast<double>(tekst.size()) * 0.3 * letter_ * 1.2 * letter_;
    labels_.push_back({x, y, straal, kant, std::move(tekst), kleur});
}

namespace {

// The box in pixels from its top-left corner, y down, as DoekMaat measures them.
struct Pixels {
    double links, boven, ux, uy;
    lp::Rechthoek zichtbaar;
    explicit Pixels(const Tekenvlak& doek) : links(doek.ScaleLeft()), boven(doek.ScaleTop())
    {
        const DoekMaat maat(doek);
        ux = maat.ux;
        uy = maat.uy;
        zichtbaar = {0, 0, maat.breedte, maat.hoogte};
    }
    bool bruikbaar() const { return std::isfinite(ux) && std::isfinite(uy) && ux != 0 && uy != 0; }
    double px(double x) const { return (x - links) / ux; }
    // With y upwards uy is negative: for boven 10 and uy -0.01, y = 9 lies at pixel 100.
    double py(double y) const { return (y - boven) / uy; }
    double x(double px) const { return links + px * ux; }
    double y(double py) const { return boven + py * uy; }
    // A radius along x, with the outline of its circle.
    double straal(double s) const { return std::fabs(s / ux) + 1; }
    lp::Rechthoek vak(const Vak& v) const
    {
        // A negative scale swaps the edges of a box, so they are sorted again after the
        // conversion.
        const double x1 = px(v.x1), x2 = px(v.x2), y1 = py(v.y1), y2 = py(v.y2);
        return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
    }
};

// The label beside its point: its nearest corner a pixel or two outside
// the point's disk, on the diagonal of its side.
lp::Rechthoek voorkeur(const lp::Rechthoek& vak, double x, double y, double straal, LabelLaag::Kant kant)
{
    // 0.7 is about the cosine of 45 degrees: for a radius of 10 the corner lies 7 + 1 = 8 pixels
    // off along both axes, about 11.3 from the centre.
    const double schuin = 0.7 * straal;
    const double links = x + schuin + 1;
    const double boven = kant == LabelLaag::rechtsboven ? y - schuin - 1 - vak.hoogte() : y + schuin + 1;
    return vak.verschoven(links - vak.links, boven - vak.boven);
}

// From the edge of the point's disk to the nearest point of the label.
void verbindingslijn(Tekenvlak& doek, const Pixels& p, double ax, double ay, double straal, const lp::Rechthoek& r,
                     Kleur kleur)
{
    const double bx = std::clamp(ax, r.links, r.rechts), by = std::clamp(ay, r.boven, r.onder);
    const double lengte = std::hypot(bx - ax, by - ay);
    // A label that touches or overlaps the disk needs no line; the test also keeps the division
    // below away from a length of 0.
    if (!(lengte > straal))
        return;
    const double van_x = ax + (bx - ax) * straal / lengte, van_y = ay + (by - ay) * straal / lengte;
    doek.lijn(p.x(van_x), p.y(van_y), p.x(bx), p.y(by), kleur);
}

}  // namespace

std::vector<Vak> LabelLaag::teken(Tekenvlak& doek, const TekenStijl& stijl) const
{
    const Pixels p(doek);
    std::vector<Vak> getoond;
    if (labels_.empty() || !p.bruikbaar())
        return getoond;
    // The canvas's text size and line width are restored at the end. The label size must be set
    // before tekstvak measures the texts.
    const double tekstgrootte = doek.tekstgrootte();
    const int lijndikte = doek.lijndikte();
    doek.zet_tekstgrootte(stijl.labelletters());
    doek.zet_lijndikte(stijl.dikte(1));

    // Each label is measured with its baseline beginning at its point, and
    // then moved as a whole: beside its point, and on to where it is placed.
    std::vector<lp::Rechthoek> gemeten;
    std::vector<lp::Wens> wensen;
    gemeten.reserve(labels_.size());
    wensen.reserve(labels_.size());
    for (const Label& l : labels_) {
        const lp::Rechthoek letters = p.vak(doek.tekstvak(l.x, l.y, l.tekst));
        gemeten.push_back(
            {letters.links - rand_x, letters.boven - rand_y, letters.rechts + rand_x, letters.onder + rand_y});
        const double x = p.px(l.x), y = p.py(l.y);
        wensen.push_back({x, y, voorkeur(gemeten.back(), x, y, p.straal(l.straal), l.kant)});
    }
    std::vector<lp::Schijf> schijven;
    schijven.reserve(punten_.size());
    for (const Punt& q : punten_)
        schijven.push_back({p.px(q.x), p.py(q.y), p.straal(q.straal)});
    std::vector<lp::Rechthoek> bedekt;
    for (const Vak& v : bedekt_)
        bedekt.push_back({v.x1, v.y1, v.x2, v.y2});
    // plekken is read by the index of labels_, so wensen must hold one wish per label in the same
    // order.
    const std::vector<lp::Plek> plekken = lp::plaats(wensen, schijven, p.zichtbaar, bedekt);

    // All lines go before the first patch, so that a line passing under another label is dimmed by
    // its patch and does not cross its letters.
    for (std::size_t i = 0; i < labels_.size(); ++i)
        if (plekken[i].getoond && plekken[i].verplaatst)
            verbindingslijn(doek, p, wensen[i].x, wensen[i].y, p.straal(labels_[i].straal), plekken[i].vak,
                            labels_[i].kleur);
    for (std::size_t i = 0; i < labels_.size(); ++i) {
        if (!plekken[i].getoond)
            continue;
        const Label& l = labels_[i];
        const lp::Rechthoek& r = plekken[i].vak;
        getoond.push_back({r.links, r.boven, r.rechts, r.onder});
        doek.rechthoek(p.x(r.links), p.y(r.boven), p.x(r.rechts), p.y(r.onder), stijl.doekkleur, dekking);
        // The text moves by the same shift as its measured box: 30 pixels to the right at ux 0.01
        // adds 0.3 to l.x.
        const double dx = r.links - gemeten[i].links, dy = r.boven - gemeten[i].boven;
        doek.tekst(l.x + dx * p.ux, l.y + dy * p.uy, l.tekst, l.kleur);
    }
    doek.zet_tekstgrootte(tekstgrootte);
    doek.zet_lijndikte(lijndikte);
    return getoond;
}
