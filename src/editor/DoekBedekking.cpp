#include "editor/DoekBedekking.h"

namespace {

bool binnen(const Omvang& vak, double x, double y)
{
    return vak.breedte() > 0 && vak.hoogte() > 0 && x > vak.links && x < vak.rechts && y > vak.boven && y < vak.onder;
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
