#pragma once
#include <vector>

// Every blossom table is combined from two others as x * a + y * b, entry by
// entry. All evaluators use this one expression, so that the fast ones repeat
// the operations of the plain recursion exactly.
inline double meng_twee(double x, double a, double y, double b)
{
    return x * a + y * b;
}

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
class BlossomDriehoek {
public:
    // Makes room for order k; allocates only when k grows.
    void bereid_voor(int k);

    // Whether the leaf whose run starts at knot a is cut off at an end of the
    // knot vector (m knots, order k).
    static bool blad_is_nul(int a, int k, int m) { return a <= 0 || a + k - 2 >= m - 1; }

    // Runs the triangle from the root (a0, g0) with the free arguments
    // vrij(0 ... q-1), taken from the back. ingang(l) is the table entry of
    // leaf l or -1 when it lies outside the table; no two leaves that are not
    // cut off may share an entry. Writes uit(0 ... k-1). The root's knot
    // interval must lie inside the knot vector (1 <= a0, a0 + g0 <= m - 1).
    void bereken(const double* t, int m, int a0, int g0, const double* vrij, const int* ingang,
                 double* uit);

private:
    void zet_bladeren(int m, int a0);
    void bereken_laag(const double* t, int m, int a0, int g0, int d, double u);

    int k_ = 0;
    int q_ = 0;
    int breedte_ = 0;        // row length of the coefficient rows
    std::vector<double> c_;  // row x: the node a0 - x of the current level, per leaf
};
