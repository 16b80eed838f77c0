/*
 * Keeps the stack of details in step with the curve shown and with its stored versions. Stacks are
 * shared as const between getoond_ and per_versie_, so a change copies the stack, alters the copy
 * and puts that in place, leaving stored versions as they were.
 */
#include "wavelet/VersieDetails.h"

bool past_bij(const NiveauDetails& niveau, int orde, int punten)
{
    return niveau.orde == orde && niveau.grof_aantal() == punten;
}

const NiveauDetails* VersieDetails::bovenste(int orde, int punten) const
{
    const NiveauDetails* top = getoond_ ? getoond_->bovenste() : nullptr;
    return top && past_bij(*top, orde, punten) ? top : nullptr;
}

void VersieDetails::na_stap(std::optional<NiveauDetails> niveau)
{
    if (!niveau) {
        getoond_.reset();
        return;
    }
    // The levels below stay only when this step went down from the curve
    // the top one builds.
    DetailStapel stapel;
    const NiveauDetails* top = getoond_ ? getoond_->bovenste() : nullptr;
    // With order 4, a top level that left 7 points stays under a new level of 4 segments, whose
    // finer curve has 4 + 3 = 7.
    if (top && past_bij(*top, niveau->orde, niveau->fijn_aantal()))
        stapel = *getoond_;
    stapel.leg_op(std::move(*niveau));
    getoond_ = std::make_shared<const DetailStapel>(std::move(stapel));
}

void VersieDetails::na_terugzetten()
{
    if (!getoond_)
        return;
    DetailStapel rest = *getoond_;
    rest.neem_af();
    // An emptied stack becomes null, the same state as having no details.
    getoond_ = rest.leeg() ? nullptr : std::make_shared<const DetailStapel>(std::move(rest));
}

void VersieDetails::opgeslagen(std::optional<int> versie, int orde, int punten)
{
    // Checked before storing, so that a version never receives a stack that does not fit its
    // curve.
    if (getoond_ && !bovenste(orde, punten))
        getoond_.reset();
    if (!versie)
        return;
    per_versie_.erase(per_versie_.lower_bound(*versie), per_versie_.end());
    if (getoond_)
        per_versie_[*versie] = getoond_;
}

void VersieDetails::toon(int versie)
{
    const auto gevonden = per_versie_.find(versie);
    getoond_ = gevonden == per_versie_.end() ? nullptr : gevonden->second;
}
