#pragma once
#include <vector>

// Polar forms (blossoms) of a spline given as plain values: knots t(0) ...
// t(n+k), order k, coefficients c(0) ... c(n) (homogeneous points, numbers,
// anything with + and a scalar *). On a knot interval l of the domain,
// t(l) < t(l+1) with k-1 <= l <= n, the spline is one polynomial, and its
// polar form is de Boor's triangle on c(l-k+1) ... c(l), one argument a
// level: f(t(i+1), ..., t(i+k-1)) = c(i) for every i of the interval, and
// f(u, ..., u) is the curve at u.

// The interval l of the domain with t(l) <= u < t(l+1), or the last nonempty
// one for u at the end of the domain; -1 when u lies outside the domain or
// the domain is empty.
int domeininterval(const std::vector<double>& t, int orde, int aantal_punten, double u);

// De Boor's triangle part way: the coefficients left after `niveau`
// arguments. Arguments may come in any order (a polar form is symmetric).
template <class T>
class Blossomtoestand {
public:
    Blossomtoestand(const std::vector<double>& t, int orde, const std::vector<T>& c, int l)
        : t_(&t), orde_(orde), l_(l), d_(c.begin() + (l - orde + 1), c.begin() + (l + 1))
    {}

    // One level down with argument u: each pair of neighbours combined in
    // the ratio of u to the knots that separate them.
    void pas_toe(double u)
    {
        ++niveau_;
        const int eerste = l_ - orde_ + 1 + niveau_;
        for (std::size_t j = 0; j + 1 < d_.size(); ++j) {
            const int i = eerste + static_cast<int>(j);
            const double ti = knoop(i);
            const double a = (u - ti) / (knoop(i + orde_ - niveau_) - ti);
            d_[j] = (1 - a) * d_[j] + a * d_[j + 1];
        }
        d_.pop_back();
    }

    // The polar form, once orde - 1 arguments have been applied.
    const T& waarde() const { return d_.front(); }
    int over() const { return static_cast<int>(d_.size()); }

private:
    double knoop(int i) const { return (*t_)[static_cast<std::size_t>(i)]; }

    const std::vector<double>* t_;
    int orde_;
    int l_;
    int niveau_ = 0;
    std::vector<T> d_;
};

// f(argumenten) on interval l, with orde - 1 arguments.
template <class T>
T poolwaarde(const std::vector<double>& t, int orde, const std::vector<T>& c, int l,
             const std::vector<double>& argumenten)
{
    Blossomtoestand<T> b(t, orde, c, l);
    for (const double u : argumenten)
        b.pas_toe(u);
    return b.waarde();
}

// The curve at u in the domain; T() when u lies outside it.
template <class T>
T krommewaarde(const std::vector<double>& t, int orde, const std::vector<T>& c, double u)
{
    const int l = domeininterval(t, orde, static_cast<int>(c.size()), u);
    if (l < 0)
        return T();
    return poolwaarde(t, orde, c, l, std::vector<double>(static_cast<std::size_t>(orde - 1), u));
}
