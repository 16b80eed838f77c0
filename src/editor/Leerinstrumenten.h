#pragma once
#include <optional>
#include <vector>

#include "analyse/Interpolatie.h"
#include "curve/KrommeToestand.h"
#include "editor/BasisPlot.h"
#include "editor/Gegevenspunten.h"

class Tekenvlak;
class Tolvane;

// The state of the instruments of smoothness and interpolation: the views
// "&Afgeleiden", "K&rommingskam" and "Ge&wichtsbollen" with the parameter
// they show, and the mode "Interpo&leren" with its data points.
struct Leerinstrumenten {
    bool afgeleiden = false;
    bool kam = false;
    bool bollen = false;
    std::optional<double> muis_t;  // the curve parameter last under the mouse

    bool interpoleren = false;
    analyse::Parametrisatie parametrisatie = analyse::Parametrisatie::koordlengte;
    int orde = 4;  // the order wanted, while the data points are fewer
    Gegevenspunten gegevens;
};

// The editor's side of these instruments (TolvaneAnalyse, TolvaneInterpolatie),
// a friend of the editor.
struct Instrumentenhulp {
    // The parameter the views show: the fixed one of de Boor's steps, else
    // the last one under the mouse, else the middle of the domain.
    static double parameter(const Tolvane& t);
    // The comb, the disks, the derivatives and the marks of the data points.
    static void teken(Tolvane& t);
    // The parameter under the mouse; true when the canvas must be repainted for it.
    static bool volg_muis(Tolvane& t, std::optional<double> onder_muis);
    // Beside the cursor of the basis-function window, the disks' shares.
    static void schrijf_aandelen(Tolvane& t, Tekenvlak& vlak, const BasisPlot::Schaal* schaal);

    static void voeg_gegeven_toe(Tolvane& t, const Punt& p);
    // The curve through the data points; false (with the message when melden) when refused.
    static bool interpoleer(Tolvane& t, bool melden);
    // The data point within reach of canvas point (X, Y), which a right press drags.
    static std::optional<int> gegeven_bij(Tolvane& t, float X, float Y);
    static void kies_parametrisatie(Tolvane& t, analyse::Parametrisatie soort);
    // An order chosen while the curve shown interpolates data points: it
    // becomes the order wanted and the curve passes through them again
    // (before the command stores its one version).
    static void na_ordekeuze(Tolvane& t);
    static void teken_gegevens(Tolvane& t);
};
