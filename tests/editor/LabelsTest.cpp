// The canvas's labels (polar forms, de Boor's cut points, the parameter)
// on a crowded drawing: clear of each other and of the control points, a
// line to every label moved aside, each on a translucent patch, in letters
// of at least 10 pt.
#include <gtest/gtest.h>

#include <cmath>

#include "editor/Poolvormen.h"
#include "geometry/TekenStijl.h"
#include "support/EditorOpstelling.h"

using Soort = OpnameTekenvlak::Soort;

namespace {

struct Vlak {
    double links, boven, rechts, onder;
    bool snijdt(const Vlak& v) const
    {
        return links < v.rechts && v.links < rechts && boven < v.onder && v.boven < onder;
    }
    // The distance of a point from the nearest point of the patch.
    double afstand(double x, double y) const
    {
        return std::hypot(std::max({links - x, 0.0, x - rechts}), std::max({boven - y, 0.0, y - onder}));
    }
    bool op_rand(double x, double y) const
    {
        constexpr double e = 1e-6;
        const bool binnen = x >= links - e && x <= rechts + e && y >= boven - e && y <= onder + e;
        return binnen && (std::fabs(x - links) < e || std::fabs(x - rechts) < e || std::fabs(y - boven) < e ||
                          std::fabs(y - onder) < e);
    }
};

Vlak vlak_van(const OpnameTekenvlak::Opname& o)
{
    return {std::min(o.x1, o.x2), std::min(o.y1, o.y2), std::max(o.x1, o.x2), std::max(o.y1, o.y2)};
}

// No two patches overlap, and none lies over a disk drawn (its radius along x).
void verwacht_vrij(const std::vector<Vlak>& v, const std::vector<OpnameTekenvlak::Opname>& teksten,
                   const std::vector<OpnameTekenvlak::Opname>& schijven)
{
    for (std::size_t i = 0; i < v.size(); ++i)
        for (std::size_t j = i + 1; j < v.size(); ++j)
            EXPECT_FALSE(v[i].snijdt(v[j])) << teksten[i].tekst << " and " << teksten[j].tekst;
    for (const auto& schijf : schijven)
        for (std::size_t i = 0; i < v.size(); ++i)
            EXPECT_GE(v[i].afstand(schijf.x1, schijf.y1), schijf.x2) << teksten[i].tekst;
}

}  // namespace

class Labels : public ::testing::Test {
protected:
    void SetUp() override
    {
        o.start();
        // Four points, order 4, halved twice: four segments and their
        // Bezier points close together on a small curve.
        for (auto [x, y] : {std::pair{3000, 4500}, {3600, 3300}, {4800, 3300}, {5400, 4500}})
            o.klik(static_cast<float>(x), static_cast<float>(y));
        ASSERT_TRUE(t().kies_menu(Menu::mntBewerkenKnopenZetOrde));
        t().kies_menu(Menu::mntBewerkenSplineHelft);
        t().kies_menu(Menu::mntBewerkenSplineHelft);
        t().kies_menu(Menu::mntBeeldBezier);
        ASSERT_TRUE(t().kies_menu(Menu::mntBeeldPoolvormen));
    }
    Tolvane& t() { return o.t(); }
    std::vector<OpnameTekenvlak::Opname> getekend(Soort soort) const { return o.Doek.na_laatste_wis(soort); }

    // Each label's patch is the rectangle drawn just before its text.
    std::vector<Vlak> vlakken() const
    {
        std::vector<Vlak> uit;
        const OpnameTekenvlak::Opname* vlak = nullptr;
        for (const auto& op : o.Doek.opnamen) {
            if (op.soort == Soort::Wis)
                uit.clear();
            else if (op.soort == Soort::Rechthoek)
                vlak = &op;
            else if (op.soort == Soort::Tekst) {
                EXPECT_NE(vlak, nullptr) << op.tekst << " has its patch";
                if (vlak)
                    uit.push_back(vlak_van(*vlak));
                vlak = nullptr;
            }
        }
        return uit;
    }
    EditorOpstelling o;
};

TEST_F(Labels, LosVanElkaarEnVanDeControlepunten)
{
    const std::vector<Vlak> v = vlakken();
    const auto teksten = getekend(Soort::Tekst);
    ASSERT_EQ(v.size(), teksten.size());
    ASSERT_GE(v.size(), 20u);
    for (std::size_t i = 0; i < v.size(); ++i)
        for (std::size_t j = i + 1; j < v.size(); ++j)
            EXPECT_FALSE(v[i].snijdt(v[j])) << teksten[i].tekst << " and " << teksten[j].tekst;
    // The canvas has one scale along x and y: a disk is round in user units.
    const double straal = t().stijl().ControleStraal;
    const coordinaten& c = t().kromme().c;
    for (int p = 0; p <= c.graad(); ++p)
        for (std::size_t i = 0; i < v.size(); ++i)
            EXPECT_GE(v[i].afstand(c.punten(p).X, c.punten(p).Y), straal) << teksten[i].tekst << " over point " << p;
}

