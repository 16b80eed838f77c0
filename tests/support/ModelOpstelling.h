#pragma once
#include <memory>
#include <vector>

#include "blossom/BlossomFunctie.h"
#include "geometry/EditorVelden.h"
#include "geometry/KnoopVector.h"
#include "geometry/ModelOmgeving.h"
#include "geometry/Punt.h"
#include "geometry/coordinaten.h"
#include "platform/OpnameTekenvlak.h"
#include "support/NepDialogen.h"
#include "support/NepVenster.h"
#include "weights/GewichtenForm.h"

// The model objects on their own, without the editor: a real polygon, knot
// vector, blossom engine and weight table that reach each other through this
// environment, drawing on recording surfaces, with scripted dialogs.
//
//     ModelOpstelling o;
//     o.zet_kromme({{0, 0}, {1000, 0}, {1000, 1000}}, 3);  // uniform knots, weights 1
//     o.b->teken_spline();
//     o.Doek.van_soort(OpnameTekenvlak::Soort::Lijn) ...
//
// The colours and flags are the editor's defaults from EditorVelden, with the
// colour table filled; sla_versie_op and herteken_doek only count.
class ModelOpstelling : public ModelOmgeving {
public:
    ModelOpstelling();
    ~ModelOpstelling() override;

    // Replaces the curve by these points; with orde >= 1 the order is fixed
    // and the knot vector sized for it and made uniform, otherwise no order.
    // All weights become 1. Stores no version.
    void zet_kromme(const std::vector<Punt>& punten, int orde);
    // Sizes the knot vector to these knots and sets them.
    void zet_knopen(const std::vector<double>& knopen);
    // Weight i of the table for i = 0 ... size - 1, and the largest weight.
    void zet_gewichten(const std::vector<double>& gewichten);
    std::vector<double> knopen() const;

    coordinaten& polygoon() override { return *c; }
    KnoopVector& knoopvector() override { return *vec; }
    BlossomFunctie& blossomfunctie() override { return *b; }
    GewichtenForm& gewichten() override { return *gewichtentabel; }
    EditorVelden& velden() override { return editorvelden; }
    Tekenvlak& doek() override { return Doek; }
    Tekenvlak& knopenstrook() override { return Knopen; }
    Tekenvlak& mengpaneel() override { return meng; }
    Dialogen& dialogen() override { return nep_dialogen; }
    void sla_versie_op() override { ++versies; }
    void herteken_doek() override { ++hertekeningen; }

    EditorVelden editorvelden;
    OpnameTekenvlak Doek, Knopen, meng, gewichten_doek;
    NepVenster gewichten_venster;
    NepDialogen nep_dialogen;
    int versies = 0;        // calls of sla_versie_op
    int hertekeningen = 0;  // calls of herteken_doek (which draws nothing here)

    std::unique_ptr<coordinaten> c;
    std::unique_ptr<KnoopVector> vec;
    std::unique_ptr<BlossomFunctie> b;
    std::unique_ptr<GewichtenForm> gewichtentabel;  // made after the polygon, which it reads
};
