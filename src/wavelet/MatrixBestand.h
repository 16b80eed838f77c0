#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The whole file as text; nothing when it cannot be read or is longer than maximum.
std::optional<std::string> lees_begrensde_tekst(const std::filesystem::path& pad, std::uintmax_t maximum);

struct Matrixlezing {
    std::optional<std::vector<double>> getallen;  // row after row
    std::string fout;                             // why not, in Dutch, naming the file
};

// The one reader of the coefficient files: the whole file with the fields of
// wavelet/GetalVelden.h, as rijen rows of kolommen numbers. Refused when the
// file is missing, unreadable or longer than the wavelet step reads, ends
// inside a field, has a field that holds no number, holds another count of
// numbers, or a number that is not finite.
Matrixlezing lees_matrixbestand(const std::filesystem::path& pad, int rijen, int kolommen);
