// Cross-checks of the blossom engine on random curves: the fast evaluation
// against the plain recursion (strictly increasing knots), and every kind of
// table that the program asks for against textbook B-spline evaluation, also
// on knot vectors with double, triple and clamped (k-fold) knots.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <optional>
#include <random>
#include <vector>

#include "blossom/BlossomKrommepunt.h"
#include "blossom/BlossomProef.h"
#include "support/BlossomLeerboek.h"
#include "support/ModelOpstelling.h"

using namespace blossomproef;

namespace {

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
        // Weights from 1/32 to 32, spread evenly over the powers of two, so that light and heavy
        // points are equally likely.
        for (int i = 0; i <= p.n; ++i)
            w.push_back(std::exp2(p.getal(-5, 5)));
        for (int s = 0; s < p.N; ++s) {
            if (p.leeg(s))
                continue;
            const double u = p.getal(p.knoop(p.k - 1 + s), p.knoop(p.k + s));
            const std::vector<double> tab = p.o.b->blossom(p.gelijk(u), s + 1);
            const int l = p.k - 1 + s;

            // With equal weights the rational curve is the plain one, so de_boor_punt, which knows
            // no weights, can serve as the reference.
            p.o.zet_gewichten(std::vector<double>(w.size(), 1.0));
            const Punt2 exact = leerboek::de_boor_punt(p.t, p.P, p.k, l, u);
            const Punt b = p.o.b->bereken_punt(tab, s);
            verwacht_dichtbij({b.X, b.Y}, exact, 1e-3);
            const std::optional<Punt> z = p.o.kromme.zoek_coord(tab.data(), s);
            ASSERT_TRUE(z);
            // zoek_coord rounds to whole coordinates, which moves each one by at most 0.5; the
            // extra 1e-3 leaves room for float arithmetic.
            verwacht_dichtbij({z->X, z->Y}, {b.X, b.Y}, 0.5 + 1e-3);
            EXPECT_EQ(z->X, std::nearbyint(z->X));

            p.o.zet_gewichten(w);
            // Homogeneous result: the weighted x and y sums and, third, the sum of the weights.
            // Dividing by the third gives the point of the rational curve.
            const auto h = leerboek::de_boor(p.t, p.P, w, p.k, l, u);
            const std::optional<Punt> r = p.o.kromme.zoek_coord(tab.data(), s);
            ASSERT_TRUE(r);
            verwacht_dichtbij({r->X, r->Y}, {h[0] / h[2], h[1] / h[2]}, 0.5 + 5e-3);

            // The drawing loops combine the table the same way, to the bit.
            BlossomKrommepunt tekenpunt;
            // Prepared after zet_gewichten, so that it works from the same weights as the
            // zoek_coord calls it is compared with.
            tekenpunt.bereid_voor(p.o.kromme);
            // Besides the proper window s, this tries its neighbours, one wholly before the first
            // point (-k ... -1) and one that holds only the last point. Both routes must also
            // agree on whether there is a point at all.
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
    // Records how the two evaluations differ on repeated knots, which is why tabel() compares bits
    // only for the strict kinds.
    EXPECT_EQ(o.b->blossom_referentie({0, 0}, 1), (std::vector<double>{0, 0, 0, 0}));
    // The curve has 7 - 2 x 3 + 1 = 2 segments, so window 2 is the last one and covers points 1
    // ... 3. Only its first k entries are compared; the full weight on the third means that the
    // curve ends in the last point.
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
