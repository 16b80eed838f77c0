#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Tekenvlak.h"

class Afbeeldingen;

// The kinds of picture the program exports, by the extension of their name.
enum class Figuursoort { png, svg, pdf, tex };

// The kind a file name asks for by its extension, in any case; nothing for another.
std::optional<Figuursoort> figuursoort_van(const std::string& naam);

// What the export dialog offers, in its order.
inline constexpr const char* figuurfilter =
    "PNG-afbeelding (*.png);;SVG-tekening (*.svg);;PDF-document (*.pdf);;TikZ-figuur voor LaTeX (*.tex)";

// A box of a picture: the one whose placement and scale the copy takes
// over, and whether the copy is part of the picture (the blending panel
// only while it is on).
struct Figuurvlak {
    const Tekenvlak* bron = nullptr;
    bool getoond = true;
};

// Draws the picture once more on the copies, one for every box in order.
using Figuurtekenaar = std::function<void(const std::vector<Tekenvlak*>& kopieen)>;

// The bytes of a vector picture (SVG, TikZ or PDF) of the window area
// gebied (twips). Empty for a PNG (which is the window's pixels) and for a
// PDF without afbeeldingen to make it.
std::vector<unsigned char> vectorfiguur(Figuursoort soort, const std::vector<Figuurvlak>& vlakken, const Vak& gebied,
                                        const Figuurtekenaar& teken, Afbeeldingen* afbeeldingen);

// Writes the picture's bytes to pad so that no partial file is left.
// Empty on success, else the Dutch message for the user.
std::string bewaar_figuur(const std::string& pad, const std::vector<unsigned char>& bytes);
