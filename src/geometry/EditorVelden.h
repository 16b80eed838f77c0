#pragma once
#include <array>

#include "platform/Kleur.h"

// The editor's public state that every drawing part reads: colours, sizes and
// view flags. The editor window derives from it, so these are its fields.
struct EditorVelden {
    int ControleStraal = 60;
    Kleur Datakleur = 0;
    Kleur controlkleur = 0;
    Kleur lijnkleur = 0;
    Kleur krommekleur = 0;
    Kleur doekkleur = 0;
    int berngrootte = 3000;
    int Schaal = 2;
    Kleur virtueel = 0;
    Kleur Reeel = 0;
    Kleur Bezierkleur = 0;
    Kleur segmentkleur = 0;
    int BollenStraal = 60;
    float vectorlengte = 0;
    float breedtestap = 2000;
    float hoogte = 500;
    int index = 0;
    bool segment = false;
    bool mengstat = false;
    bool gewichtstat = false;
    bool knooppunten = true;

    // Colour number index of the eight-colour table (index taken modulo 8).
    Kleur kleur(double index) const;
    void vul_kleuren();

protected:
    std::array<Kleur, 9> kleuren{};
};
