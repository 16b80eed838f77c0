/*
 * Keeps a parameter in step with the mouse. volg flags a move that hit the curve; voor_tekening
 * searches again only without that flag, then clears it for the next repaint.
 */
#include "editor/DeBoorVolger.h"

#include <algorithm>

#include "blossom/KrommeZoeker.h"
#include "curve/KrommeToestand.h"

bool DeBoorVolger::volg(const Punt& muis, std::optional<double> t, bool volgt)
{
    muis_ = muis;
    gevolgd_ = t.has_value();
    if (!t || !volgt || t_ == t)
        return false;
    t_ = t;
    return true;
}

void DeBoorVolger::voor_tekening(bool volgt, KrommeZoeker& zoeker)
{
    if (volgt && !gevolgd_ && muis_)
        t_ = zoeker.zoek_twaarde(*muis_);  // the curve changed under the mouse
    gevolgd_ = false;
}

double DeBoorVolger::parameter(const KrommeToestand& kromme, std::optional<double> vast) const
{
    const KnoopVector& vec = kromme.vec;
    const int k = kromme.c.orde;
    const double begin = vec.knoop(k - 1), eind = vec.knoop(vec.knopenlengte() - k);
    const double t = vast.value_or(t_.value_or((begin + eind) / 2));
    // std::clamp is undefined with its bounds reversed, so then t passes unchanged.
    return begin <= eind ? std::clamp(t, begin, eind) : t;
}
