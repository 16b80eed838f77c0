// The Bezier notation and the two colourings.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <limits>
#include <vector>

#include "bezier/Beeld.h"
#include "support/ModelOpstelling.h"

namespace {

using Opname = OpnameTekenvlak::Opname;
using Soort = OpnameTekenvlak::Soort;

// A model with its Bezier view, in colours that tell the drawings apart.
struct BeeldModel : ModelOpstelling {
    BeeldModel()
    {
        editorvelden.Bezierkleur = rgb(0, 128, 0);
        editorvelden.segmentkleur = rgb(255, 0, 0);
        editorvelden.Datakleur = rgb(0, 0, 255);
        editorvelden.krommekleur = rgb(40, 40, 40);
        editorvelden.ControleStraal = 45;
    }
};

void verwacht_gelijk(const Opname& a, const Opname& b, std::size_t i)
{
    EXPECT_EQ(a.soort, b.soort) << i;
    EXPECT_EQ(a.x1, b.x1) << i;
    EXPECT_EQ(a.y1, b.y1) << i;
    EXPECT_EQ(a.x2, b.x2) << i;
    EXPECT_EQ(a.y2, b.y2) << i;
    EXPECT_EQ(a.kleur, b.kleur) << i;
    EXPECT_EQ(a.lijndikte, b.lijndikte) << i;
    EXPECT_EQ(a.vulkleur, b.vulkleur) << i;
}

void verwacht_schijf(const Opname& o, const Punt& p, int straal, Kleur kleur)
{
    EXPECT_EQ(o.soort, Soort::Cirkel);
    EXPECT_EQ(o.x1, p.X);
    EXPECT_EQ(o.y1, p.Y);
    EXPECT_EQ(o.x2, straal);
    EXPECT_EQ(o.kleur, kleur);
    EXPECT_EQ(o.vulkleur, kleur);
}

// Order 4, seven points, knots 0 ... 10: four segments.
const std::vector<Punt> zeven = {{0, 0}, {600, 1200}, {1800, 1500}, {2400, 300}, {3600, 0}, {4200, 1800}, {5400, 2400}};

class BezierKubisch : public ::testing::Test {
protected:
    void SetUp() override
    {
        o.zet_kromme(zeven, 4);
        std::vector<double> knopen;
        for (int i = 0; i <= 10; ++i)
            knopen.push_back(i);
        o.zet_knopen(knopen);
    }
    BeeldModel o;
};

// On uniform knots the Bezier points of the cubic segment over P(s) ... P(s+3)
// are (P0 + 4 P1 + P2) / 6, (2 P1 + P2) / 3, (P1 + 2 P2) / 3, (P1 + 4 P2 + P3) / 6.
TEST_F(BezierKubisch, BezierpuntenVanElkSegment)
{
    const std::vector<Punt> punten = o.be.bezierpunten();
    ASSERT_EQ(punten.size(), 16u);
    for (int s = 0; s < 4; ++s) {
        auto P = [&](int i, bool x) { return x ? zeven[s + i].X : zeven[s + i].Y; };
        for (bool x : {true, false}) {
            const double verwacht[4] = {(P(0, x) + 4 * P(1, x) + P(2, x)) / 6, (2 * P(1, x) + P(2, x)) / 3,
                                        (P(1, x) + 2 * P(2, x)) / 3, (P(1, x) + 4 * P(2, x) + P(3, x)) / 6};
            for (int j = 0; j < 4; ++j) {
                const Punt& b = punten[4 * s + j];
                EXPECT_NEAR(x ? b.X : b.Y, verwacht[j], 1e-3) << "s " << s << " j " << j;
            }
        }
    }
    for (int naad : {3, 7, 11}) {
        EXPECT_NEAR(punten[naad].X, punten[naad + 1].X, 1e-3);
        EXPECT_NEAR(punten[naad].Y, punten[naad + 1].Y, 1e-3);
    }
}

TEST_F(BezierKubisch, BezierpolygoonWordtAchterwaartsGetekend)
{
    const std::vector<Punt> punten = o.be.bezierpunten();
    o.Doek.vergeet();
    o.be.bereken_bezier_notatie(o.Doek);
    const std::vector<Opname>& r = o.Doek.opnamen;
    ASSERT_EQ(r.size(), 2u * 15 + 1);
    const Kleur kleur = o.editorvelden.Bezierkleur;
    for (int i = 1; i < 16; ++i) {
        const Opname& lijn = r[2 * (i - 1)];
        EXPECT_EQ(lijn.soort, Soort::Lijn);
        EXPECT_EQ(lijn.x1, punten[i].X);
        EXPECT_EQ(lijn.y1, punten[i].Y);
        EXPECT_EQ(lijn.x2, punten[i - 1].X);
        EXPECT_EQ(lijn.y2, punten[i - 1].Y);
        EXPECT_EQ(lijn.kleur, kleur);
        verwacht_schijf(r[2 * (i - 1) + 1], punten[i], o.editorvelden.ControleStraal, kleur);
    }
    verwacht_schijf(r.back(), punten[0], o.editorvelden.ControleStraal, kleur);
    EXPECT_EQ(o.Doek.vulkleur(), kleur);
}

TEST(BezierNotatie, OrdeTweeGeeftDeControlepunten)
{
    BeeldModel o;
    const std::vector<Punt> punten = {{100, 200}, {1500, 2700}, {3100, 400}, {4000, 4000}};
    o.zet_kromme(punten, 2);
    const std::vector<Punt> b = o.be.bezierpunten();
    ASSERT_EQ(b.size(), 6u);
    for (int s = 0; s < 3; ++s)
        for (int j = 0; j < 2; ++j) {
            EXPECT_FLOAT_EQ(b[2 * s + j].X, punten[s + j].X);
            EXPECT_FLOAT_EQ(b[2 * s + j].Y, punten[s + j].Y);
        }
}

// One segment whose end knots are clamped: the Bezier points are the control
// points. The open-uniform layout clamps to within millionths.
TEST(BezierNotatie, GeklemdEnkelSegmentGeeftDeControlepunten)
{
    for (int k = 2; k <= 6; ++k) {
        BeeldModel o;
        std::vector<Punt> punten;
        for (int i = 0; i < k; ++i)
            punten.push_back(Punt(1000.f * i, i % 2 == 0 ? 0.f : 1500.f * (i + 1)));
        o.zet_kromme(punten, k);
        o.kromme.zet_open_uniform();
        const std::vector<Punt> b = o.be.bezierpunten();
        ASSERT_EQ(b.size(), static_cast<std::size_t>(k)) << k;
        for (int j = 0; j < k; ++j) {
            EXPECT_NEAR(b[j].X, punten[j].X, 0.05) << "k " << k << " j " << j;
            EXPECT_NEAR(b[j].Y, punten[j].Y, 0.05) << "k " << k << " j " << j;
        }
    }
}

// Knots that really repeat: exact clamping, and a double inner knot that
// leaves a segment of length 0 through which the curve meets P(2).
TEST(BezierNotatie, HerhaaldeKnopen)
{
    BeeldModel geklemd;
    const std::vector<Punt> vier = {{0, 0}, {1000, 3000}, {2000, 3000}, {3000, 0}};
    geklemd.zet_kromme(vier, 4);
    geklemd.zet_knopen({0, 0, 0, 0, 1, 1, 1, 1});
    const std::vector<Punt> b = geklemd.be.bezierpunten();
    ASSERT_EQ(b.size(), 4u);
    for (int j = 0; j < 4; ++j) {
        EXPECT_NEAR(b[j].X, vier[j].X, 1e-3) << j;
        EXPECT_NEAR(b[j].Y, vier[j].Y, 1e-3) << j;
    }

    BeeldModel dubbel;
    dubbel.zet_kromme({{0, 0}, {1000, 0}, {1000, 1000}, {2000, 1000}, {3000, 0}}, 3);
    dubbel.zet_knopen({-2, -1, 0, 1, 1, 2, 3, 4});
    const std::vector<Punt> d = dubbel.be.bezierpunten();
    ASSERT_EQ(d.size(), 9u);
    for (int i : {2, 3, 4, 5, 6}) {  // b(0, 2), all of segment 1, b(2, 0)
        EXPECT_NEAR(d[i].X, 1000, 1e-3) << i;
        EXPECT_NEAR(d[i].Y, 1000, 1e-3) << i;
    }
    dubbel.be.bereken_bezier_notatie(dubbel.Doek);
    EXPECT_EQ(dubbel.Doek.van_soort(Soort::Cirkel).size(), 9u);
}

TEST(BezierNotatie, ZonderPassendeKromme)
{
    BeeldModel leeg;
    leeg.be.bereken_bezier_notatie(leeg.Doek);
    leeg.be.kleur_segmenten(0, leeg.Doek, leeg.stap);
    leeg.be.kleur_controlepunten(0.5, leeg.Doek, leeg.stap);
    EXPECT_TRUE(leeg.be.bezierpunten().empty());
    EXPECT_TRUE(leeg.Doek.opnamen.empty());

    BeeldModel orde1;
    orde1.zet_kromme({{500, 500}}, 1);
    orde1.be.bereken_bezier_notatie(orde1.Doek);
    orde1.be.kleur_segmenten(0, orde1.Doek, orde1.stap);
    orde1.be.kleur_controlepunten(0, orde1.Doek, orde1.stap);
    EXPECT_TRUE(orde1.Doek.opnamen.empty());

    BeeldModel scheef;
    scheef.zet_kromme(zeven, 4);
    scheef.vec->dimensioneer_knopenvector(9);  // two knots short
    scheef.be.bereken_bezier_notatie(scheef.Doek);
    scheef.be.kleur_segmenten(3, scheef.Doek, scheef.stap);
    scheef.be.kleur_controlepunten(1, scheef.Doek, scheef.stap);
    EXPECT_TRUE(scheef.be.bezierpunten().empty());
    EXPECT_TRUE(scheef.Doek.opnamen.empty());
}

// Order 3 with six points over the uniform knots -2 ... 6: four segments on [0, 4].
class BeeldKleuren : public ::testing::Test {
protected:
    void SetUp() override { o.zet_kromme({{0, 0}, {1000, 2000}, {2000, 0}, {3000, 2000}, {4000, 0}, {5000, 2000}}, 3); }

