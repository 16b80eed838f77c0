#pragma once
#include <vector>

// The k B-spline basis functions of order k that live on one knot interval
// [t(i), t(i+1)], by the Cox-de Boor recurrence: O(k^2) operations per
// parameter, against O(k^3) for de Boor's triangle carried out on
// coefficients (BlossomDriehoek), with a bound on how far the two may lie
// apart after rounding.
//
// Both compute the same exact quantity, the basis value over the given
// knots, from sums of products of non-negative factors (for t(i) <= u <=
// t(i+1) every factor lies in [0, 1]); each level of the triangle rounds a
// factor and its use five times, each level of the recurrence six times.
// So with e = 2^-53, for every entry
//
//   |triangle - recurrence| <= rel * recurrence + abs,
//   rel = 2 (11 (k - 1) + 8) e,
//
// where abs = (k + 1) 2^-1000 covers results that fall below the normal
// range (gradual underflow adds at most 2^-1075 to a product and nothing to
// a sum, and no factor exceeds 1, so such errors only add up to far less). The factor 2
// leaves room for the second-order terms. The bound holds when the knot
// differences of the interval lie within [2^-1000, 2^1000]; plan refuses
// other intervals.
class BlossomBasis {
public:
    // Makes room for order k; forgets the plan.
    void bereid_voor(int k);

    // Prepares interval i of the knots t(0) ... t(m-1) and keeps it until the
    // next plan; false when the interval is empty or its knots are out of
    // the bounded range. Knots beyond the vector belong only to basis
    // functions of control points that do not exist; their values are
    // meaningless but finite.
    bool plan(const double* t, int m, int i);
    bool heeft_plan(const double* t, int i) const { return plan_ && t == t_ && i == i_; }

    // Whether u lies in the planned interval, where the bound holds.
    bool binnen(double u) const { return links_ <= u && u <= rechts_; }
    // N(r), r = 0 ... k-1: the basis function of control point i - k + 1 + r at u.
    void bereken(double u, double* N);
    // The same for the polar form at v(0 ... k-2), one argument a level: the
    // blossoms of the basis functions, with the same bound for arguments in
    // the planned interval (every factor then lies in [0, 1] as well).
    void bereken_pool(const double* v, double* N);
    bool binnen(const double* v) const;

    double relatieve_fout() const { return rel_; }
    double absolute_fout() const { return abs_; }

private:
    template <class Afstanden>
    void niveaus(int p, const Afstanden& rechts, const Afstanden& links, double* N) const;
    template <int K>
    void bereken_vast(double u, double* N) const;

    int k_ = 0;
    bool plan_ = false;
    const double* t_ = nullptr;
    int i_ = 0;
    double links_ = 0, rechts_ = 0;
    double rel_ = 0, abs_ = 0;
    std::vector<double> tl_, tr_;               // per level j = 1 ... k-1: t(i+1-j) and t(i+j)
    std::vector<double> inv_;                   // per level j and r < j: 1 / (t(i+r+1) - t(i+1-j+r))
    std::vector<double> links_af_, rechts_af_;  // u - t(i+1-s) and t(i+s) - u, s = 1 ... k-1
};
