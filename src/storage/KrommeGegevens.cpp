/*
 * Copies a curve between the editor's model and the flat CurveGegevens, in both directions.
 * Neither function validates: zet_curve relies on one weight per point, and on knots being present
 * when an order is set, as CurveBestand::ontleed delivers them.
 */
#include "storage/KrommeGegevens.h"

#include "curve/KrommeToestand.h"

CurveGegevens huidige_curve(const KrommeToestand& kromme, bool segment)
{
    const coordinaten& c = kromme.c;
    const KnoopVector& vec = kromme.vec;
    CurveGegevens curve;
    for (int i = 0; i <= c.graad(); ++i) {
        curve.punten.push_back(c.punten(i));
        curve.gewichten.push_back(kromme.gewichten.gewicht(i));
    }
    curve.orde = c.orde;
    if (c.orde > 0) {
        // Entries 0 ... knopenlengte; one the vector does not hold is written as 0.
        const std::vector<double>& waarden = vec.waarden();
        // The bound is inclusive, so knopen gets one element more than the knot count, and
        // CurveGegevens::knopenlengte() gives the vector's own length again.
        for (std::size_t j = 0; j <= static_cast<std::size_t>(vec.knopenlengte()); ++j)
            curve.knopen.push_back(j < waarden.size() ? waarden[j] : 0.0);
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

    // Both tables are sized first, because the loop sets points and weights by index.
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
    // Without an order vec is left as it was; huidige_curve does not read it in that case.
    if (curve.orde > 0) {
        vec.dimensioneer_knopenvector(curve.knopenlengte());
        // The last pass sets the spare entry, whose index equals the length passed above.
        for (std::size_t j = 0; j < curve.knopen.size(); ++j)
            vec.zet_knoop(static_cast<int>(j), curve.knopen[j]);
    }
    gewichten.zet_grootste_gewicht(curve.grootste_gewicht);
}
