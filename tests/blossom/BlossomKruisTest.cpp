// Cross-checks of the blossom engine on random curves: the fast evaluation
// against the plain recursion (strictly increasing knots), and every kind of
// table that the program asks for against textbook B-spline evaluation, also
// on knot vectors with double, triple and clamped (k-fold) knots.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "blossom/BlossomKrommepunt.h"
#include "support/BlossomLeerboek.h"
#include "support/ModelOpstelling.h"

namespace {

using leerboek::Punt2;

// Virtueel: double knots among the first and the last k knots, outside the domain.
enum class Knopen { Uniform, OpenUniform, Willekeurig, Dubbel, Drievoudig, Geklemd, Virtueel };
const Knopen alle_soorten[] = {Knopen::Uniform,    Knopen::OpenUniform, Knopen::Willekeurig, Knopen::Dubbel,
                               Knopen::Drievoudig, Knopen::Geklemd,     Knopen::Virtueel};
const char* naam(Knopen s)
{
    const char* namen[] = {"uniform", "open uniform", "willekeurig", "dubbel", "drievoudig", "geklemd", "virtueel"};
    return namen[static_cast<int>(s)];
}
bool strikt(Knopen s) { return s == Knopen::Uniform || s == Knopen::OpenUniform || s == Knopen::Willekeurig; }

::testing::AssertionResult zelfde_bits(const std::vector<double>& a, const std::vector<double>& b)
{
    if (a.size() != b.size())
        return ::testing::AssertionFailure() << a.size() << " tegen " << b.size() << " ingangen";
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::memcmp(&a[i], &b[i], sizeof(double)) != 0)
            return ::testing::AssertionFailure() << "ingang " << i << ": " << a[i] << " tegen " << b[i];
    return ::testing::AssertionSuccess();
}

int grootste_veelvoud(const std::vector<double>& t)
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
    int k = 0, m = 0, n = 0, N = 0;
    std::vector<double> t;
    std::vector<Punt2> P;

    Proef(int orde, Knopen s, unsigned zaad) : gen(zaad), soort(s), k(orde) { maak(); }

    double getal(double a, double b) { return std::uniform_real_distribution<double>(a, b)(gen); }
    int geheel(int a, int b) { return std::uniform_int_distribution<int>(a, b)(gen); }
    double knoop(int i) const { return t[static_cast<std::size_t>(i)]; }
    bool leeg(int s) const { return !(knoop(k - 1 + s) < knoop(k + s)); }

    void maak()
    {
        const int aantal = k + geheel(0, 6);
        std::vector<Punt> punten;
        for (int i = 0; i < aantal; ++i)
            punten.emplace_back(std::round(getal(0, 9000)), std::round(getal(0, 9000)));
        o.zet_kromme(punten, k);
        if (soort == Knopen::OpenUniform)
            o.kromme.zet_open_uniform();
        else if (soort != Knopen::Uniform)
            o.zet_knopen(willekeurige_knopen(aantal + k));
        t = o.knopen();
        P = leerboek::als_double(o.c->alle_punten());
        m = static_cast<int>(t.size());
        n = aantal - 1;
        N = m - 2 * k + 1;
    }

    std::vector<double> willekeurige_knopen(int aantal)
    {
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
            for (int c = geheel(1, 3); c > 0; --c) {
                const int i = geheel(1, mu - 2);
                u[static_cast<std::size_t>(i)] = u[static_cast<std::size_t>(i) - 1];
            }
        } else if (soort == Knopen::Drievoudig && mu >= 4) {
            const auto i = static_cast<std::size_t>(geheel(1, mu - 3));
            u[i] = u[i + 1] = u[i - 1];
        } else if (soort == Knopen::Virtueel && k >= 3) {
            const auto i = static_cast<std::size_t>(geheel(1, k - 1));
            const auto j = static_cast<std::size_t>(geheel(mu - k + 1, mu - 1));
            u[i] = u[i - 1];
            u[j] = u[j - 1];
        } else if (soort == Knopen::Geklemd) {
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
        for (int e = 0; e < k; ++e) {
            const int i = eerste + e;
            if (i < 0 || i > n)
                continue;
            som[0] += tab[static_cast<std::size_t>(e)] * P[static_cast<std::size_t>(i)][0];
            som[1] += tab[static_cast<std::size_t>(e)] * P[static_cast<std::size_t>(i)][1];
        }
        return som;
    }

    std::vector<double> gelijk(double u) const { return std::vector<double>(static_cast<std::size_t>(k - 1), u); }
};

