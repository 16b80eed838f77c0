// Picking a curve parameter from a click, knot insertion and halving.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <vector>

#include "support/ModelOpstelling.h"

namespace {

// Order 3 over the uniform knots -2 ... 5: five points, domain [0, 3].
const std::vector<Punt> voorbeeldpunten = {{0, 0}, {1000, 0}, {1000, 1000}, {2000, 1000}, {3000, 0}};

std::vector<double> knopen_van(const KnoopVector& vec)
{
    std::vector<double> k;
    for (int i = 0; i < vec.knopenlengte(); ++i)
        k.push_back(vec.knoop(i));
    return k;
}

// The curve at t from the blossom table and the points in double precision,
// without weights and without rounding.
struct PuntExact {
    double x = 0, y = 0;
};

PuntExact kromme_exact(const ModelOpstelling& o, double t)
{
    const int k = o.c->orde;
    const int n = o.c->graad();
    const int N = o.vec->knopenlengte() - 2 * k + 1;
    int s = 0;
    while (s < N - 1 && t >= o.vec->knoop(k + s))
        ++s;
    const std::vector<double> tabel = o.b->blossom(std::vector<double>(k, t), s + 1);
    PuntExact p;
    for (int j = 0; j < k && s + j <= n; ++j) {
        p.x += tabel[static_cast<std::size_t>(j)] * o.c->punten(s + j).X;
        p.y += tabel[static_cast<std::size_t>(j)] * o.c->punten(s + j).Y;
    }
    return p;
}

void verwacht_punt(const Punt& p, float x, float y)
{
    EXPECT_FLOAT_EQ(p.X, x);
    EXPECT_FLOAT_EQ(p.Y, y);
}

class VoorbeeldKromme : public ::testing::Test {
protected:
    void SetUp() override { o.zet_kromme(voorbeeldpunten, 3); }
    ModelOpstelling o;
    BlossomFunctie& b() { return *o.b; }
};

TEST_F(VoorbeeldKromme, BemonsteringOverHetDomein)
{
    o.zoek_twaarde(Punt(0, 0));
    const std::vector<Punt>& monsters = o.zoeker.monsterpunten();
    ASSERT_EQ(monsters.size(), 29u);
    EXPECT_EQ(o.zoeker.monsterstap(), 3.0 / 28);
    verwacht_punt(monsters[0], 500, 0);      // the curve's start
    verwacht_punt(monsters[14], 1125, 875);  // t = 1.5
    verwacht_punt(monsters[28], 2500, 500);  // the curve's end
    for (const Punt& p : monsters) {         // coordinates made whole
        EXPECT_EQ(p.X, std::nearbyint(p.X));
        EXPECT_EQ(p.Y, std::nearbyint(p.Y));
    }
}

TEST_F(VoorbeeldKromme, KlikOpDeKrommeEnVerWeg)
{
    EXPECT_EQ(o.zoek_twaarde(Punt(1125, 875)), 1.5);
    EXPECT_EQ(o.zoek_twaarde(Punt(5000, 5000)), 25 * (3.0 / 28));
}

TEST_F(VoorbeeldKromme, EenVerreKlikGeeftEenMonsterparameter)
{
    for (const Punt& p : {Punt(-4000, -4000), Punt(1500, -3000), Punt(9000, 200), Punt(0, 7000)}) {
        const double t = o.zoek_twaarde(p);
        const double stappen = t / o.zoeker.monsterstap();
        EXPECT_NEAR(stappen, std::nearbyint(stappen), 1e-9) << p.printtekst();
        EXPECT_GE(t, 0.0);
        EXPECT_LE(t, 3.0);
    }
}

// Order 2 curves where samples lie on whole numbers, so distances tie exactly.
struct Klikgeval {
    const char* naam;
    std::vector<Punt> punten;
    std::vector<double> knopen;  // empty: uniform
    Punt klik;
    double t;
};

// Named after the case, so that the test list shows the name instead of the bytes.
void PrintTo(const Klikgeval& g, std::ostream* uit) { *uit << g.naam; }

class Klikken : public ::testing::TestWithParam<Klikgeval> {};

TEST_P(Klikken, GeeftDeParameter)
{
    const Klikgeval& g = GetParam();
    ModelOpstelling o;
    o.zet_kromme(g.punten, 2);
    if (!g.knopen.empty())
        o.zet_knopen(g.knopen);
    EXPECT_NEAR(o.zoek_twaarde(g.klik), g.t, 1e-12);
}

const std::vector<Punt> schuin = {{0, 0}, {3000, 3000}};  // samples (300 i, 300 i)
const std::vector<Punt> vlak = {{0, 0}, {3000, 0}};       // samples (300 i, 0)
const std::vector<Punt> hoek = {{0, 0}, {1000, 0}, {1000, 1000}};
const std::vector<double> hoekknopen = {-0.5, 0, 0.5, 1, 1.5};  // samples every 0.1, corner at 0.5

INSTANTIATE_TEST_SUITE_P(
    Zoektwaarde, Klikken,
    ::testing::Values(
        // Past the end and before the start: the click projects beyond the chord and is clamped.
        Klikgeval{"VoorbijHetEinde", schuin, {}, {3100, 3100}, 1.0},
        Klikgeval{"VoorHetBegin", schuin, {}, {-100, -100}, 0.0},
        Klikgeval{"TussenMonsters", schuin, {}, {450, 450}, 0.15},
        // Beside the line the foot of the perpendicular counts: (400, 200) is beside sample 1
        // (x alone gave 0.133).
        Klikgeval{"LoodrechtErnaast", schuin, {}, {400, 200}, 0.1},
        Klikgeval{"LoodrechtVoorDeKoorde", schuin, {}, {100, -400}, 0.0},
        // Samples 1 and 2 are equally far from a far click: the upper one is taken.
        Klikgeval{"VerGelijkeAfstand", vlak, {}, {450, 1000}, 0.2},
        // Beside a flat chord its x counts, however far the click is above it.
        Klikgeval{"VlakkeKoorde", vlak, {}, {320, 100}, 0.1 + 20.0 / 3000},
        // Every sample at one place: no fraction, the nearer sample is taken (of equals, b).
        Klikgeval{"MonstersOpEenPlek", {{500, 500}, {500, 500}}, {}, {320, 100}, 0.1},
        // Around the corner, samples 4 and 6 are equally far from the click next to
        // sample 5: the previous one brackets the pick, which projects past its end onto the corner.
        Klikgeval{"BuurGelijk", hoek, hoekknopen, {1050, -50}, 0.5},
        // Samples 4 and 6 are both nearest: sample 4 wins and brackets with 5.
        Klikgeval{"DichtsteGelijk", hoek, hoekknopen, {850, 150}, 0.425}),
    [](const ::testing::TestParamInfo<Klikgeval>& info) { return info.param.naam; });

TEST(Zoektwaarde, ZonderKrommeGeenParameterEnGeenFout)
{
    ModelOpstelling leeg;
    EXPECT_EQ(leeg.zoek_twaarde(Punt(100, 100)), 0.0);
    EXPECT_TRUE(leeg.zoeker.monsterpunten().empty());

    ModelOpstelling zonder_orde;
    zonder_orde.zet_kromme(voorbeeldpunten, -1);
    EXPECT_EQ(zonder_orde.zoek_twaarde(Punt(100, 100)), 0.0);

    ModelOpstelling orde1;
    orde1.zet_kromme({{500, 500}}, 1);
    EXPECT_EQ(orde1.zoek_twaarde(Punt(100, 100)), 0.0);

    ModelOpstelling scheef;  // knots that do not fit the polygon
    scheef.zet_kromme(voorbeeldpunten, 3);
    scheef.vec->dimensioneer_knopenvector(4);
    EXPECT_EQ(scheef.zoek_twaarde(Punt(100, 100)), 0.0);
}

TEST(Zoektwaarde, KlikZonderCoordinatenBlijftInHetDomein)
{
    ModelOpstelling o;
    o.zet_kromme(voorbeeldpunten, 3);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const double t = o.zoek_twaarde(Punt(nan, nan));
    EXPECT_GE(t, 0.0);
    EXPECT_LE(t, 3.0);
}

TEST(Zoektwaarde, MonstersZonderPuntNemenHetVorigePunt)
{
    ModelOpstelling o;
    o.zet_kromme({{0, 0}, {3000, 0}, {3000, 3000}}, 2);  // segments [0, 1] and [1, 2]
    o.zet_gewichten({1, 0, 0});
    // Segment 1 has no point anywhere and segment 0 only P(0): every sample is P(0).
    const double t = o.zoek_twaarde(Punt(3000, 3000));
    const std::vector<Punt>& monsters = o.zoeker.monsterpunten();
    ASSERT_EQ(monsters.size(), 19u + 1);
    for (const Punt& p : monsters)
        verwacht_punt(p, 0, 0);
    EXPECT_GE(t, 0.0);
    EXPECT_LE(t, 2.0);

    o.zet_gewichten({0, 0, 0});  // no point at all: the start of the domain
    EXPECT_EQ(o.zoek_twaarde(Punt(3000, 3000)), 0.0);
}

TEST_F(VoorbeeldKromme, InvoegenInHetMiddenVanEenSegment)
{
    o.maak_spline(1.5);
    ASSERT_EQ(o.c->graad(), 5);
    const float verwacht[6][2] = {{0, 0}, {1000, 0}, {1000, 750}, {1250, 1000}, {2000, 1000}, {3000, 0}};
    for (int i = 0; i <= 5; ++i)
        verwacht_punt(o.c->punten(i), verwacht[i][0], verwacht[i][1]);
    EXPECT_EQ(knopen_van(*o.vec), (std::vector<double>{-2, -1, 0, 1, 1.5, 2, 3, 4, 5}));
    EXPECT_EQ(o.vec->knoop(9), 0.0);  // the spare entry
    EXPECT_EQ(o.c->orde, 3);
    ASSERT_EQ(o.gewichtentabel->aantal_gewichten(), 6);
    EXPECT_EQ(o.gewichtentabel->gewicht(5), 1.0);
}

// An existing knot value goes in a millionth above it, and the new points
// belong to that value: on the uniform knots of spacing 1 the points beside
// it move half a millionth of their edge, (1000, 500.0005) instead of
// (1000, 500).
TEST_F(VoorbeeldKromme, InvoegenOpEenBestaandeKnoop)
{
    o.maak_spline(1);
    ASSERT_EQ(o.c->graad(), 5);
    const float verwacht[6][2] = {{0, 0}, {1000, 0}, {1000, 500.0005f}, {1000.0005f, 1000}, {2000, 1000}, {3000, 0}};
    for (int i = 0; i <= 5; ++i)
        verwacht_punt(o.c->punten(i), verwacht[i][0], verwacht[i][1]);
    EXPECT_EQ(knopen_van(*o.vec), (std::vector<double>{-2, -1, 0, 1, 1.000001, 2, 3, 4, 5}));
}

// At the start of the domain the knot goes a millionth above it; at the end,
// where that would lengthen the curve, a millionth below.
TEST_F(VoorbeeldKromme, InvoegenAanDeUiteindenVanHetDomein)
{
    o.maak_spline(0);
    ASSERT_EQ(o.c->graad(), 5);
    const float begin[6][2] = {{0, 0}, {500.0005f, 0}, {1000, 0.0005f}, {1000, 1000}, {2000, 1000}, {3000, 0}};
    for (int i = 0; i <= 5; ++i)
        verwacht_punt(o.c->punten(i), begin[i][0], begin[i][1]);
    EXPECT_EQ(o.vec->knoop(3), 0.000001);

    ModelOpstelling eind;
    eind.zet_kromme(voorbeeldpunten, 3);
    eind.maak_spline(3);
    ASSERT_EQ(eind.c->graad(), 5);
    const float einde[6][2] = {{0, 0}, {1000, 0}, {1000, 1000}, {1999.9995f, 1000}, {2499.9995f, 500.0005f}, {3000, 0}};
    for (int i = 0; i <= 5; ++i)
        verwacht_punt(eind.c->punten(i), einde[i][0], einde[i][1]);
    EXPECT_EQ(knopen_van(*eind.vec), (std::vector<double>{-2, -1, 0, 1, 2, 3 - 0.000001, 3, 4, 5}));
}

TEST_F(VoorbeeldKromme, BuitenHetDomeinWordtNietsIngevoegd)
{
    const std::vector<double> knopen = knopen_van(*o.vec);
    for (double t : {-0.5, 3.5, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity()}) {
        o.maak_spline(t);
        EXPECT_EQ(o.c->graad(), 4) << t;
        EXPECT_EQ(knopen_van(*o.vec), knopen) << t;
    }
}

TEST(Invoegen, ZonderKrommeVerandertNiets)
{
    ModelOpstelling leeg;
    leeg.maak_spline(0.5);
    leeg.splits_in_helft();
    EXPECT_EQ(leeg.c->graad(), -1);
    EXPECT_EQ(leeg.vec->knopenlengte(), 0);

    ModelOpstelling orde1;
    orde1.zet_kromme({{500, 500}}, 1);
    orde1.maak_spline(0);
    orde1.splits_in_helft();
    EXPECT_EQ(orde1.c->graad(), 0);
    EXPECT_EQ(orde1.vec->knopenlengte(), 2);
}

TEST_F(VoorbeeldKromme, HalverenVanAlleSegmenten)
{
    o.splits_in_helft();
    EXPECT_EQ(knopen_van(*o.vec), (std::vector<double>{-2, -1, 0, 0.5, 1, 1.5, 2, 2.5, 3, 4, 5}));
    EXPECT_EQ(o.c->graad(), 7);
    EXPECT_EQ(o.vec->knopenlengte() - 2 * 3 + 1, 6);
    EXPECT_EQ(o.gewichtentabel->aantal_gewichten(), 8);

    // The same as inserting 0.5, 1.5 and 2.5 one after the other.
    ModelOpstelling los;
    los.zet_kromme(voorbeeldpunten, 3);
    for (double t : {0.5, 1.5, 2.5})
        los.maak_spline(t);
    for (int i = 0; i <= 7; ++i) {
        EXPECT_EQ(o.c->punten(i).X, los.c->punten(i).X) << i;
        EXPECT_EQ(o.c->punten(i).Y, los.c->punten(i).Y) << i;
    }
}

// After an insertion the curve keeps its shape: compared at 200 parameters
// in double precision, before any rounding to whole numbers.
class VormBlijft : public ::testing::TestWithParam<int> {
protected:
    void maak_willekeurig(ModelOpstelling& o, std::mt19937& gen, bool uniform)
    {
        const int k = GetParam();
        std::uniform_int_distribution<int> aantal(k, k + 5);
        std::uniform_real_distribution<float> coord(0, 8000);
        std::vector<Punt> punten(static_cast<std::size_t>(aantal(gen)));
        for (Punt& p : punten)
            p = Punt(std::nearbyint(coord(gen)), std::nearbyint(coord(gen)));
        o.zet_kromme(punten, k);
        if (!uniform) {
            std::uniform_real_distribution<double> gat(0.2, 2.0);
            std::vector<double> knopen{-1.5};
            while (static_cast<int>(knopen.size()) < o.vec->knopenlengte())
                knopen.push_back(knopen.back() + gat(gen));
            o.zet_knopen(knopen);
        }
    }

