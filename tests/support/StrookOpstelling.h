#pragma once
#include <vector>

#include "support/ModelOpstelling.h"

// The model of one curve with the knot-strip settings of the examples
// (breedtestap 200, vectorlengte 800: knot values -2 ... 6 at x = 100 ... 900)
// and three different colours for virtual knots, real knots and frame lines.
class StrookOpstelling : public ModelOpstelling {
public:
    StrookOpstelling()
    {
        editorvelden.virtueel = rgb(150, 150, 150);
        editorvelden.Reeel = rgb(0, 0, 200);
        editorvelden.lijnkleur = rgb(90, 90, 90);
        editorvelden.BollenStraal = 60;
        maat.breedtestap = 200;
        maat.vectorlengte = 800;
        maat.hoogte = 500;
    }

    // A curve of order k on these knots: knopen.size() - k control points, weights 1.
    void kromme_op(int k, const std::vector<double>& knopen)
    {
        std::vector<Punt> punten;
        for (int i = 0; i + k < static_cast<int>(knopen.size()); ++i)
            punten.emplace_back(1000.0f * (i + 1), 1000.0f + 500.0f * (i % 2));
        zet_kromme(punten, k);
        zet_knopen(knopen);
    }

    // The strip as the editor draws it, and its picking and placing.
    void teken_vector() { vec->teken_vector(Knopen, maat, c->orde, editorvelden); }
    void teken_lijn() { vec->teken_lijn(Knopen, maat); }
    int zoek_knooppunt(float X) const { return vec->zoek_knooppunt(X, maat); }
    void plaats_knooppunt(float X, int index, double vangst = 0) { vec->plaats_knooppunt(X, index, maat, vangst); }

    StrookMaat maat;
};
