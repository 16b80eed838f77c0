/*
 * Builds seeded random B-spline curves and runs a caller's check on each of them. op_alle_krommen
 * constructs a Proef, whose constructor calls maak to draw points, pick knots and load both into
 * the model o. The knots and points are then copied into t and P, so a check that changes o
 * afterwards works with old copies. A check obtains a table from tabel, which compares the two
 * evaluations, and turns it into a point with combineer. One generator feeds all draws, so an
 * added or moved draw changes the curves that follow.
 */
#pragma once
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "support/BlossomLeerboek.h"
#include "support/ModelOpstelling.h"

// Random curves of every order and kind of knots, for the cross-checks of
// the blossom engine against textbook B-spline evaluation.
namespace blossomproef {

using leerboek::Punt2;

// Virtueel: double knots among the first and the last k knots, outside the domain.
enum class Knopen { Uniform, OpenUniform, Willekeurig, Dubbel, Drievoudig, Geklemd, Virtueel };
const Knopen alle_soorten[] = {Knopen::Uniform,    Knopen::OpenUniform, Knopen::Willekeurig, Knopen::Dubbel,
                               Knopen::Drievoudig, Knopen::Geklemd,     Knopen::Virtueel};
inline const char* naam(Knopen s)
{
    // Indexed by the enum value, so the order here must be that of Knopen.
    const char* namen[] = {"uniform", "open uniform", "willekeurig", "dubbel", "drievoudig", "geklemd", "virtueel"};
    return namen[static_cast<int>(s)];
}
// The kinds for which herhaal repeats no knot; tabel demands equal bits only for these.
inline bool strikt(Knopen s) { return s == Knopen::Uniform || s == Knopen::OpenUniform || s == Knopen::Willekeurig; }

inline ::testing::AssertionResult zelfde_bits(const std::vector<double>& a, const std::vector<double>& b)
{
    // Sizes first, since the loop indexes b by the length of a.
    if (a.size() != b.size())
        return ::testing::AssertionFailure() << a.size() << " tegen " << b.size() << " ingangen";
    // Comparing bytes is stricter than ==: 0.0 and -0.0 differ, while two NaNs with the same bits
    // agree.
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::memcmp(&a[i], &b[i], sizeof(double)) != 0)
            return ::testing::AssertionFailure() << "ingang " << i << ": " << a[i] << " tegen " << b[i];
    return ::testing::AssertionSuccess();
}

// Length of the longest run of exactly equal neighbours: {0, 0, 1, 1, 1} gives 3. Knots must be
// sorted for this to be the multiplicity.
inline int grootste_veelvoud(const std::vector<double>& t)
{
    int grootste = 1, run = 1;
    for (std::size_t i = 1; i < t.size(); ++i) {
        run = t[i] == t[i - 1] ? run + 1 : 1;
        grootste = std::max(grootste, run);
    }
    return grootste;
}

// One random curve of order k and its model, with helpers to check tables.
struct Proef {
    ModelOpstelling o;
    std::mt19937 gen;
    Knopen soort;
    // Order, number of knots, index of the last point, number of segments. Five points of order 3
    // give m = 8, n = 4 and N = 3, with the domain from t[2] to t[5].
    int k = 0, m = 0, n = 0, N = 0;
    std::vector<double> t;
    std::vector<Punt2> P;

    Proef(int orde, Knopen s, unsigned zaad) : gen(zaad), soort(s), k(orde) { maak(); }

    double getal(double a, double b) { return std::uniform_real_distribution<double>(a, b)(gen); }
    int geheel(int a, int b) { return std::uniform_int_distribution<int>(a, b)(gen); }
    double knoop(int i) const { return t[static_cast<std::size_t>(i)]; }
    // Segment s runs from t[k - 1 + s] to t[k + s], with s counted from 0.
    bool leeg(int s) const { return !(knoop(k - 1 + s) < knoop(k + s)); }

    void maak()
    {
        // At least k points, so that the domain has at least one segment.
        const int aantal = k + geheel(0, 6);
        std::vector<Punt> punten;
        for (int i = 0; i < aantal; ++i)
            punten.emplace_back(std::round(getal(0, 9000)), std::round(getal(0, 9000)));
        o.zet_kromme(punten, k);
        if (soort == Knopen::OpenUniform)
            o.kromme.zet_open_uniform();
        else if (soort != Knopen::Uniform)
            o.zet_knopen(willekeurige_knopen(aantal + k));
        // Read back from the model, because the uniform kinds get their knots there and not from
        // willekeurige_knopen.
        t = o.knopen();
        P = leerboek::als_double(o.c->alle_punten());
        m = static_cast<int>(t.size());
        n = aantal - 1;
        N = m - 2 * k + 1;
    }

