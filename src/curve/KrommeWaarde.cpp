/*
 * Copies the editor's curve into a plain value and writes such a value back. Writing back first
 * sizes the three parts and then fills them by index, so waarde needs as many weights as points.
 */
#include "curve/KrommeWaarde.h"

#include "curve/KrommeToestand.h"
#include "geometry/KnoopIndeling.h"

Kromme als_kromme(const KrommeToestand& kromme)
{
    Kromme k;
    k.punten = kromme.c.alle_punten();
    for (int i = 0; i < k.aantal_punten(); ++i)
        k.gewichten.push_back(kromme.gewichten.gewicht(i));
    k.orde = kromme.c.orde;
    const std::vector<double>& waarden = kromme.vec.waarden();
    k.knopen.assign(waarden.begin(), waarden.begin() + kromme.vec.knopenlengte());
    return k;
}

void zet_kromme(const Kromme& waarde, KrommeToestand& kromme)
{
    const int aantal = waarde.aantal_punten();
    kromme.c.dimensioneer_punten(aantal);
    kromme.gewichten.dimensioneer_gewichten(aantal);
    for (int i = 0; i < aantal; ++i) {
        const auto j = static_cast<std::size_t>(i);
        kromme.c.zet_punt(i, waarde.punten[j]);
        kromme.gewichten.zet_gewichten(i, waarde.gewichten[j]);
    }
    kromme.c.orde = waarde.orde;
    kromme.c.orde_gezet = true;
    const int m = static_cast<int>(waarde.knopen.size());
    kromme.vec.dimensioneer_knopenvector(m);
    for (int i = 0; i < m; ++i)
        kromme.vec.zet_knoop(i, waarde.knopen[static_cast<std::size_t>(i)]);
    // The comparison is exact: a knot that differs in its last bit makes the layout not open
    // uniform. Fewer than 2 x orde knots never count as open uniform, such as 5 knots at order 3.
    kromme.vec.openuniform = m >= 2 * waarde.orde && waarde.knopen == open_uniforme_knopen(m, waarde.orde);
    kromme.zoek_grootste_gewicht();
}

// The flag is read beforehand because zet_kromme overwrites it with what the new knots look like.
void zet_uitkomst(const Krommeuitkomst& uitkomst, KrommeToestand& kromme)
{
    const bool openuniform = kromme.vec.openuniform;
    zet_kromme(*uitkomst.kromme, kromme);
    if (uitkomst.knopen_ingevoegd)
        kromme.vec.openuniform = openuniform;
}
