#include "support/ModelOpstelling.h"

ModelOpstelling::ModelOpstelling()
{
    editorvelden.vul_kleuren();
    c = std::make_unique<coordinaten>(*this);
    vec = std::make_unique<KnoopVector>(*this);
    b = std::make_unique<BlossomFunctie>(*this);
    gewichtentabel = std::make_unique<GewichtenForm>(*this, gewichten_doek, gewichten_venster);
}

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
        vec->dimensioneer_knopenvector(aantal + orde);
        vec->zet_uniform();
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
    gewichtentabel->zoek_grootste_gewicht();
}

std::vector<double> ModelOpstelling::knopen() const
{
    const std::vector<double>& w = vec->waarden();
    return std::vector<double>(w.begin(), w.begin() + vec->knopenlengte());
}