    std::vector<double> willekeurige_knopen(int aantal)
    {
        // Draws again until a segment inside the domain has length and no knot occurs more than k
        // times. Three repeats at i = 1, 2, 3 make four equal knots, which orders 2 and 3 reject.
        for (;;) {
            std::vector<double> u(static_cast<std::size_t>(aantal));
            u[0] = getal(-5, 5);
            for (std::size_t i = 1; i < u.size(); ++i)
                u[i] = u[i - 1] + getal(0.1, 2);
            herhaal(u);
            bool domein = false;
            for (int l = k - 1; l <= aantal - k - 1; ++l)
                domein = domein || u[static_cast<std::size_t>(l)] < u[static_cast<std::size_t>(l) + 1];
            if (domein && grootste_veelvoud(u) <= k)
                return u;
        }
    }

    void herhaal(std::vector<double>& u)
    {
        const int mu = static_cast<int>(u.size());
        // A triple knot needs order 3 or more: order 2 takes a double one.
        if (soort == Knopen::Dubbel || (soort == Knopen::Drievoudig && k < 3)) {
            // Copying the left neighbour keeps the knots sorted. Successive picks can chain into a
            // longer run or hit the same knot twice.
            for (int c = geheel(1, 3); c > 0; --c) {
                const int i = geheel(1, mu - 2);
                u[static_cast<std::size_t>(i)] = u[static_cast<std::size_t>(i) - 1];
            }
        } else if (soort == Knopen::Drievoudig && mu >= 4) {
            const auto i = static_cast<std::size_t>(geheel(1, mu - 3));
            u[i] = u[i + 1] = u[i - 1];
        } else if (soort == Knopen::Virtueel && k >= 3) {
            // Both pairs stay within the first k and the last k knots: for k = 3 and mu = 8, i is
            // 1 or 2 and j is 6 or 7. Order 2 skips this branch and keeps rising knots.
            const auto i = static_cast<std::size_t>(geheel(1, k - 1));
            const auto j = static_cast<std::size_t>(geheel(mu - k + 1, mu - 1));
            u[i] = u[i - 1];
            u[j] = u[j - 1];
        } else if (soort == Knopen::Geklemd) {
            // The ends of the domain keep their values: for k = 3, 0 1 2 3 4 5 6 becomes 2 2 2 3 4
            // 4 4.
            for (int i = 0; i < k; ++i)
                u[static_cast<std::size_t>(i)] = u[static_cast<std::size_t>(k - 1)];
            for (int i = mu - k; i < mu; ++i)
                u[static_cast<std::size_t>(i)] = u[static_cast<std::size_t>(mu - k)];
        }
    }

    std::vector<double> tabel(const std::vector<double>& args, int begin)
    {
        const std::vector<double> snel = o.b->blossom(args, begin);
        const std::vector<double> referentie = o.b->blossom_referentie(args, begin);
        // With repeated knots the values of the reference are not compared, only its length.
        if (strikt(soort)) {
            EXPECT_TRUE(zelfde_bits(snel, referentie)) << "begin " << begin << ", eerste argument " << args[0];
        } else {
            EXPECT_GE(referentie.size(), static_cast<std::size_t>(k));  // it ends, right or not
        }
        return snel;
    }

    // The table combined with the points of the window from index eerste, in doubles.
    Punt2 combineer(const std::vector<double>& tab, int eerste) const
    {
        Punt2 som{0, 0};
        // Reads the first k entries only, so a spare entry is ignored. Terms without a point are
        // dropped and the rest is not rescaled.
        for (int e = 0; e < k; ++e) {
            const int i = eerste + e;
            if (i < 0 || i > n)
                continue;
            som[0] += tab[static_cast<std::size_t>(e)] * P[static_cast<std::size_t>(i)][0];
            som[1] += tab[static_cast<std::size_t>(e)] * P[static_cast<std::size_t>(i)][1];
        }
        return som;
    }

    // With all k - 1 arguments equal to u, the blossom is the curve point at u.
    std::vector<double> gelijk(double u) const { return std::vector<double>(static_cast<std::size_t>(k - 1), u); }
};

inline void verwacht_dichtbij(const Punt2& a, const Punt2& b, double marge)
{
    EXPECT_NEAR(a[0], b[0], marge);
    EXPECT_NEAR(a[1], b[1], marge);
}

// Runs the check on a few random curves of every order 2 ... 10 and every kind of knots.
template <typename Controle>
void op_alle_krommen(Controle controle, bool alleen_strikt = false)
{
    for (int k = 2; k <= 10; ++k)
        for (Knopen soort : alle_soorten) {
            if (alleen_strikt && !strikt(soort))
                continue;
            for (unsigned keer = 0; keer < 3; ++keer) {
                // Seeds follow from the case itself: order 4, Dubbel, run 2 gives 4032. Skipping
                // kinds therefore leaves the other curves unchanged.
                Proef p(k, soort, 1000u * k + 10u * static_cast<unsigned>(soort) + keer);
                SCOPED_TRACE(::testing::Message() << "orde " << k << ", " << naam(soort) << ", " << keer);
                controle(p);
            }
        }
}

}  // namespace blossomproef
