#pragma once
#include <optional>
#include <vector>

#include "geometry/KnoopVector.h"
#include "platform/Dialogen.h"

class KrommeToestand;

// The questions of the commands that let the user type a value (the order,
// a knot, a control point) and what an answer does to the curve. Each
// question carries its own check, so a value it refuses is refused the
// same way in the dialog and here; the changes return whether the curve
// changed.

// The order, 2 ... the number of points.
GetalVraag orde_vraag(const KrommeToestand& kromme);
bool pas_orde_toe(KrommeToestand& kromme, const std::vector<double>& antwoord);

// The value of a knot, or of a stack of knots at one place: a value below
// the stack moves its first knot, one above it its last, so the knots stay
// in order. Only between the neighbours of the stack. Nothing to ask for
// the first and last knot, which stay where they are. The change gives the
// knot it moved.
std::optional<GetalVraag> knoop_vraag(const KrommeToestand& kromme, const KnoopStapel& stapel);
std::optional<int> pas_knoop_toe(KrommeToestand& kromme, const KnoopStapel& stapel,
                                 const std::vector<double>& antwoord);

// X, Y and the weight of control point index.
GetalVraag punt_vraag(const KrommeToestand& kromme, int index);
bool pas_punt_toe(KrommeToestand& kromme, int index, const std::vector<double>& antwoord);
