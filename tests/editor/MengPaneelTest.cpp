// The editor's knot strip (placement, right drag of a knot) and blending
// panel (placement, knot marks, frame), on a whole editor without a window.
#include <gtest/gtest.h>

#include <cmath>

#include "geometry/KnoopVector.h"
#include "geometry/coordinaten.h"
#include "platform/Muis.h"
#include "support/EditorOpstelling.h"

namespace {
using Soort = OpnameTekenvlak::Soort;

// An editor with a curve of order 3 on six control points: uniform knots -2 ... 6.
class StrookEnPaneelInEditor : public ::testing::Test {
protected:
    void SetUp() override
    {
        o.start();
        o.klik(1000, 1000);
        o.klik(2000, 3000);
        o.klik(3000, 1000);
        o.t().kies_menu(Menu::mntBewerkenKnopenZetOrde);
        o.klik(4000, 3000);
        o.klik(5000, 1000);
        o.klik(6000, 3000);
        ASSERT_EQ(o.t().kromme().c.orde, 3);
        ASSERT_EQ(o.t().kromme().vec.knopenlengte(), 9);
    }

    Tolvane& t() { return o.t(); }

    std::vector<double> knopen()
    {
        const auto& w = t().kromme().vec.waarden();
        return {w.begin(), w.begin() + t().kromme().vec.knopenlengte()};
    }

    // Strip position of a knot value.
    float strook_x(double v)
    {
        const double t0 = t().kromme().vec.knoop(0), tl = t().kromme().vec.knoop(8);
        return static_cast<float>(t().strook().breedtestap / 2 + (v - t0) * t().strook().vectorlengte / (tl - t0));
    }

    void toon_strook()
    {
        if (!t().knopenstat())
            t().kies_menu(Menu::mntBeeldKnopenVector);
    }

