#pragma once
#include <vector>

#include "geometry/Punt.h"

class Tekenvlak;
struct TekenStijl;

// The control polygon P(0) ... P(n), n = graad, with the order k of the
// curve: the points the user places, in the order placed, with whole
// coordinates. The curve (KrommeToestand) keeps the knots and weights in step with it.
class coordinaten {
public:
    coordinaten() { restart(); }

    int orde = -1;  // order k; -1 (or 0 from a file) while not set
    bool orde_gezet = false;
    int graad() const { return graad_; }  // index of the last point, -1 when empty

    // Replaces all points by the list, which has one point more.
    void splits(const std::vector<Punt>& nieuwe_punten);
    // Empties the polygon and makes room for aantal points, to be filled with zet_punt.
    void dimensioneer_punten(int aantal);
    // Every point in its colour of the eight-colour table (but point zonder).
    void teken_controlepunten_in_kleur(Tekenvlak& doek, const TekenStijl& stijl, int zonder = -1) const;
    // Point i alone as teken_controlepunten_in_kleur draws it.
    void teken_controlepunt_in_kleur(Tekenvlak& doek, const TekenStijl& stijl, int i) const;
    // Index of the nearest point (lowest index on a tie); -1 for an empty polygon.
    int zoek_punt(float X, float Y) const;
    void zet_punt(int index, const Punt& p);
    // A copy of p as the new last point; with order 0 (from a file) the
    // order follows the points.
    void toevoegen(const Punt& p);
    // The order becomes the number of points, and stays set.
    void zet_orde();
    // The order becomes orde, and stays set.
    void zet_orde(int orde);
    // Takes point index out; the points after it move up one place.
    void verwijder(int index);
    // The stored point; index must lie in 0 ... graad.
    const Punt& punten(int index) const;
    const std::vector<Punt>& alle_punten() const { return puntenlijst_; }
    bool orde_kleiner_dan_8() const { return graad_ + 1 < 8; }
    void restart();

private:
    int graad_ = -1;
    std::vector<Punt> puntenlijst_;  // entries 0 ... graad
};
