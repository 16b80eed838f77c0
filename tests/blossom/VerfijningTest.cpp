// Knot insertion and halving leave the curve where it was. Each case is
// evaluated densely before and after by de Boor's algorithm written apart from
// the program (support/BlossomLeerboek.h), in homogeneous coordinates.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "support/BlossomLeerboek.h"
#include "support/ModelOpstelling.h"

namespace {

using leerboek::Punt2;

// Single-precision points of up to 10000 units are stored to half a
// thousandth; what the curve may move in all.
constexpr double toegestaan = 0.01;

struct Kromme {
    int k = 0;
    std::vector<double> t;
    std::vector<Punt2> P;
    std::vector<double> w;
};

Kromme kromme_van(const ModelOpstelling& o)
{
    Kromme c;
    c.k = o.c->orde;
    for (int i = 0; i < o.vec->knopenlengte(); ++i)
        c.t.push_back(o.vec->knoop(i));
    for (int i = 0; i <= o.c->graad(); ++i) {
        c.P.push_back({o.c->punten(i).X, o.c->punten(i).Y});
        c.w.push_back(o.gewichtentabel->gewicht(i));
    }
    return c;
}

double domein_begin(const Kromme& c) { return c.t[static_cast<std::size_t>(c.k - 1)]; }
double domein_eind(const Kromme& c) { return c.t[c.t.size() - static_cast<std::size_t>(c.k)]; }

Punt2 punt_op(const Kromme& c, double u)
{
    const int l = leerboek::interval(c.t, c.k, u);
    if (l < 0)
        return {NAN, NAN};
    const auto h = leerboek::de_boor(c.t, c.P, c.w, c.k, l, u);
    return {h[0] / h[2], h[1] / h[2]};
}

// The largest distance between the two curves at 8 parameters in every
// piece of the first one, its end, and the knots of both.
double grootste_afwijking(const Kromme& voor, const Kromme& na)
{
    std::vector<double> u;
    const std::size_t k = static_cast<std::size_t>(voor.k);
    for (std::size_t l = k - 1; l + k < voor.t.size(); ++l)
        for (int j = 0; j < 8; ++j)
            u.push_back(voor.t[l] + (voor.t[l + 1] - voor.t[l]) * j / 8);
    u.push_back(domein_eind(voor));
    for (const Kromme* c : {&voor, &na})
        for (const double knoop : c->t)
            if (knoop >= domein_begin(voor) && knoop <= domein_eind(voor))
                u.push_back(knoop);
    double grootste = 0;
    for (const double x : u) {
        const Punt2 p = punt_op(voor, x), q = punt_op(na, x);
        const double d = std::hypot(p[0] - q[0], p[1] - q[1]);
        grootste = std::isnan(d) ? INFINITY : std::max(grootste, d);
    }
    return grootste;
}

enum class Einden { zwevend, open_uniform, geklemd };

const char* naam_van(Einden e)
{
    switch (e) {
        case Einden::zwevend:
            return "zwevend";
        case Einden::open_uniform:
            return "open uniform";
        case Einden::geklemd:
            return "geklemd";
    }
    return "";
}

// A curve of order k over knots with one interior value repeated `veelvoud`
// times (the run begins at knot k + 1), k + veelvoud + 3 points in
// [0, 10000], and with weights 1 or, rational, 1/32 ... 32 with both limits.
struct Opzet {
    int k, veelvoud;
    Einden einden;
    bool rationeel;

    int aantal_punten() const { return k + veelvoud + 3; }
    std::size_t begin_run() const { return static_cast<std::size_t>(k + 1); }

    std::string beschrijving() const
    {
        return "orde " + std::to_string(k) + ", veelvoud " + std::to_string(veelvoud) + ", " + naam_van(einden) +
               (rationeel ? ", rationeel" : "");
    }

    // Ends floating (spacing 1) or clamped exactly, the interior 1, 2 (the
    // run), 3, 4, the domain [0, 5]; or the program's open-uniform layout
    // with its run made equal.
    std::vector<double> knopen(ModelOpstelling& o) const
    {
        if (einden == Einden::open_uniform) {
            o.kromme.zet_open_uniform();
            std::vector<double> t = o.knopen();
            std::fill(t.begin() + static_cast<long>(begin_run()), t.begin() + static_cast<long>(begin_run()) + veelvoud,
                      t[begin_run()]);
            return t;
        }
        const bool klem = einden == Einden::geklemd;
        std::vector<double> t;
        for (int i = 0; i < k; ++i)
            t.push_back(klem ? 0 : i - k + 1);
        t.push_back(1);
        t.insert(t.end(), static_cast<std::size_t>(veelvoud), 2.0);
        for (const double v : {3, 4})
            t.push_back(v);
        for (int i = 0; i < k; ++i)
            t.push_back(klem ? 5 : 5 + i);
        return t;
    }

