/*
 * Builds random rational curves and holds the fast approximation of a blossom table against the
 * table itself. toets_benadering makes one Proef, which draws a new Proefkromme for each batch of
 * samples; for each sample, monster picks a window and a parameter, computes table T and
 * approximation B, and passes both to the checks on entries, points and blending values. The
 * random numbers come from the one generator in Proef, so an extra draw anywhere changes the rest
 * of the run. Counts and errors gather in a single BenaderingsUitslag. Weights must reach the
 * model before the evaluators are prepared.
 */
#include "support/BenaderingsProef.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <random>
#include <sstream>
#include <vector>

#include "blossom/BlossomKrommepunt.h"
#include "blossom/BlossomRekenaar.h"
#include "blossom/ZekereAfronding.h"
#include "support/ModelOpstelling.h"

namespace {

constexpr double procent = 100.0;

// Compares bits, not values: 0 and -0 differ here, and a NaN equals a NaN with the same bits.
bool zelfde(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

bool zelfde(const std::optional<Punt>& a, const std::optional<Punt>& b)
{
    if (a.has_value() != b.has_value())
        return false;
    return !a || (zelfde(a->X, b->X) && zelfde(a->Y, b->Y));
}

class Proef {
public:
    Proef(unsigned zaad, BenaderingsUitslag& uit) : gen_(zaad), uit_(uit) {}

    void kromme(long monsters)
    {
        std::uniform_int_distribution<int> orde(2, 40), soort(0, Proefkromme::soorten - 1);
        Proefkromme p(gen_, orde(gen_), static_cast<Proefkromme::Knopen>(soort(gen_)));
        for (long i = 0; i < monsters; ++i)
            monster(p);
    }

private:
    // A window the drawing uses and a parameter in its knot interval [a, b].
    struct Keuze {
        int begin;
        bool echt;
        double a, b;
    };

    // One draw in ten takes a left stretch, one a right stretch, the other eight a segment. With k
    // = 4 and m = 12 (so N = 5) the left ones have begin -3 to -1 on knots 0 to 3, the segments
    // begin 1 to 5 on knots 3 to 8, and the right ones begin 6 on knots 8 to 11.
    Keuze kies_venster(Proefkromme& p)
    {
        const int soort = p.geheel(0, 9);
        if (soort == 0) {
            const int r = p.geheel(1, p.k - 1);
            return {r - p.k, false, p.knoop(r - 1), p.knoop(r)};
        }
        if (soort == 1) {
            const int r = p.geheel(p.m - p.k + 1, p.m - 1);
            return {p.N + 1, false, p.knoop(r - 1), p.knoop(r)};
        }
        const int s = p.geheel(0, p.N - 1);
        return {s + 1, true, p.knoop(p.k - 1 + s), p.knoop(p.k + s)};
    }

    // Six draws in twenty go to the ends of the interval or the doubles right next to them, the
    // rest anywhere in it; an interval of no width gives a.
    double kies_parameter(Proefkromme& p, const Keuze& v)
    {
        const int soort = p.geheel(0, 19);
        if (soort <= 2 || !(v.a < v.b))
            return v.a;
        if (soort == 3)
            return v.b;
        if (soort == 4)
            return std::nextafter(v.a, v.b);
        if (soort == 5)
            return std::nextafter(v.b, v.a);
        return p.getal(v.a, v.b);
    }

    // Counts each error but describes only the first; 17 digits are enough to read u back exactly.
    void fout(const Proefkromme& p, const Keuze& v, double u, const std::string& wat)
    {
        ++uit_.fouten;
        if (!uit_.eerste_fout.empty())
            return;
        std::ostringstream s;
        s.precision(17);
        s << wat << " (orde " << p.k << ", begin " << v.begin << ", u = " << u << ")";
        uit_.eerste_fout = s.str();
    }

    void monster(Proefkromme& p)
    {
        const Keuze v = kies_venster(p);
        const double u = kies_parameter(p, v);
        ++uit_.monsters;
        p.rekenaar.bereken_gelijk(u, v.begin);
        const std::vector<double> T(p.rekenaar.tabel().begin(), p.rekenaar.tabel().begin() + p.k);
        if (p.k <= 8 && p.rekenaar.strikt_stijgend() && p.geheel(0, 9) == 0) {
            const std::vector<double> R = p.o.b->blossom_referentie(std::vector<double>(p.k, u), v.begin);
            for (int e = 0; e < p.k; ++e)
                if (std::memcmp(&R[e], &T[e], sizeof(double)) != 0)
                    fout(p, v, u, "de tabel is niet die van de recursie");
        }
        // A sample that the approximation declines is no error; it counts in monsters but not in
        // benaderd.
        if (!p.rekenaar.benader_gelijk(u, v.begin))
            return;
        ++uit_.benaderd;
        const std::vector<double> B(p.rekenaar.benadering(), p.rekenaar.benadering() + p.k);
        const double rel = p.rekenaar.relatieve_fout(), abs = p.rekenaar.absolute_fout();
        for (int e = 0; e < p.k; ++e) {
            if (std::signbit(T[e]) || std::signbit(B[e]) || !(B[e] >= 0))
                fout(p, v, u, "een negatieve ingang");
            const double grens = rel * B[e] + abs;
            const double afstand = std::fabs(T[e] - B[e]);
            // Where distance and bound are both 0 the quotient is NaN, and std::max then keeps its
            // first argument, the largest so far.
            uit_.grootste_verhouding = std::max(uit_.grootste_verhouding, afstand / grens);
            if (!(afstand <= grens))
                fout(p, v, u, "een ingang buiten de grens");
        }
        // Index of the control point that goes with entry 0. For segments begin counts from 1, so
        // begin 1 gives 0; a negative begin is the index already, and waarden skips the entries
        // that fall outside 0 to n.
        const int eerste = v.begin >= 0 ? v.begin - 1 : v.begin;
        exacte_ingang(p, v, u, T, p.geheel(0, p.k - 1));
        ++uit_.punten;
        uit_.zekere_punten += punten(p, v, u, T, B, eerste) ? 1 : 0;
        const double W = p.o.gewichtentabel->get_grootste_gewicht();
        waarden(p, v, u, T, B, eerste, {W, {W, 0, 0}});
        // som reads w without a range check, which holds only for segments: there eerste + k - 1
        // is at most n.
        if (v.echt)
            waarden(p, v, u, T, B, eerste, som(p, T, B, eerste));
        if (p.geheel(0, 3) == 0)
            grenspunt(p, v, u, T, B, eerste);
    }

    // The point as the drawing finds it: the coefficients the approximation
    // leaves open from their exact table entries. An error when it is not
    // the table's point; true when no coefficient was left open.
    bool punten(Proefkromme& p, const Keuze& v, double u, const std::vector<double>& T, const std::vector<double>& B,
                int eerste)
    {
        bool zeker = true;
        // zekere_coefficienten goes on from i and returns the first coefficient it can't decide,
        // or k when there is none. That one is filled in exactly and the search resumes after it:
        // with 1 and 3 open out of 5, the body runs for i = 1 and i = 3.
        for (int i = 0; (i = p.punt.zekere_coefficienten(B.data(), p.rekenaar.relatieve_fout(),
                                                         p.rekenaar.absolute_fout(), eerste, i)) < p.k;
             ++i) {
            zeker = false;
            p.punt.exacte_coefficient(i, exacte_ingang(p, v, u, T, i), eerste);
        }
        if (!zelfde(p.punt.punt_van_coefficienten(eerste), p.punt.punt(T.data(), eerste)))
            fout(p, v, u, "een ander krommepunt");
        return zeker;
    }

    // Entry e of the table by itself, which must be the table's to the bit.
    double exacte_ingang(Proefkromme& p, const Keuze& v, double u, const std::vector<double>& T, int e)
    {
        const double x = p.rekenaar.exacte_ingang(u, v.begin, e);
        if (std::memcmp(&x, &T[static_cast<std::size_t>(e)], sizeof x) != 0)
            fout(p, v, u, "een andere ingang van de tabel alleen");
        return x;
    }

    // The weighted sum of the window as the real part of the blending plot
    // adds it, from the table, and its estimate from the approximation.
    struct Deler {
        double tabel;
        Schatting schatting;
    };
    Deler som(Proefkromme& p, const std::vector<double>& T, const std::vector<double>& B, int eerste)
    {
        double S = 0;
        zeker::Som schatting;
        for (int j = 0; j < p.k; ++j) {
            const double w = p.w[static_cast<std::size_t>(eerste + j)];
            S += w * T[j];
            schatting.tel(zeker::maal({B[j], p.rekenaar.relatieve_fout(), p.rekenaar.absolute_fout()}, w));
        }
        return {S, schatting.schatting()};
    }

    void waarden(Proefkromme& p, const Keuze& v, double u, const std::vector<double>& T, const std::vector<double>& B,
                 int eerste, const Deler& deler)
    {
        if (deler.tabel == 0)
            return;
        for (int e = 0; e < p.k; ++e) {
            const int i = eerste + e;
            if (i < 0 || i > p.n)
                continue;
            if (p.geheel(0, 4) == 0 && T[e] > 0) {  // a value on a rounding boundary
                ++uit_.grens_waarden;
                // Solves t x 100 x w / divisor = boundary for w. With t = 0.5, divisor 2 and
                // boundary 1.5 that gives w = 0.06, and 0.5 x 100 x 0.06 / 2 is 1.5 again.
                const double w = p.grens() * deler.tabel / (T[e] * procent);
                uit_.zekere_grens_waarden += waarde(p, v, u, T[e], B[e], w, deler) ? 1 : 0;
            }
            ++uit_.waarden;
            const bool zeker = waarde(p, v, u, T[e], B[e], p.w[static_cast<std::size_t>(i)], deler);
            uit_.zekere_waarden += zeker ? 1 : 0;
        }
    }

    bool waarde(Proefkromme& p, const Keuze& v, double u, double t, double b, double w, const Deler& deler)
    {
        float snel = 0;
        // Being uncertain is allowed and only lowers the count; a value that is called certain
        // must match the table's.
        if (!zeker::verhouding({b, p.rekenaar.relatieve_fout(), p.rekenaar.absolute_fout()}, procent, w,
                               deler.schatting, snel))
            return false;
        if (!zelfde(snel, static_cast<float>(t * procent * w / deler.tabel)))
            fout(p, v, u, "een andere mengwaarde");
        return true;
    }

    // A curve point with one weight such that its weighted coefficient lies
    // on a rounding boundary: the table must decide it.
    void grenspunt(Proefkromme& p, const Keuze& v, double u, const std::vector<double>& T, const std::vector<double>& B,
                   int eerste)
    {
        const int e = p.geheel(0, p.k - 1);
        const int i = eerste + e;
        if (i < 0 || i > p.n || !(T[e] > 0))
            return;
        const double oud = p.w[static_cast<std::size_t>(i)];
        // Puts T[e] x w on the boundary: an entry of 0.25 and a boundary of 1.5 give a weight of
        // 6.
        p.w[static_cast<std::size_t>(i)] = p.grens() / T[e];
        p.zet_gewichten();
        ++uit_.grens_punten;
        uit_.zekere_grens_punten += punten(p, v, u, T, B, eerste) ? 1 : 0;
        // The curve serves more samples, so the old weight goes back and the evaluators are
        // prepared with it again.
        p.w[static_cast<std::size_t>(i)] = oud;
        p.zet_gewichten();
    }

    std::mt19937 gen_;
    BenaderingsUitslag& uit_;
};

}  // namespace

Proefkromme::Proefkromme(std::mt19937& g, int k, Knopen soort) : gen(g), k(k)
{
    const int aantal = k + geheel(0, 8);
    std::vector<Punt> punten;
    for (int i = 0; i < aantal; ++i)
        punten.emplace_back(static_cast<float>(std::round(getal(-2000, 11000))),
                            static_cast<float>(std::round(getal(-2000, 11000))));
    o.zet_kromme(punten, k);
    if (soort == Knopen::OpenUniform)
        o.kromme.zet_open_uniform();
    else if (soort != Knopen::Uniform)
        o.zet_knopen(maak_knopen(aantal + k, soort));
    // Read back from the model, since maak_knopen is not used for Uniform and OpenUniform. With k
    // = 4 and 8 control points, m is 12, n is 7 and N is 5; N is at least 1, as there are never
    // fewer than k control points.
    t = o.knopen();
    m = static_cast<int>(t.size());
    n = aantal - 1;
    N = m - 2 * k + 1;
    for (int i = 0; i < aantal; ++i)
        w.push_back(std::exp2(getal(-5, 5)));
    if (geheel(0, 19) == 0)  // a file may hold weights of 0 and below
        for (int c = geheel(1, 3); c > 0; --c)
            w[static_cast<std::size_t>(geheel(0, n))] = geheel(0, 1) ? 0.0 : -getal(0.1, 4);
    zet_gewichten();
}

double Proefkromme::getal(double a, double b) { return std::uniform_real_distribution<double>(a, b)(gen); }

int Proefkromme::geheel(int a, int b) { return std::uniform_int_distribution<int>(a, b)(gen); }

void Proefkromme::zet_gewichten()
{
    o.zet_gewichten(w);
    punt.bereid_voor(o.kromme);
    rekenaar.bereid_voor(o.vec->waarden(), m, k);
}

// Starts from strictly increasing knots, lets herhaal repeat some, and draws anew until bruikbaar
// accepts the result.
std::vector<double> Proefkromme::maak_knopen(int aantal, Knopen soort)
{
    for (;;) {
        std::vector<double> u(static_cast<std::size_t>(aantal));
        const bool wild = geheel(0, 3) == 0;  // gaps from a millionth to a thousand
        u[0] = getal(-5, 5);
        for (std::size_t i = 1; i < u.size(); ++i)
            u[i] = u[i - 1] + (wild ? std::exp2(getal(-20, 10)) : getal(0.05, 3));
        herhaal(u, soort);
        if (bruikbaar(u))
            return u;
    }
}

void Proefkromme::herhaal(std::vector<double>& u, Knopen soort)
{
    const int mu = static_cast<int>(u.size());
    // Order 2 allows no triple knot: bruikbaar would refuse each one and maak_knopen would never
    // end, so such curves get double knots.
    if (soort == Knopen::Dubbel || (soort == Knopen::Drievoudig && k < 3)) {
        for (int c = geheel(1, 3); c > 0; --c) {
            const auto i = static_cast<std::size_t>(geheel(1, mu - 1));
            u[i] = u[i - 1];
        }
    } else if (soort == Knopen::Drievoudig) {
        const auto i = static_cast<std::size_t>(geheel(1, mu - 2));
        u[i] = u[i + 1] = u[i - 1];
    } else if (soort == Knopen::Geklemd) {
        // With k = 4 and 12 knots, knots 0 to 3 take the value of knot 3, and 8 to 11 that of knot
        // 8. There are at least 2k knots, so the two runs don't overlap.
        for (int i = 0; i < k; ++i)
            u[static_cast<std::size_t>(i)] = u[static_cast<std::size_t>(k - 1)];
        for (int i = mu - k; i < mu; ++i)
            u[static_cast<std::size_t>(i)] = u[static_cast<std::size_t>(mu - k)];
    }
}

// No knot more than k-fold, and a domain that is not empty.
bool Proefkromme::bruikbaar(const std::vector<double>& u) const
{
    int run = 1;
    for (std::size_t i = 1; i < u.size(); ++i) {
        run = u[i] == u[i - 1] ? run + 1 : 1;
        if (run > k)
            return false;
    }
    return u[static_cast<std::size_t>(k - 1)] < u[u.size() - static_cast<std::size_t>(k)];
}

double Proefkromme::grens()
{
    const float f = static_cast<float>(std::exp2(getal(-6, 6)));
    // The middle of two neighbouring floats needs one bit more than a float has, which a double
    // holds exactly: f = 1 gives 1 + 2^-24. The smallest change in a product there can tip its
    // rounding.
    return (static_cast<double>(f) + std::nextafter(f, 100.0f)) / 2;
}

BenaderingsUitslag toets_benadering(unsigned zaad, long monsters)
{
    BenaderingsUitslag uit;
    Proef proef(zaad, uit);
    constexpr long per_kromme = 200;
    // The last curve takes what is left: 450 samples go as 200, 200 and 50.
    for (long gedaan = 0; gedaan < monsters; gedaan += per_kromme)
        proef.kromme(std::min(per_kromme, monsters - gedaan));
    return uit;
}
