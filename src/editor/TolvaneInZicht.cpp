// Nothing that showed is hidden by a change of what covers the canvas: the
// knot strip or the blending panel coming or growing, a smaller window, a
// dock beside the canvas. The view then fits once, as "&Passend" does.
#include <vector>

#include "editor/Tolvane.h"
#include "platform/TekenvlakToestand.h"

namespace {

bool binnen(const Omvang& vak, double x, double y)
{
    return vak.breedte() > 0 && vak.hoogte() > 0 && x > vak.links && x < vak.rechts && y > vak.boven && y < vak.onder;
}

Omvang vak_van(const Tekenvlak& vlak)
{
    if (!(vlak.breedte() > 0 && vlak.hoogte() > 0))
        return {};
    return {vlak.links(), vlak.boven(), vlak.links() + vlak.breedte(), vlak.boven() + vlak.hoogte()};
}

// The ends of every line and the centre of every circle drawn on it.
class PuntenVerzamelaar : public TekenvlakToestand {
public:
    void wis() override { punten.clear(); }
    void lijn(double x1, double y1, double x2, double y2, Kleur) override
    {
        punten.emplace_back(x1, y1);
        punten.emplace_back(x2, y2);
    }
    void cirkel(double x, double y, double, Kleur) override { punten.emplace_back(x, y); }

    std::vector<Punt> punten;
};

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

DoekBedekking Tolvane::bedekking() const
{
    DoekBedekking uit{doek_->breedte(), doek_->hoogte(), vak_van(omgeving_.Knopen), {}, lessen_.bijschrift_vak};
    if (beeld_.meng)
        uit.paneel = vak_van(*meng_);
    return uit;
}

void Tolvane::bewaak_zicht()
{
    // An export draws elsewhere; the window's canvas keeps its watch.
    if (doek_ != &omgeving_.Doek || meng_ != &omgeving_.meng)
        return;
    const DoekBedekking nu = bedekking();
    const std::optional<DoekBedekking> voor = bedekking_;
    bedekking_ = nu;
    if (!voor || *voor == nu || kromme_.c.graad() < 0)
        return;
    PuntenVerzamelaar getekend;
    for (int i = 0; i <= kromme_.c.graad(); ++i)
        getekend.punten.push_back(kromme_.c.punten(i));
    if (kromme_getekend())
        tekenaar_.teken_alle_monsters(getekend, stap_);
    for (const Punt& p : getekend.punten) {
        const double x = zicht_.venster_x(p.X), y = zicht_.venster_y(p.Y);
        if (voor->vrij(x, y) && !nu.vrij(x, y)) {
            mntBeeldZoomPassend_Click();
            return;
        }
    }
}
