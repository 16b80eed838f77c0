#pragma once
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// The whole file as text; nothing when it cannot be read or is longer than maximum.
std::optional<std::string> lees_begrensde_tekst(const std::filesystem::path& pad, std::uintmax_t maximum);

// A coefficient file read whole, with the wavelet step's field rule, as rijen
// rows of kolommen numbers (row after row). Nothing when the file is missing,
// unreadable or longer than the wavelet step reads, ends inside a field,
// holds another count of numbers, or a number that is not finite.
std::optional<std::vector<double>> lees_matrixbestand(const std::filesystem::path& pad, int rijen,
                                                      int kolommen);
