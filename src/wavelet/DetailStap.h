#pragma once
#include <filesystem>
#include <optional>
#include <string>

#include "geometry/Kromme.h"
#include "wavelet/Multiresolutie.h"
#include "wavelet/NiveauDetails.h"

// The multiresolution commands on the editor's curve, with the coefficient
// files of the folder waveletmap (a.<level>.<order> and q.<level>.<order>).

// What the wavelet step from fijn to grof (the curve it made) left out.
// The fine curve's knots take no part, as in the step. Nothing when the two
// files of the step are missing or do not fit together: the step itself
// needs only the first, and its curve stands without details.
std::optional<NiveauDetails> details_van_stap(const std::filesystem::path& waveletmap, const Kromme& fijn,
                                              const Kromme& grof);

// Why "&Details terugzetten" cannot build the finer curve from grof, as a
// Dutch clause; empty when it can. niveau is the top level kept for grof
// (nullptr when none fits): the coarse knots must still be open uniform and
// both files of the level must be there.
std::string waarom_geen_details(const std::filesystem::path& waveletmap, const Kromme& grof,
                                const NiveauDetails* niveau);

// The finer curve from grof as it is now (its knots must be open uniform up to a change of parameter)
// and the level's details; a Dutch message when it cannot be built.
Krommeuitkomst bouw_fijner(const std::filesystem::path& waveletmap, const Kromme& grof, const NiveauDetails& niveau);
