#pragma once
#include <optional>
#include <string>
#include <vector>

#include "analyse/Afgeleiden.h"
#include "analyse/Continuiteit.h"
#include "geometry/Kromme.h"
#include "platform/Kleur.h"

class LabelLaag;
class Tekenvlak;
struct TekenStijl;

// "&Afgeleiden": at a parameter the arrows of C'(t) and C''(t) from the
// curve point and the osculating circle with its radius, and every join
// of the curve below C1 marked. The arrows are C' times h1 and C'' times
// h2, round numbers (1, 2 or 5 times a power of ten) that make the arrows
// of an average point of the curve about a quarter of its size, written
// at their heads. Near a knot where C' or C'' jumps, the derivatives of
// both sides of the knot are drawn.
class AfgeleidenBeeld {
public:
    struct Schalen {
        double eerste = 0, tweede = 0;  // h1, h2; 0 when the curve has no derivative to show
    };
    // What is drawn: one side, or both at a knot.
    struct Keuze {
        std::vector<analyse::Afgeleide> kanten;  // left before right
        std::optional<analyse::Knoopverbinding> knoop;
    };

    static constexpr Kleur eerste_kleur = rgb(200, 30, 30);
    static constexpr Kleur tweede_kleur = rgb(20, 90, 220);
    static constexpr Kleur cirkel_kleur = rgb(0, 150, 80);
    static constexpr Kleur naad_kleur = rgb(230, 120, 0);

    AfgeleidenBeeld(Kromme kromme, const TekenStijl& stijl);

    const Schalen& schalen() const { return schalen_; }
    // How near (canvas units) the curve point of a knot must be to count as at it: fourteen pixels.
    double vangst(const Tekenvlak& doek) const;
    // The derivatives shown at t: those of the knot interval right of t, or
    // at a knot whose curve point lies within vangst canvas units of C(t)
    // and that leaves the curve below C2 there, those of both sides.
    Keuze kies(double t, double vangst) const;
    // The arrows at t, their scales and the radius into labels, clear of the curve point.
    void teken(Tekenvlak& doek, LabelLaag& labels, double t) const;
    // The joins below C1: at each, the curve point from the left and the
    // right ringed, with the continuity into labels beside it.
    void teken_naden(Tekenvlak& doek, LabelLaag& labels) const;
    // The status bar's part: "|C′| = 1234, κ = 0.0002 (r = 5000)",
    // at a knot with the values of both sides.
    std::string statustekst(double t, double vangst) const;

private:
    // analyse::afgeleide of the copy, which is checked once.
    std::optional<analyse::Afgeleide> afgeleide(double t, analyse::Kant kant = analyse::Kant::rechts) const;
    void teken_kant(Tekenvlak& doek, LabelLaag& labels, const analyse::Afgeleide& a, bool flauw) const;
    void teken_pijl(Tekenvlak& doek, LabelLaag& labels, const analyse::Vector2& van, const analyse::Vector2& v,
                    Kleur kleur, const std::string& tekst) const;

    Kromme kromme_;  // a copy: the editor hands a value made for the call
    const TekenStijl& stijl_;
    Schalen schalen_;
    bool gaaf_ = false;   // the copy is sound (Kromme::gebrek)
    double grootte_ = 0;  // the diagonal of the box round the curve
    std::vector<analyse::Knoopverbinding> knopen_;
};

// Numbers of any size with four significant digits: 0.0002315, 4321, 1.2e+07.
std::string vier_cijfers(double waarde);
// A round scale (1, 2 or 5 times a power of ten): "0.05", "2000", "5·10⁶", "2·10⁻⁷".
std::string schaal_tekst(double waarde);
