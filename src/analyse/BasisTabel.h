#pragma once
#include <vector>

namespace analyse {

// The values of the basis functions of degree 0 ... p that are not 0 on knot
// interval l: waarden[q][j] belongs to function l - q + j of degree q.
class BasisTabel {
public:
    BasisTabel(const std::vector<double>& t, int p, int l, double u) : t_(t), l_(l)
    {
        waarden_.assign(static_cast<std::size_t>(p) + 1, {});
        waarden_[0] = {1.0};
        for (int q = 1; q <= p; ++q) {
            std::vector<double>& rij = waarden_[static_cast<std::size_t>(q)];
            rij.assign(static_cast<std::size_t>(q) + 1, 0.0);
            for (int j = 0; j <= q; ++j) {
                const int i = l - q + j;
                rij[static_cast<std::size_t>(j)] =
                    deel(u - knoop(i), knoop(i + q) - knoop(i)) * waarde(q - 1, i) +
                    deel(knoop(i + q + 1) - u, knoop(i + q + 1) - knoop(i + 1)) * waarde(q - 1, i + 1);
            }
        }
    }

    // Function i of degree q, 0 where it is not among those of the interval.
    double waarde(int q, int i) const
    {
        const int j = i - (l_ - q);
        if (j < 0 || j > q)
            return 0;
        return waarden_[static_cast<std::size_t>(q)][static_cast<std::size_t>(j)];
    }

    // Derivative d of function i of degree q, from the functions one degree
    // lower: q (N(i, q-1) / (t(i+q) - t(i)) - N(i+1, q-1) / (t(i+q+1) - t(i+1))).
    double afgeleide(int d, int q, int i) const
    {
        if (d == 0)
            return waarde(q, i);
        if (q == 0)
            return 0;
        return q * (deel(afgeleide(d - 1, q - 1, i), knoop(i + q) - knoop(i)) -
                    deel(afgeleide(d - 1, q - 1, i + 1), knoop(i + q + 1) - knoop(i + 1)));
    }

private:
    double knoop(int i) const { return t_[static_cast<std::size_t>(i)]; }
    // A term over an empty knot span counts as 0.
    static double deel(double teller, double noemer) { return noemer != 0 ? teller / noemer : 0; }

    const std::vector<double>& t_;
    int l_;
    std::vector<std::vector<double>> waarden_;
};

}  // namespace analyse
