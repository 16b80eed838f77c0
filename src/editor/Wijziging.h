#pragma once
#include <optional>
#include <string>

#include "curve/KrommeToestand.h"
#include "curve/Krommeuitkomst.h"
#include "wavelet/NiveauDetails.h"

// What a command made of the curve: the new curve, or nothing when the
// command refused (melding says why), or the curve shown already changed in
// place (al_veranderd). A melding beside a new curve is told as well.
// Tolvane::pas_toe applies it as one transaction.
struct Wijziging {
    // What the wavelet details of the curve do: follow the curve as every
    // change makes them, take the level a wavelet step left out on top, or
    // lose the top level that was built back into the finer curve.
    enum class Details { volgen, stap_omlaag, teruggezet };

    std::optional<KrommeToestand> kromme;
    std::string melding;
    Details details = Details::volgen;
    std::optional<NiveauDetails> niveau;  // with stap_omlaag: what the step left out, when it kept any
    // The curve shown was changed in place by a change that keeps the
    // program's limits by its nature (a point or a knot moved, a layout of
    // the knots) or was checked before (an interpolation, a curve read from a
    // file): it is stored as it is, without a check and without a previous curve.
    bool al_veranderd = false;

    // A command's new curve (or none) in place of huidig, which keeps what
    // the plain curve does not hold, with the command's message.
    static Wijziging van(const KrommeToestand& huidig, const Krommeuitkomst& uitkomst);
    // The curve shown as it has been changed in place.
    static Wijziging in_plaats();
};
