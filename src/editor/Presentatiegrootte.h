#pragma once

#include "editor/Commandos.h"

class Voorkeuren;

// "&Presentatie": the drawing at a size that can be read in a lecture hall,
// and its factor (one of the menu's: 1.5, 2, 3). Both are kept in the
// preferences for the next run: the factor when it is chosen, whether it is
// on when that changes. Only what is drawn grows (TekenStijl::vergroting);
// the sizes of the settings file and the curve stay.
class Presentatiegrootte {
public:
    // Without preferences nothing is read or kept.
    explicit Presentatiegrootte(Voorkeuren* voorkeuren) : voorkeuren_(voorkeuren) {}

    // The factor chosen in an earlier run, and whether the size was on at
    // its end; a factor the menu does not offer is not taken.
    void lees();
    // The size on or off, at the factor it has.
    void wissel();
    // A factor of the menu chosen: kept, and the size switched on.
    void kies(double factor);

    bool aan() const { return aan_; }
    double factor() const { return factor_; }
    // The factor what is drawn grows by: 1 while the size is off.
    double vergroting() const { return aan_ ? factor_ : 1; }
    // Whether item is the menu item of the factor chosen.
    bool gekozen(Menu item) const;

private:
    void zet(bool aan, double factor);

    Voorkeuren* voorkeuren_;
    bool aan_ = false;
    double factor_ = 2;
};
