/*
 * Sets up the strip and window settings of one curve, then builds its points, knot vector, blossom
 * function and weights window on this same object. A test gives the curve with zet_kromme before
 * teken_mengfuncties draws its basis functions.
 */
#include "support/StrookOpstelling.h"

StrookOmgeving::StrookOmgeving()
{
    veld.vul_kleuren();
    veld.virtueel = rgb(150, 150, 150);
    veld.Reeel = rgb(0, 0, 200);
    veld.lijnkleur = rgb(90, 90, 90);
    veld.breedtestap = 200;
    veld.vectorlengte = 800;
    veld.hoogte = 500;
    veld.BollenStraal = 60;
    gewichten_venster.client_b = 6000;
    gewichten_venster.client_h = 4000;
    gewichten_doek.verplaats(0, 0, 6000, 4000);
    c = std::make_unique<coordinaten>(*this);
    vec = std::make_unique<KnoopVector>(*this);
    b = std::make_unique<BlossomFunctie>(*this);
    gew = std::make_unique<GewichtenForm>(*this, gewichten_doek, gewichten_venster);
}

StrookOmgeving::~StrookOmgeving() = default;

void StrookOmgeving::zet_kromme(int k, const std::vector<double>& knopen)
{
    const int m = static_cast<int>(knopen.size());
    // A knot vector of m entries at order k carries m - k points: 7 knots at order 3 give 4
    // points, at x = 1000 ... 4000 with y going 1000, 1500, 1000, 1500.
    const int punten = m - k;
    c->dimensioneer_punten(punten);
    for (int i = 0; i < punten; ++i)
        c->zet_punt(i, Punt(1000.0f * (i + 1), 1000.0f + 500.0f * (i % 2)));
    c->orde = k;
    c->orde_gezet = true;
    vec->dimensioneer_knopenvector(m);
    for (int i = 0; i < m; ++i)
        vec->zet_knoop(i, knopen[static_cast<std::size_t>(i)]);
    gew->dimensioneer_gewichten(punten);
    gew->zet_niet_rationeel();
}

void StrookOmgeving::teken_mengfuncties()
{
    veld.mengstat = true;
    meng.zet_schaal(-200000, 120, 1200000, -20);
    b->teken_linker_virtuele_mengfuncties();
    b->teken_spline();
    b->teken_rechter_virtuele_mengfuncties();
}