    // What the highlighting of segments [van, tot) alone draws, at the
    // width of a colouring: twice that of the curve, three draw widths.
    std::vector<Opname> stuk(int van, int tot)
    {
        o.Doek.vergeet();
        o.Doek.zet_lijndikte(6);
        o.teken_spline_in_kleur(van, tot);
        o.Doek.zet_lijndikte(1);
        std::vector<Opname> r = o.Doek.opnamen;
        o.Doek.vergeet();
        return r;
    }

    // The drawing starts with exactly the highlighted stretch [van, tot).
    void verwacht_stuk(const std::vector<Opname>& getekend, int van, int tot, std::size_t schijven)
    {
        const std::vector<Opname> verwacht = stuk(van, tot);
        ASSERT_FALSE(verwacht.empty());
        ASSERT_EQ(getekend.size(), verwacht.size() + schijven);
        for (std::size_t i = 0; i < verwacht.size(); ++i)
            verwacht_gelijk(getekend[i], verwacht[i], i);
    }

    BeeldModel o;
};

TEST_F(BeeldKleuren, SegmentenVanEenControlepunt)
{
    struct Geval {
        int punt, van, tot;
    };
    for (const Geval g : {Geval{0, 0, 1}, Geval{1, 0, 2}, Geval{3, 1, 4}, Geval{4, 2, 4}, Geval{5, 3, 4}}) {
        SCOPED_TRACE("punt " + std::to_string(g.punt));
        o.Doek.vergeet();
        o.be.kleur_segmenten(g.punt, o.Doek, o.stap);
        const std::vector<Opname> getekend = o.Doek.opnamen;
        verwacht_stuk(getekend, g.van, g.tot, 1);
        verwacht_schijf(getekend.back(), o.c->punten(g.punt), o.editorvelden.ControleStraal,
                        o.editorvelden.segmentkleur);
        EXPECT_EQ(o.Doek.lijndikte(), 1) << "the draw width is set back";
    }
}

// Both colourings show over the curve: their lines and the outlines of
// their points at least twice as wide as the curve's, at the designed draw
// width and at the wider one of a presentation.
TEST_F(BeeldKleuren, TweemaalZoBreedAlsDeKromme)
{
    auto breedste = [](const std::vector<Opname>& opnamen, Kleur kleur) {
        int uit = 0;
        for (const Opname& op : opnamen)
            if (op.soort == Soort::Lijn && op.kleur == kleur)
                uit = std::max(uit, op.lijndikte);
        return uit;
    };
    const Kleur rood = o.editorvelden.segmentkleur;
    for (int dikte : {1, 2, 3}) {
        SCOPED_TRACE("dikte " + std::to_string(dikte));
        o.Doek.zet_lijndikte(dikte);
        o.Doek.vergeet();
        o.teken_spline();
        const int kromme = breedste(o.Doek.opnamen, o.editorvelden.krommekleur);
        ASSERT_GT(kromme, dikte);
        for (bool per_punt : {true, false}) {
            o.Doek.vergeet();
            if (per_punt)
                o.be.kleur_segmenten(2, o.Doek, o.stap);
            else
                o.be.kleur_controlepunten(1.5, o.Doek, o.stap);
            int lijnen = 0, punten = 0;
            for (const Opname& op : o.Doek.opnamen) {
                if (op.kleur != rood)
                    continue;
                EXPECT_GE(op.lijndikte, 2 * kromme);
                (op.soort == Soort::Lijn ? lijnen : punten) += 1;
            }
            EXPECT_GT(lijnen, 3);
            EXPECT_EQ(punten, per_punt ? 1 : 3);
            EXPECT_EQ(o.Doek.lijndikte(), dikte);
        }
    }
}

TEST_F(BeeldKleuren, GeenControlepuntGeenKleuring)
{
    for (int punt : {-1, 6, 100}) {
        o.Doek.vergeet();
        o.be.kleur_segmenten(punt, o.Doek, o.stap);
        EXPECT_TRUE(o.Doek.opnamen.empty()) << punt;
    }
}

TEST_F(BeeldKleuren, ControlepuntenVanEenSegment)
{
    struct Geval {
        double t;
        int segment;
    };
    // A parameter on a knot belongs to the segment that starts there; at and
    // beyond the end of the domain (and for no number at all) the last segment
    // is taken.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const Geval g : {Geval{0.5, 0}, Geval{1, 1}, Geval{2.25, 2}, Geval{3.5, 3}, Geval{4, 3}, Geval{100, 3},
                          Geval{-5, 0}, Geval{nan, 3}}) {
        SCOPED_TRACE("t " + std::to_string(g.t));
        o.Doek.vergeet();
        o.be.kleur_controlepunten(g.t, o.Doek, o.stap);
        const std::vector<Opname> getekend = o.Doek.opnamen;
        verwacht_stuk(getekend, g.segment, g.segment + 1, 3);
        for (int j = 0; j < 3; ++j)
            verwacht_schijf(getekend[getekend.size() - 3 + j], o.c->punten(g.segment + j),
                            o.editorvelden.ControleStraal, o.editorvelden.segmentkleur);
    }
}

}  // namespace