    static void verwacht_zelfde_vorm(const ModelOpstelling& voor, const ModelOpstelling& na)
    {
        const int k = voor.c->orde;
        const double begin = voor.vec->knoop(k - 1);
        const double eind = voor.vec->knoop(voor.vec->knopenlengte() - k);
        for (int i = 0; i < 200; ++i) {
            const double t = begin + (i + 0.5) / 200 * (eind - begin);
            const auto p = kromme_exact(voor, t);
            const auto q = kromme_exact(na, t);
            ASSERT_NEAR(p.x, q.x, 1e-3) << "t = " << t;
            ASSERT_NEAR(p.y, q.y, 1e-3) << "t = " << t;
        }
    }
};

TEST_P(VormBlijft, NaEenInvoeging)
{
    std::mt19937 gen(1234u + static_cast<unsigned>(GetParam()));
    for (int proef = 0; proef < 6; ++proef) {
        ModelOpstelling voor, na;
        std::mt19937 kopie = gen;
        maak_willekeurig(voor, gen, proef % 2 == 0);
        maak_willekeurig(na, kopie, proef % 2 == 0);
        const int k = GetParam();
        const double begin = na.vec->knoop(k - 1);
        const double eind = na.vec->knoop(na.vec->knopenlengte() - k);
        std::uniform_real_distribution<double> plek(begin, eind);
        const double t = plek(gen);
        na.maak_spline(t);
        ASSERT_EQ(na.c->graad(), voor.c->graad() + 1);
        ASSERT_EQ(na.vec->knopenlengte(), voor.vec->knopenlengte() + 1);
        for (int i = 0; i <= na.c->graad(); ++i)
            EXPECT_EQ(na.gewichtentabel->gewicht(i), 1.0);
        SCOPED_TRACE("proef " + std::to_string(proef) + ", knoop " + std::to_string(t));
        verwacht_zelfde_vorm(voor, na);
    }
}

TEST_P(VormBlijft, NaHalveren)
{
    std::mt19937 gen(99u + static_cast<unsigned>(GetParam()));
    ModelOpstelling voor, na;
    std::mt19937 kopie = gen;
    maak_willekeurig(voor, gen, false);
    maak_willekeurig(na, kopie, false);
    const int segmenten = voor.vec->knopenlengte() - 2 * GetParam() + 1;
    na.splits_in_helft();
    ASSERT_EQ(na.c->graad(), voor.c->graad() + segmenten);
    verwacht_zelfde_vorm(voor, na);
}

INSTANTIATE_TEST_SUITE_P(Ordes, VormBlijft, ::testing::Range(2, 9));

}  // namespace