// The patch holds its text, translucent in the canvas colour, and the letters are at least 10 pt.
TEST_F(Labels, OpEenDoorschijnendVlakInLettersVanTienPunt)
{
    const std::vector<Vlak> v = vlakken();
    const auto teksten = getekend(Soort::Tekst);
    const auto patches = getekend(Soort::Rechthoek);
    ASSERT_EQ(patches.size(), teksten.size());
    for (std::size_t i = 0; i < teksten.size(); ++i) {
        const auto& tekst = teksten[i];
        EXPECT_GE(tekst.tekstgrootte, 10 * 96 / 72.0 - 1e-9) << tekst.tekst;
        EXPECT_EQ(patches[i].kleur, t().stijl().doekkleur);
        EXPECT_GT(patches[i].dekking, 0.3);
        EXPECT_LT(patches[i].dekking, 1);
        // The estimate of the recording surface, at the size of the label.
        OpnameTekenvlak maat;
        maat.verplaats(o.Doek.links(), o.Doek.boven(), o.Doek.breedte(), o.Doek.hoogte());
        maat.zet_schaal(o.Doek.ScaleLeft(), o.Doek.ScaleTop(), o.Doek.ScaleLeft() + o.Doek.ScaleWidth(),
                        o.Doek.ScaleTop() + o.Doek.ScaleHeight());
        maat.zet_tekstgrootte(tekst.tekstgrootte);
        const Vak vak = maat.tekstvak(tekst.x1, tekst.y1, tekst.tekst);
        const Vlak nodig{std::min(vak.x1, vak.x2), std::min(vak.y1, vak.y2), std::max(vak.x1, vak.x2),
                         std::max(vak.y1, vak.y2)};
        EXPECT_LE(v[i].links, nodig.links) << tekst.tekst;
        EXPECT_GE(v[i].rechts, nodig.rechts) << tekst.tekst;
        EXPECT_LE(v[i].boven, nodig.boven) << tekst.tekst;
        EXPECT_GE(v[i].onder, nodig.onder) << tekst.tekst;
    }
}

// A label far from its point has a line from the edge of the point's disk
// to its patch; one beside its point has none.
TEST_F(Labels, EenVerplaatstLabelHeeftZijnLijn)
{
    const std::vector<Vlak> v = vlakken();
    const std::vector<Poolvorm> labels = Poolvormen(t().kromme(), t().stijl()).labels(&t().bezier());
    ASSERT_EQ(labels.size(), v.size());
    const double straal = t().stijl().ControleStraal;
    const double pixel = std::fabs(o.Doek.ScaleWidth() / (o.Doek.breedte() / 15));
    const auto lijnen = getekend(Soort::Lijn);
    int verplaatst = 0;
    for (std::size_t i = 0; i < v.size(); ++i) {
        const Punt& p = labels[i].plek;
        int lijnen_erheen = 0;
        for (const auto& l : lijnen) {
            const bool van_punt = std::fabs(std::hypot(l.x1 - p.X, l.y1 - p.Y) - (straal + pixel)) < 1e-3;
            if (van_punt && v[i].op_rand(l.x2, l.y2)) {
                ++lijnen_erheen;
                EXPECT_EQ(l.lijndikte, 1);
            }
        }
        const bool ver = v[i].afstand(p.X, p.Y) > straal + 3 * pixel;
        verplaatst += ver;
        EXPECT_EQ(lijnen_erheen, ver ? 1 : 0) << labels[i].tekst();
    }
    EXPECT_GT(verplaatst, 3) << "the example is crowded";
}

// With de Boor's triangle too: its cut points' labels, the parameter and
// the polar forms are placed together, clear of each other and of every point drawn.
TEST_F(Labels, DeBoorEnDeParameterErTussen)
{
    ASSERT_TRUE(t().kies_menu(Menu::mntBeeldDeBoor));
    const std::vector<Vlak> v = vlakken();
    const auto teksten = getekend(Soort::Tekst);
    ASSERT_EQ(v.size(), teksten.size());
    int parameter = 0;
    for (const auto& tekst : teksten)
        parameter += tekst.tekst.rfind("t = ", 0) == 0;
    EXPECT_EQ(parameter, 1);
    ASSERT_GT(v.size(), 25u);
    verwacht_vrij(v, teksten, getekend(Soort::Cirkel));
}

