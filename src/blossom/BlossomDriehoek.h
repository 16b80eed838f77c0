#pragma once
#include <vector>

// Every blossom table is combined from two others as x * a + y * b, entry by
// entry. All evaluators use this one expression, so that the fast ones repeat
// the operations of the plain recursion exactly.
inline double meng_twee(double x, double a, double y, double b) { return x * a + y * b; }

// De Boor's triangle carried out on coefficients instead of points.
//
// A node of the blossom recursion is a run of consecutive knots
// t(a) ... t(a+g-1) followed by free arguments. It splits on its last free
// argument u between tL = t(a-1) and tR = t(a+g): the left child puts tL in
// front of the run (a-1, g+1), the right child puts tR after it (a, g+1).
// From one root (a0, g0) the nodes at depth d are (a0-x, g0+d) for
// x = 0 ... d, and the leaves (runs of k-1 knots, that is control points)
// are reached after q = k-1-g0 levels. Equal sub-blossoms are thus shared and
// every node is computed once, from the leaves up.
//
// A node is zero when its run starts at the first knot or reaches the last one
// (a polar form that belongs to no control point), or when its knot interval
// is empty.
//
// Each node keeps one coefficient per leaf below it; leaf l (0 ... q) is the
// run that starts at knot a0 - q + l. The caller says in which table entry each
// leaf lands.
//
// The knots around every node depend only on the root, so they are prepared
// once (plan) and reused for every evaluation from the same root, as along
// the samples of one segment.
class BlossomDriehoek {
public:
    // Makes room for order k and forgets the plan; allocates only when k grows.
    void bereid_voor(int k);

    // Whether the leaf whose run starts at knot a is cut off at an end of the
    // knot vector (m knots, order k).
    static bool blad_is_nul(int a, int k, int m) { return a <= 0 || a + k - 2 >= m - 1; }

    // Whether the prepared plan has this root and window (a number the caller chooses).
    bool heeft_plan(int a0, int g0, int venster) const
    {
        return plan_ && a0 == a0_ && g0 == g0_ && venster == venster_;
    }
    // Prepares the triangle from the root (a0, g0) on the knots t (m of them,
    // kept until the next plan). ingang(l) is the table entry of leaf l or -1
    // when it lies outside the table; no two leaves that are not cut off may
    // share an entry. The root's knot interval must lie inside the knot vector
    // (1 <= a0, a0 + g0 <= m - 1), and g0 < k - 1.
    void plan(const double* t, int m, int a0, int g0, int venster, const int* ingang);

    // The root of the plan: its run starts at knot a0 and has g0 knots.
    int a0() const { return a0_; }
    int g0() const { return g0_; }
    // Values per leaf (leaf l at per_blad(l)) into the table entries as the
    // plan places the root's coefficients: each leaf that reaches the table
    // at its entry, 0 in every other entry.
    void verdeel(const double* per_blad, double* uit) const { uitvoer(per_blad, uit); }

    // The leaf whose coefficient lands in table entry e, or -1 (the entry is 0).
    int blad_van_ingang(int e) const;
    // The coefficient of leaf l that bereken_gelijk gives for u, to the bit,
    // at O(k^2): only the nodes above that leaf.
    double blad_gelijk(double u, int l);

    // The table for the free arguments vrij(0 ... q-1), taken from the back,
    // into uit(0 ... k-1).
    void bereken(const double* vrij, double* uit);
    // The same with every free argument equal to u.
    void bereken_gelijk(double u, double* uit);

private:
    static constexpr int knoopnummer(int d, int x) { return d * (d + 1) / 2 + x; }
    void deel(int van, int tot, double u);
    void lagen();
    void uitvoer(const double* wortel, double* uit) const
    {
        for (int i = 0; i < nul_aantal_; ++i)
            uit[nullen_[static_cast<std::size_t>(i)]] = 0.0;
        for (int i = 0; i < uit_aantal_; ++i) {
            const auto j = static_cast<std::size_t>(i);
            uit[ingang_[j]] = wortel[uit_blad_[j]];
        }
    }
    // bereken_gelijk for a fixed number of levels, worked out by the compiler.
    template <int Q>
    void bereken_vast(double u, double* uit);

    int k_ = 0;
    int q_ = 0;
    bool plan_ = false;
    int a0_ = 0, g0_ = 0, venster_ = 0;
    int breedte_ = 0;        // row length of the coefficient rows
    std::vector<double> c_;  // row x: the node a0 - x of the current level, per leaf

    // Per node, level by level from the root: the knots around it, and the
    // split of the current evaluation.
    std::vector<double> links_, rechts_, noemer_, alfa_, beta_;
    std::vector<unsigned char> nul_;
    std::vector<double> blad_;            // 1, or 0 for a leaf that is cut off (row x holds leaf q - x)
    std::vector<int> ingang_, uit_blad_;  // the leaves that reach the table, and their entries
    int uit_aantal_ = 0;
    std::vector<int> nullen_;  // the table entries that no leaf reaches
    std::vector<double> pad_;  // blad_gelijk: the nodes of one level above its leaf
    int nul_aantal_ = 0;
};
