#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "geometry/EditorVelden.h"
#include "geometry/KnoopVector.h"
#include "geometry/ModelOmgeving.h"
#include "geometry/coordinaten.h"
#include "platform/OpnameTekenvlak.h"
#include "support/NepDialogen.h"
#include "support/NepVenster.h"
#include "weights/GewichtenForm.h"

// The weights window with a real polygon behind it. Its canvas and window
// are recording ones unless the test brings its own (a Qt window). Counts the
// versions stored and the repaints of the main canvas asked for, and keeps their order. Header only,
// so the Qt tests can use it as well.
class GewichtenOpstelling : public ModelOmgeving {
public:
    // A weights window of breedte x hoogte twips, laid out for aantal_punten points.
    GewichtenOpstelling(int aantal_punten, double breedte, double hoogte)
    {
        gewichten_venster.client_b = breedte;
        gewichten_venster.client_h = hoogte;
        maak(aantal_punten, gewichten_doek, gewichten_venster);
    }
    GewichtenOpstelling(int aantal_punten, Tekenvlak& doek, Venster& venster)
    {
        maak(aantal_punten, doek, venster);
    }

    GewichtenForm& form() { return *gewichtenform; }
    void zet_gewichten(const std::vector<double>& w)
    {
        for (std::size_t i = 0; i < w.size(); ++i)
            gewichtenform->zet_gewichten(static_cast<int>(i), w[i]);
    }
    std::vector<double> alle_gewichten() const
    {
        std::vector<double> w;
        for (int i = 0; i < gewichtenform->aantal_gewichten(); ++i)
            w.push_back(gewichtenform->gewicht(i));
        return w;
    }
    // The circles drawn on the recording weights canvas since it was last forgotten.
    std::vector<OpnameTekenvlak::Opname> markers() const
    {
        return gewichten_doek.van_soort(OpnameTekenvlak::Soort::Cirkel);
    }

    coordinaten& polygoon() override { return *c; }
    KnoopVector& knoopvector() override { return *vec; }
    BlossomFunctie& blossomfunctie() override
    {
        throw std::logic_error("the weights window needs no blossom engine");
    }
    GewichtenForm& gewichten() override { return *gewichtenform; }
    EditorVelden& velden() override { return v; }
    Tekenvlak& doek() override { return Doek; }
    Tekenvlak& knopenstrook() override { return Knopen; }
    Tekenvlak& mengpaneel() override { return meng; }
    Dialogen& dialogen() override { return dialogenfake; }
    void sla_versie_op() override
    {
        ++versies;
        volgorde += 'v';
    }
    void herteken_doek() override
    {
        ++hertekeningen;
        volgorde += 'h';
    }

    int versies = 0;
    int hertekeningen = 0;
    // What was asked of the main window, in order: 'v' a version, 'h' a repaint.
    std::string volgorde;
    EditorVelden v;
    OpnameTekenvlak Doek, Knopen, meng, gewichten_doek;
    NepVenster gewichten_venster;
    NepDialogen dialogenfake;
    std::unique_ptr<coordinaten> c;
    std::unique_ptr<KnoopVector> vec;
    std::unique_ptr<GewichtenForm> gewichtenform;

private:
    void maak(int aantal_punten, Tekenvlak& doek, Venster& venster)
    {
        v.vul_kleuren();
        v.Bezierkleur = rgb(10, 20, 30);
        c = std::make_unique<coordinaten>(*this);
        vec = std::make_unique<KnoopVector>(*this);
        gewichtenform = std::make_unique<GewichtenForm>(*this, doek, venster);
        for (int i = 0; i < aantal_punten; ++i)
            c->toevoegen(Punt(1000.f * i, 1000));
        versies = 0;
        volgorde.clear();
        gewichtenform->herschaal();
    }
};
