// The drawing loops' curve points (Krommepunten) on random curves of order
// 2 ... 8, plain and rational: against de Boor's algorithm written in the
// test, and to the bit against the points of the blossom tables, on knots
// that rise strictly, repeat or are clamped, at the ends of every segment too.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "blossom/BlossomMonster.h"
#include "blossom/Krommepunten.h"
#include "support/BlossomLeerboek.h"
#include "support/ModelOpstelling.h"

namespace {

enum class Knopen { Uniform, Willekeurig, Dubbel, Geklemd };

struct Proefkromme {
    ModelOpstelling o;
    std::mt19937 gen;
    int k;
    std::vector<double> t, w;
    std::vector<leerboek::Punt2> P;

    double getal(double a, double b) { return std::uniform_real_distribution<double>(a, b)(gen); }

    Proefkromme(int orde, Knopen soort, bool rationeel, unsigned zaad) : gen(zaad), k(orde)
    {
        const int aantal = k + 1 + static_cast<int>(gen() % 6);
        std::vector<Punt> punten;
        for (int i = 0; i < aantal; ++i)
            punten.emplace_back(std::round(getal(-9000, 9000)), std::round(getal(-9000, 9000)));
        o.zet_kromme(punten, k);
        if (soort != Knopen::Uniform) {
            std::vector<double> u(static_cast<std::size_t>(aantal + k));
            u[0] = getal(-5, 5);
            for (std::size_t i = 1; i < u.size(); ++i)
                u[i] = u[i - 1] + getal(0.1, 2);
            if (soort == Knopen::Dubbel)  // one inner knot onto its neighbour
                u[static_cast<std::size_t>(k)] = u[static_cast<std::size_t>(k) - 1];
            if (soort == Knopen::Geklemd)
                for (int i = 0; i < k; ++i) {
                    u[static_cast<std::size_t>(i)] = u[static_cast<std::size_t>(k) - 1];
                    u[u.size() - 1 - static_cast<std::size_t>(i)] = u[u.size() - static_cast<std::size_t>(k)];
                }
            o.zet_knopen(u);
        }
        for (int i = 0; i < aantal; ++i)
            w.push_back(rationeel ? std::exp2(getal(-3, 3)) : 1.0);
        o.zet_gewichten(w);
        t = o.knopen();
        P = leerboek::als_double(o.c->alle_punten());
    }
};

bool zelfde(const std::optional<Punt>& a, const std::optional<Punt>& b)
{
    return a.has_value() == b.has_value() &&
           (!a || (std::memcmp(&a->X, &b->X, sizeof(float)) == 0 && std::memcmp(&a->Y, &b->Y, sizeof(float)) == 0));
}

TEST(Krommepunten, VolgensDeBoorEnGelijkAanDeTabellen)
{
    int punten = 0;
    for (int k = 2; k <= 8; ++k)
        for (Knopen soort : {Knopen::Uniform, Knopen::Willekeurig, Knopen::Dubbel, Knopen::Geklemd})
            for (bool rationeel : {false, true})
                for (unsigned keer = 0; keer < 3; ++keer) {
                    Proefkromme p(k, soort, rationeel, 100u * k + 10u * static_cast<unsigned>(soort) + keer);
                    SCOPED_TRACE(::testing::Message() << "orde " << k << ", knopen " << static_cast<int>(soort)
                                                      << (rationeel ? ", rationeel" : "") << ", " << keer);
                    Krommepunten snel, tabel;
                    snel.bereid_voor(p.o.kromme);
                    tabel.zet_benaderen(false);
                    tabel.bereid_voor(p.o.kromme);
                    const int N = static_cast<int>(p.t.size()) - 2 * k + 1;
                    for (int s = 0; s < N; ++s) {
                        const double L = p.t[static_cast<std::size_t>(k - 1 + s)],
                                     R = p.t[static_cast<std::size_t>(k + s)];
                        if (!(L < R))
                            continue;
                        for (double u : {L, R, std::nextafter(L, R), std::nextafter(R, L), (L + R) / 2, p.getal(L, R),
                                         p.getal(L, R)}) {
                            const std::optional<Punt> q = snel.punt(u, s);
                            ASSERT_TRUE(q) << "s = " << s << ", u = " << u;
                            EXPECT_TRUE(zelfde(q, tabel.punt(u, s))) << "s = " << s << ", u = " << u;
                            // Whole canvas units from coefficients of 32 bits: within half a unit and a little.
                            const auto h = leerboek::de_boor(p.t, p.P, p.w, k, k - 1 + s, u);
                            EXPECT_NEAR(q->X, h[0] / h[2], 0.5 + 0.02) << "s = " << s << ", u = " << u;
                            EXPECT_NEAR(q->Y, h[1] / h[2], 0.5 + 0.02) << "s = " << s << ", u = " << u;
                            ++punten;
                        }
                    }
                }
    EXPECT_GT(punten, 3000);
}

// Orders 3 and 4 take the points inside a segment without the tables once
// a sample has placed it: a walk of many samples a segment, as the drawing
// takes them, with the segment's ends, their neighbours and samples crowded
// at both ends (where coefficients are tiny and not certain), each point to
// the bit the table's, and the sample the blending plot reads after it the
// one a monster of its own takes there.
TEST(Krommepunten, OrdeDrieEnVierLangsDeKrommeGelijkAanDeTabellen)
{
    for (int k : {3, 4})
        for (Knopen soort : {Knopen::Uniform, Knopen::Willekeurig, Knopen::Dubbel, Knopen::Geklemd})
            for (bool rationeel : {false, true}) {
                Proefkromme p(k, soort, rationeel,
                              900u + 10u * static_cast<unsigned>(k) + static_cast<unsigned>(soort));
                SCOPED_TRACE(::testing::Message() << "orde " << k << ", knopen " << static_cast<int>(soort)
                                                  << (rationeel ? ", rationeel" : ""));
                Krommepunten snel, tabel;
                snel.bereid_voor(p.o.kromme);
                tabel.zet_benaderen(false);
                tabel.bereid_voor(p.o.kromme);
                BlossomMonster eigen;
                eigen.bereid_voor(p.o.vec->waarden(), p.o.vec->knopenlengte(), k);
                const int N = static_cast<int>(p.t.size()) - 2 * k + 1;
                for (int s = 0; s < N; ++s) {
                    const double L = p.t[static_cast<std::size_t>(k - 1 + s)], R = p.t[static_cast<std::size_t>(k + s)];
                    std::vector<double> langs = {L, std::nextafter(L, R)};
                    for (int j = 1; j < 200; ++j)
                        langs.push_back(L + (R - L) * j / 200);
                    for (double f = 1e-3; f > 1e-12; f /= 10)
                        langs.insert(langs.end(), {L + (R - L) * f, R - (R - L) * f});
                    langs.insert(langs.end(), {std::nextafter(R, L), R});
                    for (double u : langs) {
                        const std::optional<Punt> q = snel.punt(u, s);
                        ASSERT_TRUE(zelfde(q, tabel.punt(u, s))) << "s = " << s << ", u = " << u;
                        if (u == L + (R - L) / 2 || u == R) {
                            BlossomMonster& m = snel.monster();
                            eigen.neem(u, s + 1);
                            ASSERT_EQ(m.benaderd(), eigen.benaderd()) << "s = " << s << ", u = " << u;
                            for (int e = 0; e < k; ++e)
                                EXPECT_EQ(m.exacte_ingang(e), eigen.exacte_ingang(e)) << "s = " << s << ", e = " << e;
                            for (int e = 0; e < k && m.benaderd(); ++e)
                                EXPECT_EQ(m.benadering()[e], eigen.benadering()[e]) << "s = " << s << ", e = " << e;
                        }
                    }
                }
            }
}

double afstand_tot_lijn(double x, double y, const OpnameTekenvlak::Opname& l)
{
    const double dx = l.x2 - l.x1, dy = l.y2 - l.y1, lengte2 = dx * dx + dy * dy;
    const double f = lengte2 > 0 ? std::clamp(((x - l.x1) * dx + (y - l.y1) * dy) / lengte2, 0.0, 1.0) : 0.0;
    return std::hypot(x - (l.x1 + f * dx), y - (l.y1 + f * dy));
}

// Order 2 draws a segment whose weights share their sign as one line: what
// is drawn is still the curve. Every point of the curve (de Boor in the
// test, rational) lies on the drawn lines, but for the rounding of their
// ends to whole canvas units, and every drawn end lies on the curve.
TEST(Krommepunten, RechteStukkenVanOrdeTweeZijnDeKromme)
{
    for (Knopen soort : {Knopen::Uniform, Knopen::Willekeurig, Knopen::Dubbel, Knopen::Geklemd})
        for (unsigned keer = 0; keer < 4; ++keer) {
            Proefkromme p(2, soort, keer > 0, 7u + 10u * static_cast<unsigned>(soort) + keer);
            SCOPED_TRACE(::testing::Message() << "knopen " << static_cast<int>(soort) << ", " << keer);
            p.o.stap = 0.05f;
            p.o.teken_spline();
            const std::vector<OpnameTekenvlak::Opname> lijnen = p.o.Doek.van_soort(OpnameTekenvlak::Soort::Lijn);
            const int N = static_cast<int>(p.t.size()) - 3;
            ASSERT_LE(lijnen.size(), static_cast<std::size_t>(N));  // one line a segment at most
            const double marge = 0.5 * std::sqrt(2.0) + 1e-6;
            for (int s = 0; s < N; ++s) {
                const double L = p.t[static_cast<std::size_t>(1 + s)], R = p.t[static_cast<std::size_t>(2 + s)];
                for (int j = 0; j <= 40 && L < R; ++j) {
                    const auto h = leerboek::de_boor(p.t, p.P, p.w, 2, 1 + s, L + (R - L) * j / 40);
                    double dichtst = 1e300;
                    for (const auto& l : lijnen)
                        dichtst = std::min(dichtst, afstand_tot_lijn(h[0] / h[2], h[1] / h[2], l));
                    EXPECT_LE(dichtst, marge) << "s = " << s << ", j = " << j;
                }
            }
            for (const auto& l : lijnen)
                for (const auto& [x, y] : {std::pair{l.x1, l.y1}, {l.x2, l.y2}}) {
                    double dichtst = 1e300;
                    for (int i = 0; i + 1 < static_cast<int>(p.P.size()); ++i) {
                        const OpnameTekenvlak::Opname rand{OpnameTekenvlak::Soort::Lijn, p.P[i][0], p.P[i][1],
                                                           p.P[i + 1][0], p.P[i + 1][1]};
                        dichtst = std::min(dichtst, afstand_tot_lijn(x, y, rand));
                    }
                    EXPECT_LE(dichtst, marge);  // order 2: the curve is the polygon
                }
        }
}

}  // namespace