void verwacht_dichtbij(const Punt2& a, const Punt2& b, double marge)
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
                Proef p(k, soort, 1000u * k + 10u * static_cast<unsigned>(soort) + keer);
                SCOPED_TRACE(::testing::Message() << "orde " << k << ", " << naam(soort) << ", " << keer);
                controle(p);
            }
        }
}

TEST(BlossomKruis, KrommepuntenVolgensDeBoor)
{
    op_alle_krommen([](Proef& p) {
        for (int s = 0; s < p.N; ++s) {
            if (p.leeg(s))
                continue;
            const double L = p.knoop(p.k - 1 + s), R = p.knoop(p.k + s);
            for (double u : {L, R, p.getal(L, R), p.getal(L, R), (L + R) / 2}) {
                const std::vector<double> tab = p.tabel(p.gelijk(u), s + 1);
                double som = 0;
                for (int e = 0; e < p.k; ++e)
                    som += tab[static_cast<std::size_t>(e)];
                EXPECT_NEAR(som, 1.0, 1e-12) << "u = " << u;
                verwacht_dichtbij(p.combineer(tab, s), leerboek::de_boor_punt(p.t, p.P, p.k, p.k - 1 + s, u), 1e-9);
            }
        }
    });
}

TEST(BlossomKruis, ZoekCoordEnBerekenPuntRondenAlleenAf)
{
    op_alle_krommen([](Proef& p) {
        std::vector<double> w;
        for (int i = 0; i <= p.n; ++i)
            w.push_back(std::exp2(p.getal(-5, 5)));
        for (int s = 0; s < p.N; ++s) {
            if (p.leeg(s))
                continue;
            const double u = p.getal(p.knoop(p.k - 1 + s), p.knoop(p.k + s));
            const std::vector<double> tab = p.o.b->blossom(p.gelijk(u), s + 1);
            const int l = p.k - 1 + s;

            p.o.zet_gewichten(std::vector<double>(w.size(), 1.0));
            const Punt2 exact = leerboek::de_boor_punt(p.t, p.P, p.k, l, u);
            const Punt b = p.o.b->bereken_punt(tab, s);
            verwacht_dichtbij({b.X, b.Y}, exact, 1e-3);
            const std::optional<Punt> z = p.o.kromme.zoek_coord(tab.data(), s);
            ASSERT_TRUE(z);
            verwacht_dichtbij({z->X, z->Y}, {b.X, b.Y}, 0.5 + 1e-3);
            EXPECT_EQ(z->X, std::nearbyint(z->X));

            p.o.zet_gewichten(w);
            const auto h = leerboek::de_boor(p.t, p.P, w, p.k, l, u);
            const std::optional<Punt> r = p.o.kromme.zoek_coord(tab.data(), s);
            ASSERT_TRUE(r);
            verwacht_dichtbij({r->X, r->Y}, {h[0] / h[2], h[1] / h[2]}, 0.5 + 5e-3);

            // The drawing loops combine the table the same way, to the bit.
            BlossomKrommepunt tekenpunt;
            tekenpunt.bereid_voor(p.o.kromme);
            for (int begin : {s, s - 1, s + 1, -p.k, p.n}) {
                const std::optional<Punt> a = p.o.kromme.zoek_coord(tab.data(), begin);
                const std::optional<Punt> b2 = tekenpunt.punt(tab.data(), begin);
                ASSERT_EQ(a.has_value(), b2.has_value()) << begin;
                if (a) {
                    EXPECT_EQ(std::memcmp(&a->X, &b2->X, sizeof(float)), 0) << begin;
                    EXPECT_EQ(std::memcmp(&a->Y, &b2->Y, sizeof(float)), 0) << begin;
                }
            }
        }
    });
}

