#pragma once
#include "blossom/KrommeTekenaar.h"
#include "curve/KrommeToestand.h"
#include "geometry/TekenStijl.h"

class Tekenvlak;

// "V&orige kromme": the curve as it was before the last refinement command
// (a knot inserted, the segments halved, the wavelet step, the details
// built back, the order raised, a knot removed), drawn faintly under the
// curve with its control polygon until the curve changes again, so that
// what stayed the same shows.
class VorigeKromme {
public:
    VorigeKromme() = default;
    VorigeKromme(const VorigeKromme&) = delete;
    VorigeKromme& operator=(const VorigeKromme&) = delete;

    bool aan = false;  // the view is on (the curve is kept also while it is off)

    void zet(const KrommeToestand& kromme);
    void vergeet() { aanwezig_ = false; }
    // The curve kept; nothing after a later change.
    const KrommeToestand* kromme() const { return aanwezig_ ? &kromme_ : nullptr; }

    // While the view is on: the polygon and the curve in shades of their
    // colours a quarter of the way from the background.
    void teken(Tekenvlak& doek, const TekenStijl& stijl, float stap);

    // The colour deel of the way from achtergrond to kleur.
    static Kleur vervaagd(Kleur kleur, Kleur achtergrond, double deel = 0.25);

private:
    KrommeToestand kromme_;
    bool aanwezig_ = false;
    TekenStijl stijl_;
    KrommeTekenaar tekenaar_{kromme_, stijl_};
};
