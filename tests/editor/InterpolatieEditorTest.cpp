// "Interpo&leren" in the editor: data points by left click, the curve through
// them as one version each, the right drag of a data point, undo with the
// data points, refusals that leave the curve, and the mode switched off.
#include <gtest/gtest.h>

#include <cmath>

#include "curve/KrommeWaarde.h"
#include "platform/Muis.h"
#include "storage/Opslag.h"
#include "support/EditorOpstelling.h"
#include "support/Krommen.h"

namespace {

const std::vector<Punt> klikken = {Punt(1500, 6000), Punt(3000, 2000), Punt(6000, 2500), Punt(7500, 6000),
                                   Punt(9500, 4500)};

// The largest distance from a data point to the curve point at its
// chord-length parameter, computed here.
double grootste_afstand(const Kromme& k, const std::vector<Punt>& d)
{
    std::vector<double> u{0};
    for (std::size_t i = 1; i < d.size(); ++i)
        u.push_back(u.back() + std::hypot(double(d[i].X) - d[i - 1].X, double(d[i].Y) - d[i - 1].Y));
    double grootste = 0;
    for (std::size_t i = 0; i < d.size(); ++i) {
        const double t = k.domein_begin() + (k.domein_einde() - k.domein_begin()) * u[i] / u.back();
        const auto p = krommen::punt_op(k, t);
        grootste = std::max(grootste, std::hypot(p[0] - d[i].X, p[1] - d[i].Y));
    }
    return grootste;
}

}  // namespace

class InterpolatieEditorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        o.start();
        ASSERT_TRUE(t().kies_menu(Menu::mntBewerkenInterpoleren)) << "also on an empty canvas";
        ASSERT_TRUE(t().instrumenten().interpoleren);
    }
    Tolvane& t() { return o.t(); }
    void klik_alle(std::size_t aantal = klikken.size())
    {
        for (std::size_t i = 0; i < aantal; ++i)
            o.klik(klikken[i].X, klikken[i].Y);
    }
    Kromme kromme() { return als_kromme(t().kromme()); }
    EditorOpstelling o;
};

TEST_F(InterpolatieEditorTest, ElkeKlikEenVersieDoorAlleGegevenspunten)
{
    EXPECT_TRUE(t().commandostatus().menu(Menu::mntBewerkenParametersKoordlengte).checked) << "the default";
    const int begin = t().opslag().versie();
    o.klik(klikken[0].X, klikken[0].Y);
    EXPECT_EQ(t().kromme().c.graad(), -1) << "one point: no curve";
    EXPECT_EQ(t().opslag().versie(), begin);
    EXPECT_EQ(t().instrumenten().gegevens.punten.size(), 1u);
    for (std::size_t i = 1; i < klikken.size(); ++i) {
        o.klik(klikken[i].X, klikken[i].Y);
        EXPECT_EQ(t().opslag().versie(), begin + static_cast<int>(i));
        EXPECT_EQ(t().kromme().c.orde, std::min<int>(4, static_cast<int>(i) + 1));
        EXPECT_LT(grootste_afstand(kromme(), t().instrumenten().gegevens.punten), 0.5);
    }
    EXPECT_EQ(t().instrumenten().gegevens.punten.size(), klikken.size());
    EXPECT_TRUE(o.dialogen.meldingen.empty());
    EXPECT_NE(t().modustekst().find("gegevenspunt"), std::string::npos);

    // The version file holds the curve as it is in memory.
    const Kromme nu = kromme();
    t().kies_menu(Menu::mntBewerkenUndo);
    EXPECT_EQ(t().instrumenten().gegevens.punten.size(), klikken.size() - 1) << "the version's own data points";
    t().kies_menu(Menu::mntBewerkenRedo);
    EXPECT_EQ(t().instrumenten().gegevens.punten.size(), klikken.size());
    const Kromme terug = kromme();
    EXPECT_EQ(terug.knopen, nu.knopen);
    for (int i = 0; i < nu.aantal_punten(); ++i) {
        EXPECT_EQ(terug.punten[i].X, nu.punten[i].X);
        EXPECT_EQ(terug.punten[i].Y, nu.punten[i].Y);
    }
}

TEST_F(InterpolatieEditorTest, EenGegevenspuntSlepenIsEenVersie)
{
    klik_alle();
    const int versie = t().opslag().versie();
    const Punt doel(6500, 1000);
    t().Doek_MouseDown(muis::rechts, klikken[2].X + 20, klikken[2].Y - 20);
    t().Doek_MouseMove(muis::rechts, 6200, 1800);
    EXPECT_NEAR(t().instrumenten().gegevens.punten[2].X, 6200, 1e-3);
    EXPECT_LT(grootste_afstand(kromme(), t().instrumenten().gegevens.punten), 0.5) << "the curve follows live";
    EXPECT_EQ(t().opslag().versie(), versie);
    t().Doek_MouseUp(muis::rechts, doel.X, doel.Y);
    EXPECT_EQ(t().opslag().versie(), versie + 1);
    EXPECT_EQ(t().instrumenten().gegevens.punten[2].X, doel.X);
    EXPECT_LT(grootste_afstand(kromme(), t().instrumenten().gegevens.punten), 0.5);
    EXPECT_EQ(t().kromme().c.graad() + 1, static_cast<int>(klikken.size())) << "no control point moved or added";
}

