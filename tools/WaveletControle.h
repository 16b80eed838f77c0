#pragma once
#include <optional>
#include <string_view>

#include "tools/LMatrix.h"
#include "tools/WaveletMatrix.h"

// What the generator checks of the matrices of one level and order, as
// computed and as read back from the text of their files.
struct WaveletMaten {
    double ap = 0;        // the largest |(A P - I)(r, c)|
    double aq = 0;        // the largest |(A Q)(r, j)|
    double conditie = 0;  // of [P Q] in the maximum norm; infinite when singular

    // A P = I and A Q = 0 to well within the files' ten digits, and [P Q]
    // far from singular.
    bool goed() const { return ap <= 1e-9 && aq <= 1e-9 && conditie <= 1e4; }
};

// a: coarse by fine points; p: fine by coarse points; q: fine points by wavelets.
WaveletMaten meet(const WaveletMatrix::Matrix& a, const WaveletMatrix::Matrix& p, const WaveletMatrix::Matrix& q);

// The numbers of a coefficient file's text as rijen rows of kolommen, read as
// the program reads them; nothing when the count is not exactly that.
std::optional<WaveletMatrix::Matrix> lees_rijen(std::string_view tekst, int rijen, int kolommen);
