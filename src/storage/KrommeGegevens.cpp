/*
 * Translates between the curve the editor works on and the record a curve file holds, one function
 * for each direction. huidige_curve gathers the state into a record and zet_curve spreads a record
 * over the points, weights and knot vector again. The two mirror each other: a field carried in
 * one direction only would be lost between saving and loading.
 */
#include "storage/KrommeGegevens.h"

#include "curve/KrommeToestand.h"
#include "curve/KrommeWaarde.h"

CurveGegevens huidige_curve(const KrommeToestand& kromme, bool segment)
{
    CurveGegevens curve;
    static_cast<Kromme&>(curve) = als_kromme(kromme);
    if (curve.orde > 0) {
        // The spare entry after the knots; a vector that holds none writes 0.
        const std::vector<double>& waarden = kromme.vec.waarden();
        const auto L = static_cast<std::size_t>(kromme.vec.knopenlengte());
        curve.reserveknoop = L < waarden.size() ? waarden[L] : 0.0;
    } else {
        // Without an order the record goes out with no knots at all.
        curve.knopen.clear();
    }
    curve.segment = segment;
    curve.grootste_gewicht = kromme.gewichten.get_grootste_gewicht();
    return curve;
}

void zet_curve(const CurveGegevens& curve, KrommeToestand& kromme)
{
    coordinaten& c = kromme.c;
    KnoopVector& vec = kromme.vec;
    GewichtenTabel& gewichten = kromme.gewichten;
    const int aantal = curve.graad() + 1;

    c.dimensioneer_punten(aantal);
    gewichten.dimensioneer_gewichten(aantal);
    Punt kladpunt;
    for (int i = 0; i < aantal; ++i) {
        const auto k = static_cast<std::size_t>(i);
        kladpunt.vulpunt(curve.punten[k].X, curve.punten[k].Y);
        c.zet_punt(i, kladpunt);
        gewichten.zet_gewichten(i, curve.gewichten[k]);
    }
    c.orde = curve.orde;
    c.orde_gezet = curve.orde > 0;
    if (curve.orde > 0) {
        vec.dimensioneer_knopenvector(curve.knopenlengte());
        for (std::size_t j = 0; j < curve.knopen.size(); ++j)
            vec.zet_knoop(static_cast<int>(j), curve.knopen[j]);
        // The spare entry goes right behind the last knot, at index knopenlengte(), where
        // huidige_curve looks for it.
        vec.zet_knoop(curve.knopenlengte(), curve.reserveknoop);
    }
    gewichten.zet_grootste_gewicht(curve.grootste_gewicht);
}
