#pragma once
#include <optional>
#include <vector>

#include "geometry/Homogeen.h"

// What one wavelet step left out: enough to build the finer curve again from
// the coarser one, also after the coarser one has been edited.
struct NiveauDetails {
    // What the stored coarse curve lacks of the coarse polygon the
    // decomposition found: the step rounds its points to whole numbers.
    struct Rest {
        double x = 0, y = 0, gewicht = 0;
    };

    int orde = 0;
    int segmenten = 0;                    // of the finer curve
    std::vector<Homogeen> details;        // S/2 wavelet coefficients, homogeneous
    std::vector<Rest> grof_rest;          // one a coarse point
    std::vector<double> fijne_gewichten;  // the finer curve's weights

    int fijn_aantal() const { return segmenten + orde - 1; }
    int grof_aantal() const { return segmenten / 2 + orde - 1; }
};

// The details of every level stepped down in a row, the last one on top.
class DetailStapel {
public:
    void leg_op(NiveauDetails niveau) { niveaus_.push_back(std::move(niveau)); }
    // The top level, taken off; nothing when the stack is empty.
    std::optional<NiveauDetails> neem_af();
    const NiveauDetails* bovenste() const { return niveaus_.empty() ? nullptr : &niveaus_.back(); }
    int hoogte() const { return static_cast<int>(niveaus_.size()); }
    bool leeg() const { return niveaus_.empty(); }
    void maak_leeg() { niveaus_.clear(); }

private:
    std::vector<NiveauDetails> niveaus_;
};