    EditorOpstelling o;
};

TEST_F(StrookEnPaneelInEditor, StrookLigtLangsDeOnderrandEnVolgtHetVenster)
{
    // Setting the order switched the strip off.
    EXPECT_FALSE(t().knopenstat());
    EXPECT_EQ(o.Knopen.breedte(), 0);
    EXPECT_FALSE(t().commandostatus().menu(Menu::mntBeeldKnopenVector).checked);

    t().kies_menu(Menu::mntBeeldKnopenVector);
    EXPECT_TRUE(t().commandostatus().menu(Menu::mntBeeldKnopenVector).checked);
    EXPECT_EQ(o.Knopen.links(), 0);
    EXPECT_EQ(o.Knopen.boven(), 7620 - 790);
    EXPECT_EQ(o.Knopen.breedte(), 9210);
    EXPECT_EQ(o.Knopen.hoogte(), 790);  // base line 420, a knot below it, the line of a multiplicity
    EXPECT_EQ(o.Knopen.van_soort(Soort::Cirkel).size() % 9, 0u);
    EXPECT_FALSE(o.Knopen.van_soort(Soort::Cirkel).empty());

    o.venster.client_b = 12000;
    o.venster.client_h = 9000;
    t().Form_Resize();
    EXPECT_EQ(o.Knopen.boven(), 9000 - 790);
    EXPECT_EQ(o.Knopen.breedte(), 12000);
    EXPECT_EQ(o.Knopen.hoogte(), 790);  // base line 420, a knot below it, the line of a multiplicity

    t().kies_menu(Menu::mntBeeldKnopenVector);
    EXPECT_FALSE(t().commandostatus().menu(Menu::mntBeeldKnopenVector).checked);
    EXPECT_EQ(o.Knopen.breedte(), 0);
    EXPECT_EQ(o.Knopen.hoogte(), 0);
    t().Form_Resize();
    EXPECT_EQ(o.Knopen.breedte(), 0);  // hidden by the menu, it stays hidden
}

// With "Kromme volgt het slepen" off, as the editor was built first.
TEST_F(StrookEnPaneelInEditor, RechtsSlepenTekentAlleenDeStrookEnBewaartEenVersie)
{
    toon_strook();
    t().kies_menu(Menu::mntBeeldLiveSlepen);
    ASSERT_FALSE(t().live_slepen());
    t().kies_menu(Menu::mntBewerkenKnopenOpenUniform);
    ASSERT_TRUE(t().kromme().vec.openuniform);
    const double oud = t().kromme().vec.knoop(4);
    const int versies = o.aantal_versies();

    t().Knopen_MouseDown(muis::rechts, strook_x(oud), 500);
    for (double v : {oud + 0.2, oud + 0.4}) {
        const std::size_t doek_voor = o.Doek.opnamen.size();
        const int strook_gewist = o.Knopen.aantal_wissen();
        t().Knopen_MouseMove(muis::rechts, strook_x(v), 500);
        EXPECT_NEAR(t().kromme().vec.knoop(4), v, 1e-3);
        EXPECT_EQ(o.Doek.opnamen.size(), doek_voor);         // the curve waits
        EXPECT_GT(o.Knopen.aantal_wissen(), strook_gewist);  // the strip follows
        EXPECT_EQ(o.aantal_versies(), versies);
    }

    const std::size_t doek_voor = o.Doek.opnamen.size();
    t().Knopen_MouseUp(muis::rechts, strook_x(oud + 0.5), 500);
    EXPECT_NEAR(t().kromme().vec.knoop(4), oud + 0.5, 1e-3);
    EXPECT_FALSE(t().kromme().vec.openuniform);
    EXPECT_GT(o.Doek.opnamen.size(), doek_voor);
    EXPECT_EQ(o.aantal_versies(), versies + 1);

    // A second release without a press does nothing.
    t().Knopen_MouseUp(muis::rechts, strook_x(oud), 500);
    EXPECT_NEAR(t().kromme().vec.knoop(4), oud + 0.5, 1e-3);
    EXPECT_EQ(o.aantal_versies(), versies + 1);
}

TEST_F(StrookEnPaneelInEditor, AndereKnoppenVerplaatsenNiets)
{
    toon_strook();
    const auto voor = knopen();
    const int versies = o.aantal_versies();
    const float X = strook_x(2), naar = strook_x(2.5);

    // Left drag.
    t().Knopen_MouseDown(muis::links, X, 500);
    t().Knopen_MouseMove(muis::links, naar, 500);
    t().Knopen_MouseUp(muis::links, naar, 500);
    // A right release that no right press began.
    t().Knopen_MouseUp(muis::rechts, naar, 500);
    // Both buttons held while moving, and a middle release.
    t().Knopen_MouseDown(muis::rechts, X, 500);
    t().Knopen_MouseMove(muis::links | muis::rechts, naar, 500);
    t().Knopen_MouseUp(muis::midden, naar, 500);

    EXPECT_EQ(knopen(), voor);
    EXPECT_EQ(o.aantal_versies(), versies);
}

TEST_F(StrookEnPaneelInEditor, PaneelInDeHoekMetKnoopstrepenEnKader)
{
    o.meng.vergeet();
    t().kies_menu(Menu::mntBeeldMengFuncties);
    ASSERT_TRUE(t().mengstat());
    EXPECT_EQ(o.meng.links(), 9210 - 3000);
    EXPECT_EQ(o.meng.boven(), 0);
    EXPECT_EQ(o.meng.breedte(), 3000);
    EXPECT_EQ(o.meng.hoogte(), 3000);
    EXPECT_EQ(o.meng.ScaleLeft(), -200000);
    EXPECT_EQ(o.meng.ScaleTop(), 120);
    EXPECT_EQ(o.meng.ScaleWidth(), 1400000);
    EXPECT_EQ(o.meng.ScaleHeight(), -140);

    const auto& r = o.meng.opnamen;
    ASSERT_GE(r.size(), 1u + 2u + 9u + 3u);
    EXPECT_EQ(r[0].soort, Soort::Wis);
    EXPECT_EQ(r[0].kleur, t().stijl().doekkleur);

    // The domain [0, 4] of the knots -2 ... 6.
    for (std::size_t i : {1u, 2u}) {
        EXPECT_EQ(r[i].soort, Soort::Lijn);
        EXPECT_NEAR(r[i].x1, i == 1 ? 250000 : 750000, 1);
        EXPECT_EQ(r[i].x2, r[i].x1);
        EXPECT_EQ(r[i].y1, 0);
        EXPECT_EQ(r[i].y2, 100);
        EXPECT_EQ(r[i].kleur, t().stijl().lijnkleur);
    }
    // Virtual knots left and right, then the real ones.
    const double streep_x[] = {0, 125000, 875000, 1000000, 250000, 375000, 500000, 625000, 750000};
    for (std::size_t j = 0; j < 9; ++j) {
        const auto& s = r[3 + j];
        SCOPED_TRACE("streep " + std::to_string(j));
        EXPECT_EQ(s.soort, Soort::Lijn);
        EXPECT_NEAR(s.x1, streep_x[j], 1);
        EXPECT_EQ(s.x2, s.x1);
        EXPECT_EQ(s.y1, 0);
        EXPECT_EQ(s.y2, -10);
        EXPECT_EQ(s.kleur, j < 4 ? t().stijl().virtueel : t().stijl().Reeel);
    }
    // The blending functions in the colours of their control points, then the frame over them.
    bool kleur_van_punt_5 = false;
    for (std::size_t i = 12; i + 3 < r.size(); ++i)
        kleur_van_punt_5 = kleur_van_punt_5 || r[i].kleur == t().stijl().kleur(5);
    EXPECT_TRUE(kleur_van_punt_5);
    const double kader[3][4] = {{0, 0, 0, 100}, {1000000, 0, 1000000, 100}, {0, 0, 1000000, 0}};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& l = r[r.size() - 3 + i];
        EXPECT_EQ(l.soort, Soort::Lijn);
        EXPECT_EQ(l.kleur, t().stijl().lijnkleur);
        EXPECT_EQ(l.x1, kader[i][0]);
        EXPECT_EQ(l.y1, kader[i][1]);
        EXPECT_EQ(l.x2, kader[i][2]);
        EXPECT_EQ(l.y2, kader[i][3]);
    }
}