// The Bezier points kept from one drawing to the next are those a fresh
// view computes, bit for bit, after every kind of change of the curve: a
// point moved, a weight, a knot moved onto its neighbour, a point added, the
// order, a knot inserted.
TEST(BezierGeheugen, NaElkeVeranderingWatEenNieuwBeeldBerekent)
{
    BeeldModel m;
    std::vector<Punt> punten;
    for (int i = 0; i < 9; ++i)
        punten.emplace_back(800.0f * static_cast<float>(i), i % 3 ? 1200.0f : 3400.0f);
    m.zet_kromme(punten, 4);
    auto vergelijk = [&m](const char* na) {
        const std::vector<Punt> bewaard = m.be.bezierpunten();
        const Beeld nieuw(*m.b, m.tekenaar, m.editorvelden);
        const std::vector<Punt> vers = nieuw.bezierpunten();
        ASSERT_EQ(bewaard.size(), vers.size()) << na;
        for (std::size_t i = 0; i < vers.size(); ++i) {
            EXPECT_EQ(std::memcmp(&bewaard[i], &vers[i], sizeof(Punt)), 0) << na << ", punt " << i;
        }
    };
    vergelijk("het begin");
    m.c->zet_punt(4, Punt(3300, 5100));
    vergelijk("een punt verschoven");
    m.zet_gewichten({1, 1, 3, 1, 0.5, 1, 1, 1, 1});
    vergelijk("gewichten");
    std::vector<double> knopen = m.knopen();
    knopen[6] = knopen[5];
    m.zet_knopen(knopen);
    vergelijk("een knoop op zijn buur");
    punten.emplace_back(8000.0f, 2000.0f);
    m.zet_kromme(punten, 4);
    vergelijk("een punt erbij");
    m.zet_kromme(punten, 3);
    vergelijk("een andere orde");
    ASSERT_TRUE(m.maak_spline(2.5));
    vergelijk("een knoop ingevoegd");
}
