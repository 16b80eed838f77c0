/*
 * Gathers bounding boxes from drawing calls. Each call reduces its shape to one or two points with
 * a margin in user units, and neem_op widens the open group's box with them. nieuwe_groep closes
 * that box, and vakken lists the closed boxes and then the open one. Once alles_ is set it stays
 * set, and vakken gives nothing.
 */
#include "editor/Bereikmeter.h"

#include <cmath>

void Bereikmeter::lijn(double x1, double y1, double x2, double y2, Kleur)
{
    // A scale may run backwards; abs keeps the margin positive, as neem_op demands.
    const double ux = std::abs(eenheden_per_pixel_x()) * pen_marge(), uy = std::abs(eenheden_per_pixel_y()) * pen_marge();
    neem_op(x1, y1, ux, uy);
    neem_op(x2, y2, ux, uy);
}

void Bereikmeter::cirkel(double x, double y, double straal, Kleur)
{
    const double px = std::abs(eenheden_per_pixel_x()), py = std::abs(eenheden_per_pixel_y());
    // With 15 units per pixel along x, a radius of 30 is 2 pixels; a pen margin of 5 makes the
    // reach 7 pixels, converted for each axis by its own scale.
    const double r = px > 0 ? std::abs(straal) / px : 0;  // in pixels, as the box measures it along x
    neem_op(x, y, (r + pen_marge()) * px, (r + pen_marge()) * py);
}

void Bereikmeter::tekst(double x, double y, const std::string& tekst, Kleur)
{
    const Vak v = tekstvak(x, y, tekst);
    // The estimate of the letters given room of a whole letter height around it.
    const double mx = std::abs(eenheden_per_pixel_x()) * (tekstgrootte() + 4), my = std::abs(eenheden_per_pixel_y()) * (tekstgrootte() + 4);
    neem_op(v.x1, v.y1, mx, my);
    neem_op(v.x2, v.y2, mx, my);
}

void Bereikmeter::rechthoek(double x1, double y1, double x2, double y2, Kleur, double)
{
    const double mx = std::abs(eenheden_per_pixel_x()) * 2, my = std::abs(eenheden_per_pixel_y()) * 2;
    neem_op(x1, y1, mx, my);
    neem_op(x2, y2, mx, my);
}

void Bereikmeter::neem_op(double x, double y, double marge_x, double marge_y)
{
    // A box without size gives 0 units per pixel, so its margins are 0 and end up here.
    if (!std::isfinite(x) || !std::isfinite(y) || !std::isfinite(marge_x) || !std::isfinite(marge_y) ||
        marge_x <= 0 || marge_y <= 0) {
        alles_ = true;
        return;
    }
    const Omvang o{x - marge_x, y - marge_y, x + marge_x, y + marge_y};
    if (!groep_) {
        groep_ = o;
        return;
    }
    groep_->neem_op(o.links, o.boven);
    groep_->neem_op(o.rechts, o.onder);
}

void Bereikmeter::nieuwe_groep()
{
    // A group in which nothing was drawn leaves no box, so boxes cannot be matched to calls by
    // number.
    if (groep_)
        groepen_.push_back(*groep_);
    groep_.reset();
}

std::optional<std::vector<Vak>> Bereikmeter::vakken() const
{
    if (alles_)
        return std::nullopt;
    std::vector<Vak> uit;
    for (const Omvang& o : groepen_)
        uit.push_back({o.links, o.boven, o.rechts, o.onder});
    if (groep_)
        uit.push_back({groep_->links, groep_->boven, groep_->rechts, groep_->onder});
    return uit;
}
