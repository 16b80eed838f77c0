#pragma once
#include <optional>
#include <string>

// The views a lesson step shows, written as comma-separated words:
// "knopen,bezier,deboor=1.5". Every view that is not named is off.
struct LesBeeld {
    bool knopen = false;       // the knot strip
    bool meng = false;         // the blending panel
    bool bezier = false;       // the Bézier points
    bool knooppunten = false;  // the knot points on the curve
    bool poolvormen = false;
    bool afgeleiden = false;
    bool krommingskam = false;
    bool presentatie = false;
    bool basis = false;   // the basis-function window
    bool vorige = false;  // the curve of the step before, faintly
    // de Boor's triangle, at this fixed parameter.
    std::optional<double> deboor;

    bool operator==(const LesBeeld&) const = default;
};

// Reads a list of view words into uit. Empty on success, otherwise the Dutch
// reason (an unknown word, a de Boor parameter that is no finite number);
// uit is then untouched. An empty list is no view at all.
std::string lees_beeldwoorden(const std::string& lijst, LesBeeld& uit);

// The views as the words lees_beeldwoorden reads back.
std::string beeldwoorden(const LesBeeld& beeld);
