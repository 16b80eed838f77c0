/*
 * Widens the measured box with each finite point.
 */
#include "platform/MeetTekenvlak.h"

#include <cmath>

void MeetTekenvlak::neem_op(double x, double y)
{
    if (!std::isfinite(x) || !std::isfinite(y))
        return;
    // The first point starts the box; zeros would pull in the origin.
    if (omvang_)
        omvang_->neem_op(x, y);
    else
        omvang_ = Omvang{x, y, x, y};
}
