// The basis-function window in the editor: what it plots (checked against
// the Cox-de Boor recursion written in the tests), its cursor, and the
// highlight that links a function, its control point and its segments.
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "editor/BasisPlot.h"
#include "platform/Muis.h"
#include "support/BlossomLeerboek.h"
#include "support/LesOpstelling.h"

namespace {
using Soort = OpnameTekenvlak::Soort;

class BasisVensterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(o.t().kies_menu(Menu::mntBeeldBasisfuncties));
        ASSERT_TRUE(o.t().basisstat());
    }

    BasisPlot plot() { return BasisPlot(o.t().kromme(), o.t().stijl()); }
    BasisPlot::Schaal schaal() { return plot().bereken(o.basis)->schaal; }
    std::vector<double> knopen()
    {
        const KnoopVector& v = o.t().kromme().vec;
        return {v.waarden().begin(), v.waarden().begin() + v.knopenlengte()};
    }
    // The lines of function i in the window: its colour, two pixels or more.
    std::vector<OpnameTekenvlak::Opname> lijnen_van(int i, Kleur kleur)
    {
        std::vector<OpnameTekenvlak::Opname> uit;
        for (const auto& l : o.basis.na_laatste_wis(Soort::Lijn))
            if (l.kleur == kleur && (l.lijndikte == 2 || l.lijndikte == 3))
                uit.push_back(l);
        return uit;
    }

    LesOpstelling o{6, 3};  // knots -2 ... 6, domain [0, 4]
};

}  // namespace

// Every line of function i lies on N(i) as the recursion gives it, and
// only over its support t(i) ... t(i+3).
TEST_F(BasisVensterTest, ElkeFunctieLigtOpDieVanCoxEnDeBoor)
{
    const BasisPlot::Schaal s = schaal();
    const std::vector<double> t = knopen();
    for (int i = 0; i <= 5; ++i) {
        const auto lijnen = lijnen_van(i, o.t().stijl().kleur(i));
        ASSERT_FALSE(lijnen.empty()) << i;
        for (const auto& l : lijnen) {
            for (auto [x, y] : {std::pair{l.x1, l.y1}, std::pair{l.x2, l.y2}}) {
                const double u = s.t(x);
                EXPECT_GE(u, t[i] - 1e-9);
                EXPECT_LE(u, t[i + 3] + 1e-9);
                const int q = std::clamp(static_cast<int>(std::floor(u + 2)), 0, 7);
                EXPECT_NEAR(s.v(y), leerboek::basis(t, 3, i, q, u), 1e-9) << "N(" << i << ") bij " << u;
            }
        }
    }
    bool domein = false;
    for (const auto& tekst : o.basis.na_laatste_wis(Soort::Tekst))
        domein = domein || tekst.tekst == "domein [0, 4]";
    EXPECT_TRUE(domein);
}

TEST_F(BasisVensterTest, DeSomIsEenInHetDomeinOokRationeel)
{
    for (bool rationeel : {false, true}) {
        if (rationeel) {
            o.t().kromme_voor_test().gewichten.zet_gewichten(1, 8);
            o.t().kromme_voor_test().gewichten.zet_gewichten(4, 0.25);
        }
        const std::optional<BasisPlot::Plot> p = plot().bereken(o.basis);
        ASSERT_TRUE(p);
        for (const BasisPlot::Monster& m : p->monsters) {
            double som = 0;
            for (double w : m.waarden)
                som += w;
            if (m.t >= 0 && m.t <= 4) {
                EXPECT_NEAR(som, 1.0, 1e-12) << m.t << (rationeel ? " rationeel" : "");
            }
        }
    }
}

TEST_F(BasisVensterTest, DeCursorStaatBijDeParameterOnderDeMuis)
{
    o.t().Doek_MouseMove(muis::geen, 3000, 1800);
    const std::string status = o.t().statustekst();
    const double t = std::stod(status.substr(status.find("t = ") + 4));
    const double x = schaal().x(t);
    bool cursor = false;
    for (const auto& l : o.basis.na_laatste_wis(Soort::Lijn))
        cursor = cursor || (l.kleur == o.t().stijl().krommekleur && std::fabs(l.x1 - x) < 1 && l.x1 == l.x2);
    EXPECT_TRUE(cursor) << t;
}

// Over a function in the window: it is drawn thicker, its control point gets
// a ring on the canvas; over a control point on the canvas: its function.
TEST_F(BasisVensterTest, EenFunctieEnZijnPuntMarkerenElkaar)
{
    const BasisPlot::Schaal s = schaal();
    const Kleur kleur2 = o.t().stijl().kleur(2);
    o.t().basis_MouseMove(muis::geen, static_cast<float>(s.x(1.5)), static_cast<float>(s.y(0.75)));  // the top of N(2)
    ASSERT_EQ(o.t().basisvenster().gemarkeerd, 2);
    for (const auto& l : lijnen_van(2, kleur2))
        EXPECT_EQ(l.lijndikte, 3);
    const Punt& p = o.t().kromme().c.punten(2);
    bool ring = false;
    for (const auto& c : o.Doek.na_laatste_wis(Soort::Cirkel))
        ring =
            ring || (c.kleur == kleur2 && c.x1 == p.X && c.y1 == p.Y && !c.vol && c.x2 > o.t().stijl().ControleStraal);
    EXPECT_TRUE(ring);
    bool steun = false;  // the segments of its support in its colour
    for (const auto& l : o.Doek.na_laatste_wis(Soort::Lijn))
        steun = steun || (l.kleur == kleur2 && l.lijndikte == 5);
    EXPECT_TRUE(steun);

    o.t().basis_MouseMove(muis::geen, static_cast<float>(s.x(1.5)), static_cast<float>(s.y(1.05)));
    EXPECT_FALSE(o.t().basisvenster().gemarkeerd) << "away from every line";

    const Punt& q = o.t().kromme().c.punten(3);
    o.t().Doek_MouseMove(muis::geen, q.X + 30, q.Y);
    EXPECT_EQ(o.t().basisvenster().gemarkeerd, 3);
    for (const auto& l : lijnen_van(3, o.t().stijl().kleur(3)))
        EXPECT_EQ(l.lijndikte, 3);
}

