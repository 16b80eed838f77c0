#pragma once
#include "support/EditorOpstelling.h"

// A whole editor, started, with a curve for the teaching instruments:
// aantal points on a zigzag (1000 (i + 1), 1000 or 3000), the order chosen
// through its dialog (uniform knots i - orde + 1), and the knot strip on.
class LesOpstelling : public EditorOpstelling {
public:
    explicit LesOpstelling(int aantal = 6, int orde = 3);

    // The strip position of a knot value.
    float strook_x(double waarde);
    // The order through its dialog, answered with this value.
    void kies_orde(double orde);
};