// The comb's scale, the arrows' scales, the radius and the continuity at a
// corner join the polar forms' labels: all clear of each other and of every
// point drawn (the ringed ends of the corner among them).
TEST_F(Labels, KamEnAfgeleidenErTussen)
{
    KnoopVector& vec = t().kromme_voor_test().vec;
    ASSERT_EQ(vec.knopenlengte(), 11);
    vec.zet_knoop(4, vec.knoop(5)), vec.zet_knoop(6, vec.knoop(5));  // a triple knot of a cubic: C0
    ASSERT_TRUE(t().kies_menu(Menu::mntBeeldKrommingskam));
    ASSERT_TRUE(t().kies_menu(Menu::mntBeeldAfgeleiden));
    const std::vector<Vlak> v = vlakken();
    const auto teksten = getekend(Soort::Tekst);
    ASSERT_EQ(v.size(), teksten.size());
    for (const char* begin : {"krommingskam \u00d7 ", "C\u2032 \u00d7 ", "C\u2033 \u00d7 ", "r = ", "C0", "f("}) {
        int n = 0;
        for (const auto& tekst : teksten)
            n += tekst.tekst.rfind(begin, 0) == 0;
        EXPECT_GE(n, 1) << begin;
    }
    verwacht_vrij(v, teksten, {});
    // The disks of the points and the rings of the corner (less than 20
    // pixels; the osculating circles are no points). A polar form's label lies
    // beside its point, which the corner's ring encircles; the others lie clear.
    std::vector<OpnameTekenvlak::Opname> schijven;
    for (const auto& c : getekend(Soort::Cirkel))
        if (c.x2 < 20 * 15)
            schijven.push_back(c);
    ASSERT_GE(schijven.size(), 2u + static_cast<std::size_t>(t().kromme().c.graad() + 1));
    std::vector<Vlak> eigen;
    std::vector<OpnameTekenvlak::Opname> eigen_teksten;
    for (std::size_t i = 0; i < teksten.size(); ++i)
        if (teksten[i].tekst.rfind("f(", 0) != 0)
            eigen.push_back(v[i]), eigen_teksten.push_back(teksten[i]);
    ASSERT_GE(eigen.size(), 5u);
    verwacht_vrij(eigen, eigen_teksten, schijven);
}

// At a presentation size the letters grow with it, and the labels stay
// clear of each other and of the larger points (on the curve halved once:
// twice as large, the labels of twice halved need more room than the canvas has).
TEST_F(Labels, DePresentatieMaaktDeLettersGroter)
{
    t().kies_menu(Menu::mntBewerkenUndo);
    ASSERT_EQ(t().kromme().c.graad(), 4);
    ASSERT_TRUE(t().kies_menu(Menu::mntBeeldPresentatie));
    const double f = t().stijl().vergroting;
    ASSERT_GT(f, 1);
    const auto teksten = getekend(Soort::Tekst);
    ASSERT_FALSE(teksten.empty());
    for (const auto& tekst : teksten)
        EXPECT_DOUBLE_EQ(tekst.tekstgrootte, t().stijl().labelgrootte * f) << tekst.tekst;
    const std::vector<Vlak> v = vlakken();
    verwacht_vrij(v, teksten, getekend(Soort::Cirkel));
}

// A curve of many points and a high order has far more polar forms, and far
// longer ones, than the canvas holds: those that find no free place are
// left out (none overprints another), only as many are made as could lie
// side by side, and the points outside the view get none.
TEST(VeleLabels, AlleenWatHetDoekKanTonen)
{
    EditorOpstelling o;
    o.start();
    std::vector<Punt> punten;
    for (int i = 0; i < 400; ++i)  // a cloud over the canvas
        punten.emplace_back(300.0f + static_cast<float>((i * 2654) % 8000),
                            300.0f + static_cast<float>((i * 1871) % 6500));
    ASSERT_TRUE(o.maak_kromme(8, punten));
    Tolvane& t = o.t();
    t.kies_menu(Menu::mntBeeldBezier);
    ASSERT_TRUE(t.kies_menu(Menu::mntBeeldPoolvormen));
    const std::size_t alle = Poolvormen(t.kromme(), t.stijl()).labels(&t.bezier()).size();
    const auto teksten = o.Doek.na_laatste_wis(Soort::Tekst);
    ASSERT_FALSE(teksten.empty());
    EXPECT_LT(teksten.size() * 10, alle) << "a tenth of " << alle << " labels at most";
    std::vector<Vlak> vlakken;
    for (const auto& r : o.Doek.na_laatste_wis(Soort::Rechthoek))
        vlakken.push_back(vlak_van(r));
    ASSERT_EQ(vlakken.size(), teksten.size());
    verwacht_vrij(vlakken, teksten, {});

    // Zoomed in on the left end, only the points in view are labelled.
    t.kies_menu(Menu::mntBeeldZoomInzoemen);
    t.kies_menu(Menu::mntBeeldZoomInzoemen);
    const double rechts = o.Doek.ScaleLeft() + o.Doek.ScaleWidth();
    for (const auto& tekst : o.Doek.na_laatste_wis(Soort::Tekst))
        EXPECT_LT(tekst.x1, rechts) << tekst.tekst;
}
