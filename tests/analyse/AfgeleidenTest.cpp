// The derivatives, curvature and comb of plain and rational curves, against
// an evaluation written here: de Boor's algorithm on the homogeneous control
// points, the derivative as the curve of the differences of those points,
// the quotient rule, and central differences of de Boor as a check of that.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "analyse/Afgeleiden.h"
#include "analyse/Krommingskam.h"
#include "support/Krommen.h"

using analyse::Afgeleide;
using analyse::Kant;

namespace {

using H = std::array<double, 3>;  // w x, w y, w

// De Boor on homogeneous points D of order k on knot interval l of knots t.
H de_boor_h(const std::vector<double>& t, const std::vector<H>& D, int k, int l, double u)
{
    if (k < 1)
        return {0, 0, 0};
    std::vector<H> d(D.begin() + (l - k + 1), D.begin() + (l + 1));
    for (int r = 1; r < k; ++r)
        for (int j = k - 1; j >= r; --j) {
            const int i = l - k + 1 + j;
            const double a = (u - t[i]) / (t[i + k - r] - t[i]);
            for (int c = 0; c < 3; ++c)
                d[j][c] = (1 - a) * d[j - 1][c] + a * d[j][c];
        }
    return d.back();
}

// The derivative of the homogeneous curve: order k - 1, points
// (k-1) (D(i+1) - D(i)) / (t(i+k) - t(i+1)), knots t(1) ... t(m-2).
void differentieer(std::vector<double>& t, std::vector<H>& D, int& k)
{
    std::vector<H> nieuw;
    for (std::size_t i = 0; i + 1 < D.size(); ++i) {
        const double noemer = t[i + k] - t[i + 1];
        H q{};
        for (int c = 0; c < 3; ++c)
            q[c] = noemer != 0 ? (k - 1) * (D[i + 1][c] - D[i][c]) / noemer : 0;
        nieuw.push_back(q);
    }
    D = nieuw;
    t = std::vector<double>(t.begin() + 1, t.end() - 1);
    --k;
}

struct Verwacht {
    std::array<double, 2> punt, eerste, tweede;
};

// C, C', C'' at u on knot interval l by differences and the quotient rule.
Verwacht verwacht(const Kromme& kromme, int l, double u)
{
    std::vector<double> t = kromme.knopen;
    std::vector<H> D;
    for (int i = 0; i < kromme.aantal_punten(); ++i) {
        const double w = kromme.gewichten[i];
        D.push_back({w * kromme.punten[i].X, w * kromme.punten[i].Y, w});
    }
    int k = kromme.orde;
    std::array<H, 3> a;
    for (int d = 0; d < 3; ++d) {
        a[d] = de_boor_h(t, D, k, l - d, u);
        if (k > 1)
            differentieer(t, D, k);
        else
            D.assign(D.size(), H{}), k = 0;
    }
    Verwacht v;
    const double w = a[0][2], w1 = a[1][2], w2 = a[2][2];
    for (int c = 0; c < 2; ++c) {
        v.punt[c] = a[0][c] / w;
        v.eerste[c] = (a[1][c] - w1 * v.punt[c]) / w;
        v.tweede[c] = (a[2][c] - 2 * w1 * v.eerste[c] - w2 * v.punt[c]) / w;
    }
    return v;
}

double afwijking(const std::array<double, 2>& a, const std::array<double, 2>& b)
{
    return std::hypot(a[0] - b[0], a[1] - b[1]) / std::max(1.0, std::hypot(b[0], b[1]));
}

// Knots with interior multiplicities up to k - 1 and open ends, random spacing.
std::vector<double> willekeurige_knopen(std::mt19937& toeval, int k, int binnen)
{
    std::uniform_real_distribution<double> stap(0.2, 2.0);
    std::uniform_int_distribution<int> veelvoud(1, std::max(1, k - 1));
    std::vector<double> t(k, 0.0);
    double v = 0;
    int geplaatst = 0;
    while (geplaatst < binnen) {
        v += stap(toeval);
        for (int m = veelvoud(toeval); m > 0 && geplaatst < binnen; --m, ++geplaatst)
            t.push_back(v);
    }
    v += stap(toeval);
    for (int i = 0; i < k; ++i)
        t.push_back(v);
    return t;
}

}  // namespace

