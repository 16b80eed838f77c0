// Nothing that showed is hidden by a change of what covers the canvas: the
// knot strip or the blending panel coming or growing, a smaller window, a
// dock beside the canvas. The view then fits once, as "&Passend" does.
#include <vector>

#include "editor/Tolvane.h"
#include "platform/TekenvlakToestand.h"

namespace {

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

DoekBedekking Tolvane::bedekking() const
{
    DoekBedekking uit{doek_->breedte(), doek_->hoogte(), vak_van(omgeving_.Knopen), {}, lessen_.bijschrift_vak};
    if (beeld_.meng)
        uit.paneel = vak_van(*meng_);
    return uit;
}

std::vector<Punt> Tolvane::getekende_punten()
{
    if (kromme_.c.graad() < 0)
        return {};
    PuntenVerzamelaar getekend;
    for (int i = 0; i <= kromme_.c.graad(); ++i)
        getekend.punten.push_back(kromme_.c.punten(i));
    if (kromme_getekend())
        tekenaar_.teken_alle_monsters(getekend, stap_);
    return getekend.punten;
}

void Tolvane::bewaak_zicht()
{
    // An export draws elsewhere; the window's canvas keeps its watch.
    if (doek_ != &omgeving_.Doek || meng_ != &omgeving_.meng)
        return;
    if (zicht_.verborgen(bedekking(), [this] { return getekende_punten(); }))
        mntBeeldZoomPassend_Click();
}
