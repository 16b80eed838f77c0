#pragma once
#include <optional>
#include <string>
#include <vector>

#include "analyse/Interpolatie.h"
#include "curve/KrommeToestand.h"
#include "editor/BasisPlot.h"
#include "editor/Gegevenspunten.h"

class LabelLaag;
class Tekenvlak;
struct Kromme;
struct TekenStijl;

// The instruments of smoothness and interpolation: the views "&Afgeleiden",
// "K&rommingskam" and "Ge&wichtsbollen" with the parameter they show, and
// the mode "Interpo&leren" with its data points. It takes the curve, the
// style and the surface to draw on as arguments; what the interpolation
// asks of the editor goes through Leerinstrumenten::Editor.
class Leerinstrumenten {
public:
    // What the interpolation asks of the editor.
    class Editor {
    public:
        // The curve through the data points becomes the curve shown when it
        // keeps the program's limits; false (the user told when melden) if not.
        virtual bool neem_interpolant(const Kromme& kromme, bool melden) = 0;
        virtual void meld(const std::string& tekst) = 0;
        // The curve changed in place by "Interpo&leren", stored as one version.
        virtual void bewaar_interpolant() = 0;

    protected:
        ~Editor() = default;
    };

    bool afgeleiden = false;
    bool kam = false;
    bool bollen = false;
    std::optional<double> muis_t;  // the curve parameter last under the mouse

    bool interpoleren = false;
    analyse::Parametrisatie parametrisatie = analyse::Parametrisatie::koordlengte;
    int orde = 4;  // the order wanted, while the data points are fewer
    Gegevenspunten gegevens;

    // The parameter the views show: the fixed one of de Boor's steps, else
    // the last one under the mouse, else where de Boor's triangle shows
    // (deboor_t), else the middle of the domain.
    double parameter(const KrommeToestand& kromme, std::optional<double> vast, std::optional<double> deboor_t) const;
    // The parameter under the mouse; true when a view shows it moved.
    bool volg_muis(std::optional<double> onder_muis);
    bool toont_beeld() const { return afgeleiden || kam || bollen; }
    // The disks at t, drawn first; then the comb and the derivatives at t,
    // their labels placed in labels, which are drawn.
    void teken_bollen(Tekenvlak& doek, const KrommeToestand& kromme, const TekenStijl& stijl, double t) const;
    void teken(Tekenvlak& doek, const KrommeToestand& kromme, const TekenStijl& stijl, LabelLaag labels,
               double t) const;
    // Beside the cursor of the basis-function window, the disks' shares at u
    // (while they show on a curve drawn).
    void schrijf_aandelen(Tekenvlak& vlak, const KrommeToestand& kromme, const TekenStijl& stijl, double u,
                          const BasisPlot::Schaal* schaal = nullptr) const;
    void teken_gegevens(Tekenvlak& doek, const TekenStijl& stijl) const;
    // The data point within reach of canvas point (X, Y), which a right press drags.
    std::optional<int> gegeven_bij(const Tekenvlak& doek, const TekenStijl& stijl, float X, float Y) const;

    // The curve through the data points; false (with the message when melden) when refused.
    bool interpoleer(Editor& editor, bool melden) const;
    void voeg_gegeven_toe(Editor& editor, const Punt& p);
    // Another parametrisation: the curve through the points shown anew, as one version.
    void kies_parametrisatie(Editor& editor, analyse::Parametrisatie soort);
    // An order chosen while the curve shown interpolates data points: it
    // becomes the order wanted and the curve passes through them again
    // (before the command stores its one version).
    void na_ordekeuze(Editor& editor, int gekozen);
};
