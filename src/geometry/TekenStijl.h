#pragma once
#include <array>

#include "platform/Kleur.h"

// The colours and sizes that drawing reads: the settings the user chooses
// (the settings dialog writes into them) and the fixed eight-colour table
// of the blending functions and colourings. The editor holds one and hands
// it to whatever draws.
struct TekenStijl {
    Kleur Datakleur = 0;             // curve points at the knots
    Kleur controlkleur = 0;          // control points
    Kleur lijnkleur = 0;             // polygon edges, frame lines of the panel
    Kleur krommekleur = 0;           // the curve
    Kleur doekkleur = 0;             // the canvas background
    Kleur segmentkleur = 0;          // the colourings
    Kleur Bezierkleur = 0;           // Bezier points, weight markers
    Kleur virtueel = 0;              // virtual knots
    Kleur Reeel = 0;                 // real knots
    int ControleStraal = 60;         // radius of control points, in canvas units
    int BollenStraal = 60;           // radius of knot and weight markers
    int berngrootte = 3000;          // side of the blending panel, in twips
    bool knooppunten = true;         // the curve points at the knots are marked
    double labelgrootte = 40.0 / 3;  // letters of the canvas's labels in pixels: 10 pt at 96 DPI
    // The presentation size: line widths, point radii on screen, labels and
    // cut points are drawn this many times as large; 1 draws them as
    // designed. The sizes above, which are stored, stay as they are.
    double vergroting = 1;

    // A line width in pixels at the presentation size, at least 1.
    int dikte(int pixels) const;
    // The radii that points are drawn with, at the presentation size.
    double controle_straal() const { return ControleStraal * vergroting; }
    double bollen_straal() const { return BollenStraal * vergroting; }
    // The letters of the labels in pixels at the presentation size.
    double labelletters() const { return labelgrootte * vergroting; }

    // Colour number index of the eight-colour table (index taken modulo 8);
    // at a presentation size, of the eight colours of Okabe and Ito.
    Kleur kleur(double index) const;
    void vul_kleuren();

    bool operator==(const TekenStijl&) const = default;

private:
    std::array<Kleur, 9> kleuren{};
};
