/*
 * Takes the top level off the stack, moving it out before pop_back destroys its slot.
 */
#include "wavelet/NiveauDetails.h"

std::optional<NiveauDetails> DetailStapel::neem_af()
{
    if (niveaus_.empty())
        return std::nullopt;
    NiveauDetails bovenste = std::move(niveaus_.back());
    niveaus_.pop_back();
    return bovenste;
}
