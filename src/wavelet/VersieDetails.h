#pragma once
#include <map>
#include <memory>

#include "wavelet/NiveauDetails.h"

// The kept details of the wavelet steps, in memory only (a curve file holds
// none): one stack for the curve shown, and beside it the stack of every
// version as it was when that version was stored. Undo and redo show a
// version's own stack again; a version number that is stored anew drops the
// stacks of it and of every number above it (those versions cannot be
// reached any more). A change of the curve keeps the stack while its top
// level still fits the curve (the order and number of points of the coarse
// curve that level was taken to), and drops it otherwise.
class VersieDetails {
public:
    // The top level of the curve shown when it fits a curve of this order
    // and number of points; nothing otherwise.
    const NiveauDetails* bovenste(int orde, int punten) const;
    int hoogte() const { return getoond_ ? getoond_->hoogte() : 0; }

    // The wavelet step took the curve shown one level down: its details go on
    // top, or, when it kept none, the levels below no longer follow in a row.
    void na_stap(std::optional<NiveauDetails> niveau);
    // The top level was built back into the finer curve.
    void na_terugzetten();
    // A curve from elsewhere (opened, new) has none.
    void vergeet_getoonde() { getoond_.reset(); }

    // The curve shown, of this order and number of points, was stored as
    // version `versie`; nothing when no version was written.
    void opgeslagen(std::optional<int> versie, int orde, int punten);
    // Version `versie` is shown again.
    void toon(int versie);

private:
    std::shared_ptr<const DetailStapel> getoond_;
    std::map<int, std::shared_ptr<const DetailStapel>> per_versie_;
};

// Whether the level can build a finer curve from a curve of this order and
// number of points.
bool past_bij(const NiveauDetails& niveau, int orde, int punten);
