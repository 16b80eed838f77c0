#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "geometry/HomogeenPunt.h"

class KrommeToestand;

// One step of a wavelet decomposition of the control polygon: a curve of S
// segments becomes the coarser curve of S/2 segments of the same order, with
// coefficients read from the files in the program's Wavelet folder.
class Wavelet {
public:
    // programmamap is the folder that holds the Wavelet folder.
    explicit Wavelet(std::filesystem::path programmamap);

    enum class Uitkomst {
        gedaan,        // the coarser curve replaced the old one
        geen_bestand,  // no coefficient file for this curve
        onmogelijk,    // the result cannot be stored (a weight of 0 or less, a value no file holds)
    };

    // Replaces polygon, weights and knot vector of the curve by the coarser
    // curve and finds its largest weight anew; when that cannot be done
    // nothing changes and melding says why.
    Uitkomst geef_coordinaten(KrommeToestand& kromme, int orde, int aantal_segmenten);
    // What to tell the user of the last step that was not done.
    const std::string& melding() const { return melding_; }

    // The table's limits: old points (columns) and new points (rows).
    static constexpr int maximale_kolommen = 135;
    static constexpr int maximale_rijen = 71;
    // A coefficient file longer than this is not read.
    static constexpr std::uintmax_t maximale_bestandsgrootte = 4u << 20;

    // "a.<level>.<order>" for aantal_segmenten segments; nothing when the
    // level is not a whole number (no such file exists then).
    static std::optional<std::string> bestandsnaam(int orde, int aantal_segmenten);
    // The message shown when the transform cannot take place.
    std::string foutmelding() const;

private:
    bool lees_coefficienten(int orde, int aantal_segmenten);
    bool transformeer(const KrommeToestand& kromme, int orde, int aantal_segmenten);
    bool past_in_tabel(const KrommeToestand& kromme, int orde, int aantal_segmenten) const;
    void bereken_nieuwe_punten(const KrommeToestand& kromme);
    std::optional<std::string> weigering() const;
    void zet_nieuwe_punten(KrommeToestand& kromme) const;

    std::filesystem::path programmamap_;
    std::string melding_;
    // coefficienten[c][r]: coefficient of old point c in new point r. Entries
    // a file does not reach keep the values of an earlier file (or 0).
    std::array<std::array<double, maximale_rijen>, maximale_kolommen> coefficienten_{};
    // The new points in homogeneous coordinates (w·X, w·Y, w).
    std::array<HomogeenPunt, maximale_rijen> nieuwe_punten_{};
    int kolommen_ = 0;
    int nieuw_aantal_ = 0;
};
