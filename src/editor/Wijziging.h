#pragma once
#include <optional>
#include <string>

#include "curve/KrommeToestand.h"
#include "curve/Krommeuitkomst.h"
#include "wavelet/NiveauDetails.h"

// What a command made of the curve: the new curve, or nothing when the
// command refused (melding says why). A melding beside a new curve is told
// as well. Tolvane::pas_toe applies it as one transaction.
struct Wijziging {
    // What the wavelet details of the curve do: follow the curve as every
    // change makes them, take the level a wavelet step left out on top, or
    // lose the top level that was built back into the finer curve.
    enum class Details { volgen, stap_omlaag, teruggezet };

    std::optional<KrommeToestand> kromme;
    std::string melding;
    Details details = Details::volgen;
    std::optional<NiveauDetails> niveau;  // with stap_omlaag: what the step left out, when it kept any

    // A command's new curve (or none) in place of huidig, which keeps what
    // the plain curve does not hold, with the command's message.
    static Wijziging van(const KrommeToestand& huidig, const Krommeuitkomst& uitkomst);
};
