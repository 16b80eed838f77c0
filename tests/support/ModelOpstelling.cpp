/*
 * Fills and draws the model objects directly, without a running editor. Setting a curve replaces
 * points, order, knots and weights together, each array being sized before its entries are set, so
 * that the parts fit one another afterwards.
 */
#include "support/ModelOpstelling.h"

ModelOpstelling::ModelOpstelling() { editorvelden.vul_kleuren(); }

ModelOpstelling::~ModelOpstelling() = default;

void ModelOpstelling::zet_kromme(const std::vector<Punt>& punten, int orde)
{
    const int aantal = static_cast<int>(punten.size());
    c->restart();
    c->dimensioneer_punten(aantal);
    for (int i = 0; i < aantal; ++i)
        c->zet_punt(i, punten[static_cast<std::size_t>(i)]);
    if (orde >= 1) {
        c->orde = orde;
        c->orde_gezet = true;
        // One knot per point plus the order: 6 points of order 3 get 9 knots.
        vec->dimensioneer_knopenvector(aantal + orde);
        vec->zet_uniform(orde);
    } else {
        vec->restart();
    }
    gewichtentabel->dimensioneer_gewichten(aantal);
    zet_gewichten(std::vector<double>(static_cast<std::size_t>(aantal), 1.0));
}

void ModelOpstelling::zet_knopen(const std::vector<double>& knopen)
{
    vec->dimensioneer_knopenvector(static_cast<int>(knopen.size()));
    for (std::size_t i = 0; i < knopen.size(); ++i)
        vec->zet_knoop(static_cast<int>(i), knopen[i]);
}

void ModelOpstelling::zet_gewichten(const std::vector<double>& gewichten)
{
    for (std::size_t i = 0; i < gewichten.size(); ++i)
        gewichtentabel->zet_gewichten(static_cast<int>(i), gewichten[i]);
    // The largest weight is kept apart from the table, so it has to be sought again after the last
    // change.
    kromme.zoek_grootste_gewicht();
}

std::vector<double> ModelOpstelling::knopen() const
{
    // The array may be longer than the knot vector, so only the first knopenlengte values are
    // returned.
    const std::vector<double>& w = vec->waarden();
    return std::vector<double>(w.begin(), w.begin() + vec->knopenlengte());
}

void ModelOpstelling::teken_mengfuncties()
{
    meng.zet_schaal(-200000, 120, 1200000, -20);
    // The three drawing calls share this one plot, and the curve walk in the middle feeds it the
    // real part.
    plot = std::make_unique<MengPlot>(*b, meng, editorvelden, stap);
    plot->teken_linker_virtuele_mengfuncties();
    tekenaar.teken_spline(Doek, stap, plot.get());
    plot->teken_rechter_virtuele_mengfuncties();
}
