#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "storage/CurveBestand.h"

// Bringing back the work of a run that has ended: the newest of its version
// files (kept in the version folders, see VorigeSessies) that can be read.
struct SessieHerstel {
    // The curve to open, when one could be read.
    std::optional<CurveGegevens> curve;
    // What the user is told: why nothing could be restored, or, beside the
    // curve, which newer versions were skipped; empty when the newest is read.
    std::string melding;
};

// Looks in the version folders under schrijfmap, past the run's own folder eigen.
SessieHerstel herstel_vorige_sessie(const std::filesystem::path& schrijfmap, const std::filesystem::path& eigen);
