#pragma once
#include <filesystem>
#include <string>

#include "tools/WaveletMatrix.h"

// The text of a wavelet coefficient file: row by row, every number in its own
// 16-character field, left-aligned and padded with blanks, one row per line.
class CoefficientBestand {
public:
    // Numbers smaller than this in size are written as 0: they are rounding noise.
    static constexpr double nulgrens = 1e-14;

    // "a.<niveau>.<orde>": the analysis matrix A.
    static std::string naam(int niveau, int orde);
    // "q.<niveau>.<orde>": the wavelet matrix Q, one row a wavelet.
    static std::string wavelet_naam(int niveau, int orde);

    // The number as text of at most 15 characters, with as many significant
    // digits as fit (at least 10; at least 11 when |x| >= 0.01), no plus sign.
    static std::string getaltekst(double x);

    // getaltekst padded with blanks to the full field width.
    static std::string veld(double x);

    static std::string tekst(const WaveletMatrix::Matrix& a);

    // Writes a.<niveau>.<orde> into map; false when the file cannot be written.
    static bool schrijf(const std::filesystem::path& map, int niveau, int orde, const WaveletMatrix::Matrix& a);
    // Writes the text to pad; false when the file cannot be written.
    static bool schrijf_tekst(const std::filesystem::path& pad, const std::string& tekst);
};