TEST(Afgeleiden, EersteEnTweedeTegenVerschillenVanControlepunten)
{
    std::mt19937 toeval(2801);
    for (bool rationeel : {false, true})
        for (int k = 2; k <= 12; ++k)
            for (int herhaling = 0; herhaling < 6; ++herhaling) {
                const int binnen = 2 + herhaling;
                const Kromme kromme =
                    krommen::willekeurige_kromme(toeval, k, rationeel, willekeurige_knopen(toeval, k, binnen));
                std::uniform_real_distribution<double> u(kromme.domein_begin(), kromme.domein_einde());
                for (int proef = 0; proef < 5; ++proef) {
                    const double t = u(toeval);
                    const int l = leerboek::interval(kromme.knopen, k, t);
                    ASSERT_GE(l, 0);
                    const std::optional<Afgeleide> a = analyse::afgeleide(kromme, t);
                    ASSERT_TRUE(a);
                    const Verwacht v = verwacht(kromme, l, t);
                    SCOPED_TRACE(::testing::Message() << "orde " << k << (rationeel ? " rationeel" : "") << " t " << t);
                    EXPECT_LT(afwijking(a->punt, v.punt), 1e-9);
                    EXPECT_LT(afwijking(a->eerste, v.eerste), 1e-6);
                    EXPECT_LT(afwijking(a->tweede, v.tweede), 1e-6);
                }
            }
}

// The oracle itself against central differences of de Boor, away from knots.
TEST(Afgeleiden, VerschillenVanControlepuntenKloppenMetCentraleDifferenties)
{
    std::mt19937 toeval(77);
    for (int k : {3, 4, 6}) {
        const Kromme kromme = krommen::willekeurige_kromme(toeval, k, true, leerboek::uniforme_knopen(2 * k + 2, k));
        for (double t : {0.3, 1.45, 2.7}) {
            const double h = 1e-4;
            auto p = [&](double u) { return krommen::punt_op(kromme, u); };
            const Verwacht v = verwacht(kromme, leerboek::interval(kromme.knopen, k, t), t);
            for (int c = 0; c < 2; ++c) {
                const double d1 = (p(t + h)[c] - p(t - h)[c]) / (2 * h);
                const double d2 = (p(t + h)[c] - 2 * p(t)[c] + p(t - h)[c]) / (h * h);
                EXPECT_NEAR(v.eerste[c], d1, 1e-5 * std::max(1.0, std::fabs(d1)));
                EXPECT_NEAR(v.tweede[c], d2, 1e-2 * std::max(1.0, std::fabs(d2)));
            }
        }
    }
}

// At a knot of multiplicity k - 1 (C0) the two sides have their own
// derivatives, each that of its knot interval; at a simple knot of a cubic
// they agree up to C''.
TEST(Afgeleiden, EenzijdigBijEenKnoop)
{
    std::mt19937 toeval(5);
    const int k = 4;
    const Kromme hoek = krommen::willekeurige_kromme(toeval, k, true, {0, 0, 0, 0, 1, 2, 2, 2, 3, 3, 3, 3});
    const auto links = analyse::afgeleide(hoek, 2.0, Kant::links), rechts = analyse::afgeleide(hoek, 2.0, Kant::rechts);
    ASSERT_TRUE(links && rechts);
    const Verwacht vl = verwacht(hoek, 4, 2.0), vr = verwacht(hoek, 7, 2.0);
    EXPECT_LT(afwijking(links->eerste, vl.eerste), 1e-6);
    EXPECT_LT(afwijking(rechts->eerste, vr.eerste), 1e-6);
    EXPECT_GT(afwijking(links->eerste, rechts->eerste), 1e-3);
    EXPECT_LT(afwijking(links->punt, rechts->punt), 1e-9);

    const Kromme glad = krommen::willekeurige_kromme(toeval, k, true, leerboek::uniforme_knopen(10, k));
    const auto gl = analyse::afgeleide(glad, 2.0, Kant::links), gr = analyse::afgeleide(glad, 2.0, Kant::rechts);
    EXPECT_LT(afwijking(gl->eerste, gr->eerste), 1e-9);
    EXPECT_LT(afwijking(gl->tweede, gr->tweede), 1e-9);
    // Outside the domain: its end.
    const auto voorbij = analyse::afgeleide(glad, 99.0);
    ASSERT_TRUE(voorbij);
    EXPECT_EQ(voorbij->t, glad.domein_einde());
}

