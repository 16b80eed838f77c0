#pragma once
#include <filesystem>
#include <optional>
#include <vector>

#include "geometry/Homogeen.h"
#include "wavelet/LuOntbinding.h"
#include "wavelet/MatrixBestand.h"

// The two spaces of one wavelet step, both of order k on [0, 1] with every
// end knot k times: the fine one of S equal spans (N = S + k - 1 B-splines)
// and the coarse one of S/2 (N' = S/2 + k - 1). Between them:
//   A (N' by N), the analysis matrix of the step's file a.<level>.<order>;
//   P (N by N'), refinement: column r holds the fine coefficients of coarse
//     B-spline r, computed here by inserting the span midpoints (Boehm),
//     every step a convex combination, so exact to rounding;
//   Q (N by S/2), the wavelets of file q.<level>.<order>, with A Q = 0.
// [P Q] is invertible, so every fine polygon is P coarse + Q details in
// exactly one way; the details are what the step leaves out.
class Tweeschaal {
public:
    // From the files in waveletmap; nothing when one is missing or does not
    // read whole, or when they do not fit together (see uit).
    static std::optional<Tweeschaal> lees(const std::filesystem::path& waveletmap, int orde, int segmenten);
    // A alone, from the file in waveletmap, read and checked: A P = I to well
    // within the files' precision. Otherwise why not, naming the file.
    static Matrixlezing lees_analyse(const std::filesystem::path& waveletmap, int orde, int segmenten);

    // From A and Q given row by row (Q as in its file: one row a wavelet).
    // Nothing unless A P = I and A Q = 0 to well within the files' precision
    // and [P Q] is invertible.
    static std::optional<Tweeschaal> uit(int orde, int segmenten, std::vector<double> a, std::vector<double> q_rijen);

    // P, row by row (fine point c, coarse point r at c N' + r).
    static std::vector<double> verfijning(int orde, int segmenten);

    int orde() const { return orde_; }
    int segmenten() const { return segmenten_; }
    int fijn() const { return segmenten_ + orde_ - 1; }
    int grof() const { return segmenten_ / 2 + orde_ - 1; }
    int aantal_details() const { return segmenten_ / 2; }

    double a(int r, int c) const { return a_[static_cast<std::size_t>(r * fijn() + c)]; }
    double p(int c, int r) const { return p_[static_cast<std::size_t>(c * grof() + r)]; }
    double q(int c, int j) const { return q_[static_cast<std::size_t>(j * fijn() + c)]; }

    struct Ontbonden {
        std::vector<Homogeen> grof;     // N' coefficients
        std::vector<Homogeen> details;  // S/2 coefficients
    };
    // The unique grof and details with P grof + Q details = fijn (N values).
    Ontbonden ontbind(const std::vector<Homogeen>& fijn) const;
    // P grof + Q details.
    std::vector<Homogeen> bouw(const std::vector<Homogeen>& grof, const std::vector<Homogeen>& details) const;

private:
    Tweeschaal(int orde, int segmenten, std::vector<double> a, std::vector<double> q, LuOntbinding pq);
    bool past() const;

    int orde_, segmenten_;
    std::vector<double> a_, p_, q_;
    LuOntbinding pq_;
};
