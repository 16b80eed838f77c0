#pragma once
#include <vector>

// The weight table of the control points: one weight per point (1 unless
// the user drags it), entries 0 ... aantal_gewichten with the top one a
// spare, and the largest weight, which scales the blending plots.
class GewichtenTabel {
public:
    // The weight of point index; 1 for a number the table does not hold.
    double gewicht(int index) const;
    double get_grootste_gewicht() const { return grootste_gewicht_; }
    // The largest of the weights 0 ... graad (the polygon's last index),
    // never past the table's end. An empty table leaves it as it was, so
    // nothing divides by a spare entry.
    void zoek_grootste_gewicht(int graad);
    void zet_gewichten(int index, double gewicht);
    // Growing keeps the old weights and gives the new points weight 1; the
    // spare top entry is new and 0. Shrinking keeps the weights that remain.
    void dimensioneer_gewichten(int aantal_gew);
    // Takes the weight of point index out; those after it move up one place.
    void verwijder(int index);
    // Every weight 1.
    void zet_niet_rationeel();
    void zet_grootste_gewicht(double gewicht) { grootste_gewicht_ = gewicht; }
    int aantal_gewichten() const { return aantal_gewichten_; }
    // Whether every weight and the largest one are 1 already.
    bool niet_rationeel() const;
    // The weights 0 ... aantal_gewichten - 1.
    std::vector<double> gewichten() const;

private:
    std::vector<double> gewichten_ = std::vector<double>(1, 0.0);
    int aantal_gewichten_ = 0;
    double grootste_gewicht_ = 1;
};
