// The settings as a whole editor uses them across runs: one change never
// turns the rest of the drawing black, and no setting makes the blending
// panel larger than the window.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "settings/Kleurtjes.h"
#include "support/EditorOpstelling.h"

namespace fs = std::filesystem;

namespace {

// The eleven fields the settings file fills, by record.
std::map<int, int> instellingen_van(const Tolvane& t)
{
    return {{1, t.stijl().Datakleur},   {2, t.stijl().krommekleur},  {3, t.stijl().controlkleur},
            {4, t.stijl().doekkleur},   {5, t.stijl().lijnkleur},    {6, t.stijl().ControleStraal},
            {7, t.stijl().berngrootte}, {8, t.stijl().segmentkleur}, {10, t.stijl().Bezierkleur},
            {11, t.stijl().Reeel},      {12, t.stijl().virtueel}};
}

void schrijf_records(const fs::path& bestand, const std::vector<std::int32_t>& records)
{
    std::ofstream uit(bestand, std::ios::binary | std::ios::trunc);
    for (const std::int32_t r : records)
        for (int i = 0; i < 4; ++i)
            uit.put(static_cast<char>(static_cast<std::uint32_t>(r) >> (8 * i)));
}

TEST(InstellingenEditor, AlleenDeStraalVeranderenOpEenNieuwBestandHoudtElkeKleur)
{
    TijdelijkeMap programma;
    std::map<int, int> eerst;
    {
        EditorOpstelling a(false, mappen_in(programma));  // a first start: no settings file
        a.start();
        ASSERT_EQ(a.dialogen.instellingen_modaal, 1);
        eerst = instellingen_van(a.t());
        Kleurtjes& dialoog = a.t().instellingen();
        dialoog.Form_Load();
        dialoog.Straal_Text = "150";
        dialoog.Straal_KeyPress(13);
        dialoog.Exit_Click();
        EXPECT_EQ(a.t().stijl().ControleStraal, 150);
    }
    EditorOpstelling b(false, mappen_in(programma));
    b.start();
    EXPECT_EQ(b.dialogen.instellingen_modaal, 0);
    auto verwacht = eerst;
    verwacht[6] = 150;
    EXPECT_EQ(instellingen_van(b.t()), verwacht);
    for (int r : {1, 2, 3, 4, 5, 8, 10, 11, 12})
        EXPECT_NE(instellingen_van(b.t())[r], 0) << "record " << r << " is black";
}

// A file of an earlier program that holds only records 1 to 5: a colour
// written past its end keeps the values in use for the records between.
TEST(InstellingenEditor, EenKleurVoorbijHetEindeVanEenKortBestandHoudtDeRest)
{
    TijdelijkeMap programma;
    const std::vector<std::int32_t> oud = {rgb(1, 1, 1), rgb(2, 2, 2), rgb(3, 3, 3), rgb(4, 4, 4), rgb(5, 5, 5)};
    schrijf_records(programma.pad() / "tolvane", oud);
    std::map<int, int> eerst;
    {
        EditorOpstelling a(true, mappen_in(programma));
        a.start();
        eerst = instellingen_van(a.t());
        a.dialogen.kleuren.push_back(rgb(9, 8, 7));
        ASSERT_TRUE(a.t().instellingen().kleurknop_Click("virtueel"));
    }
    EXPECT_EQ(fs::file_size(programma.pad() / "tolvane"), 48u);
    EditorOpstelling b(true, mappen_in(programma));
    b.start();
    auto verwacht = eerst;
    verwacht[12] = rgb(9, 8, 7);
    EXPECT_EQ(instellingen_van(b.t()), verwacht);
    EXPECT_EQ(b.t().stijl().Datakleur, rgb(1, 1, 1));
}

TEST(InstellingenEditor, HetMengpaneelIsNooitGroterDanHetVenster)
{
    struct Geval {
        const char* naam;
        std::int32_t bern;  // record 7 of the file
        const char* tekst;  // then typed in the dialog; empty for none
        double zijde;       // the panel's side
        std::int32_t instelling;
    };
    const double klein = 7620;  // the client area's smaller side
    const std::vector<Geval> gevallen = {
        {"from the file", 400000, "", klein, 400000},
        {"typed in the dialog, the largest it takes", 3000, "100000", klein, 100000},
        {"typed beyond what it takes: refused", 3000, "2147483647", 3000, 3000},
        {"negative", -5, "", 0, -5},
        {"fits", 2500, "", 2500, 2500},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        TijdelijkeMap programma;
        std::vector<std::int32_t> records(12, rgb(10, 20, 30));
        records[5] = 60;
        records[6] = g.bern;
        records[8] = 0;
        schrijf_records(programma.pad() / "tolvane", records);
        EditorOpstelling o(true, mappen_in(programma));
        o.start();
        Tolvane& t = o.t();
        for (int i = 0; i < 4; ++i)
            o.klik(1000.0f + 2000 * i, 2000.0f + 1000 * (i % 2));
        t.kies_menu(Menu::mntBewerkenKnopenZetOrde);
        t.kies_menu(Menu::mntBeeldMengFuncties);
        if (*g.tekst) {
            t.instellingen().bern_Text = g.tekst;
            t.instellingen().bern_KeyPress(13);
            t.kies_menu(Menu::mntBeeldMengFuncties);
            t.kies_menu(Menu::mntBeeldMengFuncties);
        }
        ASSERT_TRUE(t.mengstat());
        EXPECT_EQ(o.meng.breedte(), g.zijde);
        EXPECT_EQ(o.meng.hoogte(), g.zijde);
        EXPECT_EQ(t.stijl().berngrootte, g.instelling);  // the setting itself stays
    }
}

}  // namespace
