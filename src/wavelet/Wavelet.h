#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "curve/Krommeuitkomst.h"
#include "geometry/Homogeen.h"
#include "wavelet/MatrixBestand.h"

class KrommeToestand;

// One step of a wavelet decomposition of the control polygon: a curve of S
// segments becomes the coarser curve of S/2 segments of the same order, with
// the analysis matrix read from the files in the program's Wavelet folder.
// The matrices are made for open uniform knots, so the step is taken only on
// knots of that layout (up to a linear change of parameter), and gives
// nothing but the decomposition of the curve it is given.
class Wavelet {
public:
    // programmamap is the folder that holds the Wavelet folder.
    explicit Wavelet(std::filesystem::path programmamap);

    // Why the step cannot be taken on this curve, as a Dutch clause; empty
    // when it can: a curve with a power of two segments (at least 2), open
    // uniform knots, and a coefficient file for its level and order. Whether
    // that file holds an analysis matrix shows when it is read.
    std::string waarom_niet(const KrommeToestand& kromme) const;

    // The coarser curve, which is to replace polygon, weights and knot vector
    // of the curve, with open uniform knots; when the step cannot be taken
    // no curve and why not. orde and aantal_segmenten must describe the
    // curve.
    Krommeuitkomst geef_coordinaten(const KrommeToestand& kromme, int orde, int aantal_segmenten) const;

    // A coefficient file longer than this is not read.
    static constexpr std::uintmax_t maximale_bestandsgrootte = 4u << 20;

    // "a.<level>.<order>" for aantal_segmenten segments; nothing when the
    // level is not a whole number (no such file exists then).
    static std::optional<std::string> bestandsnaam(int orde, int aantal_segmenten);
    // The reason given when the Wavelet folder is not there.
    std::string foutmelding() const;
    std::filesystem::path waveletmap() const { return programmamap_ / "Wavelet"; }

private:
    Matrixlezing lees_coefficienten(int orde, int aantal_segmenten) const;
    std::string transformeer(const KrommeToestand& kromme, int orde, int aantal_segmenten,
                             std::vector<Homogeen>& nieuw) const;
    std::optional<std::string> weigering(const std::vector<Homogeen>& nieuw) const;

    std::filesystem::path programmamap_;
};

// The number of segments the wavelet step counts: points - order + 1.
int wavelet_segmenten(const KrommeToestand& kromme);
