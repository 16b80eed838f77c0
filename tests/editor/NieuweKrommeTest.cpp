// "&Nieuw" and opening a file store the new curve as the next version: the
// curve before stays reachable with Undo and its version files stay as they are.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "blossom/BlossomFunctie.h"
#include "geometry/coordinaten.h"
#include "platform/Muis.h"
#include "storage/Opslag.h"
#include "support/EditorOpstelling.h"
#include "support/ModelControle.h"
#include "weights/GewichtenForm.h"

namespace fs = std::filesystem;

namespace {

// A curve of four points with its order and a weight of 4 on point 1, the
// Bezier view and the blending panel on, zoomed in, the weights window open.
class NieuweKrommeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        o.start();
        for (float x : {1000.f, 3000.f, 5000.f, 7000.f})
            o.klik(x, x == 1000.f || x == 7000.f ? 5000.f : 1500.f);
        t().kies_menu(Menu::mntBewerkenKnopenZetOrde);
        t().kies_menu(Menu::mntBeeldGewichten);
        GewichtenForm& g = t().gewichten();
        const Punt p = g.positie_gewicht(1);
        t().gewichten_MouseDown(muis::rechts, p.X, p.Y);
        t().gewichten_MouseUp(muis::rechts, p.X, p.Y - 2 * g.eenheid());  // two steps up: weight 4
        t().kies_menu(Menu::mntBeeldBezier);
        t().kies_menu(Menu::mntBeeldMengFuncties);
        t().kies_menu(Menu::mntBeeldZoomInzoemen);
        t().kies_menu(Menu::mntBeeldDetailLow);
    }
    Tolvane& t() { return o.t(); }
    std::map<int, std::vector<unsigned char>> alle_versies() const
    {
        std::map<int, std::vector<unsigned char>> v;
        for (int n = 1; n <= o.aantal_versies(); ++n)
            v[n] = o.versie_bytes(n);
        return v;
    }
    EditorOpstelling o;
};

}  // namespace

TEST_F(NieuweKrommeTest, NieuwBegintLeegMaarOngedaanMakenGeeftDeKrommeTerug)
{
    ASSERT_DOUBLE_EQ(t().gewichten().gewicht(1), 4);
    const int laatste = t().opslag().versie();
    const ModelMoment oud = neem_moment(t());

    ASSERT_TRUE(t().kies_menu(Menu::mntBestandNieuw));
    // The loaded state: no points, no order, normal zoom and high detail,
    // strip and panel hidden, the weights window closed.
    EXPECT_EQ(t().kromme().c.graad(), -1);
    EXPECT_EQ(t().kromme().c.orde, -1);
    EXPECT_FALSE(t().mengstat());
    EXPECT_FALSE(t().bezierstat());
    EXPECT_FALSE(t().commandostatus().menu(Menu::mntBeeldBezier).checked);
    EXPECT_FALSE(t().gewichtstat());
    EXPECT_GE(o.dialogen.gewichten_gesloten, 1);
    EXPECT_DOUBLE_EQ(o.Doek.ScaleWidth(), 9210);
    EXPECT_FLOAT_EQ(t().stap(), 0.05f);
    EXPECT_EQ(o.meng.breedte(), 0);
    EXPECT_EQ(o.Knopen.breedte(), 0);
    // ... stored as the next version, so Undo is there.
    EXPECT_EQ(t().opslag().versie(), laatste + 1);
    EXPECT_EQ(t().opslag().maxversie(), laatste + 1);
    EXPECT_TRUE(t().commandostatus().menu(Menu::mntBewerkenUndo).enabled);
    EXPECT_TRUE(t().commandostatus().knop(Knop::Undo).enabled);
    EXPECT_FALSE(t().commandostatus().knop(Knop::Redo).enabled);
    EXPECT_EQ(verschil_met_bestand(t(), o.versie_bytes(laatste + 1)), "");

    t().kies_menu(Menu::mntBewerkenUndo);
    EXPECT_TRUE(neem_moment(t()).zelfde_curve(oud)) << neem_moment(t()).beschrijving();
    EXPECT_DOUBLE_EQ(t().gewichten().gewicht(1), 4);
    EXPECT_TRUE(t().commandostatus().knop(Knop::Redo).enabled);
    // Further back walks the old curve's history: before the weight, then
    // before the order.
    t().kies_menu(Menu::mntBewerkenUndo);
    EXPECT_DOUBLE_EQ(t().gewichten().gewicht(1), 1);
    EXPECT_EQ(t().kromme().c.orde, 4);
    t().kies_menu(Menu::mntBewerkenUndo);
    EXPECT_EQ(t().kromme().c.orde, -1);
    EXPECT_EQ(t().kromme().c.graad(), 3);
    // And forward again to the empty curve.
    for (int i = 0; i < 3; ++i)
        t().kies_menu(Menu::mntBewerkenRedo);
    EXPECT_EQ(t().kromme().c.graad(), -1);
    EXPECT_TRUE(o.dialogen.meldingen.empty());
}

