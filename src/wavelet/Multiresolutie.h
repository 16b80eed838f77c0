#pragma once
#include <optional>
#include <string>

#include "curve/Krommeuitkomst.h"
#include "geometry/Kromme.h"
#include "wavelet/NiveauDetails.h"
#include "wavelet/Tweeschaal.h"

// Multiresolution curves: the wavelet step that keeps what it leaves out,
// and the way back. A fine polygon (homogeneous: w x, w y, w) is
//   fine = P coarse + Q details
// in exactly one way; the step keeps the coarse part and the details are
// kept beside it. Building the fine curve again from the coarse curve as it
// is then (perhaps edited) and the kept details changes the fine curve by
// P times the edit alone: the details ride along (a sweep edit).

struct Ontleding {
    Kromme grof;  // as the wavelet step makes it
    NiveauDetails details;
};

struct Ontledingsuitkomst {
    std::optional<Ontleding> ontleding;
    std::string melding;  // why not, in Dutch
};

// The wavelet step with its details kept: the coarse curve as the step
// computes it (A applied to the fine curve, rational curves in homogeneous
// coordinates, points rounded to whole numbers, open uniform knots) and the
// details of that step. The fine curve needs the order and number of points
// of s; its knot values take no part, as in the step.
Ontledingsuitkomst ontleed(const Kromme& fijn, const Tweeschaal& s);

// The details of the step from fijn to grof, for a coarse curve the wavelet
// step has made of fijn. Nothing when the curves do not have the sizes of s.
std::optional<NiveauDetails> details_bij(const Kromme& fijn, const Kromme& grof, const Tweeschaal& s);

// The finer curve from the coarse curve grof as it is now and the details:
// P grof + Q details in homogeneous coordinates. Without an edit this is the
// curve the details were taken from (its points within rounding, its
// weights exactly); a weight of the coarse curve that was not changed (or
// only rounded to single precision by a curve file) gives the fine weights
// back exactly. The finer curve has open uniform knots; without it the
// answer says why not.
Krommeuitkomst zet_details_terug(const Kromme& grof, const NiveauDetails& d, const Tweeschaal& s);
