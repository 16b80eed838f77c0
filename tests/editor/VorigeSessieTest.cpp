// A start-up never writes over the version files of a run before it: they
// are kept in a dated folder, and "Vorige sessie herstellen" opens the newest
// version of the most recent run that has ended.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>

#include "editor/MenuBoom.h"
#include "geometry/coordinaten.h"
#include "storage/Opslag.h"
#include "storage/VersieSlot.h"
#include "support/EditorOpstelling.h"
#include "support/ModelControle.h"
#include "support/OpslagOpstelling.h"

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

namespace {

// Seconds since the epoch for a local time.
std::time_t lokale_tijd(int jaar, int maand, int dag, int uur, int minuut, int seconde)
{
    std::tm t{};
    t.tm_year = jaar - 1900;
    t.tm_mon = maand - 1;
    t.tm_mday = dag;
    t.tm_hour = uur;
    t.tm_min = minuut;
    t.tm_sec = seconde;
    t.tm_isdst = -1;
    return std::mktime(&t);
}

void zet_tijd(const fs::path& bestand, std::time_t seconden)
{
    const timespec tijden[2] = {{seconden, 0}, {seconden, 0}};
    ASSERT_EQ(::utimensat(AT_FDCWD, bestand.c_str(), tijden, AT_SYMLINK_NOFOLLOW), 0) << bestand;
}

// Version files 1 ... n in map, each four bytes of its own, written at
// begin, begin + 1, ... seconds.
std::map<std::string, Bytes> maak_run(const fs::path& map, int n, std::time_t begin)
{
    fs::create_directories(map);
    std::map<std::string, Bytes> run;
    for (int i = 1; i <= n; ++i) {
        const std::string naam = std::to_string(i) + ".tvk";
        run[naam] = {static_cast<unsigned char>(i), 7, 7, static_cast<unsigned char>(begin % 256)};
        OpslagOpstelling::schrijf_bytes(map / naam, run[naam]);
        zet_tijd(map / naam, begin + i);
    }
    return run;
}

std::vector<fs::path> sessiemappen(const fs::path& versiemap)
{
    std::vector<fs::path> mappen;
    for (const auto& naam : OpslagOpstelling::namen_in(versiemap))
        if (naam.rfind("sessie-", 0) == 0)
            mappen.push_back(versiemap / naam);
    return mappen;
}

TEST(VorigeSessie, DeVersiesVanDeRunErvoorGaanOngewijzigdInEenGedateerdeMap)
{
    OpslagOpstelling o;
    const fs::path basis = o.pad("programma");
    const fs::path map = basis / "undoredo";
    auto run = maak_run(map, 3, lokale_tijd(2024, 3, 5, 14, 7, 6));
    run["10.tvk"] = {10, 0, 0, 1};
    OpslagOpstelling::schrijf_bytes(map / "10.tvk", run["10.tvk"]);
    zet_tijd(map / "10.tvk", lokale_tijd(2024, 3, 5, 14, 7, 9));  // the run's last change
    // Names that are no version files stay where they are.
    const std::vector<std::string> andere = {"notities.txt", "01.tvk", "0.tvk", "3.tvk.bak", "sessie-oud"};
    for (const auto& naam : andere)
        OpslagOpstelling::schrijf_bytes(map / naam, {42});

    auto slot = VersieSlot::neem(basis);
    ASSERT_TRUE(slot);
    ASSERT_EQ(slot->map(), map);
    const fs::path sessie = map / "sessie-2024-03-05-14.07.09";
    ASSERT_TRUE(fs::is_directory(sessie));
    EXPECT_EQ(OpslagOpstelling::namen_in(sessie), (std::vector<std::string>{"1.tvk", "10.tvk", "2.tvk", "3.tvk"}));
    for (const auto& [naam, bytes] : run)
        EXPECT_EQ(OpslagOpstelling::lees_bytes(sessie / naam), bytes) << naam;
    for (const auto& naam : andere)
        EXPECT_EQ(OpslagOpstelling::lees_bytes(map / naam), Bytes{42}) << naam;

    // A later run of the same second gets a folder of its own.
    slot.reset();
    maak_run(map, 2, lokale_tijd(2024, 3, 5, 14, 7, 7));
    slot = VersieSlot::neem(basis);
    ASSERT_TRUE(slot);
    EXPECT_TRUE(fs::is_regular_file(map / "sessie-2024-03-05-14.07.09-2" / "2.tvk"));
    EXPECT_EQ(OpslagOpstelling::lees_bytes(sessie / "10.tvk"), run["10.tvk"]);
}

// The most recent run that has ended, among every version folder: kept runs,
// and the files of a folder that no running editor holds.
TEST(VorigeSessie, DeNieuwsteVersieVanDeLaatsteBeeindigdeRun)
{
    OpslagOpstelling o;
    const fs::path basis = o.pad("programma");
    auto eigen = VersieSlot::neem(basis);  // this run: undoredo
    auto ander = VersieSlot::neem(basis);  // a running editor: undoredo-2
    ASSERT_TRUE(eigen && ander);
    const fs::path u1 = basis / "undoredo", u2 = basis / "undoredo-2", u3 = basis / "undoredo-3";
    auto vorige = [&] { return VersieSlot::vorige_sessie(basis, eigen->map()); };
    EXPECT_FALSE(vorige());

    maak_run(u1 / "sessie-a", 3, 1000);
    EXPECT_EQ(vorige(), u1 / "sessie-a" / "3.tvk");
    // The files of this run and of a running editor are no earlier run.
    maak_run(u1, 5, 9000);
    maak_run(u2, 5, 9000);
    EXPECT_EQ(vorige(), u1 / "sessie-a" / "3.tvk");
    // The runs kept in a running editor's folder have ended.
    maak_run(u2 / "sessie-b", 2, 2000);
    EXPECT_EQ(vorige(), u2 / "sessie-b" / "2.tvk");
    // A folder whose editor stopped without a successor is an earlier run.
    maak_run(u3, 4, 3000);
    EXPECT_EQ(vorige(), u3 / "4.tvk");
    // The newest file counts, not the highest number (an undo, then a change).
    zet_tijd(u3 / "2.tvk", 3100);
    EXPECT_EQ(vorige(), u3 / "2.tvk");
    // A run that changed nothing has only version 1: passed by.
    maak_run(basis / "undoredo-4", 1, 8000);
    EXPECT_EQ(vorige(), u3 / "2.tvk");
    // A link is not followed, neither as a version folder nor as a version.
    maak_run(o.pad("elders"), 3, 7000);
    fs::create_directory_symlink(o.pad("elders"), basis / "undoredo-5");
    fs::create_directory_symlink(o.pad("elders"), u1 / "sessie-c");
    fs::create_directories(u1 / "sessie-d");
    fs::create_symlink(o.pad("elders") / "3.tvk", u1 / "sessie-d" / "2.tvk");
    maak_run(u1 / "sessie-d", 1, 500);
    EXPECT_EQ(vorige(), u3 / "2.tvk");
    // When that editor ends, its own files are an earlier run too.
    ander.reset();
    EXPECT_EQ(vorige(), u2 / "5.tvk");
}

void zet_punten(EditorOpstelling& o, int n)
{
    for (int i = 0; i < n; ++i)
        o.klik(1000.0f + 1500 * i, 2000.0f + 900 * (i % 2));
}

std::map<std::string, Bytes> versiebestanden(const fs::path& map)
{
    std::map<std::string, Bytes> bestanden;
    for (const auto& naam : OpslagOpstelling::namen_in(map))
        if (naam.size() > 4 && naam.substr(naam.size() - 4) == ".tvk")
            bestanden[naam] = OpslagOpstelling::lees_bytes(map / naam);
    return bestanden;
}

TEST(VorigeSessie, EenStartHoudtDeVorigeRunEnHerstelAanDieNieuwsteVersie)
{
    TijdelijkeMap gedeeld;
    const ProgrammaMappen mappen = mappen_in(gedeeld);
    const fs::path undoredo = gedeeld.pad() / "undoredo";
    std::map<std::string, Bytes> vorige;
    {
        EditorOpstelling a(true, mappen);
        a.start();
        zet_punten(a, 4);
        a.t().kies_menu(Menu::mntBewerkenKnopenZetOrde);
        ASSERT_EQ(a.t().opslag().versie(), 6);
        vorige = versiebestanden(undoredo);
        ASSERT_EQ(vorige.size(), 6u);
    }  // the editor ends without saving (as after Ctrl+C or a crash)

    EditorOpstelling b(true, mappen);
    b.start();
    Tolvane& t = b.t();
    ASSERT_EQ(t.opslag().versiemap(), undoredo);
    const auto sessies = sessiemappen(undoredo);
    ASSERT_EQ(sessies.size(), 1u);
    EXPECT_EQ(versiebestanden(sessies[0]), vorige);   // byte for byte
    EXPECT_EQ(versiebestanden(undoredo).size(), 1u);  // this run's start
    EXPECT_EQ(t.kromme().c.graad(), -1);

    ASSERT_TRUE(t.kies_menu(Menu::mntBestandVorigeSessie));
    EXPECT_TRUE(b.dialogen.meldingen.empty());
    EXPECT_EQ(verschil_met_bestand(t, vorige["6.tvk"]), "");
    EXPECT_EQ(t.kromme().c.graad(), 3);
    EXPECT_EQ(t.kromme().c.orde, 4);
    // Opened as a file is opened: the next version, and undo goes back to the start.
    EXPECT_EQ(t.opslag().versie(), 2);
    EXPECT_EQ(b.versie_bytes(2), vorige["6.tvk"]);
    t.kies_menu(Menu::mntBewerkenUndo);
    EXPECT_EQ(t.kromme().c.graad(), -1);
    EXPECT_EQ(versiebestanden(sessies[0]), vorige);
    // The file dialogs do not start in the program's version folder.
    EXPECT_EQ(t.bestandskeuze().bestandsnaam, "");
}

TEST(VorigeSessie, DeMapVanEenDraaiendeEditorIsGeenVorigeSessie)
{
    TijdelijkeMap gedeeld;
    const ProgrammaMappen mappen = mappen_in(gedeeld);
    auto a = std::make_unique<EditorOpstelling>(true, mappen);
    a->start();
    zet_punten(*a, 3);
    const Bytes laatste_van_a = a->versie_bytes(4);

    EditorOpstelling b(true, mappen);
    b.start();
    Tolvane& t = b.t();
    EXPECT_EQ(t.opslag().versiemap(), gedeeld.pad() / "undoredo-2");
    zet_punten(b, 1);
    const ModelMoment voor = neem_moment(t);
    ASSERT_TRUE(t.kies_menu(Menu::mntBestandVorigeSessie));
    ASSERT_EQ(b.dialogen.meldingen.size(), 1u);
    EXPECT_TRUE(b.dialogen.gemeld("Er is geen vorige sessie om te herstellen"));
    EXPECT_EQ(neem_moment(t), voor);

    // Once the first editor has ended, its folder holds an earlier run.
    a.reset();
    t.kies_menu(Menu::mntBestandVorigeSessie);
    EXPECT_EQ(verschil_met_bestand(t, laatste_van_a), "");
    // A third editor takes that folder and keeps the run aside: still found.
    EditorOpstelling c(true, mappen);
    c.start();
    EXPECT_EQ(c.t().opslag().versiemap(), gedeeld.pad() / "undoredo");
    zet_punten(b, 1);
    t.kies_menu(Menu::mntBestandVorigeSessie);
    EXPECT_EQ(verschil_met_bestand(t, laatste_van_a), "");
    EXPECT_EQ(b.dialogen.meldingen.size(), 1u);
}

// After a crash the newest version may be cut off (or a version the reader
// of today refuses): the newest one that can be read is restored, and the
// message says which were passed by.
TEST(VorigeSessie, EenOnleesbareNieuwsteVersieWordtOvergeslagen)
{
    TijdelijkeMap gedeeld;
    const ProgrammaMappen mappen = mappen_in(gedeeld);
    Bytes tweede;
    fs::path derde;
    {
        EditorOpstelling a(true, mappen);
        a.start();
        zet_punten(a, 2);
        tweede = a.versie_bytes(2);
        derde = a.t().opslag().versiebestand(3);
        fs::resize_file(derde, 10);
    }
    EditorOpstelling b(true, mappen);
    b.start();
    zet_punten(b, 2);
    const int versie = b.t().opslag().versie();
    b.t().kies_menu(Menu::mntBestandVorigeSessie);
    EXPECT_EQ(verschil_met_bestand(b.t(), tweede), "");
    EXPECT_EQ(b.t().opslag().versie(), versie + 1);
    ASSERT_EQ(b.dialogen.meldingen.size(), 1u);
    const std::string& tekst = b.dialogen.meldingen[0].tekst;
    EXPECT_EQ(tekst.rfind("De nieuwste versie kon niet worden gelezen en is overgeslagen (de nieuwste: Het bestand", 0),
              0u)
        << tekst;
    EXPECT_NE(tekst.find("3.tvk\" kan niet worden geopend: het bestand is te kort"), std::string::npos) << tekst;
    EXPECT_NE(tekst.find("Hersteld is de nieuwste die wel te lezen is, \""), std::string::npos) << tekst;
    EXPECT_NE(tekst.find("2.tvk\"."), std::string::npos) << tekst;
}

TEST(VorigeSessie, GeenLeesbareVersieLaatDeKrommeZoalsZeIs)
{
    TijdelijkeMap gedeeld;
    const ProgrammaMappen mappen = mappen_in(gedeeld);
    {
        EditorOpstelling a(true, mappen);
        a.start();
        zet_punten(a, 2);
        fs::resize_file(a.t().opslag().versiebestand(3), 10);
        // A weight of 0: refused by the reader, as a file of an older program might hold it.
        Bytes b = a.versie_bytes(2);
        zet_record(b, 6, 0.0f);
        OpslagOpstelling::schrijf_bytes(a.t().opslag().versiebestand(2), b);
    }
    EditorOpstelling b(true, mappen);
    b.start();
    zet_punten(b, 2);
    const ModelMoment voor = neem_moment(b.t());
    b.t().kies_menu(Menu::mntBestandVorigeSessie);
    ASSERT_EQ(b.dialogen.meldingen.size(), 1u);
    EXPECT_EQ(b.dialogen.meldingen[0].tekst.rfind(
                  "De vorige sessie kan niet worden hersteld: geen van de 2 versies van eerdere sessies kan worden "
                  "gelezen (de nieuwste: Het bestand",
                  0),
              0u)
        << b.dialogen.meldingen[0].tekst;
    EXPECT_EQ(neem_moment(b.t()), voor);
}

// A run that changed nothing stored only its empty start: the next start
// keeps no folder for it.
TEST(VorigeSessie, EenRunZonderVeranderingLaatGeenSessiemapAchter)
{
    TijdelijkeMap gedeeld;
    const ProgrammaMappen mappen = mappen_in(gedeeld);
    for (int i = 0; i < 3; ++i) {
        EditorOpstelling a(true, mappen);
        a.start();
    }
    EXPECT_TRUE(sessiemappen(gedeeld.pad() / "undoredo").empty());
    {
        EditorOpstelling a(true, mappen);
        a.start();
        zet_punten(a, 1);
    }
    EditorOpstelling b(true, mappen);
    b.start();
    EXPECT_EQ(sessiemappen(gedeeld.pad() / "undoredo").size(), 1u);
}

TEST(VorigeSessie, HetMenuBestandHeeftHetCommando)
{
    const MenuItem* item = &menuitem(Menu::mntBestandVorigeSessie);
    EXPECT_EQ(item->ouder, Menu::mntBestand);
    EXPECT_EQ(item->caption, "Vorige sessie &herstellen");
    EXPECT_TRUE(item->is_commando);
}

}  // namespace
