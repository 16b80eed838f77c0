#pragma once
#include <vector>

#include "blossom/BlossomDriehoek.h"

// Blossom tables for knot vectors whose values repeat (a knot dragged onto
// its neighbour, equal single-precision knots from a file), where finding a
// knot by its value is ambiguous. Knots are located by index instead, from
// the window of the call:
//
// - the window's control points p ... p + k - 1 (p = begin - 1 for
//   begin >= 0, p = begin for begin < 0) are those of knot interval
//   w = p + k - 1, [t(w), t(w+1)];
// - equal arguments (u, ..., u) are evaluated on interval w when u lies in
//   it and it is not empty; otherwise on the interval that holds u (at a
//   knot shared by two intervals, the one inside the curve's domain when
//   the window is, the right one first);
// - other arguments are evaluated on interval w; when that is empty, the
//   leading arguments are matched to a run of knots by index inside the
//   window, and the recursion starts from that run;
// - the result is de Boor's scheme on coefficients (BlossomDriehoek): the
//   polar form of the B-spline over the given knots, as coefficients of the
//   window's control points. Control points of the interval outside the
//   window (their coefficients vanish there) are left out.
class BlossomHerhaald {
public:
    // Makes room for order k; to be called whenever the knots change (the
    // triangle keeps its plan from one evaluation to the next).
    void bereid_voor(int k);

    // The table of punten(0 ... k-2), not all equal, for the window begin
    // into uit (k + 1 entries, the spare one 0).
    void bereken(const double* t, int m, const double* punten, int begin, double* uit);
    // The same for the arguments (u, ..., u).
    void bereken_gelijk(const double* t, int m, double u, int begin, double* uit);
    // Prepares the triangle of (u, ..., u) for the window begin and returns
    // the knot interval it is evaluated on (its root is (interval + 1, 0)),
    // or -1 when the table is zero.
    int plan_gelijk(const double* t, int m, double u, int begin);
    const BlossomDriehoek& driehoek() const { return driehoek_; }
    BlossomDriehoek& driehoek() { return driehoek_; }

private:
    bool niet_leeg(int w) const;
    bool in_domein(int w) const { return w >= k_ - 1 && w <= m_ - k_ - 1; }
    int interval_voor(double u, int w) const;
    int eerste_index(double u, bool ook_gelijk) const;
    int dichtstbij_interval(int w) const;
    bool run_volgens_index(const double* punten, int p, int& a0, int& g0) const;
    void plan(int a0, int g0, int p);
    void driehoek(int a0, int g0, const double* vrij, int p, double* uit);

    const double* t_ = nullptr;
    int m_ = 0;
    int k_ = 0;
    std::vector<int> ingang_;
    BlossomDriehoek driehoek_;
};
