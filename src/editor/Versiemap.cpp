/*
 * Claims one version folder for the run and keeps it in slot_; until neem succeeds, map and
 * herstel_vorige work without it.
 */
#include "editor/Versiemap.h"

#include "storage/VersieSlot.h"

Versiemap::Versiemap(std::filesystem::path schrijf) : schrijf_(std::move(schrijf)) {}

// Defined here, where VersieSlot is complete, as unique_ptr needs to delete it.
Versiemap::~Versiemap() = default;

bool Versiemap::neem()
{
    if (slot_)
        return false;
    slot_ = VersieSlot::neem(schrijf_);
    return slot_ != nullptr;
}

std::filesystem::path Versiemap::map() const { return slot_ ? slot_->map() : schrijf_ / "undoredo"; }

SessieHerstel Versiemap::herstel_vorige() const
{
    return herstel_vorige_sessie(schrijf_, slot_ ? slot_->map() : std::filesystem::path());
}