TEST_F(InterpolatieEditorTest, SamenvallendePuntenWordenGeweigerd)
{
    klik_alle(3);
    const Kromme voor = kromme();
    const int versie = t().opslag().versie();
    o.klik(klikken[2].X, klikken[2].Y);
    ASSERT_EQ(o.dialogen.meldingen.size(), 1u);
    EXPECT_NE(o.dialogen.meldingen[0].tekst.find("vallen samen"), std::string::npos);
    EXPECT_EQ(t().opslag().versie(), versie);
    EXPECT_EQ(t().instrumenten().gegevens.punten.size(), 3u);
    EXPECT_EQ(kromme().knopen, voor.knopen);

    // Dragged onto its neighbour: refused at the release, all as before the drag.
    t().Doek_MouseDown(muis::rechts, klikken[1].X, klikken[1].Y);
    t().Doek_MouseUp(muis::rechts, klikken[0].X, klikken[0].Y);
    EXPECT_EQ(o.dialogen.meldingen.size(), 2u);
    EXPECT_EQ(t().instrumenten().gegevens.punten[1].X, klikken[1].X);
    EXPECT_EQ(t().opslag().versie(), versie);
    EXPECT_EQ(kromme().punten[1].X, voor.punten[1].X);
}

TEST_F(InterpolatieEditorTest, AndereParametersEnDeModusUit)
{
    klik_alle();
    const int versie = t().opslag().versie();
    const Kromme koorde = kromme();
    ASSERT_TRUE(t().kies_menu(Menu::mntBewerkenParametersUniform));
    EXPECT_TRUE(t().commandostatus().menu(Menu::mntBewerkenParametersUniform).checked);
    EXPECT_FALSE(t().commandostatus().menu(Menu::mntBewerkenParametersKoordlengte).checked);
    EXPECT_EQ(t().opslag().versie(), versie + 1);
    EXPECT_NE(kromme().knopen, koorde.knopen);
    const Kromme uniform = kromme();

    // Off: the curve stays an ordinary curve; a click adds a control point.
    t().kies_menu(Menu::mntBewerkenInterpoleren);
    EXPECT_FALSE(t().instrumenten().interpoleren);
    EXPECT_EQ(kromme().knopen, uniform.knopen);
    o.klik(11000, 3000);
    EXPECT_EQ(t().kromme().c.graad() + 1, static_cast<int>(klikken.size()) + 1);
    EXPECT_TRUE(t().instrumenten().gegevens.punten.empty()) << "an ordinary change leaves no data points";
}

// A lone data point makes no curve: a right drag just moves it, with no version and no message.
TEST_F(InterpolatieEditorTest, EenEnkelGegevenspuntVerschuift)
{
    const int versie = t().opslag().versie();
    o.klik(klikken[0].X, klikken[0].Y);
    o.sleep(klikken[0].X, klikken[0].Y, 4000, 4000);
    ASSERT_EQ(t().instrumenten().gegevens.punten.size(), 1u);
    EXPECT_EQ(t().instrumenten().gegevens.punten[0].X, 4000);
    EXPECT_EQ(t().opslag().versie(), versie);
    EXPECT_TRUE(o.dialogen.meldingen.empty());
    o.klik(klikken[1].X, klikken[1].Y);
    EXPECT_EQ(t().kromme().c.graad(), 1) << "two points: a line through both";
}

// An order chosen in the mode is the order wanted: the curve of that order
// passes through the data points again, as one version that keeps them.
TEST_F(InterpolatieEditorTest, EenGekozenOrdeInterpoleertOpnieuw)
{
    klik_alle();
    const int versie = t().opslag().versie();
    o.dialogen.getallen.push_back(std::vector<double>{3});
    ASSERT_TRUE(t().kies_menu(Menu::mntBewerkenKnopenOrdeKiezen));
    EXPECT_EQ(t().kromme().c.orde, 3);
    EXPECT_EQ(t().opslag().versie(), versie + 1);
    EXPECT_EQ(t().instrumenten().gegevens.punten.size(), klikken.size());
    EXPECT_LT(grootste_afstand(kromme(), t().instrumenten().gegevens.punten), 0.5);
    o.klik(11000, 2000);
    EXPECT_EQ(t().kromme().c.orde, 3) << "the next data point keeps the order chosen";
    EXPECT_LT(grootste_afstand(kromme(), t().instrumenten().gegevens.punten), 0.5);
    // ZetOrde: the order of the number of points, a single segment through them all.
    ASSERT_TRUE(t().kies_menu(Menu::mntBewerkenKnopenZetOrde));
    EXPECT_EQ(t().kromme().c.orde, static_cast<int>(klikken.size()) + 1);
    EXPECT_LT(grootste_afstand(kromme(), t().instrumenten().gegevens.punten), 0.5);
}