// The interval found by halving is the one the walk along the intervals
// (knoopinterval) takes, at every knot, between knots and outside the
// domain, from both sides, also with repeated and clamped knots.
TEST(Afgeleiden, HetIntervalIsDatVanDeWandeling)
{
    std::mt19937 toeval(11);
    const std::vector<std::pair<int, std::vector<double>>> gevallen = {
        {4, {0, 0, 0, 0, 1, 2, 2, 2, 3, 3, 3, 3}},
        {2, {0, 0, 1, 1, 2, 3, 3, 4, 4}},
        {3, {0, 1, 2, 3, 4, 5, 6, 7}},
        {3, {0, 0, 0, 0, 1, 1, 1, 1}},
    };
    for (const auto& [k, knopen] : gevallen) {
        const Kromme kromme = krommen::willekeurige_kromme(toeval, k, true, knopen);
        std::vector<double> plekken = {-1, 99, kromme.domein_begin(), kromme.domein_einde()};
        for (std::size_t i = 0; i + 1 < knopen.size(); ++i)
            plekken.insert(plekken.end(), {knopen[i], (knopen[i] + knopen[i + 1]) / 2});
        for (const double t : plekken)
            for (const Kant kant : {Kant::links, Kant::rechts}) {
                const double u = std::clamp(t, kromme.domein_begin(), kromme.domein_einde());
                const auto a = analyse::afgeleide(kromme, t, kant);
                const int l = analyse::knoopinterval(kromme, u, kant);
                ASSERT_EQ(a.has_value(), l >= 0) << "orde " << k << ", t = " << t;
                if (!a)
                    continue;
                const auto b = analyse::afgeleide_in(kromme, u, l);
                ASSERT_TRUE(b);
                EXPECT_TRUE(a->punt == b->punt && a->eerste == b->eerste && a->tweede == b->tweede)
                    << "orde " << k << ", t = " << t << (kant == Kant::links ? " links" : " rechts");
            }
    }
}

// The rational quadratic quarter circle has curvature 1/r everywhere and its
// osculating circle is the circle itself.
TEST(Afgeleiden, KwartcirkelHeeftKromming1DoorStraal)
{
    const double r = 5000, w = std::sqrt(0.5);
    const Kromme cirkel = krommen::kromme({Punt(r, 0), Punt(r, r), Punt(0, r)}, {1, w, 1}, 3, {0, 0, 0, 1, 1, 1});
    for (double t : {0.0, 0.2, 0.5, 0.9, 1.0}) {
        const auto a = analyse::afgeleide(cirkel, t);
        ASSERT_TRUE(a);
        EXPECT_NEAR(a->kromming(), 1 / r, 1e-9 / r);
        ASSERT_TRUE(a->middelpunt());
        EXPECT_NEAR((*a->middelpunt())[0], 0, 1e-6 * r);
        EXPECT_NEAR((*a->middelpunt())[1], 0, 1e-6 * r);
    }
    // A straight line has no curvature, no osculating circle.
    const Kromme lijn = krommen::kromme({Punt(0, 0), Punt(100, 100), Punt(300, 300)}, {1, 1, 1}, 2, {0, 0, 1, 2, 2});
    EXPECT_EQ(analyse::afgeleide(lijn, 0.5)->kromming(), 0);
    EXPECT_FALSE(analyse::afgeleide(lijn, 0.5)->middelpunt());
    // An unsound curve gives nothing.
    EXPECT_FALSE(analyse::afgeleide(krommen::kromme({Punt(0, 0)}, {1}, 3, {0, 0, 0, 1}), 0));
}

TEST(Krommingskam, TandenZijnKrommingMaalSchaalLangsDeNormaal)
{
    std::mt19937 toeval(31);
    for (bool rationeel : {false, true})
        for (int k : {2, 3, 4, 7}) {
            const Kromme kromme = krommen::willekeurige_kromme(toeval, k, rationeel, willekeurige_knopen(toeval, k, 5));
            const analyse::Kam kam = analyse::krommingskam(kromme, 300);
            ASSERT_FALSE(kam.rijen.empty());
            std::vector<double> lengtes;
            double xmin = 1e300, xmax = -1e300, ymin = 1e300, ymax = -1e300;
            for (const auto& rij : kam.rijen)
                for (const analyse::Tand& tand : rij) {
                    const int l = analyse::knoopinterval(kromme, tand.t, tand.kant);
                    const Verwacht v = verwacht(kromme, l, tand.t);
                    const double snelheid = std::hypot(v.eerste[0], v.eerste[1]);
                    const double kappa =
                        (v.eerste[0] * v.tweede[1] - v.eerste[1] * v.tweede[0]) / std::pow(snelheid, 3);
                    const double dx = tand.top[0] - tand.voet[0], dy = tand.top[1] - tand.voet[1];
                    EXPECT_NEAR(std::hypot(dx, dy), std::fabs(kappa) * kam.schaal, 1e-6 * (1 + std::hypot(dx, dy)));
                    // Along the normal, away from the centre of curvature.
                    EXPECT_NEAR(dx * v.eerste[0] + dy * v.eerste[1], 0, 1e-6 * (1 + std::hypot(dx, dy)) * snelheid);
                    EXPECT_LE((dx * -v.eerste[1] + dy * v.eerste[0]) * kappa, 1e-9);
                    lengtes.push_back(std::hypot(dx, dy));
                    xmin = std::min(xmin, tand.voet[0]), xmax = std::max(xmax, tand.voet[0]);
                    ymin = std::min(ymin, tand.voet[1]), ymax = std::max(ymax, tand.voet[1]);
                }
            if (k == 2) {
                EXPECT_EQ(kam.schaal, 0);  // straight pieces: no comb
                continue;
            }
            // All but the longest tenth at most a fifth of the size, and not much shorter.
            const double grootte = std::hypot(xmax - xmin, ymax - ymin);
            std::sort(lengtes.begin(), lengtes.end());
            const double negentigste = lengtes[(lengtes.size() - 1) * 9 / 10];
            EXPECT_LE(negentigste, grootte / 5 * (1 + 1e-9));
            EXPECT_GT(negentigste, grootte / 5 / 2.5 * (1 - 1e-9));
        }
}

