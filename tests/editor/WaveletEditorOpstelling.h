#pragma once
#include <gtest/gtest.h>

#include <vector>

#include "curve/KrommeWaarde.h"
#include "geometry/coordinaten.h"
#include "support/BlossomLeerboek.h"
#include "support/EditorOpstelling.h"

// The curves the tests of the editor's wavelet step make, and the curve
// evaluated apart from the program.
namespace waveleteditor {

// Multiples of 16 on the canvas: for the curves below halving then gives
// whole points without rounding, so nothing but the step itself is measured.
inline Punt klikpunt(int i)
{
    return Punt(static_cast<float>(16 * (31 + 29 * i)), static_cast<float>(16 * (94 + (173 * i) % 280)));
}

// A curve of orde on the first aantal click points, open uniform.
inline void maak_kromme(EditorOpstelling& o, int orde, int aantal)
{
    std::vector<Punt> punten;
    for (int i = 0; i < aantal; ++i)
        punten.push_back(klikpunt(i));
    ASSERT_TRUE(o.maak_kromme(orde, punten));
}

inline int segmenten(EditorOpstelling& o) { return o.t().kromme().c.graad() + 2 - o.t().kromme().c.orde; }

// The curve point at u of the editor's curve, by de Boor's algorithm written for the tests.
inline leerboek::Punt2 krommepunt(const KrommeToestand& k, double u)
{
    const Kromme w = als_kromme(k);
    const auto h = leerboek::de_boor(w.knopen, leerboek::als_double(w.punten), w.gewichten, w.orde,
                                     leerboek::interval(w.knopen, w.orde, u), u);
    return {h[0] / h[2], h[1] / h[2]};
}

}  // namespace waveleteditor
