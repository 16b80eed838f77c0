/*
 * Holds the knots and their spare entry, lays them out, inserts into them and searches them. The
 * count and the array change together when sizing or inserting, with the array one entry longer. A
 * layout fills only the knots that sizing has made room for, so dimensioneer_knopenvector comes
 * first.
 */
#include "geometry/KnoopVector.h"

#include <stdexcept>

#include "geometry/KnoopIndeling.h"

void KnoopVector::zet_knoop(int index, double waarde)
{
    if (index < 0 || index >= static_cast<int>(knoopwaarden_.size()))
        throw std::out_of_range("zet_knoop: geen knoop met dit nummer");
    knoopwaarden_[static_cast<std::size_t>(index)] = waarde;
}

double KnoopVector::knoop(int index) const
{
    if (index < 0 || index >= static_cast<int>(knoopwaarden_.size()))
        throw std::out_of_range("knoop: geen knoop met dit nummer");
    return knoopwaarden_[static_cast<std::size_t>(index)];
}

void KnoopVector::dimensioneer_knopenvector(int aantal)
{
    if (aantal < 0)
        aantal = 0;
    knopenlengte_ = aantal;
    knoopwaarden_.assign(static_cast<std::size_t>(aantal) + 1, 0.0);
}

void KnoopVector::zet_uniform(int k)
{
    neem_over(uniforme_knopen(knopenlengte_, k));
    openuniform = false;
}

void KnoopVector::zet_open_uniform(int k)
{
    const int m = knopenlengte_;
    neem_over(open_uniforme_knopen(m, k));
    // The same condition under which open_uniforme_knopen falls back to the uniform layout; the
    // two must change together, or the flag misstates the layout.
    openuniform = !(k < 1 || m < 2 * k);
}

// The knots 0 ... m - 1; the spare entry keeps its value.
void KnoopVector::neem_over(const std::vector<double>& knopen)
{
    for (std::size_t i = 0; i < knopen.size(); ++i)
        knoopwaarden_[i] = knopen[i];
}

void KnoopVector::voeg_knooppunt_toe(double& t)
{
    const int m = knopenlengte_;
    knopenlengte_ = m + 1;
    knoopwaarden_.resize(static_cast<std::size_t>(m) + 2, 0.0);
    knoopwaarden_[static_cast<std::size_t>(m) + 1] = 0.0;
    // The new value is settled against the old m knots first, so the pass below meets no knot
    // equal to the original t.
    t = ingevoegde_waarde(knoopwaarden_.data(), m, t);
    double gedragen = t;
    for (int i = 0; i < m; ++i) {
        double& ti = knoopwaarden_[static_cast<std::size_t>(i)];
        // Each larger knot hands its value on one place to the right. Inserting 1 into 0, 1, 2
        // stores 1.000001 at index 2 and carries 2 to the new last place.
        if (ti > t) {
            const double oud = ti;
            ti = gedragen;
            gedragen = oud;
        }
    }
    knoopwaarden_[static_cast<std::size_t>(m)] = gedragen;
}

double KnoopVector::ingevoegde_waarde(const double* knopen, int m, double t)
{
    for (int i = 0; i < m; ++i)
        if (knopen[i] == t)
            t = t + miljoenste;
    return t;
}

int KnoopVector::geef_segment(double t, int k, int graad) const
{
    int s = 0;
    bool gevonden = false;
    // Looks for the first knot from t(k) on that lies above t. With k = 3 and knots 0, 0, 0, 1, 2,
    // 2, 2, t = 1.5 stops at t(4) and gives segment 2. If none lies above, the result is graad +
    // 1.
    while (s <= graad && !gevonden) {
        const int i = k + s;
        if (i >= 0 && i < knopenlengte_ && knoopwaarden_[static_cast<std::size_t>(i)] > t)
            gevonden = true;
        s += 1;
    }
    return gevonden ? s : graad + 1;
}

int KnoopVector::vergelijk_vector(int& lengte, const double* vector) const
{
    const int m = knopenlengte_;
    int i = 0;
    while (i < m && !(vector[0] <= knoopwaarden_[static_cast<std::size_t>(i)]))
        ++i;
    if (i == m || vector[0] < knoopwaarden_[static_cast<std::size_t>(i)]) {
        lengte = 0;
        return i;
    }
    int j = 1;
    // For knots 0, 1, 1, 2 and values 1, 1, 3 the run starts at index 1, lengte becomes 2 and the
    // result is 3, the index just past the match.
    while (j < lengte && i + j < m && knoopwaarden_[static_cast<std::size_t>(i + j)] == vector[j])
        ++j;
    lengte = j;
    return i + j;
}
