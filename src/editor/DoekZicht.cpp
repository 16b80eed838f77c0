/*
 * Maps window to canvas units as corner + eenheid_ * window, on each axis. Both zooms note the
 * canvas point to hold before changing the scale, then solve for the corner.
 */
#include "editor/DoekZicht.h"

#include <algorithm>
#include <cmath>

#include "platform/Tekenvlak.h"

void DoekZicht::normaal()
{
    links_ = 0;
    boven_ = 0;
    eenheid_ = 1;
}

void DoekZicht::zoem(double factor, double breedte, double hoogte)
{
    const double midden_x = links_ + eenheid_ * breedte / 2;
    const double midden_y = boven_ + eenheid_ * hoogte / 2;
    eenheid_ *= factor;
    links_ = midden_x - eenheid_ * breedte / 2;
    boven_ = midden_y - eenheid_ * hoogte / 2;
}

void DoekZicht::zoem_om(double factor, double x, double y)
{
    const double punt_x = links_ + eenheid_ * x, punt_y = boven_ + eenheid_ * y;
    eenheid_ *= factor;
    // From the normal view, factor 0.5 about x = 100 holds canvas point 100: links_ becomes 100 -
    // 0.5 * 100 = 50.
    links_ = punt_x - eenheid_ * x;
    boven_ = punt_y - eenheid_ * y;
}

void DoekZicht::verschuif(double dx, double dy)
{
    links_ += dx;
    boven_ += dy;
}

bool DoekZicht::pas_in(const Omvang& inhoud, const Omvang& gebied, double rand)
{
    const double breedte = gebied.breedte() - 2 * rand, hoogte = gebied.hoogte() - 2 * rand;
    if (!(breedte > 0 && hoogte > 0))
        return false;
    // The tighter axis decides: 400 x 100 in a room of 200 x 100 gives max(2, 1) = 2.
    double eenheid = std::max(inhoud.breedte() / breedte, inhoud.hoogte() / hoogte);
    if (!(eenheid > 0) || !std::isfinite(eenheid))
        eenheid = 1;
    eenheid_ = eenheid;
    links_ = inhoud.midden_x() - eenheid * gebied.midden_x();
    boven_ = inhoud.midden_y() - eenheid * gebied.midden_y();
    return true;
}

void DoekZicht::zet_op(Tekenvlak& doek) const
{
    doek.zet_schaal(links_, boven_, links_ + eenheid_ * doek.breedte(), boven_ + eenheid_ * doek.hoogte());
}
