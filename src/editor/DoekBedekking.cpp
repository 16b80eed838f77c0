/*
 * Works out what stays visible of the canvas around the boxes over it, and compares two layouts by
 * exact coordinates.
 */
#include "editor/DoekBedekking.h"

#include <algorithm>

namespace {

bool heeft_omvang(const Omvang& vak) { return vak.breedte() > 0 && vak.hoogte() > 0; }

bool binnen(const Omvang& vak, double x, double y)
{
    // Strict comparisons: a point on a box's edge still counts as free.
    return heeft_omvang(vak) && x > vak.links && x < vak.rechts && y > vak.boven && y < vak.onder;
}

}  // namespace

bool DoekBedekking::vrij(double x, double y) const
{
    return x >= 0 && x <= breedte && y >= 0 && y <= hoogte && !binnen(strook, x, y) && !binnen(paneel, x, y) &&
           !binnen(bijschrift, x, y);
}

bool DoekBedekking::operator==(const DoekBedekking& a) const
{
    auto gelijk = [](const Omvang& p, const Omvang& q) {
        return p.links == q.links && p.boven == q.boven && p.rechts == q.rechts && p.onder == q.onder;
    };
    return breedte == a.breedte && hoogte == a.hoogte && gelijk(strook, a.strook) && gelijk(paneel, a.paneel) &&
           gelijk(bijschrift, a.bijschrift);
}

std::vector<Omvang> DoekBedekking::vrije_vlakken() const
{
    const double onder = heeft_omvang(strook) ? std::min(hoogte, strook.boven) : hoogte;
    const double boven = bijschrift.onder;
    if (!heeft_omvang(paneel))
        return {{0, boven, breedte, onder}};
    // The two parts overlap below and left of the panel. On an 800 x 600 canvas with only a panel
    // from x = 500 down to y = 200, they are 500 x 600 and 800 x 400.
    return {{0, boven, paneel.links, onder}, {0, std::max(boven, paneel.onder), breedte, onder}};
}
