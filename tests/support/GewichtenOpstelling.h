#pragma once
#include <string>
#include <vector>

#include "curve/KrommeToestand.h"
#include "geometry/TekenStijl.h"
#include "platform/OpnameTekenvlak.h"
#include "support/NepVenster.h"
#include "weights/GewichtenForm.h"

// The weights window on a curve of its own. Its canvas and window are
// recording ones unless the test brings its own (a Qt window). The mouse
// goes through druk, beweeg and los, which do with the form's outcome what
// the editor does, and count the versions stored and the repaints of the
// main canvas asked for, in their order. Header only, so the Qt tests can
// use it as well.
class GewichtenOpstelling {
public:
    // A weights window of breedte x hoogte twips, laid out for aantal_punten points.
    GewichtenOpstelling(int aantal_punten, double breedte, double hoogte)
    {
        gewichten_venster.client_b = breedte;
        gewichten_venster.client_h = hoogte;
        maak(aantal_punten, gewichten_doek, gewichten_venster);
    }
    GewichtenOpstelling(int aantal_punten, Tekenvlak& doek, Venster& venster) { maak(aantal_punten, doek, venster); }

    GewichtenForm& form() { return *gewichtenform; }
    void zet_gewichten(const std::vector<double>& w)
    {
        for (std::size_t i = 0; i < w.size(); ++i)
            kromme.gewichten.zet_gewichten(static_cast<int>(i), w[i]);
    }
    std::vector<double> alle_gewichten() const { return kromme.gewichten.gewichten(); }
    // The circles drawn on the recording weights canvas since it was last forgotten.
    std::vector<OpnameTekenvlak::Opname> markers() const
    {
        return gewichten_doek.van_soort(OpnameTekenvlak::Soort::Cirkel);
    }

    void druk(int knop, float x, float y) { pas_toe(gewichtenform->Doek_MouseDown(knop, x, y)); }
    void beweeg(int knop, float x, float y) { gewichtenform->Doek_MouseMove(knop, x, y); }
    void los(int knop, float x, float y)
    {
        const GewichtenUitkomst uitkomst = gewichtenform->Doek_MouseUp(knop, x, y);
        if (uitkomst == GewichtenUitkomst::versie)
            kromme.zoek_grootste_gewicht();
        pas_toe(uitkomst);
    }

    int versies = 0;
    int hertekeningen = 0;
    // What was asked of the main window, in order: 'v' a version, 'h' a repaint.
    std::string volgorde;
    KrommeToestand kromme;
    coordinaten* const c = &kromme.c;
    TekenStijl v;
    OpnameTekenvlak gewichten_doek;
    NepVenster gewichten_venster;
    std::unique_ptr<GewichtenForm> gewichtenform;

private:
    void pas_toe(GewichtenUitkomst uitkomst)
    {
        if (uitkomst == GewichtenUitkomst::niets)
            return;
        if (uitkomst == GewichtenUitkomst::versie) {
            ++versies;
            volgorde += 'v';
        }
        ++hertekeningen;
        volgorde += 'h';
    }

    void maak(int aantal_punten, Tekenvlak& doek, Venster& venster)
    {
        v.vul_kleuren();
        v.Bezierkleur = rgb(10, 20, 30);
        gewichtenform = std::make_unique<GewichtenForm>(kromme.gewichten, v, doek, venster);
        for (int i = 0; i < aantal_punten; ++i)
            kromme.toevoegen(Punt(1000.f * i, 1000));
        gewichtenform->herschaal();
    }
};