    void bouw(ModelOpstelling& o) const
    {
        std::mt19937 gen(static_cast<unsigned>(1000 * k + 10 * veelvoud + rationeel));
        std::uniform_int_distribution<int> coord(0, 10000);
        std::vector<Punt> punten;
        for (int i = 0; i < aantal_punten(); ++i)
            punten.emplace_back(static_cast<float>(coord(gen)), static_cast<float>(coord(gen)));
        o.zet_kromme(punten, k);
        o.zet_knopen(knopen(o));
        if (!rationeel)
            return;
        std::uniform_real_distribution<double> macht(-5, 5);
        std::vector<double> w;
        for (int i = 0; i < aantal_punten(); ++i)
            w.push_back(i % 3 == 0 ? (i % 2 == 0 ? 1.0 / 32 : 32.0) : std::exp2(macht(gen)));
        o.zet_gewichten(w);
    }
};

// Where a knot goes in: each is a parameter of the curve before.
struct Plek {
    const char* naam;
    std::function<double(const Kromme&, const Opzet&)> t;
};

const std::vector<Plek> plekken = {
    {"begin van het domein", [](const Kromme& c, const Opzet&) { return domein_begin(c); }},
    {"eind van het domein", [](const Kromme& c, const Opzet&) { return domein_eind(c); }},
    {"op de meervoudige knoop", [](const Kromme& c, const Opzet& z) { return c.t[z.begin_run()]; }},
    {"vlak voor de meervoudige knoop", [](const Kromme& c, const Opzet& z) { return c.t[z.begin_run()] - 1e-7; }},
    {"op een enkele knoop", [](const Kromme& c, const Opzet&) { return c.t[static_cast<std::size_t>(c.k)]; }},
    {"tussen twee knopen",
     [](const Kromme& c, const Opzet& z) {
         const std::size_t l = z.begin_run() + static_cast<std::size_t>(z.veelvoud) - 1;
         return c.t[l] + 0.37 * (c.t[l + 1] - c.t[l]);
     }},
};

// What every refinement keeps: the domain, knots in order, weights 1 for a
// curve without weights, the largest weight found anew, and the curve.
void verwacht_zelfde_kromme(const ModelOpstelling& o, const Kromme& voor, const Kromme& na, double& grootste)
{
    EXPECT_EQ(domein_begin(na), domein_begin(voor));
    EXPECT_EQ(domein_eind(na), domein_eind(voor));
    EXPECT_TRUE(std::is_sorted(na.t.begin(), na.t.end()));
    const bool rationeel = std::any_of(voor.w.begin(), voor.w.end(), [](double w) { return w != 1; });
    if (!rationeel) {
        for (const double w : na.w)
            ASSERT_EQ(w, 1.0);
    }
    EXPECT_EQ(o.gewichtentabel->get_grootste_gewicht(), *std::max_element(na.w.begin(), na.w.end()));
    const double d = grootste_afwijking(voor, na);
    EXPECT_LE(d, toegestaan);
    grootste = std::max(grootste, d);
}

// The one knot the insertion added.
double nieuwe_knoop(const Kromme& voor, const Kromme& na)
{
    std::size_t i = 0;
    while (i < voor.t.size() && voor.t[i] == na.t[i])
        ++i;
    return na.t[i];
}

void toets_invoegen(const Opzet& z, const Plek& plek, double& grootste)
{
    SCOPED_TRACE(plek.naam);
    ModelOpstelling o;
    z.bouw(o);
    const Kromme voor = kromme_van(o);
    const double t = plek.t(voor, z);
    ASSERT_TRUE(o.maak_spline(t));
    const Kromme na = kromme_van(o);
    ASSERT_EQ(na.P.size(), voor.P.size() + 1);
    ASSERT_EQ(na.t.size(), voor.t.size() + 1);
    const double s = nieuwe_knoop(voor, na);
    EXPECT_LE(std::fabs(s - t), (z.k + 1) * 1e-6);
    EXPECT_TRUE(s >= domein_begin(voor) && s < domein_eind(voor)) << s;
    verwacht_zelfde_kromme(o, voor, na, grootste);
}

void toets_halveren(const Opzet& z, double& grootste)
{
    SCOPED_TRACE("halveren");
    ModelOpstelling o;
    z.bouw(o);
    const Kromme voor = kromme_van(o);
    const std::size_t segmenten = voor.t.size() - 2 * static_cast<std::size_t>(z.k) + 1;
    ASSERT_TRUE(o.splits_in_helft());
    const Kromme na = kromme_van(o);
    ASSERT_EQ(na.P.size(), voor.P.size() + segmenten);
    ASSERT_EQ(na.t.size(), voor.t.size() + segmenten);
    verwacht_zelfde_kromme(o, voor, na, grootste);
}

// Per order: every multiplicity 1 ... k of the repeated knot, the three kinds
// of ends, without and with weights; each refined at every place and halved.
class Verfijning : public ::testing::TestWithParam<int> {};

TEST_P(Verfijning, InvoegenEnHalverenLatenDeKrommeLiggen)
{
    const int k = GetParam();
    double grootste = 0;
    for (int veelvoud = 1; veelvoud <= k; ++veelvoud)
        for (const Einden einden : {Einden::zwevend, Einden::open_uniform, Einden::geklemd})
            for (const bool rationeel : {false, true}) {
                const Opzet z{k, veelvoud, einden, rationeel};
                SCOPED_TRACE(z.beschrijving());
                for (const Plek& plek : plekken)
                    toets_invoegen(z, plek, grootste);
                toets_halveren(z, grootste);
            }
    std::printf("orde %d: grootste afwijking van de kromme %.3g\n", k, grootste);
}

INSTANTIATE_TEST_SUITE_P(Ordes, Verfijning, ::testing::Range(2, 13));

// Curves on which refinement once moved the curve far, each probed at one
// parameter where the curve must stay.
struct Bekend {
    const char* naam;
    int k;
    std::vector<double> knopen;  // empty: uniform
    std::vector<Punt> punten;
    std::vector<double> gewichten;  // empty: 1
    std::function<bool(ModelOpstelling&)> bewerking;
    double u;
    Punt2 punt;  // the curve at u, to a tenth
};

void PrintTo(const Bekend& b, std::ostream* uit) { *uit << b.naam; }

class BekendeGevallen : public ::testing::TestWithParam<Bekend> {};

TEST_P(BekendeGevallen, DeKrommeBlijftLiggen)
{
    const Bekend& g = GetParam();
    ModelOpstelling o;
    o.zet_kromme(g.punten, g.k);
    if (!g.knopen.empty())
        o.zet_knopen(g.knopen);
    o.zet_gewichten(g.gewichten);
    const Kromme voor = kromme_van(o);
    const Punt2 p = punt_op(voor, g.u);
    EXPECT_NEAR(p[0], g.punt[0], 0.1);
    EXPECT_NEAR(p[1], g.punt[1], 0.1);

    ASSERT_TRUE(g.bewerking(o));

    const Kromme na = kromme_van(o);
    const Punt2 q = punt_op(na, g.u);
    EXPECT_NEAR(q[0], p[0], toegestaan);
    EXPECT_NEAR(q[1], p[1], toegestaan);
    EXPECT_LE(grootste_afwijking(voor, na), toegestaan);
}

const std::vector<Punt> zeven = {{0, 0}, {1000, 0}, {2000, 1000}, {3000, 0}, {4000, 1000}, {5000, 0}, {6000, 1000}};
const std::vector<Punt> acht = {{0, 0},       {1000, 0}, {2000, 1000}, {3000, 0},
                                {4000, 1000}, {5000, 0}, {6000, 1000}, {7000, 0}};
const std::vector<Punt> vijf = {{0, 0}, {1000, 0}, {1000, 1000}, {2000, 1000}, {3000, 0}};

INSTANTIATE_TEST_SUITE_P(Verfijning, BekendeGevallen,
                         ::testing::Values(
                             // A knot of full multiplicity 3 at 3: inserting there copies P(3).
                             Bekend{"InvoegenOpEenKnoopVanVolleVeelvoud",
                                    3,
                                    {0, 1, 2, 3, 3, 3, 5, 6, 7, 8},
                                    zeven,
                                    {},
                                    [](ModelOpstelling& b) { return b.maak_spline(3); },
                                    2.9,
                                    {1805, 810}},
                             Bekend{"HalverenMetEenKnoopVanVolleVeelvoud",
                                    4,
                                    {0, 1, 2, 3, 4, 4, 4, 4, 8, 9, 10, 11},
                                    acht,
                                    {},
                                    [](ModelOpstelling& b) { return b.splits_in_helft(); },
                                    3.9,
                                    {2714.58, 256.75}},
                             Bekend{"InvoegenInEenRationeleKromme",
                                    3,
                                    {},
                                    vijf,
                                    {1, 4, 1, 1, 1},
                                    [](ModelOpstelling& b) { return b.maak_spline(1.5); },
                                    1.25,
                                    {1016.9, 389.8}},
                             Bekend{"HalverenVanEenRationeleKromme",
                                    3,
                                    {},
                                    vijf,
                                    {1, 4, 1, 1, 1},
                                    [](ModelOpstelling& b) { return b.splits_in_helft(); },
                                    1.25,
                                    {1016.9, 389.8}}),
                         [](const ::testing::TestParamInfo<Bekend>& info) { return info.param.naam; });

// Insertion in a rational curve: the new weights are the polar form of the
// weights, so the heavy point's weight 4 goes once halving has replaced it,
// and the largest weight follows.
TEST(VerfijningGewichten, GrootsteGewichtVolgtDeNieuweGewichten)
{
    ModelOpstelling o;
    o.zet_kromme(vijf, 3);
    o.zet_gewichten({1, 4, 1, 1, 1});
    ASSERT_TRUE(o.maak_spline(1.5));  // Q(2) = 1/4 P(1) + 3/4 P(2), homogeneously
    EXPECT_EQ(o.gewichtentabel->gewicht(1), 4.0);
    EXPECT_EQ(o.gewichtentabel->gewicht(2), 0.25 * 4 + 0.75 * 1);
    EXPECT_EQ(o.gewichtentabel->gewicht(3), 1.0);
    const Punt verwacht((0.25 * 4 * 1000 + 0.75 * 1000) / 1.75, (0.75 * 1000) / 1.75);
    EXPECT_FLOAT_EQ(o.c->punten(2).X, verwacht.X);
    EXPECT_FLOAT_EQ(o.c->punten(2).Y, verwacht.Y);
    EXPECT_EQ(o.gewichtentabel->get_grootste_gewicht(), 4.0);

    ModelOpstelling h;
    h.zet_kromme(vijf, 3);
    h.zet_gewichten({1, 4, 1, 1, 1});
    ASSERT_TRUE(h.splits_in_helft());
    double grootste = 0;
    for (int i = 0; i <= h.c->graad(); ++i)
        grootste = std::max(grootste, h.gewichtentabel->gewicht(i));
    EXPECT_LT(grootste, 4.0);
    EXPECT_EQ(h.gewichtentabel->get_grootste_gewicht(), grootste);
}

// A point of weight 0 has no influence; a new point between two of them
// keeps weight 0 and lies on the plain combination of their places.
TEST(VerfijningGewichten, PuntenZonderGewichtBlijvenZonderGewicht)
{
    ModelOpstelling o;
    o.zet_kromme({{0, 0}, {3000, 0}, {3000, 3000}}, 2);  // segments [0, 1] and [1, 2]
    o.zet_gewichten({1, 0, 0});
    ASSERT_TRUE(o.maak_spline(1.5));
    ASSERT_EQ(o.c->graad(), 3);
    EXPECT_EQ(o.gewichtentabel->gewicht(2), 0.0);
    EXPECT_TRUE(o.c->punten(2).isgelijkaan(Punt(3000, 1500)));
}

// Weights of opposite sign that cancel would put a new point at infinity:
// nothing changes, and the user is told.
TEST(VerfijningGewichten, EenPuntOpOneindigWordtGeweigerd)
{
    ModelOpstelling o;
    o.zet_kromme({{0, 0}, {3000, 0}}, 2);
    o.zet_gewichten({1, -1});
    const std::vector<double> knopen = o.knopen();
    EXPECT_FALSE(o.maak_spline(0.5));
    EXPECT_FALSE(o.splits_in_helft());
    EXPECT_EQ(o.c->graad(), 1);
    EXPECT_EQ(o.knopen(), knopen);
    EXPECT_TRUE(o.c->punten(1).isgelijkaan(Punt(3000, 0)));
    EXPECT_EQ(o.gewichtentabel->gewicht(1), -1.0);
    ASSERT_EQ(o.nep_dialogen.meldingen.size(), 2u);
    EXPECT_EQ(o.nep_dialogen.meldingen[0].tekst,
              "De knoop kan niet worden ingevoegd: een nieuw controlepunt zou een gewicht van 0 "
              "krijgen of een waarde die niet in een krommebestand past. De kromme is niet veranderd.");
    const std::string& halveren = o.nep_dialogen.meldingen[1].tekst;
    EXPECT_EQ(halveren.rfind("De segmenten kunnen niet worden gehalveerd: ", 0), 0u);
}

}  // namespace
