#pragma once
#include <vector>

// The blossom recursion on strictly increasing knots for any argument list,
// with every distinct sub-blossom evaluated once.
//
// Each list the recursion meets is a run of consecutive knots t(a) ...
// t(a+g-1) followed by a stretch of the original arguments whose place is
// fixed by the depth d and g; with strictly increasing knots the run and so
// the whole list is known from (d, a, g). The first evaluation of a list is
// kept under that key and reused by every later one, which gives the same
// tables as the plain recursion (the same operations on the same values)
// with a polynomial number of nodes.
//
// Tables and lists live in buffers that are kept between evaluations.
class BlossomGeheugen {
public:
    // Makes room for order k.
    void bereid_voor(int k);

    // The table of punten(0 ... k-2) for the window begin into uit (k + 1
    // entries); returns the number of entries the plain recursion gives.
    int bereken(const double* t, int m, const double* punten, int begin, double* uit);

    // Where the values v(0), v(1), ... run along the strictly increasing
    // knots: the index after the run; lengte becomes the run's length (0 when
    // v(0) is no knot).
    static int zoek_run(const double* t, int m, const double* v, int& lengte);

private:
    struct Gezien {
        int a, g, tabel;
    };

    int knoop(int d);
    int nieuwe_tabel(int grootte);
    double* tabel(int id) { return &tabellen_[static_cast<std::size_t>(id) * (k_ + 1)]; }
    double* lijst(int d) { return &lijsten_[static_cast<std::size_t>(d) * k_]; }
    int basis(const double* lijst);
    int splits(int d, int s, int g);

    const double* t_ = nullptr;
    int m_ = 0;
    int k_ = 0;
    int begin_ = 0;
    std::vector<double> lijsten_;   // the list of depth d at d * k
    std::vector<double> tabellen_;  // tables of k + 1 entries
    std::vector<int> grootten_;     // number of entries of each table (k or k + 1)
    int gebruikt_ = 0;
    std::vector<std::vector<Gezien>> gezien_;  // per depth
};
