/*
 * Checks how numbers and the status line are written, and holds the polar form labels and de Boor
 * triangles against blossoms worked out separately. A model gets its points and order first, then
 * knots or weights where a test needs its own. Poolvormen and DeBoor read that model and return
 * polar forms, each with a place and its arguments. The helpers feed those arguments back to the
 * blossom in a segment's window, and the point that comes out must be the place of the label.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "bezier/Beeld.h"
#include "editor/DeBoor.h"
#include "editor/GetalTekst.h"
#include "editor/LabelLaag.h"
#include "editor/Poolvormen.h"
#include "editor/StatusRegel.h"
#include "support/ModelOpstelling.h"

namespace {

// The point the blossom gives for these arguments, from the window of
// segment s (control points P(s) ... P(s+k-1)), without weights.
Punt blossom_punt(ModelOpstelling& o, const std::vector<double>& argumenten, int s)
{
    // The blossom takes the segment counted from 1 and bereken_punt takes it from 0, hence s + 1
    // beside s. Entry 0 of the table belongs to control point s.
    return o.b->bereken_punt(o.b->blossom(argumenten, s + 1), s);
}

// The same combined rationally with the weights, unrounded.
Punt rationeel_blossom_punt(ModelOpstelling& o, const std::vector<double>& argumenten, int s)
{
    // The weight goes into each coefficient before the sum, and the division by w comes last.
    // Coefficients 0.5 and 0.5 with weights 1 and 4 become 0.5 and 2, w is 2.5, and the second
    // point counts for 0.8. Rounding on the way would spoil the comparison at 1e-3.
    const std::vector<double> tabel = o.b->blossom(argumenten, s + 1);
    double x = 0, y = 0, w = 0;
    for (int j = 0; j < o.c->orde; ++j) {
        const Punt& p = o.c->punten(s + j);
        const double c = tabel[static_cast<std::size_t>(j)] * o.gewichtentabel->gewicht(s + j);
        x += c * p.X;
        y += c * p.Y;
        w += c;
    }
    return Punt(static_cast<float>(x / w), static_cast<float>(y / w));
}

// A window that holds every control point the arguments can reach: the
// segment whose knots the arguments lie between.
int segment_van(const ModelOpstelling& o, const std::vector<double>& argumenten)
{
    const int k = o.c->orde;
    const int laatste = o.c->graad() + 1 - k;
    double som = 0;
    for (double a : argumenten)
        som += a;
    // The mean of the arguments picks the segment, so the list may not be empty. For f(2, 3) on
    // the uniform knots of order 3 the mean is 2.5; it passes knot 3 (at 1) and knot 4 (at 2) and
    // ends in segment 2.
    const double midden = som / static_cast<double>(argumenten.size());
    int s = 0;
    // A mean exactly on a knot goes to the segment on its right. The bound keeps means past the
    // domain in the last segment, and those before it stay in segment 0.
    while (s < laatste && midden >= o.vec->knoop(k + s))
        ++s;
    return s;
}

void verwacht_punt(const Punt& p, const Punt& verwacht, const std::string& wat)
{
    // Places are floats, whose step near 8000 is about 0.0005, so exact equality can't be asked
    // for.
    EXPECT_NEAR(p.X, verwacht.X, 1e-3) << wat;
    EXPECT_NEAR(p.Y, verwacht.Y, 1e-3) << wat;
}

const std::vector<Punt> vijf_punten = {{1000, 1000}, {3000, 5000}, {5000, 1200}, {7000, 4000}, {8000, 800}};

}  // namespace

TEST(GetalTekst, KortEnVast)
{
    // Four decimals at most, with trailing zeros dropped: 2.00004 rounds to 2.0000 and shows as 2,
    // while 2.00006 keeps its last digit. A negative number that rounds to zero loses its minus
    // sign.
    const struct {
        double waarde;
        const char* kort;
    } gevallen[] = {{0, "0"},           {2.5, "2.5"},        {-2, "-2"},      {1.0 / 3, "0.3333"},
                    {2.00004, "2"},     {2.00006, "2.0001"}, {-0.00001, "0"}, {1e-6, "0"},
                    {1234.5, "1234.5"}, {-0.25, "-0.25"}};
    for (const auto& g : gevallen)
        EXPECT_EQ(kort_getal(g.waarde), g.kort) << g.waarde;
    EXPECT_EQ(kort_getal(1234.56, 0), "1235");
    EXPECT_EQ(kort_getal(1234.56, 1), "1234.6");
    // The fixed form keeps its zeros, so the width of the fraction stays the same; NaN becomes a
    // question mark.
    EXPECT_EQ(vast_getal(2.5, 6), "2.500000");
    EXPECT_EQ(vast_getal(-1e-9, 6), "0.000000");
    EXPECT_EQ(vast_getal(std::nan(""), 6), "?");
}

TEST(StatusRegel, DecimalenNaarDeGrootteVanEenPixel)
{
    // The smaller the unit of a pixel, the more decimals: 0.5 gives one, 0.01 gives two, and 1e-9
    // stops at four. A unit of 0 gives whole numbers. The y shows that trailing zeros go here too.
    const struct {
        double eenheid;
        const char* tekst;
    } gevallen[] = {{15, "x = 1234, y = -57"},          {1, "x = 1234, y = -57"},
                    {0.5, "x = 1234.2, y = -56.8"},     {0.01, "x = 1234.24, y = -56.8"},
                    {1e-9, "x = 1234.2422, y = -56.8"}, {0, "x = 1234, y = -57"}};
    for (const auto& g : gevallen) {
        StatusRegel s;
        s.muis(1234.2422f, -56.8f, g.eenheid, std::nullopt);
        EXPECT_EQ(s.tekst(), g.tekst) << g.eenheid;
    }
    StatusRegel s;
    s.muis(10, 20, 15, 1.25);
    EXPECT_EQ(s.tekst(), "x = 10, y = 20, t = 1.25");
    // The knot and weight texts cover the mouse text without erasing it: sleep_klaar brings back
    // the last one, with no new call to muis.
    s.knoop(4, 2.5, 6);
    EXPECT_EQ(s.tekst(), "knoop 4 = 2.5");
    s.gewicht(2, std::sqrt(2.0));
    EXPECT_EQ(s.tekst(), "gewicht 2 = 1.4142");
    s.sleep_klaar();
    EXPECT_EQ(s.tekst(), "x = 10, y = 20, t = 1.25");
}

TEST(Poolvorm, TekstInOplopendeVolgordeMetDeParameterAlsT)
{
    Poolvorm p;
    // Put in descending on purpose: argumenten() keeps this order and adds the t values at the
    // end, while the text and gesorteerd() go by value. With t at 1.5 the letter lands between 1
    // and 2.
    p.knopen = {2, 1};
    EXPECT_EQ(p.tekst(), "f(1, 2)");
    p.t = 1.5;
    p.aantal_t = 1;
    EXPECT_EQ(p.tekst(), "f(1, t, 2)");
    EXPECT_EQ(p.argumenten(), (std::vector<double>{2, 1, 1.5}));
    EXPECT_EQ(p.gesorteerd(), (std::vector<double>{1, 1.5, 2}));
    p.knopen = {};
    p.aantal_t = 2;
    EXPECT_EQ(p.tekst(), "f(t, t)");
}

// Uniform order 3 over five points: knots t(i) = i - 2, three segments on [0, 3].
class UniformeOrde3 : public ::testing::Test {
protected:
    void SetUp() override { o.zet_kromme(vijf_punten, 3); }
    ModelOpstelling o;
};

TEST_F(UniformeOrde3, ElkControlepuntDraagtZijnKnopenEnDeBlossomGeeftHet)
{
    // With nullptr there are no Bezier points, just the control points in their own order. Point i
    // carries knots i + 1 and i + 2, so point 0 has -1 and 0.
    const auto labels = Poolvormen(o.kromme, o.editorvelden).labels(nullptr);
    const char* const teksten[] = {"f(-1, 0)", "f(0, 1)", "f(1, 2)", "f(2, 3)", "f(3, 4)"};
    ASSERT_EQ(labels.size(), 5u);
    for (int i = 0; i < 5; ++i) {
        const Poolvorm& p = labels[static_cast<std::size_t>(i)];
        EXPECT_EQ(p.tekst(), teksten[i]);
        EXPECT_EQ(p.plek.X, vijf_punten[static_cast<std::size_t>(i)].X);
        EXPECT_EQ(p.plek.Y, vijf_punten[static_cast<std::size_t>(i)].Y);
        // Point i is the first of window i as long as that segment exists. Points 3 and 4 have
        // none of their own and are taken from window 2, which holds points 2 to 4.
        const int s = std::min(i, 2);
        verwacht_punt(blossom_punt(o, p.argumenten(), s), p.plek, p.tekst());
    }
}

TEST_F(UniformeOrde3, BezierpuntenEenmaalMetHunArgumenten)
{
    const auto labels = Poolvormen(o.kromme, o.editorvelden).labels(&o.be);
    // The middle Bezier point of a quadratic segment is a control point, and
    // segments share their end points: f(0, 0) ... f(3, 3) are new.
    ASSERT_EQ(labels.size(), 9u);
    // The new labels follow the five control points, hence 5 + v. Knot 3 is the end of the domain
    // and starts no segment, so it is checked as the end of segment 2.
    for (int v = 0; v <= 3; ++v) {
        const Poolvorm& p = labels[static_cast<std::size_t>(5 + v)];
        EXPECT_EQ(p.tekst(), "f(" + std::to_string(v) + ", " + std::to_string(v) + ")");
        const int s = std::min(v, 2);
        verwacht_punt(blossom_punt(o, p.argumenten(), s), p.plek, p.tekst());
        // A uniform quadratic B-spline meets its knot at the midpoint of an edge.
        const Punt& a = vijf_punten[static_cast<std::size_t>(v)];
        const Punt& b = vijf_punten[static_cast<std::size_t>(v) + 1];
        // A second check that needs no blossom: for v = 0 the points (1000, 1000) and (3000, 5000)
        // give (2000, 3000).
        verwacht_punt(p.plek, Punt((a.X + b.X) / 2, (a.Y + b.Y) / 2), p.tekst());
    }
}

// Each polar form once, whatever the knots: repeated knots make Bezier
// points of different segments and control points the same polar form, and
// a knot -0 is the knot 0. The labels are those a search through all the
// labels before each one keeps, in the same order.
TEST(Poolvormen, ElkePoolvormEenmaalOokBijHerhaaldeKnopen)
{
    ModelOpstelling o;
    o.zet_kromme({{0, 0}, {900, 300}, {1800, 0}, {2700, 900}, {3600, 0}, {4500, 600}, {5400, 0}}, 4);
    // Eleven knots for seven points of order 4. Knots 4 and 5 are both 1, so segment 1 has no
    // length and all its Bezier points share one polar form.
    o.zet_knopen({0.0, -0.0, 0.0, 0.0, 1, 1, 2, 3, 3, 3, 3});
    const auto labels = Poolvormen(o.kromme, o.editorvelden).labels(&o.be);
    std::vector<Poolvorm> verwacht = Poolvormen(o.kromme, o.editorvelden).labels(nullptr);
    const int k = 4;
    const std::vector<Punt> bezier = o.be.bezierpunten();
    for (std::size_t n = 0; n < bezier.size(); ++n) {
        Poolvorm p;
        const int s = static_cast<int>(n) / k, j = static_cast<int>(n) % k;
        // Bezier point j of segment s has the left knot k - 1 - j times and the right knot j
        // times. Segment 2 runs from 1 to 2, so its point j = 1 is f(1, 1, 2).
        p.knopen.assign(static_cast<std::size_t>(k - 1 - j), o.vec->knoop(k - 1 + s));
        p.knopen.insert(p.knopen.end(), static_cast<std::size_t>(j), o.vec->knoop(k + s));
        bool gezien = false;
        for (const Poolvorm& q : verwacht)
            gezien = gezien || q.gesorteerd() == p.gesorteerd();
        if (!gezien)
            verwacht.push_back(p);
    }
    ASSERT_EQ(labels.size(), verwacht.size());
    for (std::size_t i = 0; i < labels.size(); ++i)
        EXPECT_EQ(labels[i].tekst(), verwacht[i].tekst()) << i;
    // Without merging there would be seven labels plus one for each Bezier point. Fewer shows that
    // these knots really do produce repeats.
    EXPECT_LT(labels.size(), 7 + bezier.size());
}

TEST_F(UniformeOrde3, DeBoorAlsDeBlossomVanDezelfdeArgumenten)
{
    // A t on an inner knot belongs to the segment on its right, so 1 is in segment 1; the end 3
    // stays in the last segment. A t before the domain is moved to its start, as -4 shows.
    const struct {
        double t;
        int segment;
        const char* eerste_snede;  // the first point of level 1
    } gevallen[] = {{0.5, 0, "f(0, t)"}, {1.5, 1, "f(1, t)"}, {1, 1, "f(1, t)"}, {3, 2, "f(2, t)"}, {-4, 0, "f(0, t)"}};
    for (const auto& g : gevallen) {
        const auto d = DeBoor(o.kromme, o.editorvelden).driehoek(g.t);
        ASSERT_TRUE(d) << g.t;
        EXPECT_EQ(d->segment, g.segment) << g.t;
        EXPECT_DOUBLE_EQ(d->t, std::max(g.t, 0.0));
        ASSERT_EQ(d->niveaus.size(), 3u);
        // A cut keeps the knot its two neighbours share: in segment 1, f(0, 1) and f(1, 2) give
        // f(1, t).
        EXPECT_EQ(d->niveaus[1][0].tekst(), g.eerste_snede) << g.t;
        EXPECT_EQ(d->niveaus[2][0].tekst(), "f(t, t)");
        for (std::size_t r = 0; r < 3; ++r) {
            ASSERT_EQ(d->niveaus[r].size(), 3 - r);
            for (const Poolvorm& p : d->niveaus[r]) {
                EXPECT_EQ(p.aantal_t, static_cast<int>(r));
                EXPECT_EQ(p.argumenten().size(), 2u);
                verwacht_punt(p.plek, blossom_punt(o, p.argumenten(), d->segment),
                              p.tekst() + " at t = " + std::to_string(g.t));
            }
        }
        for (int j = 0; j < 3; ++j)
            EXPECT_EQ(d->niveaus[0][static_cast<std::size_t>(j)].plek.X,
                      vijf_punten[static_cast<std::size_t>(d->segment + j)].X);
    }
}

TEST_F(UniformeOrde3, RationeelSnijdtDeBoorInHomogeneCoordinaten)
{
    o.zet_gewichten({1, 4, 0.5, 2, 1});
    // One parameter in each of the three segments.
    for (double t : {0.25, 1.5, 2.75}) {
        const auto d = DeBoor(o.kromme, o.editorvelden).driehoek(t);
        ASSERT_TRUE(d);
        for (std::size_t r = 1; r < d->niveaus.size(); ++r)
            for (const Poolvorm& p : d->niveaus[r])
                verwacht_punt(p.plek, rationeel_blossom_punt(o, p.argumenten(), d->segment), p.tekst());
        // The last point is the curve point the program draws (made whole there).
        const std::vector<double> tabel = o.b->blossom({t, t}, d->segment + 1);
        const auto kromme = o.kromme.zoek_coord(tabel.data(), d->segment);
        ASSERT_TRUE(kromme);
        // Rounding to a whole number can shift a coordinate by 0.5, hence the wider margin than in
        // verwacht_punt.
        EXPECT_NEAR(d->niveaus.back()[0].plek.X, kromme->X, 0.5);
        EXPECT_NEAR(d->niveaus.back()[0].plek.Y, kromme->Y, 0.5);
    }
}

TEST(DeBoor, OngelijkeKnopenOrde4)
{
    ModelOpstelling o;
    o.zet_kromme({{0, 0}, {1000, 3000}, {2500, 3500}, {4000, 500}, {6000, 2500}, {7000, 0}}, 4);
    // Set after zet_kromme, which lays uniform knots of its own. The domain is [0.5, 3], from knot
    // 3 to knot 6, and the parameters below visit its three unequal segments and both ends.
    o.zet_knopen({-1, -0.5, 0, 0.5, 2, 2.25, 3, 4.5, 5, 7});
    for (double t : {0.5, 1.2, 2.1, 2.6, 3.0}) {
        const auto d = DeBoor(o.kromme, o.editorvelden).driehoek(t);
        ASSERT_TRUE(d);
        ASSERT_EQ(d->niveaus.size(), 4u);
        for (const auto& niveau : d->niveaus)
            for (const Poolvorm& p : niveau) {
                ASSERT_EQ(p.argumenten().size(), 3u);
                verwacht_punt(p.plek, blossom_punt(o, p.argumenten(), d->segment), p.tekst());
            }
        // And every label of the polar forms is its blossom too.
        for (const Poolvorm& p : Poolvormen(o.kromme, o.editorvelden).labels(nullptr))
            verwacht_punt(blossom_punt(o, p.argumenten(), segment_van(o, p.argumenten())), p.plek, p.tekst());
    }
}

TEST(DeBoor, ZonderPassendeKnopenGeenDriehoekEnGeenLabels)
{
    ModelOpstelling o;
    o.zet_kromme({{0, 0}, {1000, 1000}}, -1);
    EXPECT_FALSE(DeBoor(o.kromme, o.editorvelden).driehoek(0.5));
    EXPECT_TRUE(Poolvormen(o.kromme, o.editorvelden).labels(nullptr).empty());
    o.zet_kromme({{0, 0}, {1000, 1000}, {2000, 0}}, 3);
    // Three points of order 3 need six knots. The triangle is then an empty optional, which a
    // caller must test before use.
    o.zet_knopen({0, 1, 2});  // too few knots for the polygon
    EXPECT_FALSE(DeBoor(o.kromme, o.editorvelden).driehoek(0.5));
    LabelLaag labels(o.Doek, o.editorvelden);
    // Drawing must cope with the missing triangle as well: no label is added and nothing reaches
    // the canvas.
    DeBoor(o.kromme, o.editorvelden).teken(o.Doek, 0.5, labels, true);
    EXPECT_TRUE(labels.leeg());
    EXPECT_TRUE(o.Doek.opnamen.empty());
}

TEST(DeBoor, TintLooptVanDeEneKleurNaarDeAndere)
{
    EXPECT_EQ(DeBoor::tint(rgb(0, 100, 200), rgb(200, 100, 0), 0), rgb(0, 100, 200));
    EXPECT_EQ(DeBoor::tint(rgb(0, 100, 200), rgb(200, 100, 0), 1), rgb(200, 100, 0));
    // Each channel moves by itself: red goes from 0 to 100, blue from 200 to 100, and green stays
    // at 100.
    EXPECT_EQ(DeBoor::tint(rgb(0, 100, 200), rgb(200, 100, 0), 0.5), rgb(100, 100, 100));
}
