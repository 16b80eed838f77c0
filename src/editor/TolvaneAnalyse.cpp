// "&Afgeleiden", "K&rommingskam" and "Ge&wichtsbollen": views of the curve's
// derivatives and basis, no change of the curve and no version.
#include "analyse/Gewichtsbollen.h"
#include "analyse/Krommingskam.h"
#include "curve/KrommeWaarde.h"
#include "editor/AfgeleidenBeeld.h"
#include "editor/BollenBeeld.h"
#include "editor/KamBeeld.h"
#include "editor/LabelLaag.h"
#include "editor/Tolvane.h"

void Tolvane::mntBeeldAfgeleiden_Click()
{
    instrumenten_.afgeleiden = !instrumenten_.afgeleiden;
    if (!instrumenten_.afgeleiden)
        statusregel_.afgeleide({});
    else
        Instrumentenhulp::volg_muis(*this, std::nullopt);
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

double Instrumentenhulp::parameter(const Tolvane& t)
{
    if (const std::optional<double> vast = t.deboor_stappen_.vast())
        return *vast;
    const KnoopVector& vec = t.kromme_.vec;
    const int k = t.kromme_.c.orde;
    if (t.instrumenten_.muis_t || k < 1)
        return t.instrumenten_.muis_t.value_or(0);
    // Without a mouse (a figure from the command line) where de Boor's triangle is.
    if (t.beeld_.deboor && t.deboor_t_)
        return *t.deboor_t_;
    return (vec.knoop(k - 1) + vec.knoop(t.kromme_.c.graad() + 1)) / 2;
}

bool Instrumentenhulp::volg_muis(Tolvane& t, std::optional<double> onder_muis)
{
    Leerinstrumenten& i = t.instrumenten_;
    const bool verschoven = onder_muis && onder_muis != i.muis_t;
    if (onder_muis)
        i.muis_t = onder_muis;
    if (!t.kromme_getekend())
        return false;
    if (i.afgeleiden) {
        const AfgeleidenBeeld beeld(als_kromme(t.kromme_), t.stijl_);
        t.statusregel_.afgeleide(beeld.statustekst(parameter(t), beeld.vangst(t.doek())));
    }
    return verschoven && (i.afgeleiden || i.bollen) && !t.deboor_stappen_.vast();
}

void Instrumentenhulp::teken(Tolvane& t)
{
    const Leerinstrumenten& i = t.instrumenten_;
    if (t.kromme_getekend() && (i.afgeleiden || i.kam || i.bollen)) {
        const Kromme kromme = als_kromme(t.kromme_);
        if (i.bollen)
            BollenBeeld::teken(t.doek(), t.kromme_, t.stijl_, analyse::aandelen(kromme, parameter(t)));
        // Their labels clear of each other, of the points drawn and of the
        // labels of the polar forms and de Boor's points, placed before.
        LabelLaag labels = t.labellaag();
        if (t.beeld_.deboor || t.beeld_.poolvormen)
            for (const Vak& vak : t.labelvakken_)
                labels.bedek(vak.x1, vak.y1, vak.x2, vak.y2);
        if (t.beeld_.bezier)
            for (const Punt& p : t.be_.bezierpunten())
                labels.punt(p.X, p.Y, std::max(0.0, t.stijl_.controle_straal()));
        if (i.kam)
            teken_krommingskam(t.doek(), labels, analyse::krommingskam(kromme), t.stijl_);
        if (i.afgeleiden) {
            const AfgeleidenBeeld beeld(kromme, t.stijl_);
            beeld.teken_naden(t.doek(), labels);
            beeld.teken(t.doek(), labels, parameter(t));
        }
        labels.teken(t.doek(), t.stijl_);
    }
    teken_gegevens(t);
}

void Instrumentenhulp::schrijf_aandelen(Tolvane& t, Tekenvlak& vlak, const BasisPlot::Schaal* schaal)
{
    if (!t.instrumenten_.bollen || !t.kromme_getekend())
        return;
    const double u = parameter(t);
    BollenBeeld::schrijf_bij_cursor(vlak, t.kromme_, t.stijl_, u, analyse::aandelen(als_kromme(t.kromme_), u), schaal);
}
