#pragma once
#include <memory>
#include <vector>

#include "geometry/Punt.h"

class BlossomRekenaar;
class KrommeToestand;

// The evaluation engine: the curve's polar forms (blossoms) over its knot
// vector as coefficient tables of k consecutive control points. It reads
// the knots and order of its curve afresh for every evaluation.
//
// A coefficient table has entries 0 ... k: entry j is the coefficient of the
// j-th control point of a window of k consecutive points (entry k is spare).
class BlossomFunctie {
public:
    explicit BlossomFunctie(const KrommeToestand& kromme);
    ~BlossomFunctie();

    // The polar form at punten(0 ... k-2) as coefficients of the window given by begin,
    // at polynomial cost. With strictly increasing knots it is exactly the table of
    // blossom_referentie; with repeated knot values, which the plain recursion cannot
    // place, the knots are located by index from the window (BlossomRekenaar).
    std::vector<double> blossom(const std::vector<double>& punten, int begin) const;
    // The same by the plain recursion on the knots; kept as the reference.
    std::vector<double> blossom_referentie(const std::vector<double>& punten, int begin) const;
    // Sum of tabel(j) * P(begin_index + j), without weights, not made whole.
    Punt bereken_punt(const std::vector<double>& tabel, int begin_index) const;

    const KrommeToestand& kromme() const { return kromme_; }

private:
    std::vector<double> referentie_stap(const std::vector<double>& punten, int begin, int diepte) const;
    static std::vector<double> combineer_tabellen(const std::vector<double>& P, const std::vector<double>& Q, int n,
                                                  double a, double b);

    const KrommeToestand& kromme_;
    // A reusable evaluation buffer.
    std::unique_ptr<BlossomRekenaar> rekenaar_;
};
