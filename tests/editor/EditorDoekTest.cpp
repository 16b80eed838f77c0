/*
 * Drives an editor through its mouse handlers, menu commands and start-up, and checks what ends up
 * in the curve, on the recording canvas and in the numbered versions. The canvas tests share a
 * fixture that starts a fresh editor for each test; the start tests build their own setup, so they
 * can choose whether settings exist. Mouse input runs as press, move, release, and a version is
 * added by a click or by the release of a drag, not by the moves between. Drawing checks look
 * after the last wipe or clear the recording first, so that earlier drawings do not count.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "blossom/BlossomFunctie.h"
#include "geometry/coordinaten.h"
#include "platform/Muis.h"
#include "storage/Opslag.h"
#include "support/EditorOpstelling.h"
#include "weights/GewichtenForm.h"

using Soort = OpnameTekenvlak::Soort;

namespace {

// Reads a version as a row of 4-byte floats numbered from 1. A record past the end gives 0 instead
// of an error, and r must be at least 1.
float record(const std::vector<unsigned char>& bytes, int r)
{
    float f = 0;
    // Record 1 starts at byte 0, record 4 at byte 12.
    const std::size_t plek = 4 * static_cast<std::size_t>(r - 1);
    if (plek + 4 <= bytes.size())
        std::memcpy(&f, bytes.data() + plek, 4);
    return f;
}

}  // namespace

// After SetUp the curve is empty (degree -1) and one version already exists, which is why the
// counts below start from 1.
class EditorDoekTest : public ::testing::Test {
protected:
    void SetUp() override { o.start(); }
    Tolvane& t() { return o.t(); }
    EditorOpstelling o;
};

TEST_F(EditorDoekTest, DrieKlikkenGevenDriePuntenTweeZijdenEnDrieVersies)
{
    o.klik(1000, 1000);
    o.klik(5000, 1000);
    o.klik(5000, 4000);
    ASSERT_EQ(t().kromme().c.graad(), 2);

    const auto cirkels = o.Doek.na_laatste_wis(Soort::Cirkel);
    ASSERT_EQ(cirkels.size(), 3u);
    for (const auto& c : cirkels) {
        EXPECT_EQ(c.kleur, t().stijl().controlkleur);
        EXPECT_EQ(c.vulkleur, t().stijl().controlkleur);
        EXPECT_TRUE(c.vol);
        EXPECT_EQ(c.x2, t().stijl().ControleStraal);
    }
    // Three points give two edges; the second runs from (5000, 1000) to (5000, 4000). Both lists
    // keep drawing order.
    const auto lijnen = o.Doek.na_laatste_wis(Soort::Lijn);
    ASSERT_EQ(lijnen.size(), 2u);
    EXPECT_EQ(lijnen[1].x1, 5000);
    EXPECT_EQ(lijnen[1].y2, 4000);
    EXPECT_EQ(lijnen[0].kleur, t().stijl().lijnkleur);

    EXPECT_EQ(o.aantal_versies(), 4);
    const auto v4 = o.versie_bytes(4);
    EXPECT_EQ(record(v4, 1), 2);  // graad
    const float verwacht[][2] = {{1000, 1000}, {5000, 1000}, {5000, 4000}};
    for (int k = 0; k < 3; ++k) {
        // Each point takes three records after the first three: point 0 has X, Y and weight in 4,
        // 5 and 6, point 2 in 10, 11 and 12.
        EXPECT_EQ(record(v4, 3 * k + 4), verwacht[k][0]);
        EXPECT_EQ(record(v4, 3 * k + 5), verwacht[k][1]);
        EXPECT_EQ(record(v4, 3 * k + 6), 1);  // weight
    }
    // Version n + 1 belongs to click n, so version 2 holds one point (degree 0) and version 3 two
    // points (degree 1).
    EXPECT_EQ(record(o.versie_bytes(2), 1), 0);
    EXPECT_EQ(record(o.versie_bytes(3), 1), 1);
}

TEST_F(EditorDoekTest, RechtsSlepenVerplaatstHetPuntEnBewaartEenVersie)
{
    o.klik(1000, 1000);
    o.klik(5000, 1000);
    const int voor = o.aantal_versies();
    // The press is about 141 units from point 1 at (5000, 1000), so grabbing does not need an
    // exact hit.
    t().Doek_MouseDown(muis::rechts, 4900, 1100);
    EXPECT_EQ(t().punt_slepen().index, 1);
    t().Doek_MouseMove(muis::rechts, 6000, 2000);
    EXPECT_EQ(t().kromme().c.punten(1).X, 6000);
    // Clearing the recording makes the wipe count below belong to the next move alone.
    o.Doek.vergeet();
    t().Doek_MouseMove(muis::rechts, -500, 20000);  // past the canvas edge
    // The position is not clamped: 20000 lies far below the canvas height of 7620.
    EXPECT_EQ(t().kromme().c.punten(1).Y, 20000);
    EXPECT_GT(o.Doek.aantal_wissen(), 0);  // every move repaints
    EXPECT_EQ(o.aantal_versies(), voor);
    t().Doek_MouseUp(muis::rechts, 7000, 3000);
    EXPECT_EQ(o.aantal_versies(), voor + 1);
    EXPECT_EQ(t().kromme().c.punten(1).X, 7000);
    EXPECT_EQ(t().kromme().c.punten(0).X, 1000);
}

TEST_F(EditorDoekTest, MiddenknopEnTweeKnoppenTegelijkVeranderenNiets)
{
    o.klik(1000, 1000);
    const int voor = o.aantal_versies();
    const float stap = t().stap();
    t().Doek_MouseDown(muis::midden, 3000, 3000);
    t().Doek_MouseMove(muis::midden, 3000, 3000);
    t().Doek_MouseUp(muis::midden, 3000, 3000);
    EXPECT_EQ(t().stap(), stap);
    // The press hits point 0 exactly, so it is the two buttons reported by the move that must keep
    // the point in place.
    t().Doek_MouseDown(muis::rechts, 1000, 1000);
    t().Doek_MouseMove(muis::links | muis::rechts, 4000, 4000);  // left and right held
    EXPECT_EQ(t().kromme().c.punten(0).X, 1000);
    EXPECT_EQ(t().kromme().c.graad(), 0);
    EXPECT_EQ(o.aantal_versies(), voor);
}

TEST_F(EditorDoekTest, RechtsDrukkenOpEenLeegPolygoonWordtGenegeerd)
{
    t().Doek_MouseDown(muis::rechts, 100, 100);
    t().Doek_MouseMove(muis::rechts, 200, 200);
    t().Doek_MouseUp(muis::rechts, 300, 300);
    EXPECT_EQ(t().kromme().c.graad(), -1);
    EXPECT_EQ(o.aantal_versies(), 1);
}

TEST_F(EditorDoekTest, SleepstapVolgtGedetailleerdSlepenEnOpenUniform)
{
    for (float x : {1000.f, 3000.f, 5000.f, 7000.f})
        o.klik(x, 2000);
    t().kies_menu(Menu::mntBewerkenKnopenZetOrde);
    // The expected step during a drag depends on both settings, so all four combinations are
    // listed.
    const struct {
        bool open_uniform, sleepdetail;
        float tijdens;
    } gevallen[] = {{false, true, 0.05f}, {false, false, 0.25f}, {true, true, 0.15f}, {true, false, 1.0f}};
    for (const auto& g : gevallen) {
        if (g.open_uniform)
            t().kies_menu(Menu::mntBewerkenKnopenOpenUniform);
        else
            t().kies_menu(Menu::mntBewerkenKnopenZetuniform);
        // The menu item toggles, so it is chosen only when the current state differs from the
        // wanted one.
        if (t().sleepdetail() != g.sleepdetail)
            t().kies_menu(Menu::mntbeeldsleepdetail);
        t().Doek_MouseDown(muis::rechts, 1000, 2000);
        EXPECT_FLOAT_EQ(t().stap(), g.tijdens);
        // The release puts the point at y 2100, so later presses at y 2000 land 100 units beside
        // it.
        t().Doek_MouseUp(muis::rechts, 1000, 2100);
        EXPECT_FLOAT_EQ(t().stap(), 0.05f);
    }
}

// Each point once in its colour, after every edge but the last: the picture
// that drawing all points at every point (and then the last edge) leaves.
TEST_F(EditorDoekTest, MetMengpaneelOfGewichtenvensterKrijgenPuntenHunKleur)
{
    for (int i = 0; i < 10; ++i)
        o.klik(1000 + 500 * i, 1000 + 300 * (i % 3));
    t().gewichten().gewichtstat = true;
    o.Doek.vergeet();
    t().Doek_Paint();
    // Keeps circles and polygon edges and drops lines in other colours. With ten points that
    // leaves edges at 0 to 7, circles at 8 to 17 and the last edge at 18.
    std::vector<OpnameTekenvlak::Opname> ops;
    for (const auto& op : o.Doek.opnamen)
        if (op.soort == Soort::Cirkel || (op.soort == Soort::Lijn && op.kleur == t().stijl().lijnkleur))
            ops.push_back(op);
    ASSERT_EQ(ops.size(), 10u + 9u);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(ops[static_cast<std::size_t>(i)].soort, Soort::Lijn) << i;
    for (int i = 0; i < 10; ++i) {
        const auto& c = ops[static_cast<std::size_t>(8 + i)];
        ASSERT_EQ(c.soort, Soort::Cirkel) << i;
        EXPECT_EQ(c.kleur, t().stijl().kleur(i));
        EXPECT_EQ(c.x1, t().kromme().c.punten(i).X);
    }
    EXPECT_EQ(ops.back().soort, Soort::Lijn);
    EXPECT_EQ(ops.back().x2, t().kromme().c.punten(9).X);
}

TEST(EditorKleur, TabelVanAchtKleuren)
{
    TekenStijl v;
    v.vul_kleuren();
    EXPECT_EQ(v.kleur(8), 14803425);
    // A fractional number is accepted too; these two halves pin down which colour each one gives.
    EXPECT_EQ(v.kleur(2.5), 16711935);
    EXPECT_EQ(v.kleur(3.5), 16776960);
    EXPECT_EQ(v.kleur(7), 128);
}

TEST(EditorStart, EersteStartZonderInstellingenToontMeldingEnDialoog)
{
    EditorOpstelling o(false);
    o.start();
    ASSERT_FALSE(o.dialogen.meldingen.empty());
    const auto& m = o.dialogen.meldingen.front();
    EXPECT_EQ(m.titel, "Tolvane");
    EXPECT_NE(m.tekst.find("File: " + (o.map.pad() / "tolvane").string() + " wordt aangemaakt nu."), std::string::npos);
    EXPECT_EQ(o.dialogen.instellingen_modaal, 1);
    EXPECT_TRUE(std::filesystem::is_regular_file(o.map.pad() / "tolvane"));

    // With settings present the dialog must stay away.
    EditorOpstelling tweede(true);
    tweede.start();
    EXPECT_EQ(tweede.dialogen.instellingen_getoond, 0);
}

TEST(EditorStart, NaDeStartStaanDeVinkjesEnIsUndoUit)
{
    EditorOpstelling o;
    o.start();
    Tolvane& t = o.t();
    for (Menu naam :
         {Menu::mntBeeldKnopenVector, Menu::mntBeeldKnooppunten, Menu::mntbeeldsleepdetail, Menu::mntBeeldDetailHigh})
        EXPECT_TRUE(t.commandostatus().menu(naam).checked) << naam;
    EXPECT_FALSE(t.commandostatus().menu(Menu::mntBeeldDetailLow).checked);
    // Undo is off although the start has already stored a first version.
    EXPECT_FALSE(t.commandostatus().menu(Menu::mntBewerkenUndo).enabled);
    EXPECT_FLOAT_EQ(t.stap(), 0.05f);
    EXPECT_EQ(o.Doek.ScaleWidth(), 9210);
    EXPECT_EQ(o.Doek.ScaleHeight(), 7620);
    EXPECT_EQ(o.Knopen.breedte(), 0);  // no order: strip hidden
    EXPECT_TRUE(std::filesystem::is_directory(o.map.pad() / "undoredo"));
}

TEST(EditorStart, SluitenVraagtNietsEnBewaartNiets)
{
    EditorOpstelling o;
    o.start();
    o.klik(100, 100);
    // Counted after the click, so that only a version added by closing would change it.
    const int versies = o.aantal_versies();
    o.t().Form_QueryUnload();
    EXPECT_TRUE(o.t().afgesloten());
    EXPECT_EQ(o.venster.gesloten, 1);
    EXPECT_EQ(o.aantal_versies(), versies);
    EXPECT_EQ(o.dialogen.meldingen.size(), 0u);
}
