// "&Afgeleiden", "K&rommingskam" and "Ge&wichtsbollen": views of the curve's
// derivatives and basis, no change of the curve and no version (Leerinstrumenten).
#include "curve/KrommeWaarde.h"
#include "editor/AfgeleidenBeeld.h"
#include "editor/LabelLaag.h"
#include "editor/Tolvane.h"

void Tolvane::mntBeeldAfgeleiden_Click()
{
    instrumenten_.afgeleiden = !instrumenten_.afgeleiden;
    if (!instrumenten_.afgeleiden)
        statusregel_.afgeleide({});
    else
        volg_instrumenten(std::nullopt);
    Doek_Paint();
}

void Tolvane::mntBeeldKrommingskam_Click()
{
    instrumenten_.kam = !instrumenten_.kam;
    Doek_Paint();
}

void Tolvane::mntBeeldGewichtsbollen_Click()
{
    instrumenten_.bollen = !instrumenten_.bollen;
    Doek_Paint();
}

bool Tolvane::volg_instrumenten(std::optional<double> onder_muis)
{
    const bool verschoven = instrumenten_.volg_muis(onder_muis);
    if (!kromme_getekend())
        return false;
    if (instrumenten_.afgeleiden) {
        const AfgeleidenBeeld beeld(als_kromme(kromme_), stijl_);
        statusregel_.afgeleide(beeld.statustekst(instrumentparameter(), beeld.vangst(doek())));
    }
    return verschoven && !deboor_stappen_.vast();
}

void Tolvane::teken_instrumenten()
{
    const Leerinstrumenten& i = instrumenten_;
    if (kromme_getekend() && i.toont_beeld()) {
        const double t = instrumentparameter();
        i.teken_bollen(doek(), kromme_, stijl_, t);
        // Their labels clear of each other, of the points drawn and of the
        // labels of the polar forms and de Boor's points, placed before.
        LabelLaag labels = labellaag();
        if (beeld_.deboor || beeld_.poolvormen)
            for (const Vak& vak : labelvakken_)
                labels.bedek(vak.x1, vak.y1, vak.x2, vak.y2);
        if (beeld_.bezier)
            for (const Punt& p : doekbeeld_.bezier().bezierpunten())
                labels.punt(p.X, p.Y, std::max(0.0, stijl_.controle_straal()));
        i.teken(doek(), kromme_, stijl_, std::move(labels), t);
    }
    if (i.interpoleren && !i.gegevens.punten.empty())
        i.teken_gegevens(doek(), stijl_);
}

void Tolvane::schrijf_aandelen(Tekenvlak& vlak, const BasisPlot::Schaal* schaal) const
{
    instrumenten_.schrijf_aandelen(vlak, kromme_, stijl_, instrumentparameter(), schaal);
}
