// Cross-checks of the tables behind knot insertion and the Bezier points of
// a segment on random curves: the refined curve and the Bezier curve against
// textbook B-spline evaluation, on every kind of knots.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "blossom/BlossomProef.h"
#include "support/BlossomLeerboek.h"

using namespace blossomproef;

namespace {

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

}  // namespace
