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
        editorvelden.breedtestap = 200;
        editorvelden.vectorlengte = 800;
        editorvelden.hoogte = 500;
        editorvelden.BollenStraal = 60;
    }

    // A curve of order k on these knots: knopen.size() - k control points, weights 1.
    void kromme(int k, const std::vector<double>& knopen)
    {
        std::vector<Punt> punten;
        for (int i = 0; i + k < static_cast<int>(knopen.size()); ++i)
            punten.emplace_back(1000.0f * (i + 1), 1000.0f + 500.0f * (i % 2));
        zet_kromme(punten, k);
        zet_knopen(knopen);
    }

    // What the panel repaint asks of the engine: left part, the curve with
    // the real part, right part.
    void teken_mengfuncties()
    {
        editorvelden.mengstat = true;
        meng.zet_schaal(-200000, 120, 1200000, -20);
        b->teken_linker_virtuele_mengfuncties();
        b->teken_spline();
        b->teken_rechter_virtuele_mengfuncties();
    }

    // Nothing here draws the whole canvas.
    void herteken_doek() override {}
};
