// Undo and redo through the numbered version files.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "support/OpslagOpstelling.h"

namespace fs = std::filesystem;

namespace {

// The same text serves both ends, before the oldest version and past the newest.
const std::string einde = "Er is niets anders meer opgeslagen...";

// Started as the editor starts: the empty curve stored as version 1.
struct Gestart : OpslagOpstelling {
    Gestart() { ops->save(); }
    // An empty curve has degree -1 and so gives 0 points.
    int punten() const { return c->graad() + 1; }
    std::vector<std::string> meldingen() const
    {
        std::vector<std::string> teksten;
        for (const auto& m : dialogenfake.meldingen)
            teksten.push_back(m.tekst);
        return teksten;
    }
    // Makes each write fail as on a full disk until the write function is set back to nullptr. The
    // setting belongs to the current ops object, so a new one needs it again.
    void vul_de_schijf()
    {
        ops->zet_schrijffunctie([](int, const unsigned char*, std::size_t) -> long {
            errno = ENOSPC;
            return -1;
        });
    }
};

TEST(OpslagVersie, VersieNummersEnBestandsnamen)
{
    // The plain setup and not Gestart, because the counters must be seen at 0 before anything is
    // stored.
    OpslagOpstelling o;
    EXPECT_EQ(o.ops->versie(), 0);
    EXPECT_EQ(o.ops->maxversie(), 0);
    EXPECT_EQ(o.ops->versiebestand(12), o.versiemap / "12.tvk");
    EXPECT_EQ(o.ops->versiebestand(1).filename(), "1.tvk");
    // Twelve saves reach a number of two digits: the names are 1.tvk to 12.tvk, without leading
    // zeros.
    for (int i = 0; i < 12; ++i)
        o.ops->save();
    EXPECT_EQ(o.ops->versie(), 12);
    EXPECT_EQ(o.ops->maxversie(), 12);
    EXPECT_TRUE(fs::is_regular_file(o.versiemap / "12.tvk"));
    EXPECT_EQ(fs::file_size(o.versiemap / "12.tvk"), 36u);
    EXPECT_EQ(OpslagOpstelling::namen_in(o.versiemap).size(), 12u);  // nothing else lies there

    // This moves both counters but writes no file, so until a save follows, version 13 exists as a
    // number only.
    o.ops->volgende_versie();
    EXPECT_EQ(o.ops->versie(), 13);
    EXPECT_EQ(o.ops->maxversie(), 13);
    EXPECT_FALSE(fs::exists(o.versiemap / "13.tvk"));
    o.ops->restart();
    EXPECT_EQ(o.ops->versie(), 0);
    EXPECT_EQ(o.ops->maxversie(), 0);
}

TEST(OpslagVersie, UndoBijDeEersteVersieMeldtEnVerandertNiets)
{
    Gestart o;
    // Both counters stand at 1 here, so undo would need version 0 and redo version 2. Neither
    // exists, and both calls must stop before reading a file.
    const Momentopname voor = o.moment();
    o.ops->undo();
    ASSERT_EQ(o.dialogenfake.meldingen.size(), 1u);
    EXPECT_EQ(o.dialogenfake.meldingen[0].tekst, einde);
    EXPECT_EQ(o.dialogenfake.meldingen[0].titel, "Tolvane");
    EXPECT_EQ(o.moment(), voor);
    o.ops->redo();
    EXPECT_EQ(o.meldingen(), (std::vector<std::string>{einde, einde}));
    EXPECT_EQ(o.moment(), voor);
}

TEST(OpslagVersie, TerugEnWeerDoorDrieToegevoegdePunten)
{
    Gestart o;
    o.voeg_toe(1000, 1000);
    o.voeg_toe(2000, 2000);
    o.voeg_toe(3000, 1000);
    ASSERT_EQ(o.ops->versie(), 4);
    // Version 1 is the empty curve and each point adds one, so version 4 holds three points. The
    // snapshot includes the counters, so returning to it means versie and maxversie are right too.
    const Momentopname drie = o.moment();

    o.ops->undo();
    o.ops->undo();
    // Two steps back from version 4 give version 2, the curve with one point, while maxversie
    // stays 4 to keep the way forward open.
    EXPECT_EQ(o.punten(), 1);
    EXPECT_EQ(o.ops->versie(), 2);
    EXPECT_EQ(o.ops->maxversie(), 4);
    o.ops->redo();
    o.ops->redo();
    EXPECT_EQ(o.moment(), drie);
    EXPECT_TRUE(o.dialogenfake.meldingen.empty());
    o.ops->redo();
    EXPECT_EQ(o.meldingen(), (std::vector<std::string>{einde}));
    EXPECT_EQ(o.moment(), drie);
}

TEST(OpslagVersie, EenWijzigingNaUndoSnijdtHerdoenAf)
{
    Gestart o;
    o.voeg_toe(1000, 1000);
    o.voeg_toe(2000, 2000);
    o.voeg_toe(3000, 1000);
    o.ops->undo();
    o.ops->undo();
    // At version 2 of 4 a new change becomes version 3 and also the highest one, which overwrites
    // 3.tvk.
    o.voeg_toe(5000, 5000);
    EXPECT_EQ(o.ops->versie(), 3);
    EXPECT_EQ(o.ops->maxversie(), 3);
    EXPECT_TRUE(fs::exists(o.ops->versiebestand(4)));  // still there, out of reach
    // The limit for redo is maxversie and not the files in the folder; otherwise the old 4.tvk
    // would be loaded from the abandoned branch.
    o.ops->redo();
    EXPECT_EQ(o.meldingen(), (std::vector<std::string>{einde}));
    EXPECT_EQ(o.ops->versie(), 3);
    o.ops->undo();
    EXPECT_EQ(o.punten(), 1);
    o.ops->redo();
    ASSERT_EQ(o.punten(), 2);
    // 5000 and not 2000: version 3 was rewritten by the new change.
    EXPECT_EQ(o.c->punten(1).X, 5000);
}

TEST(OpslagVersie, OpenenEnDanTerug)
{
    Gestart o;
    o.voeg_toe(1000, 1000);
    // Opening leaves the counters at 2. kort_in(1) then takes them back to 1, so the save stores
    // the opened curve as version 2, over the version with the single point.
    ASSERT_EQ(o.ops->openen(fs::path(TOLVANE_FIXTURES) / "vier_punten_orde3.tvk"), "");
    // What the editor's open command does after reading the file.
    o.ops->kort_in(1);
    o.ops->save();
    EXPECT_EQ(o.ops->versie(), 2);
    EXPECT_EQ(o.ops->maxversie(), 2);
    // One step back therefore gives the empty curve of version 1, not the point that stood there
    // before the open.
    o.ops->undo();
    EXPECT_EQ(o.punten(), 0);
    EXPECT_EQ(o.c->orde, -1);
    EXPECT_FALSE(o.c->orde_gezet);
    o.ops->undo();
    EXPECT_EQ(o.meldingen(), (std::vector<std::string>{einde}));
    o.ops->redo();
    EXPECT_EQ(o.punten(), 4);
    // The order returns with the points, because redo reads the whole curve from the version file.
    EXPECT_EQ(o.c->orde, 3);
}

TEST(OpslagVersie, VerdwenenOfBeschadigdVersiebestandWordtGeweigerd)
{
    struct Schade {
        const char* naam;
        // A plain function pointer is enough, since the lambdas in the table capture nothing.
        void (*doe)(const fs::path&);
        const char* reden;
    };
    const std::vector<Schade> gevallen = {
        {"verwijderd", [](const fs::path& p) { fs::remove(p); }, "het bestand bestaat niet"},
        {"ingekort", [](const fs::path& p) { fs::resize_file(p, 10); }, "het bestand is te kort"},
        {"vervangen door een map",
         [](const fs::path& p) {
             fs::remove(p);
             fs::create_directory(p);
         },
         "het is geen gewoon bestand"},
    };
    for (const Schade& s : gevallen) {
        Gestart o;
        o.voeg_toe(1000, 1000);
        o.voeg_toe(2000, 2000);
        o.voeg_toe(3000, 1000);
        o.ops->undo();  // versie 3; versions 2 and 4 on either side
        const Momentopname voor = o.moment();
        // Both neighbours are damaged before either is used, so undo and redo can be tried from
        // the same state.
        s.doe(o.ops->versiebestand(2));
        s.doe(o.ops->versiebestand(4));

        o.ops->undo();
        // The failed undo must leave versie at 3. Redo then asks for version 4, and its message
        // names that file; had the counter moved to 2, it would name 3.tvk.
        o.ops->redo();
        ASSERT_EQ(o.dialogenfake.meldingen.size(), 2u) << s.naam;
        const std::string& eerste = o.dialogenfake.meldingen[0].tekst;
        EXPECT_NE(eerste.find(o.ops->versiebestand(2).string()), std::string::npos) << eerste;
        EXPECT_NE(eerste.find(s.reden), std::string::npos) << eerste;
        EXPECT_NE(o.dialogenfake.meldingen[1].tekst.find(o.ops->versiebestand(4).string()), std::string::npos);
        EXPECT_EQ(o.dialogenfake.meldingen[1].titel, "Tolvane");
        // The snapshot includes the counters, so neither the curve nor the place in the history
        // has shifted.
        EXPECT_EQ(o.moment(), voor) << s.naam;

        o.ops->undo();  // versie is still 3: this one asks for 2 again, not 1
        EXPECT_EQ(o.dialogenfake.meldingen.size(), 3u);
        EXPECT_NE(o.dialogenfake.meldingen[2].tekst.find("2.tvk"), std::string::npos);
    }
}

TEST(OpslagVersie, VolleSchijfHoudtDeCurveEnWijstNietNaarOntbrekendeVersies)
{
    Gestart o;
    o.voeg_toe(1000, 1000);
    o.voeg_toe(2000, 2000);
    o.ops->undo();  // versie 2, maxversie 3
    o.vul_de_schijf();

    // The change would have become version 3. The write fails, so versie stays at 2, and maxversie
    // drops from 3 to 2 so that redo cannot bring back the old second point.
    o.voeg_toe(3000, 3000);
    EXPECT_EQ(o.punten(), 2);  // the change stays in memory
    EXPECT_EQ(o.c->punten(1).X, 3000);
    EXPECT_EQ(o.ops->versie(), 2);
    EXPECT_EQ(o.ops->maxversie(), 2);  // the old version 3 belongs to another branch
    ASSERT_EQ(o.dialogenfake.meldingen.size(), 1u);
    const std::string& melding = o.dialogenfake.meldingen[0].tekst;
    EXPECT_NE(melding.find("kan niet worden opgeslagen: de schijf is vol."), std::string::npos) << melding;
    EXPECT_NE(melding.find("3.tvk"), std::string::npos) << melding;
    EXPECT_EQ(o.dialogenfake.meldingen[0].titel, "Tolvane");
    // An empty curve takes 36 bytes and each point 12 more while there is no order, so 60 bytes is
    // the old curve of two points, untouched by the failed write.
    EXPECT_EQ(OpslagOpstelling::lees_bytes(o.ops->versiebestand(3)).size(), 60u);  // old file kept

    o.voeg_toe(4000, 4000);  // said once, not on every change
    EXPECT_EQ(o.dialogenfake.meldingen.size(), 1u);
    EXPECT_EQ(o.punten(), 3);
    EXPECT_EQ(OpslagOpstelling::namen_in(o.versiemap), (std::vector<std::string>{"1.tvk", "2.tvk", "3.tvk"}));

    o.ops->zet_schrijffunctie(nullptr);  // room again
    // The curve now has four points and is stored as version 3. The states with two and three
    // points were not stored, so undo goes straight from four points to one.
    o.voeg_toe(5000, 5000);
    EXPECT_EQ(o.ops->versie(), 3);
    EXPECT_EQ(o.ops->maxversie(), 3);
    o.ops->undo();
    EXPECT_EQ(o.punten(), 1);  // version 2: what was stored last before the disk filled
    o.ops->redo();
    EXPECT_EQ(o.punten(), 4);
    EXPECT_EQ(o.dialogenfake.meldingen.size(), 1u);
}

TEST(OpslagVersie, EenMisluktEersteVersieLaatDeTellersOpNul)
{
    Gestart o;  // version 1 written
    // The counters go back to 0 while 1.tvk stays on disk; it is removed next, so that its absence
    // after the failed save means something.
    o.ops->restart();
    fs::remove(o.ops->versiebestand(1));
    o.vul_de_schijf();
    o.ops->save();
    // Had the counter gone to 1 without a file, a later undo would look for a version that was not
    // stored.
    EXPECT_EQ(o.ops->versie(), 0);
    EXPECT_EQ(o.ops->maxversie(), 0);
    EXPECT_FALSE(fs::exists(o.ops->versiebestand(1)));
    o.ops->undo();
    o.ops->redo();
    // One message for the failed write, then one each for undo and redo, which find nothing on
    // either side of 0.
    EXPECT_EQ(o.meldingen().size(), 3u);
    EXPECT_EQ(o.meldingen()[1], einde);
    EXPECT_EQ(o.meldingen()[2], einde);
    o.ops->zet_schrijffunctie(nullptr);
    o.ops->save();
    EXPECT_EQ(o.ops->versie(), 1);
    EXPECT_TRUE(fs::exists(o.ops->versiebestand(1)));
}

TEST(OpslagVersie, SchrijffoutEenmaalPerRunOokNaEenNieuweCurve)
{
    Gestart o;
    o.vul_de_schijf();
    o.voeg_toe(1000, 1000);
    ASSERT_EQ(o.dialogenfake.meldingen.size(), 1u);
    // A new curve replaces the storage object; the run and its folder stay.
    o.ops = std::make_unique<KrommeOpslag>(o.dialogenfake, o.versiemap, o.kromme, o.segment, *o.gewichtenform);
    // The new object writes normally until told otherwise, so the disk has to be filled again.
    o.vul_de_schijf();
    o.ops->save();
    // The first object is gone, so the fact that the message was shown must be kept outside it.
    EXPECT_EQ(o.dialogenfake.meldingen.size(), 1u);
    EXPECT_EQ(o.ops->versie(), 0);
}

TEST(OpslagVersie, VerdwenenVersiemap)
{
    Gestart o;
    o.voeg_toe(1000, 1000);
    // The whole folder goes, with versions 1 and 2 in it, so after this both writing and reading
    // fail.
    fs::remove_all(o.versiemap);
    o.voeg_toe(2000, 2000);
    // Version 3 could not be written, so versie stays at 2 while the second point is kept in
    // memory.
    EXPECT_EQ(o.ops->versie(), 2);
    EXPECT_EQ(o.punten(), 2);
    ASSERT_EQ(o.dialogenfake.meldingen.size(), 1u);
    EXPECT_NE(o.dialogenfake.meldingen[0].tekst.find("de map bestaat niet"), std::string::npos);
    // Undo asks for 1.tvk, which went with the folder. That a failed write is reported once does
    // not silence this message, because it is about reading.
    o.ops->undo();
    EXPECT_EQ(o.dialogenfake.meldingen.size(), 2u);
    EXPECT_NE(o.dialogenfake.meldingen[1].tekst.find("het bestand bestaat niet"), std::string::npos);
    EXPECT_EQ(o.punten(), 2);
    EXPECT_EQ(o.ops->versie(), 2);
}

}  // namespace
