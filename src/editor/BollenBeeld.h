#pragma once
#include <vector>

#include "editor/BasisPlot.h"

class KrommeToestand;
class Tekenvlak;
struct TekenStijl;

// "Ge&wichtsbollen": every control point as a disk in its colour whose area
// is its share in the curve point at the parameter, so the areas sum to that
// of a disk of radius totale_straal (the curve point's "mass"); and the
// shares written beside the cursor of the basis-function window.
struct BollenBeeld {
    // In control-point radii, at least this many pixels.
    static constexpr double straal_in_punten = 3.5, straal_pixels = 14;

    static double totale_straal(const Tekenvlak& doek, const TekenStijl& stijl);
    static void teken(Tekenvlak& doek, const KrommeToestand& kromme, const TekenStijl& stijl,
                      const std::vector<double>& aandelen);
    // "P3: 0.4219", one line a point with a share, beside the cursor at t,
    // in the plot's scale; without one it is worked out from the plot.
    static void schrijf_bij_cursor(Tekenvlak& basisvlak, const KrommeToestand& kromme, const TekenStijl& stijl,
                                   double t, const std::vector<double>& aandelen,
                                   const BasisPlot::Schaal* schaal = nullptr);
};