TEST_F(StrookEnPaneelInEditor, PaneelBlijftInDeHoekBijElkeZoomEnVerdwijntBijUitzetten)
{
    t().Tb_ButtonClick(Knop::Mengfuncties);
    EXPECT_TRUE(t().commandostatus().knop(Knop::Mengfuncties).checked);
    EXPECT_TRUE(t().commandostatus().menu(Menu::mntBeeldMengFuncties).checked);
    // The top-right corner of the client area, 3000 window units square.
    for (Menu zoom : {Menu::mntBeeldZoomInzoemen, Menu::mntBeeldZoomInzoemen, Menu::mntBeeldZoomNormaal,
                      Menu::mntBeeldZoomUitzoemen, Menu::mntBeeldZoomUitzoemen}) {
        ASSERT_TRUE(t().kies_menu(zoom));
        EXPECT_EQ(o.meng.links(), 9210 - 3000) << zoom;
        EXPECT_EQ(o.meng.boven(), 0) << zoom;
        EXPECT_EQ(o.meng.breedte(), 3000) << zoom;
        EXPECT_EQ(o.meng.hoogte(), 3000) << zoom;
    }
    o.venster.client_b = 12000;
    t().Form_Resize();
    t().Doek_Paint();  // as the window does after a resize
    EXPECT_EQ(o.meng.links(), 12000 - 3000) << "a resize moves it along";

    // With the panel on the control points are drawn in their own colours.
    bool punt_1_in_kleur = false;
    for (const auto& c : o.Doek.van_soort(Soort::Cirkel))
        punt_1_in_kleur = punt_1_in_kleur || c.vulkleur == t().stijl().kleur(1);
    EXPECT_TRUE(punt_1_in_kleur);

    t().Tb_ButtonClick(Knop::Mengfuncties);
    EXPECT_FALSE(t().commandostatus().knop(Knop::Mengfuncties).checked);
    EXPECT_EQ(o.meng.breedte(), 0);
    EXPECT_EQ(o.meng.hoogte(), 0);
}

// A knot range of 8e-40 is too narrow for the width of one panel unit as a
// 32-bit float; a range of 0 has no width at all. The marks still land where
// they belong, or all in the middle, and nothing is drawn at a position that
// is not a number.
TEST_F(StrookEnPaneelInEditor, SmalOfLeegKnopenbereik)
{
    const double normaal[] = {0, 125000, 875000, 1000000, 250000, 375000, 500000, 625000, 750000};
    for (double factor : {1e-40, 0.0}) {
        SCOPED_TRACE("factor " + std::to_string(factor));
        for (int i = 0; i < 9; ++i)
            t().kromme_voor_test().vec.zet_knoop(i, (i - 2) * factor);
        if (t().mengstat())
            t().kies_menu(Menu::mntBeeldMengFuncties);
        o.meng.vergeet();
        EXPECT_NO_THROW(t().kies_menu(Menu::mntBeeldMengFuncties));
        ASSERT_TRUE(t().mengstat());
        const auto& r = o.meng.opnamen;
        ASSERT_GE(r.size(), 12u);
        EXPECT_NEAR(r[1].x1, factor == 0 ? 500000 : 250000, 1);
        EXPECT_NEAR(r[2].x1, factor == 0 ? 500000 : 750000, 1);
        for (std::size_t j = 0; j < 9; ++j)
            EXPECT_NEAR(r[3 + j].x1, factor == 0 ? 500000 : normaal[j], 1) << "streep " << j;
        for (const auto& opname : r)
            EXPECT_TRUE(std::isfinite(opname.x1) && std::isfinite(opname.y1) && std::isfinite(opname.x2) &&
                        std::isfinite(opname.y2));

        toon_strook();
        const auto cirkels = o.Knopen.van_soort(Soort::Cirkel);
        ASSERT_FALSE(cirkels.empty());
        for (const auto& c : cirkels)
            EXPECT_TRUE(std::isfinite(c.x1));
    }
}

TEST_F(StrookEnPaneelInEditor, PaneelZonderPassendeKnopenToontAlleenHetKader)
{
    t().kies_menu(Menu::mntBeeldMengFuncties);
    // A knot vector that no longer fits the polygon: no plots, only the frame.
    t().kromme_voor_test().vec.dimensioneer_knopenvector(4);
    o.meng.vergeet();
    EXPECT_NO_THROW(t().toon_meng());
    const auto lijnen = o.meng.van_soort(Soort::Lijn);
    EXPECT_EQ(lijnen.size(), 3u);
    // And the strip does not let a knot be dragged.
    toon_strook();
    const int versies = o.aantal_versies();
    t().Knopen_MouseDown(muis::rechts, 3000, 500);
    t().Knopen_MouseUp(muis::rechts, 4000, 500);
    EXPECT_EQ(o.aantal_versies(), versies);
}
}  // namespace