TEST_F(NieuweKrommeTest, KlikkenNaNieuwLatenDeOudeVersiesOngemoeid)
{
    const auto voor = alle_versies();
    const int laatste = t().opslag().versie();
    t().Tb_ButtonClick(Knop::Nieuw);
    o.klik(2000, 2000);
    o.klik(4000, 2500);
    t().kies_menu(Menu::mntBewerkenKnopenZetOrde);
    for (const auto& [nummer, bytes] : voor)
        EXPECT_EQ(o.versie_bytes(nummer), bytes) << "version " << nummer;
    EXPECT_EQ(t().opslag().versie(), laatste + 4);
    EXPECT_EQ(verschil_met_bestand(t(), o.versie_bytes(laatste + 4)), "");

    // A second new curve goes on counting too.
    t().kies_menu(Menu::mntBestandNieuw);
    EXPECT_EQ(t().opslag().versie(), laatste + 5);
    t().kies_menu(Menu::mntBewerkenUndo);
    EXPECT_EQ(t().kromme().c.graad(), 1);
}

TEST_F(NieuweKrommeTest, NieuwNaOngedaanMakenSnijdtAlleenHetHerdoenAf)
{
    t().kies_menu(Menu::mntBewerkenUndo);
    t().kies_menu(Menu::mntBewerkenUndo);  // back to four points without an order
    const int hier = t().opslag().versie();
    const auto voor = alle_versies();
    t().kies_menu(Menu::mntBestandNieuw);
    EXPECT_EQ(t().opslag().versie(), hier + 1);
    EXPECT_FALSE(t().commandostatus().knop(Knop::Redo).enabled);
    for (int nummer = 1; nummer <= hier; ++nummer)
        EXPECT_EQ(o.versie_bytes(nummer), voor.at(nummer)) << "version " << nummer;
    t().kies_menu(Menu::mntBewerkenUndo);
    EXPECT_EQ(t().kromme().c.graad(), 3);
    EXPECT_EQ(t().kromme().c.orde, -1);
}

TEST_F(NieuweKrommeTest, OpenenIsDeVolgendeVersieEnOngedaanMakenGeeftDeVorigeKromme)
{
    const fs::path bestand = o.map.pad() / "kromme.tvk";
    o.dialogen.op_te_slaan.push_back(bestand.string());
    t().kies_menu(Menu::mntBestandOpslaan);
    t().kies_menu(Menu::mntBestandNieuw);
    o.klik(2000, 2000);
    const ModelMoment geklikt = neem_moment(t());
    const auto voor = alle_versies();
    const int laatste = t().opslag().versie();

    o.dialogen.te_openen.push_back(bestand.string());
    t().kies_menu(Menu::mntBestandOpenen);
    EXPECT_EQ(t().kromme().c.graad(), 3);
    EXPECT_EQ(t().opslag().versie(), laatste + 1);
    for (const auto& [nummer, bytes] : voor)
        EXPECT_EQ(o.versie_bytes(nummer), bytes) << "version " << nummer;

    t().kies_menu(Menu::mntBewerkenUndo);
    EXPECT_TRUE(neem_moment(t()).zelfde_curve(geklikt));
}
