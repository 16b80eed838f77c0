// Drawing the curve on the recording canvas.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/ModelOpstelling.h"

namespace {

using Soort = OpnameTekenvlak::Soort;

constexpr Kleur kromme = rgb(10, 20, 30);
constexpr Kleur data = rgb(40, 50, 60);
constexpr Kleur segment = rgb(70, 80, 90);

// What was drawn, in order: "c x" for a circle at x, "l x1-x2" for a line.
std::vector<std::string> verloop(const OpnameTekenvlak& doek)
{
    std::vector<std::string> uit;
    for (const auto& o : doek.opnamen) {
        if (o.soort == Soort::Cirkel)
            uit.push_back("c " + std::to_string(static_cast<int>(o.x1)));
        else if (o.soort == Soort::Lijn)
            uit.push_back("l " + std::to_string(static_cast<int>(o.x1)) + "-" + std::to_string(static_cast<int>(o.x2)));
    }
    return uit;
}

struct Tekenen : ::testing::Test {
    ModelOpstelling o;

    void SetUp() override
    {
        o.editorvelden.krommekleur = kromme;
        o.editorvelden.Datakleur = data;
        o.editorvelden.segmentkleur = segment;
        o.editorvelden.ControleStraal = 60;
    }

    // Order 3 on the knots -2 ... 5, domain [0, 3]: the points lie at their
    // knot averages, so the curve point at t has x = 1000 t.
    void orde3() { o.zet_kromme({{-500, 2000}, {500, 2000}, {1500, 2000}, {2500, 2000}, {3500, 2000}}, 3); }
};

TEST_F(Tekenen, MonstersBijStapEenHalf)
{
    orde3();
    o.stap = 0.5f;
    o.teken_spline();
    const std::vector<std::string> verwacht = {"c 0",         "l 0-0",       "l 0-500",     "l 500-1000",
                                               "c 1000",      "l 1000-1000", "l 1000-1000", "l 1000-1500",
                                               "l 1500-2000", "c 2000",      "l 2000-2000", "l 2000-2000",
                                               "l 2000-2500", "l 2500-3000", "l 3000-3000", "c 3000"};
    EXPECT_EQ(verloop(o.Doek), verwacht);
    for (const auto& op : o.Doek.opnamen) {
        EXPECT_EQ(op.y1, 2000);
        if (op.soort == Soort::Lijn) {
            EXPECT_EQ(op.kleur, kromme);
            EXPECT_EQ(op.y2, 2000);
        } else {
            EXPECT_EQ(op.kleur, data);
            EXPECT_EQ(op.vulkleur, data);
            EXPECT_EQ(op.x2, 60);  // the radius
        }
    }
}

TEST_F(Tekenen, LaatsteStukVanEenSegmentGaatNaarHetVolgendeBegin)
{
    orde3();
    o.stap = 0.4f;
    o.editorvelden.knooppunten = false;
    o.teken_spline();
    const std::vector<std::string> verwacht = {"l 0-0",       "l 0-400",     "l 400-800",   "l 800-1000",
                                               "l 1000-1000", "l 1000-1400", "l 1400-1800", "l 1800-2000",
                                               "l 2000-2000", "l 2000-2400", "l 2400-2800", "l 2800-3000"};
    EXPECT_EQ(verloop(o.Doek), verwacht);
}

TEST_F(Tekenen, OrdeTweeNeemtEenTwintigsteStap)
{
    o.zet_kromme({{0, 0}, {10000, 0}, {20000, 0}}, 2);  // knots -1 ... 3, x = 10000 t
    o.stap = 0.2f;
    o.editorvelden.knooppunten = false;
    o.tekenaar.teken_alle_monsters(o.Doek, o.stap);
    const auto lijnen = o.Doek.van_soort(Soort::Lijn);
    // Segment 0: samples 0, 0.01, ..., 0.99; then the line to the start of segment 1.
    ASSERT_EQ(lijnen.size(), 100u + 1 + 100 + 1);
    for (int j = 0; j < 100; ++j)
        EXPECT_EQ(lijnen[static_cast<std::size_t>(j)].x2, 100 * j) << j;
    EXPECT_EQ(lijnen[100].x1, 9900);
    EXPECT_EQ(lijnen[100].x2, 10000);
    EXPECT_EQ(lijnen.back().x2, 20000);
}

// A segment of order 2 whose weights share their sign is the straight line
// between its points, drawn as one line; one whose weights change sign runs
// through infinity and is drawn through its samples, as every segment is
// for the surfaces that look at the points.
TEST_F(Tekenen, RechteStukkenVanOrdeTweeInEenLijn)
{
    o.zet_kromme({{0, 0}, {10000, 3000}, {20000, 0}, {30000, 3000}}, 2);
    o.stap = 0.2f;
    o.editorvelden.knooppunten = false;
    for (const std::vector<double>& w : {std::vector<double>{1, 1, 1, 1}, {0.5, 3, 1, 2}, {-1, -2, -1, -3}}) {
        o.zet_gewichten(w);
        o.Doek.vergeet();
        o.teken_spline();
        EXPECT_EQ(verloop(o.Doek), (std::vector<std::string>{"l 0-10000", "l 10000-20000", "l 20000-30000"}));
        for (const auto& l : o.Doek.van_soort(Soort::Lijn))
            EXPECT_EQ(l.y1 + l.y2, 3000);
    }
    o.zet_gewichten({1, -1, 1, 1});  // segments 0 and 1 change sign, segment 2 does not
    o.Doek.vergeet();
    o.teken_spline();
    const std::vector<OpnameTekenvlak::Opname> getekend = o.Doek.opnamen;
    o.Doek.vergeet();
    o.tekenaar.teken_alle_monsters(o.Doek, o.stap);
    const std::vector<OpnameTekenvlak::Opname>& alle = o.Doek.opnamen;
    ASSERT_GT(getekend.size(), 200u);
    // The same samples on the first two segments; the third one line instead
    // of a hundred and one (its samples 0 ... 0.99 and the piece to the end).
    ASSERT_EQ(getekend.size() + 100, alle.size());
    for (std::size_t i = 0; i + 1 < getekend.size(); ++i) {
        EXPECT_EQ(getekend[i].x1, alle[i].x1) << i;
        EXPECT_EQ(getekend[i].y2, alle[i].y2) << i;
    }
    EXPECT_EQ(getekend.back().x2, 30000);
}

TEST_F(Tekenen, KrommelijnenDrieKeerZoDikKnooppuntenNiet)
{
    orde3();
    o.Doek.zet_lijndikte(2);
    o.teken_spline();
    ASSERT_FALSE(o.Doek.opnamen.empty());
    for (const auto& op : o.Doek.opnamen)
        EXPECT_EQ(op.lijndikte, op.soort == Soort::Lijn ? 6 : 2);
    EXPECT_EQ(o.Doek.lijndikte(), 2);
    EXPECT_EQ(o.Doek.vulkleur(), data);
}

TEST_F(Tekenen, EenSegmentInKleurZonderKnooppunt)
{
    orde3();
    o.stap = 0.5f;
    o.Doek.zet_lijndikte(2);
    o.teken_spline_in_kleur(1, 2);
    EXPECT_EQ(verloop(o.Doek), (std::vector<std::string>{"l 1000-1000", "l 1000-1500", "l 1500-2000", "l 2000-2000"}));
    for (const auto& op : o.Doek.opnamen) {
        EXPECT_EQ(op.kleur, segment);
        EXPECT_EQ(op.lijndikte, 2);
    }
}

TEST_F(Tekenen, StukInKleurTekentDeBinnensteKnooppuntenAltijd)
{
    orde3();
    o.stap = 0.5f;
    o.editorvelden.knooppunten = false;
    o.teken_spline_in_kleur(0, 3);
    const std::vector<std::string> verwacht = {"l 0-0",       "l 0-500",     "l 500-1000",  "l 1000-1000", "c 1000",
                                               "l 1000-1000", "l 1000-1500", "l 1500-2000", "l 2000-2000", "c 2000",
                                               "l 2000-2000", "l 2000-2500", "l 2500-3000", "l 3000-3000"};
    EXPECT_EQ(verloop(o.Doek), verwacht);
    for (const auto& op : o.Doek.van_soort(Soort::Cirkel))
        EXPECT_EQ(op.kleur, data);
}

TEST_F(Tekenen, NietsBijEenKrommeZonderPassendeKnopen)
{
    orde3();
    o.vec->dimensioneer_knopenvector(5);  // fits no curve of five points of order 3
    o.teken_spline();
    o.teken_spline_in_kleur(0, 3);
    o.zet_kromme({{100, 100}}, 1);
    o.teken_spline();
    o.zet_kromme({{100, 100}, {200, 100}}, -1);
    o.teken_spline();
    orde3();
    o.teken_spline_in_kleur(2, 1);
    o.teken_spline_in_kleur(3, 7);
    EXPECT_TRUE(o.Doek.opnamen.empty());
}

TEST_F(Tekenen, StapZonderVoortgangTekentAlleenDeKnooppunten)
{
    for (const float stap : {0.0f, -1.0f, NAN}) {
        orde3();
        o.Doek.vergeet();
        o.stap = stap;
        o.teken_spline();
        // Per segment its start point and one sample there, and the closing piece.
        EXPECT_EQ(verloop(o.Doek),
                  (std::vector<std::string>{"c 0", "l 0-0", "c 1000", "l 0-1000", "l 1000-1000", "c 2000",
                                            "l 1000-2000", "l 2000-2000", "l 2000-3000", "c 3000"}))
            << stap;
    }
}

TEST_F(Tekenen, PiepkleineStapBlijftEindig)
{
    orde3();
    o.stap = 1e-30f;
    o.teken_spline();
    const auto lijnen = o.Doek.van_soort(Soort::Lijn);
    EXPECT_GT(lijnen.size(), 3u * 1000);
    EXPECT_LE(lijnen.size(), 3u * 10001 + 3);
    EXPECT_EQ(lijnen.back().x2, 3000);
}

// Where the weights cancel the curve has no point: the polyline leaves it out.
TEST_F(Tekenen, PuntZonderGewichtWordtOvergeslagen)
{
    o.zet_kromme({{0, 0}, {10000, 5000}, {20000, 0}}, 2);
    o.zet_gewichten({1, 0, 1});
    o.teken_spline();
    const auto lijnen = o.Doek.van_soort(Soort::Lijn);
    ASSERT_FALSE(lijnen.empty());
    for (const auto& l : lijnen) {
        EXPECT_NE(l.y1, 5000);
        EXPECT_NE(l.y2, 5000);
    }
    EXPECT_EQ(o.Doek.van_soort(Soort::Cirkel).size(), 2u);  // no dot at t = 1
}

TEST_F(Tekenen, MengfunctiesBijElkMonster)
{
    orde3();
    o.stap = 0.5f;
    o.tekenaar.teken_spline(o.Doek, o.stap, &o.nieuw_plot());  // the real part only
    const std::vector<std::string> zonder_paneel = {"c 0",         "l 0-0",       "l 0-500",     "l 500-1000",
                                                    "c 1000",      "l 1000-1000", "l 1000-1000", "l 1000-1500",
                                                    "l 1500-2000", "c 2000",      "l 2000-2000", "l 2000-2000",
                                                    "l 2000-2500", "l 2500-3000", "l 3000-3000", "c 3000"};
    EXPECT_EQ(verloop(o.Doek), zonder_paneel);
    // Nine samples, one line per control point each.
    EXPECT_EQ(o.meng.van_soort(Soort::Lijn).size(), 9u * 5);
    // The last sample, t = 3: half of P(3) and half of P(4).
    ASSERT_GE(o.plot->mengwaarden().size(), 5u);
    EXPECT_FLOAT_EQ(o.plot->mengwaarden()[3], 50);
    EXPECT_FLOAT_EQ(o.plot->mengwaarden()[4], 50);
}

// A knot dragged onto its neighbour: the segment between them has length 0
// and no samples; its start point is the next segment's.
TEST_F(Tekenen, LeegSegmentZonderMonsters)
{
    o.zet_kromme({{0, 0}, {1000, 0}, {1000, 1000}, {2000, 1000}, {3000, 0}}, 3);
    o.zet_knopen({-2, -1, 0, 1, 1, 3, 4, 5});
    o.stap = 0.5f;
    o.teken_spline();
    const auto cirkels = o.Doek.van_soort(Soort::Cirkel);
    ASSERT_EQ(cirkels.size(), 4u);
    for (std::size_t i : {1u, 2u}) {  // the double knot interpolates P(2)
        EXPECT_EQ(cirkels[i].x1, 1000);
        EXPECT_EQ(cirkels[i].y1, 1000);
    }
    // Segment 0: 3 samples; segment 1: only the line to its start; segment 2:
    // that line again and 5 samples; the closing piece.
    EXPECT_EQ(o.Doek.van_soort(Soort::Lijn).size(), 3u + 1 + 1 + 5 + 1);
}

TEST_F(Tekenen, GeklemdeKnopenVanEerstePuntTotLaatste)
{
    o.zet_kromme({{100, 200}, {1000, 0}, {1000, 1000}, {2000, 1300}}, 3);
    o.zet_knopen({0, 0, 0, 1, 2, 2, 2});
    o.teken_spline();
    const auto cirkels = o.Doek.van_soort(Soort::Cirkel);
    ASSERT_EQ(cirkels.size(), 3u);
    EXPECT_EQ(cirkels.front().x1, 100);
    EXPECT_EQ(cirkels.front().y1, 200);
    EXPECT_EQ(cirkels.back().x1, 2000);
    EXPECT_EQ(cirkels.back().y1, 1300);
}

// A curve file stores knots in single precision: the open-uniform end knots
// at 16 and beyond then fall onto each other (for order 4 only knots past the
// domain, for order 18 also knots that the first segment uses). The curve is
// drawn as before.
TEST_F(Tekenen, EnkelePrecisieKnopenTekenenDezelfdeKromme)
{
    for (const int orde : {4, 18}) {
        std::vector<Punt> punten;
        for (int i = 0; i < 20; ++i)
            punten.emplace_back(500.0f * i, 1000.0f * (i % 3) + 300.0f * (i % 7));
        o.zet_kromme(punten, orde);
        o.kromme.zet_open_uniform();
        o.Doek.vergeet();
        o.teken_spline();
        const std::vector<OpnameTekenvlak::Opname> voor = o.Doek.opnamen;

        for (int i = 0; i < o.vec->knopenlengte(); ++i)
            o.vec->zet_knoop(i, static_cast<float>(o.vec->knoop(i)));
        int gelijke_knopen = 0;
        for (int i = 1; i < o.vec->knopenlengte(); ++i)
            gelijke_knopen += o.vec->knoop(i) == o.vec->knoop(i - 1) ? 1 : 0;
        ASSERT_GT(gelijke_knopen, 0) << orde;

        o.Doek.vergeet();
        o.teken_spline();
        const std::vector<OpnameTekenvlak::Opname>& na = o.Doek.opnamen;
        ASSERT_EQ(na.size(), voor.size()) << orde;
        for (std::size_t i = 0; i < na.size(); ++i) {
            SCOPED_TRACE(::testing::Message() << "orde " << orde << ", opname " << i);
            EXPECT_EQ(na[i].soort, voor[i].soort);
            EXPECT_NEAR(na[i].x1, voor[i].x1, 1);
            EXPECT_NEAR(na[i].y1, voor[i].y1, 1);
            EXPECT_NEAR(na[i].x2, voor[i].x2, 1);
            EXPECT_NEAR(na[i].y2, voor[i].y2, 1);
        }
        EXPECT_EQ(na.front().x1, 0) << orde;    // the first point
        EXPECT_EQ(na.back().x1, 9500) << orde;  // the last point
    }
}

}  // namespace