// The blending plots outside the domain: windows that begin below 0 on the
// left, the window N + 1 on the right; the entries are basis-function values.
TEST(BlossomKruis, MengvenstersGevenDeBasisfuncties)
{
    op_alle_krommen([](Proef& p) {
        auto controleer = [&p](int r, int begin, int eerste) {
            const double a = p.knoop(r - 1), b = p.knoop(r);
            if (!(a < b))
                return;
            for (double u : {a, p.getal(a, b)}) {
                const std::vector<double> tab = p.tabel(p.gelijk(u), begin);
                for (int e = 0; e < p.k; ++e) {
                    const int cp = eerste + e;
                    const double verwacht = cp >= 0 && cp <= p.n ? leerboek::basis(p.t, p.k, cp, r - 1, u) : 0.0;
                    EXPECT_NEAR(tab[static_cast<std::size_t>(e)], verwacht, 1e-12)
                        << "r = " << r << ", u = " << u << ", punt " << cp;
                }
            }
        };
        for (int r = 1; r <= p.k - 1; ++r)
            controleer(r, r - p.k, r - p.k);
        for (int r = p.m - p.k + 1; r <= p.m - 1; ++r)
            controleer(r, p.N + 1, p.N);
    });
}

// The new control points of a knot insertion: the refined curve is the old one.
TEST(BlossomKruis, KnoopInvoegenLaatDeKrommeGelijk)
{
    op_alle_krommen([](Proef& p) {
        for (int s = 0; s < p.N; ++s) {
            if (p.leeg(s))
                continue;
            const double u = p.getal(p.knoop(p.k - 1 + s), p.knoop(p.k + s));
            int r = 0;
            while (p.knoop(p.k - 1 + r) < u)
                ++r;
            std::vector<Punt2> Q(p.P.begin(), p.P.begin() + r);
            for (int j = 0; j <= p.k - 2; ++j) {
                std::vector<double> args;
                for (int i = r + j + 1; i <= r + j + p.k - 2; ++i)
                    args.push_back(p.knoop(i));
                args.push_back(u);
                Q.push_back(p.combineer(p.tabel(args, r + j), r + j - 1));
            }
            Q.insert(Q.end(), p.P.begin() + (r + p.k - 2), p.P.end());
            std::vector<double> t2 = p.t;
            t2.insert(std::upper_bound(t2.begin(), t2.end(), u), u);
            ASSERT_EQ(Q.size(), p.P.size() + 1);
            for (int i = 0; i < 6; ++i) {
                const double v = i == 0 ? u : p.getal(p.knoop(p.k - 1), p.knoop(p.m - p.k));
                const int l1 = leerboek::interval(p.t, p.k, v), l2 = leerboek::interval(t2, p.k, v);
                ASSERT_GE(l1, 0);
                ASSERT_GE(l2, 0);
                verwacht_dichtbij(leerboek::de_boor_punt(t2, Q, p.k, l2, v),
                                  leerboek::de_boor_punt(p.t, p.P, p.k, l1, v), 1e-8);
            }
        }
    });
}

// The Bezier points of a segment: the blossom at its end knots. Their Bezier
// curve is the segment.
TEST(BlossomKruis, BezierpuntenBeschrijvenHetSegment)
{
    op_alle_krommen([](Proef& p) {
        for (int s = 0; s < p.N; ++s) {
            if (p.leeg(s))
                continue;
            const double L = p.knoop(p.k - 1 + s), R = p.knoop(p.k + s);
            std::vector<Punt2> b;
            for (int j = 0; j < p.k; ++j) {
                std::vector<double> args(static_cast<std::size_t>(p.k - 1 - j), L);
                args.resize(static_cast<std::size_t>(p.k - 1), R);
                b.push_back(p.combineer(p.tabel(args, s + 1), s));
            }
            for (double v : {0.0, 0.25, 0.6, 1.0})
                verwacht_dichtbij(leerboek::de_casteljau(b, v),
                                  leerboek::de_boor_punt(p.t, p.P, p.k, p.k - 1 + s, L + v * (R - L)), 1e-8);
        }
    });
}

// Any argument list and window, also outside what the program asks for.
TEST(BlossomKruis, WillekeurigeArgumentenZoalsDeRecursie)
{
    op_alle_krommen(
        [](Proef& p) {
            for (int keer = 0; keer < 20; ++keer) {
                std::vector<double> args;
                for (int i = 0; i < p.k - 1; ++i)
                    args.push_back(p.geheel(0, 2) == 0 ? p.knoop(p.geheel(0, p.m - 1))
                                                       : p.getal(p.knoop(0) - 1, p.knoop(p.m - 1) + 1));
                p.tabel(args, p.geheel(-p.k, p.N + 1));
            }
        },
        true);
}

