#pragma once
#include <array>
#include <filesystem>

class ModelOmgeving;

// One step of a wavelet decomposition of the control polygon: a curve of S
// segments becomes the coarser curve of S/2 segments of the same order, with
// coefficients read from the files in the program's Wavelet folder.
class Wavelet {
public:
    // programmamap is the folder that holds the Wavelet folder.
    Wavelet(ModelOmgeving& omgeving, std::filesystem::path programmamap);

    void geef_coordinaten(int orde, int aantal_segmenten);

private:
    bool lees_coefficienten(int orde, int aantal_segmenten);
    bool transformeer(int orde, int aantal_segmenten);

    struct NieuwPunt {
        double X = 0, Y = 0, gewicht = 0;
    };

    ModelOmgeving& omgeving_;
    std::filesystem::path programmamap_;
    // coefficienten[c][r]: coefficient of old point c in new point r.
    std::array<std::array<double, 71>, 135> coefficienten_{};
    std::array<NieuwPunt, 71> nieuwe_punten_{};
    int kolommen_ = 0;
    int nieuw_aantal_ = 0;
};
