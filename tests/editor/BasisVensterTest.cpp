// The basis-function window in the editor: what it plots (checked against
// the Cox-de Boor recursion written in the tests), its cursor, and the
// highlight that links a function, its control point and its segments.
#include <gtest/gtest.h>

#include <cmath>

#include "editor/BasisPlot.h"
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
    o.t().Doek_MouseMove(0, 3000, 1800);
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
    o.t().basis_MouseMove(0, static_cast<float>(s.x(1.5)), static_cast<float>(s.y(0.75)));  // the top of N(2)
    ASSERT_EQ(o.t().basisvenster().gemarkeerd, 2);
    for (const auto& l : lijnen_van(2, kleur2))
        EXPECT_EQ(l.lijndikte, 3);
    const Punt& p = o.t().kromme().c.punten(2);
    bool ring = false;
    for (const auto& c : o.Doek.na_laatste_wis(Soort::Cirkel))
        ring = ring || (c.kleur == kleur2 && c.x1 == p.X && c.y1 == p.Y && !c.vol && c.x2 > o.t().stijl().ControleStraal);
    EXPECT_TRUE(ring);
    bool steun = false;  // the segments of its support in its colour
    for (const auto& l : o.Doek.na_laatste_wis(Soort::Lijn))
        steun = steun || (l.kleur == kleur2 && l.lijndikte == 5);
    EXPECT_TRUE(steun);

    o.t().basis_MouseMove(0, static_cast<float>(s.x(1.5)), static_cast<float>(s.y(1.05)));
    EXPECT_FALSE(o.t().basisvenster().gemarkeerd) << "away from every line";

    const Punt& q = o.t().kromme().c.punten(3);
    o.t().Doek_MouseMove(0, q.X + 30, q.Y);
    EXPECT_EQ(o.t().basisvenster().gemarkeerd, 3);
    for (const auto& l : lijnen_van(3, o.t().stijl().kleur(3)))
        EXPECT_EQ(l.lijndikte, 3);
}

TEST_F(BasisVensterTest, UitEnDichtDoorHetVenster)
{
    o.t().basis_gesloten();
    EXPECT_FALSE(o.t().basisstat());
    EXPECT_FALSE(o.t().status.menu(Menu::mntBeeldBasisfuncties).checked);
    const int wissen = o.basis.aantal_wissen();
    o.t().Doek_MouseMove(0, 3000, 1800);
    EXPECT_EQ(o.basis.aantal_wissen(), wissen) << "a closed window is not drawn";

    LesOpstelling zonder(3, 0);
    zonder.t().mntBeeldBasisfuncties_Click();
    EXPECT_FALSE(zonder.t().basisstat()) << "without a curve there is nothing to plot";
}
