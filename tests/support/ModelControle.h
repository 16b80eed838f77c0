#pragma once
#include <optional>
#include <string>
#include <vector>

#include "geometry/Kromme.h"

class Tolvane;

// What a curve consists of in a running editor, taken at one moment, so that
// a test can tell whether an action changed it.
struct ModelMoment {
    struct Punt2 {
        float X = 0, Y = 0;
        bool operator==(const Punt2&) const = default;
    };
    std::vector<Punt2> punten;
    std::vector<double> gewichten;  // one per point
    std::vector<double> knopen;     // entries 0 ... knopenlengte (with the spare), when an order is set
    int orde = 0;
    bool orde_gezet = false;
    int versie = 0, maxversie = 0;

    bool operator==(const ModelMoment&) const = default;
    // Equal apart from the version counters.
    bool zelfde_curve(const ModelMoment& ander) const;
    std::string beschrijving() const;
};

ModelMoment neem_moment(Tolvane& t);

// The editor's curve as a plain value, read field by field: points, weights,
// order and knots t(0) ... t(m-1).
Kromme kromme_van(const Tolvane& t);

// Empty when the model is sound, else what is wrong: a coordinate, knot or
// weight that is not finite; a knot vector that does not fit the polygon
// while an order is set, or that decreases; a weight table of the wrong size.
std::string fout_in_model(Tolvane& t);

// A curve file decoded record by record (4-byte little-endian floats):
// graad, 0, 0, X, Y, weight per point, orde, [L, knots 0 ... L], 0, 0, 0,
// the segment flag and the largest weight.
struct VersieInhoud {
    std::vector<float> X, Y, gewicht;
    float orde = 0;
    std::vector<float> knopen;  // entries 0 ... L
    float segment = 0;
    float grootste_gewicht = 0;
};
std::optional<VersieInhoud> lees_versie_inhoud(const std::vector<unsigned char>& bytes);

// Empty when the file holds the editor's curve once the weights and knots
// are rounded to single precision, else the first difference. The segment
// flag is compared only when asked: its toggle is a change that stores no version.
struct Vergelijking {
    bool segment = true;
};
std::string verschil_met_bestand(Tolvane& t, const std::vector<unsigned char>& bytes, Vergelijking wat = {});
