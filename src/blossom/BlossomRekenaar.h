#pragma once
#include <vector>

#include "blossom/BlossomDriehoek.h"
#include "blossom/BlossomGeheugen.h"
#include "blossom/BlossomHerhaald.h"

// Evaluates blossom tables at polynomial cost, with buffers that are kept
// between evaluations, so a drawing loop allocates nothing per sample.
//
// With strictly increasing knots the tables are exactly those of the plain
// recursion on the knots, which locates the knots among the arguments by
// value: a list of equal arguments (a curve point, a blending value) runs
// through de Boor's triangle of shared sub-blossoms, any other list through
// the recursion with each distinct sub-blossom evaluated once.
//
// When knot values repeat, locating by value gives wrong tables. The window
// then names the segment: begin >= 0 means control points begin - 1 ...
// begin + k - 2, begin < 0 control points begin ... begin + k - 1, the
// window of segment (knot interval) w = first point + k - 1, and de Boor's
// scheme runs on that segment by knot index (BlossomHerhaald).
class BlossomRekenaar {
public:
    // Takes a copy of the knots t(0) ... t(m-1) and the order k for the
    // following evaluations.
    void bereid_voor(const std::vector<double>& knopen, int m, int k);

    // The table of punten(0 ... k-2) for the window begin, in tabel();
    // returns the number of entries of the table (k, or k + 1 with the spare
    // entry).
    int bereken(const double* punten, int begin);
    // The same for the arguments (u, ..., u).
    int bereken_gelijk(double u, int begin);

    // k + 1 entries; entry k is the spare one.
    const std::vector<double>& tabel() const { return tabel_; }
    bool strikt_stijgend() const { return strikt_; }

private:
    int nul_tabel();
    int gelijk_strikt(double u, int begin);
    bool plan_strikt(int a0, int g0, int begin);
    int via_geheugen(const double* punten, int begin);

    std::vector<double> t_;
    int m_ = 0;
    int k_ = 0;
    bool strikt_ = false;
    int vorige_a0_ = 0;  // root of the last plan inside a knot interval, 0 for none
    std::vector<double> tabel_;
    std::vector<double> args_;
    std::vector<int> ingang_;
    BlossomDriehoek driehoek_;
    BlossomGeheugen geheugen_;
    BlossomHerhaald herhaald_;
};
