#pragma once
#include <vector>

class KrommeToestand;

// The B-spline basis functions N(0, k) ... N(n, k) of a curve over its
// whole knot range t(0) ... t(m-1), by the recurrence of Cox and de Boor
// with the knot interval [t(q), t(q+1)) given: at the right end of an
// interval a value is its limit from the left, so a plot that walks the
// intervals one by one follows every jump at a repeated knot.
class BasisFuncties {
public:
    explicit BasisFuncties(const KrommeToestand& kromme) : kromme_(kromme) {}

    // Whether the knot vector fits the polygon and order.
    bool bruikbaar() const;
    // The indices q of the knot intervals of positive length, in order.
    std::vector<int> intervallen() const;
    // The interval of t: the last one of positive length that begins at or
    // before t, the first one for t before every knot.
    int interval(double t) const;

    // N(i, k) at t in interval q, for i = 0 ... n.
    std::vector<double> waarden(double t, int q) const;
    std::vector<double> waarden(double t) const { return waarden(t, interval(t)); }

    // What a plot of the curve shows: N(i, k) for a curve whose weights are
    // all 1; for a rational curve w(i) N(i, k) / D with D the sum of
    // w(j) N(j, k) at t inside the domain and at the nearer end of the
    // domain outside it. Inside the domain these sum to 1; outside they run
    // on continuously, falling off as the plain functions do.
    std::vector<double> getoond(double t, int q) const { return getoond(t, q, rationeel()); }
    // The same for a caller that asked rationeel() once for many samples.
    std::vector<double> getoond(double t, int q, bool rationeel) const;
    bool rationeel() const;

    // The domain [t(k-1), t(n+1)].
    double domein_begin() const;
    double domein_eind() const;

private:
    double noemer(double t, int q) const;
    int eerste_domeininterval() const;
    int laatste_domeininterval() const;

    const KrommeToestand& kromme_;
};