// A segment of length 0 (a knot on its neighbour) is evaluated on the
// segment next to it: the curve point where both meet, inside the domain.
TEST(BlossomKruis, LeegSegmentGeeftHetPuntErnaast)
{
    int gezien = 0;
    op_alle_krommen([&gezien](Proef& p) {
        for (int s = 0; s < p.N; ++s) {
            if (!p.leeg(s))
                continue;
            ++gezien;
            const double u = p.knoop(p.k + s);
            const std::vector<double> tab = p.o.b->blossom(p.gelijk(u), s + 1);
            const int l = leerboek::interval(p.t, p.k, u);
            ASSERT_GE(l, 0);
            double som = 0;
            for (int e = 0; e < p.k; ++e)
                som += tab[static_cast<std::size_t>(e)];
            EXPECT_NEAR(som, 1.0, 1e-12);
            verwacht_dichtbij(p.combineer(tab, s), leerboek::de_boor_punt(p.t, p.P, p.k, l, u), 1e-9);
        }
    });
    EXPECT_GT(gezien, 0);
}

// The recursion that finds knots by value cuts a clamped curve off at its
// start; the engine evaluates it by index and starts at the first point.
TEST(BlossomKruis, GeklemdeKrommeBegintInHetEerstePunt)
{
    ModelOpstelling o;
    o.zet_kromme({{0, 0}, {1000, 0}, {1000, 1000}, {2000, 1000}}, 3);
    o.zet_knopen({0, 0, 0, 1, 2, 2, 2});
    EXPECT_EQ(o.b->blossom({0, 0}, 1), (std::vector<double>{1, 0, 0, 0}));
    EXPECT_EQ(o.b->blossom_referentie({0, 0}, 1), (std::vector<double>{0, 0, 0, 0}));
    const std::vector<double> eind = o.b->blossom({2, 2}, 2);
    EXPECT_EQ(std::vector<double>(eind.begin(), eind.begin() + 3), (std::vector<double>{0, 0, 1}));
}

}  // namespace

namespace {

// Knots out of order, equal, infinite or not a number, arguments anywhere and
// any window: nothing fails, every table has its entries, every line drawn is finite.
TEST(BlossomKruis, OnzinnigeInvoerBreektNiets)
{
    std::mt19937 gen(99);
    auto getal = [&gen](double a, double b) { return std::uniform_real_distribution<double>(a, b)(gen); };
    auto geheel = [&gen](int a, int b) { return std::uniform_int_distribution<int>(a, b)(gen); };
    const double bijzonder[] = {NAN, INFINITY, -INFINITY, 1e300, -1e300, 0.0};
    for (int keer = 0; keer < 300; ++keer) {
        ModelOpstelling o;
        const int k = geheel(2, 8);
        const int aantal = k + geheel(0, 4);
        std::vector<Punt> punten;
        for (int i = 0; i < aantal; ++i)
            punten.emplace_back(static_cast<float>(geheel(-9000, 9000)), static_cast<float>(geheel(-9000, 9000)));
        o.zet_kromme(punten, k);
        std::vector<double> t = o.knopen();
        for (double& w : t) {
            const int soort = geheel(0, 9);
            if (soort == 0)
                w = bijzonder[geheel(0, 5)];
            else if (soort <= 3)
                w = getal(-10, 10);  // out of order
            else if (soort == 4)
                w = std::round(w / 2);  // equal neighbours
        }
        o.zet_knopen(t);
        SCOPED_TRACE(::testing::Message() << "keer " << keer << ", orde " << k);
        for (int i = 0; i < 20; ++i) {
            std::vector<double> args;
            for (int j = 0; j < k - 1; ++j)
                args.push_back(geheel(0, 5) == 0
                                   ? bijzonder[geheel(0, 5)]
                                   : (geheel(0, 1)
                                          ? t[static_cast<std::size_t>(geheel(0, static_cast<int>(t.size()) - 1))]
                                          : getal(-12, 12)));
            if (geheel(0, 1))
                args.assign(args.size(), args[0]);
            const std::vector<double> tabel = o.b->blossom(args, geheel(-3 * k, aantal + 2));
            EXPECT_GE(tabel.size(), static_cast<std::size_t>(k));
            EXPECT_LE(tabel.size(), static_cast<std::size_t>(k + 1));
        }
        o.stap = static_cast<float>(getal(0.01, 1));
        o.teken_spline();
        o.teken_spline_in_kleur(0, aantal);
        for (const auto& op : o.Doek.opnamen) {
            EXPECT_TRUE(std::isfinite(op.x1) && std::isfinite(op.y1));
            EXPECT_TRUE(std::isfinite(op.x2) && std::isfinite(op.y2));
        }
    }
}

}  // namespace
