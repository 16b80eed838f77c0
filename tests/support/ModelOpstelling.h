#pragma once
#include <memory>
#include <vector>

#include "bezier/Beeld.h"
#include "blossom/BlossomFunctie.h"
#include "blossom/BlossomInvoegen.h"
#include "blossom/KrommeTekenaar.h"
#include "blossom/KrommeZoeker.h"
#include "blossom/MengPlot.h"
#include "curve/KrommeToestand.h"
#include "curve/KrommeWaarde.h"
#include "geometry/Punt.h"
#include "geometry/TekenStijl.h"
#include "platform/OpnameTekenvlak.h"
#include "support/NepDialogen.h"

// A curve with the model objects the editor composes around it: the
// evaluation engine b, the drawing walk and the picker, drawing on recording
// surfaces in a style with the editor's default sizes and the colour table
// filled, at the drawing step stap.
//
//     ModelOpstelling o;
//     o.zet_kromme({{0, 0}, {1000, 0}, {1000, 1000}}, 3);  // uniform knots, weights 1
//     o.teken_spline();
//     o.Doek.van_soort(OpnameTekenvlak::Soort::Lijn) ...
class ModelOpstelling {
public:
    ModelOpstelling();
    virtual ~ModelOpstelling();

    // Replaces the curve by these points; with orde >= 1 the order is fixed
    // and the knot vector sized for it and made uniform, otherwise no order.
    // All weights become 1.
    void zet_kromme(const std::vector<Punt>& punten, int orde);
    // Sizes the knot vector to these knots and sets them.
    void zet_knopen(const std::vector<double>& knopen);
    // Weight i of the table for i = 0 ... size - 1, and the largest weight.
    void zet_gewichten(const std::vector<double>& gewichten);
    std::vector<double> knopen() const;

    // What the editor asks of the model objects.
    void teken_spline() { tekenaar.teken_spline(Doek, stap); }
    void teken_spline_in_kleur(int van, int tot) { tekenaar.teken_spline_in_kleur(Doek, stap, van, tot); }
    double zoek_twaarde(const Punt& p) { return zoeker.zoek_twaarde(p); }
    // Refinements as the editor takes them: a refusal is told; true when the curve changed.
    bool maak_spline(double t) { return verfijn(::maak_spline(kromme, t)); }
    bool splits_in_helft() { return verfijn(::splits_in_helft(kromme)); }
    // The panel repaint: left part, the curve with the real part, right
    // part; the plot stays readable (mengwaarden) until the next one.
    void teken_mengfuncties();
    // A new panel repaint, for its parts one by one.
    MengPlot& nieuw_plot()
    {
        plot = std::make_unique<MengPlot>(*b, meng, editorvelden, stap);
        return *plot;
    }

    KrommeToestand kromme;
    coordinaten* const c = &kromme.c;
    KnoopVector* const vec = &kromme.vec;
    GewichtenTabel* const gewichtentabel = &kromme.gewichten;
    TekenStijl editorvelden;
    float stap = 0.2f;
    OpnameTekenvlak Doek, Knopen, meng;
    NepDialogen nep_dialogen;

    std::unique_ptr<BlossomFunctie> b = std::make_unique<BlossomFunctie>(kromme);
    KrommeTekenaar tekenaar{kromme, editorvelden};
    KrommeZoeker zoeker{*b};
    Beeld be{*b, tekenaar, editorvelden};
    std::unique_ptr<MengPlot> plot;

private:
    bool verfijn(const Krommeuitkomst& v)
    {
        if (!v.melding.empty())
            nep_dialogen.melding(v.melding, "Tolvane");
        if (v.kromme)
            zet_uitkomst(v, kromme);
        return v.kromme.has_value();
    }
};