// Ten times as large: the teeth ten times as long (the scale a hundred times).
TEST(Krommingskam, SchaalVolgtDeGrootteVanDeKromme)
{
    std::mt19937 toeval(8);
    const Kromme klein = krommen::willekeurige_kromme(toeval, 4, true, leerboek::uniforme_knopen(10, 4));
    Kromme groot = klein;
    for (Punt& p : groot.punten)
        p = Punt(p.X * 10, p.Y * 10);
    const analyse::Kam a = analyse::krommingskam(klein, 200), b = analyse::krommingskam(groot, 200);
    EXPECT_NEAR(b.schaal / a.schaal, 100, 1e-6);
    ASSERT_EQ(a.rijen.size(), b.rijen.size());
    const analyse::Tand& ta = a.rijen[0][3];
    const analyse::Tand& tb = b.rijen[0][3];
    EXPECT_NEAR(std::hypot(tb.top[0] - tb.voet[0], tb.top[1] - tb.voet[1]),
                10 * std::hypot(ta.top[0] - ta.voet[0], ta.top[1] - ta.voet[1]), 1e-3);
}

TEST(Krommingskam, RondeGetallen)
{
    EXPECT_DOUBLE_EQ(analyse::rond_omlaag(7.3), 5);
    EXPECT_DOUBLE_EQ(analyse::rond_omlaag(0.0042), 0.002);
    EXPECT_DOUBLE_EQ(analyse::rond_omlaag(1000), 1000);
    EXPECT_DOUBLE_EQ(analyse::rond_omlaag(19999), 10000);
    EXPECT_EQ(analyse::rond_omlaag(0), 0);
    EXPECT_EQ(analyse::rond_omlaag(-3), 0);
}

// At every knot of curves with knots of every multiplicity (and at the
// domain's ends, and beside them), the derivatives of many parameters asked
// of one curve are those of the interval at that side: [t(l), t(l+1)) right,
// (t(l), t(l+1)] left, the outer interval at the domain's ends.
TEST(Afgeleiden, VeleParametersOpDeIntervallenVanElkeKant)
{
    std::mt19937 toeval(11);
    for (const int k : {2, 3, 5}) {
        const std::vector<double> t = willekeurige_knopen(toeval, k, 9);
        const Kromme c = krommen::willekeurige_kromme(toeval, k, true, t);
        const analyse::Afgeleiden afgeleiden(c);
        const int n = c.aantal_punten();
        auto interval = [&](double u, Kant kant) {
            u = std::clamp(u, c.domein_begin(), c.domein_einde());
            int eerste = -1, laatste = -1;
            for (int l = k - 1; l < n; ++l) {
                if (!(t[l] < t[l + 1]))
                    continue;
                eerste = eerste < 0 ? l : eerste;
                laatste = l;
                if (kant == Kant::rechts ? t[l] <= u && u < t[l + 1] : t[l] < u && u <= t[l + 1])
                    return l;
            }
            return kant == Kant::rechts ? laatste : eerste;  // at the domain's end or begin
        };
        std::vector<double> parameters(t.begin(), t.end());
        for (const double v : t)
            parameters.insert(parameters.end(), {v - 0.05, v + 0.05});
        for (const double u : parameters)
            for (const Kant kant : {Kant::links, Kant::rechts}) {
                const std::optional<Afgeleide> a = afgeleiden.op(u, kant);
                ASSERT_TRUE(a) << "k " << k << " u " << u;
                const double v = std::clamp(u, c.domein_begin(), c.domein_einde());
                const Verwacht e = verwacht(c, interval(u, kant), v);
                EXPECT_LT(afwijking(a->eerste, e.eerste), 1e-6) << "k " << k << " u " << u;
                EXPECT_LT(afwijking(a->tweede, e.tweede), 1e-6) << "k " << k << " u " << u;
                const std::optional<Afgeleide> alleen = analyse::afgeleide(c, u, kant);
                ASSERT_TRUE(alleen);
                EXPECT_EQ(alleen->eerste, a->eerste);
            }
    }
}
