#pragma once
// How the numbers of a wavelet coefficient file are read:
//   1. characters are skipped up to one with code 44 ... 58 (, - . / 0-9 :);
//   2. that character and the next 15 form the field;
//   3. the field gives the number at its start: full stop as decimal point,
//      optional minus, optional exponent E, blanks ignored, reading stops at
//      the first character that cannot belong to the number ("0,5" gives 0).
// Numbers closer together than 16 characters therefore run into one field.
#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

inline constexpr int wavelet_veldbreedte = 16;

inline bool is_veldbegin(char teken) { return teken >= 44 && teken <= 58; }

// The number a field stands for; nothing for a field without digits or with
// a number outside the double range.
std::optional<double> lees_veld(std::string_view veld);
// The same with 0 for such a field.
double lees_getal_veld(std::string_view veld);

struct GelezenVelden {
    std::vector<double> getallen;
    // The text ended 2 ... 15 characters after the start of a field, so that
    // field cannot be read; it is not among the numbers. A text that ends right
    // after a field's first character simply ends there.
    bool afgebroken = false;
    // The first field that holds no number (its place among the numbers,
    // where it counts as 0).
    std::optional<std::size_t> eerste_zonder_getal;
};

// All numbers of a coefficient file's text, in order.
GelezenVelden lees_getal_velden(std::string_view tekst);