TEST_F(BasisVensterTest, UitEnDichtDoorHetVenster)
{
    o.t().basis_gesloten();
    EXPECT_FALSE(o.t().basisstat());
    EXPECT_FALSE(o.t().commandostatus().menu(Menu::mntBeeldBasisfuncties).checked);
    const int wissen = o.basis.aantal_wissen();
    o.t().Doek_MouseMove(muis::geen, 3000, 1800);
    EXPECT_EQ(o.basis.aantal_wissen(), wissen) << "a closed window is not drawn";

    LesOpstelling zonder(3, 0);
    buiten_het_menu(zonder.t(), Menu::mntBeeldBasisfuncties);
    EXPECT_FALSE(zonder.t().basisstat()) << "without a curve there is nothing to plot";
}

// Each function's lines run only over the samples around its support; they
// are every line between two samples of which one is not 0, both finite,
// in the order of the functions (the highlighted one last), as a walk over
// all samples finds them: with a jump at a knot of full multiplicity, with
// weights, and with a highlight.
TEST_F(BasisVensterTest, ElkeFunctieHeeftAlleLijnenVanEenWandelingOverAlleMonsters)
{
    KrommeToestand& kromme = o.t().kromme_voor_test();
    kromme.vec.zet_knoop(4, 1.0);  // knots -2 -1 0 1 1 1 4 5 6: a triple knot at 1, where
    kromme.vec.zet_knoop(5, 1.0);  // the functions of order 3 jump
    kromme.gewichten.zet_gewichten(2, 5);
    kromme.gewichten.zet_gewichten(3, 0.2);
    for (std::optional<int> gemarkeerd : {std::optional<int>{}, std::optional<int>{3}}) {
        o.basis.vergeet();
        plot().teken(o.basis, gemarkeerd, std::nullopt);
        const BasisPlot::Plot p = *plot().bereken(o.basis);
        std::vector<std::array<double, 4>> verwacht;
        std::vector<int> volgorde;
        for (int i = 0; i <= 5; ++i)
            if (gemarkeerd != i)
                volgorde.push_back(i);
        if (gemarkeerd)
            volgorde.push_back(*gemarkeerd);
        for (int i : volgorde)
            for (std::size_t j = 1; j < p.monsters.size(); ++j) {
                const double v0 = p.monsters[j - 1].waarden[i], v1 = p.monsters[j].waarden[i];
                if ((v0 == 0 && v1 == 0) || !std::isfinite(v0) || !std::isfinite(v1))
                    continue;
                verwacht.push_back(
                    {p.schaal.x(p.monsters[j - 1].t), p.schaal.y(v0), p.schaal.x(p.monsters[j].t), p.schaal.y(v1)});
            }
        std::vector<std::array<double, 4>> getekend;
        for (const auto& l : o.basis.na_laatste_wis(Soort::Lijn))
            if (l.lijndikte == 2 || l.lijndikte == 3)
                getekend.push_back({l.x1, l.y1, l.x2, l.y2});
        EXPECT_EQ(getekend, verwacht) << (gemarkeerd ? "met markering" : "zonder");
        EXPECT_GT(getekend.size(), 30u);
        // The sum of all functions, the last lines in the colour of the axes.
        std::vector<std::array<double, 4>> som_verwacht, som_getekend;
        for (std::size_t j = 1; j < p.monsters.size(); ++j) {
            double v0 = 0, v1 = 0;
            for (double w : p.monsters[j - 1].waarden)
                v0 += w;
            for (double w : p.monsters[j].waarden)
                v1 += w;
            if (std::isfinite(v0) && std::isfinite(v1))
                som_verwacht.push_back(
                    {p.schaal.x(p.monsters[j - 1].t), p.schaal.y(v0), p.schaal.x(p.monsters[j].t), p.schaal.y(v1)});
        }
        for (const auto& l : o.basis.na_laatste_wis(Soort::Lijn))
            if (l.kleur == o.t().stijl().lijnkleur && l.lijndikte == 1)
                som_getekend.push_back({l.x1, l.y1, l.x2, l.y2});
        ASSERT_GE(som_getekend.size(), som_verwacht.size());
        som_getekend.erase(som_getekend.begin(), som_getekend.end() - static_cast<long>(som_verwacht.size()));
        EXPECT_EQ(som_getekend, som_verwacht);
    }
}
