#pragma once
#include <memory>
#include <vector>

#include "blossom/BlossomFunctie.h"
#include "geometry/EditorVelden.h"
#include "geometry/KnoopVector.h"
#include "geometry/ModelOmgeving.h"
#include "geometry/coordinaten.h"
#include "platform/OpnameTekenvlak.h"
#include "support/NepDialogen.h"
#include "support/NepVenster.h"
#include "weights/GewichtenForm.h"

// The model objects of one curve on recording surfaces, without an editor:
// for tests of the knot strip and the blending plots.
class StrookOmgeving : public ModelOmgeving {
public:
    StrookOmgeving();
    ~StrookOmgeving() override;

    // A curve of order k on the given knots: knopen.size() - k control points
    // on a row, all weights 1.
    void zet_kromme(int k, const std::vector<double>& knopen);
    // The panel repaint of the blending plots: left part, curve with the real
    // part, right part.
    void teken_mengfuncties();

    EditorVelden veld;
    OpnameTekenvlak Doek, Knopen, meng, gewichten_doek;
    NepVenster gewichten_venster;
    NepDialogen dlg;
    std::unique_ptr<coordinaten> c;
    std::unique_ptr<KnoopVector> vec;
    std::unique_ptr<BlossomFunctie> b;
    std::unique_ptr<GewichtenForm> gew;
    int versies = 0;

    coordinaten& polygoon() override { return *c; }
    KnoopVector& knoopvector() override { return *vec; }
    BlossomFunctie& blossomfunctie() override { return *b; }
    GewichtenForm& gewichten() override { return *gew; }
    EditorVelden& velden() override { return veld; }
    Tekenvlak& doek() override { return Doek; }
    Tekenvlak& knopenstrook() override { return Knopen; }
    Tekenvlak& mengpaneel() override { return meng; }
    Dialogen& dialogen() override { return dlg; }
    void sla_versie_op() override { ++versies; }
    void herteken_doek() override {}
};
