/*
 * Checks how Kleurtjes keeps its settings on disk: a file of 4-byte little-endian records numbered
 * from 1, named after the lower-cased program name. Each test prepares a folder, builds a
 * Kleurtjes on it and compares what lees_record gives with the file's bytes, which the helpers
 * read without the class. The cases run from a first start, a short file and a program under the
 * same name to a folder, file or disk that cannot be written. In those last cases the values must
 * go on working in memory, and the user must be told once.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "editor/ProgrammaMappen.h"
#include "geometry/TekenStijl.h"
#include "settings/Kleurtjes.h"
#include "support/EditorOpstelling.h"
#include "support/GewoneGebruiker.h"
#include "support/KleineSchijf.h"
#include "support/NepDialogen.h"

namespace fs = std::filesystem;

namespace {
std::vector<unsigned char> bytes_van(const fs::path& bestand)
{
    std::ifstream in(bestand, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void schrijf_bytes(const fs::path& bestand, const std::vector<unsigned char>& bytes)
{
    std::ofstream uit(bestand, std::ios::binary);
    uit.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Record r (from 1) of the raw bytes, little-endian, read apart from the program.
std::int32_t record_uit(const std::vector<unsigned char>& b, int r)
{
    // Record 10 starts at byte 4 * 9 = 36. There is no bounds check, so b must hold at least 4 * r
    // bytes and r must be 1 or more; tests assert the size first where it matters.
    const std::size_t i = 4 * static_cast<std::size_t>(r - 1);
    // The top byte is widened to unsigned before the shift: as a promoted int, 0x80 << 24 would
    // not fit in 31 bits.
    return static_cast<std::int32_t>(b[i] | (b[i + 1] << 8) | (b[i + 2] << 16) | (std::uint32_t{b[i + 3]} << 24));
}

// The opening of the message about a failed save. The quoted path and the reason follow it, so
// this part alone counts such messages whatever the cause.
const std::string niet_bewaard = "De instellingen kunnen niet worden bewaard in ";

// Counts messages, not occurrences: a message that holds the text twice still adds 1.
int meldingen_met(const NepDialogen& d, const std::string& deel)
{
    int n = 0;
    for (const auto& m : d.meldingen)
        n += m.tekst.find(deel) != std::string::npos ? 1 : 0;
    return n;
}

// Changes of every kind through the dialog's handlers; each is applied.
void verander_alles(Kleurtjes& k, NepDialogen& dialogen, TekenStijl& v)
{
    // The answer is queued before the click, because the click opens the colour dialog at once and
    // an empty queue counts as cancelling.
    dialogen.kleuren.push_back(rgb(10, 20, 30));
    EXPECT_TRUE(k.kleurknop_Click("Kromme"));
    dialogen.kleuren.push_back(rgb(40, 50, 60));
    EXPECT_TRUE(k.kleurknop_Click("virtueel"));
    k.Straal_Text = "90";
    // 13 is the Enter key, which applies the box. With the two colours this makes three attempts
    // to write a record, so a caller can tell one message from one per change.
    k.Straal_KeyPress(13);
    EXPECT_EQ(v.krommekleur, rgb(10, 20, 30));
    EXPECT_EQ(v.virtueel, rgb(40, 50, 60));
    EXPECT_EQ(v.ControleStraal, 90);
    EXPECT_EQ(k.lees_record(2), rgb(10, 20, 30));  // kept for this run
}

// Follows directly after the path in the message on a new file; its absence shows that no creation
// was announced.
const std::string aanmaakmelding = " wordt aangemaakt nu. Vergeet het instellingen formulier niet te initialiseren...";

TEST(KleurtjesBestand, EenEersteStartMaaktHetBestandMetAlleRecordsEnMeldtHet)
{
    TijdelijkeMap map;
    NepDialogen dialogen;
    Kleurtjes k(map.pad(), dialogen, "Tolvane");
    EXPECT_FALSE(k.file_bestaat);
    EXPECT_EQ(k.bestand, map.pad() / "tolvane");
    ASSERT_EQ(dialogen.meldingen.size(), 1u);
    EXPECT_EQ(dialogen.meldingen[0].tekst, "File: " + k.bestand.string() + aanmaakmelding);
    EXPECT_EQ(dialogen.meldingen[0].titel, "Tolvane");
    // Every record the program reads, with the values it uses: no hole that
    // would read as black later.
    const auto b = bytes_van(k.bestand);
    // Twelve records of 4 bytes. An ASSERT, since record_uit would read past the end of a shorter
    // file.
    ASSERT_EQ(b.size(), 48u);
    for (int r = 1; r <= 12; ++r) {
        EXPECT_EQ(record_uit(b, r), Kleurtjes::standaardwaarde(r)) << r;
        EXPECT_EQ(k.lees_record(r), record_uit(b, r)) << r;
        // Records 6, 7 and 9 hold numbers instead of colours, and 9 is 0 by default, so the check
        // against black leaves them out.
        if (r != 6 && r != 7 && r != 9) {
            EXPECT_NE(record_uit(b, r), 0) << "colour record " << r;
        }
    }
    EXPECT_EQ(record_uit(b, 6), 60);
    EXPECT_EQ(record_uit(b, 7), 3000);
    EXPECT_EQ(record_uit(b, 9), 0);
    EXPECT_FALSE(k.lees_record(13));
}

TEST(KleurtjesBestand, EenBestaandBestandGeeftGeenMelding)
{
    TijdelijkeMap map;
    // Even a file of 0 bytes counts as existing: the announcement depends on the file being there,
    // not on its contents.
    schrijf_bytes(map.pad() / "tolvane", {});
    NepDialogen dialogen;
    Kleurtjes k(map.pad(), dialogen, "Tolvane");
    EXPECT_TRUE(k.file_bestaat);
    EXPECT_TRUE(dialogen.meldingen.empty());
}

TEST(KleurtjesBestand, EenRecordVoorbijHetEindeVultDeOntbrekendeEerst)
{
    TijdelijkeMap map;
    // A shorter file, as an earlier program left it: records 1 and 2, and
    // half of record 3.
    schrijf_bytes(map.pad() / "tolvane", {1, 0, 0, 0, 2, 0, 0, 0, 7, 7});
    NepDialogen dialogen;
    {
        // The block ends this object's life before the next one opens the same file, so what is
        // read later must come from disk.
        Kleurtjes k(map.pad(), dialogen, "Tolvane");
        EXPECT_TRUE(k.schrijf_record(10, rgb(12, 34, 56)));
        // On disk while the file is still open: read apart from the program.
        const auto b = bytes_van(k.bestand);
        // Ten records: the write extends the file up to the one asked for and no further, so 11
        // and 12 stay absent. The half record 3 is replaced by its default instead of being
        // completed.
        ASSERT_EQ(b.size(), 40u);
        EXPECT_EQ(record_uit(b, 1), 1);
        EXPECT_EQ(record_uit(b, 2), 2);
        for (int r = 3; r <= 8; ++r)
            EXPECT_EQ(record_uit(b, r), Kleurtjes::standaardwaarde(r)) << r;
        EXPECT_EQ(record_uit(b, 9), 0);
        EXPECT_EQ(record_uit(b, 10), rgb(12, 34, 56));
        // Record 6 now lies inside the file, so it is overwritten in place and the size stays 40.
        // A negative number passes too: the range of the text box does not apply at this level.
        EXPECT_TRUE(k.schrijf_record(6, -20));
        EXPECT_EQ(record_uit(bytes_van(k.bestand), 6), -20);
        EXPECT_EQ(bytes_van(k.bestand).size(), 40u);
    }
    Kleurtjes later(map.pad(), dialogen, "Tolvane");
    EXPECT_TRUE(later.file_bestaat);
    EXPECT_EQ(later.lees_record(10), rgb(12, 34, 56));
    EXPECT_EQ(later.lees_record(6), -20);
    EXPECT_EQ(later.lees_record(3), Kleurtjes::standaardwaarde(3));
    EXPECT_FALSE(later.lees_record(11));
    EXPECT_TRUE(dialogen.meldingen.empty());
}

TEST(KleurtjesBestand, EenKortBestandGeeftNietsVoorbijHetEinde)
{
    TijdelijkeMap map;
    schrijf_bytes(map.pad() / "tolvane", {0x10, 0x00, 0x00, 0x80, 0xFF, 0xFF});
    NepDialogen dialogen;
    Kleurtjes k(map.pad(), dialogen, "Tolvane");
    // The bytes 10 00 00 80 read from low to high; the top bit must survive, which makes the
    // number negative.
    EXPECT_EQ(k.lees_record(1), static_cast<std::int32_t>(0x80000010u));
    EXPECT_FALSE(k.lees_record(2));  // half a record
    EXPECT_FALSE(k.lees_record(3));
    // Numbering starts at 1, so 0 and below are refused for reading and writing alike, before they
    // could become an offset in front of the file.
    EXPECT_FALSE(k.lees_record(0));
    EXPECT_FALSE(k.lees_record(-1));
    EXPECT_FALSE(k.schrijf_record(0, 5));
}

TEST(KleurtjesBestand, HetBestandLigtInDeGegevenMapEnNietOpHetProgramma)
{
    TijdelijkeMap map;
    const fs::path bin = map.pad() / "bin";
    fs::create_directories(bin);
    // The program carries the very name the settings file gets, so only a different folder keeps
    // the two apart.
    const fs::path programma = bin / "tolvane";
    schrijf_bytes(programma, {0x7F, 'E', 'L', 'F'});
    fs::permissions(programma, fs::perms::owner_all);
    const ProgrammaMappen mappen = bepaal_mappen(bin);
    NepDialogen dialogen;
    Kleurtjes k(mappen.schrijf, dialogen, "Tolvane");
    EXPECT_EQ(k.bestand, mappen.schrijf / "tolvane");
    // Compares resolved paths, so that two spellings of one place, through a link or dots, do not
    // pass as different files.
    EXPECT_NE(fs::weakly_canonical(k.bestand), fs::weakly_canonical(programma));
    k.schrijf_record(1, rgb(1, 2, 3));
    EXPECT_EQ(bytes_van(programma), (std::vector<unsigned char>{0x7F, 'E', 'L', 'F'}));
    EXPECT_EQ(record_uit(bytes_van(k.bestand), 1), rgb(1, 2, 3));
}

// An executable that already sits at the settings path is left unopened: nothing is read from it
// and a write reports failure, so its four bytes stay as they were.
TEST(KleurtjesBestand, EenProgrammaOnderDeNaamWordtNietBeschreven)
{
    TijdelijkeMap map;
    const fs::path programma = map.pad() / "tolvane";
    schrijf_bytes(programma, {0x7F, 'E', 'L', 'F'});
    fs::permissions(programma, fs::perms::owner_all);
    NepDialogen dialogen;
    Kleurtjes k(map.pad(), dialogen, "Tolvane");
    EXPECT_FALSE(k.bestand_open());
    EXPECT_FALSE(k.lees_record(1));  // its bytes are no settings
    EXPECT_FALSE(k.schrijf_record(1, 5));
    EXPECT_EQ(bytes_van(programma), (std::vector<unsigned char>{0x7F, 'E', 'L', 'F'}));
}

TEST(KleurtjesBestand, EenOnmaakbaarBestandWerktAlleenInHetGeheugen)
{
    TijdelijkeMap map;
    const fs::path geen_map = map.pad() / "bestand";
    schrijf_bytes(geen_map, {1, 2, 3});
    NepDialogen dialogen;
    // No file can be created below a path that is itself a regular file, whoever runs the test.
    Kleurtjes k(geen_map, dialogen, "Tolvane");  // a file where the folder should be
    EXPECT_FALSE(k.file_bestaat);
    EXPECT_FALSE(k.bestand_open());
    ASSERT_EQ(dialogen.meldingen.size(), 1u);
    EXPECT_EQ(dialogen.meldingen[0].tekst.rfind("File: " + k.bestand.string(), 0), 0u);
    EXPECT_TRUE(dialogen.gemeld("kan niet worden aangemaakt"));
    EXPECT_FALSE(dialogen.gemeld("wordt aangemaakt nu"));
    // False speaks of the disk only: the value is still remembered, as the next line shows.
    EXPECT_FALSE(k.schrijf_record(6, 90));
    EXPECT_EQ(k.lees_record(6), 90);  // kept for this run
    EXPECT_EQ(bytes_van(geen_map), (std::vector<unsigned char>{1, 2, 3}));
}

TEST(KleurtjesBestand, EenOntbrekendeMapWordtGemaakt)
{
    TijdelijkeMap map;
    NepDialogen dialogen;
    Kleurtjes k(map.pad() / "nieuw" / "dieper", dialogen, "Tolvane");
    EXPECT_TRUE(k.bestand_open());
    EXPECT_TRUE(fs::is_regular_file(map.pad() / "nieuw" / "dieper" / "tolvane"));
    EXPECT_TRUE(dialogen.gemeld(aanmaakmelding));
}
// A file the user may not write: the changes hold for the run, the file
// stays as it was, and the user hears it once.
TEST(KleurtjesBestand, EenAlleenTeLezenBestandZegtEenmaalDatNietsBlijft)
{
    // Root may write a file whatever its permission bits say, so the refusal tested here needs an
    // ordinary user.
    ALS_GEWONE_GEBRUIKER();
    TijdelijkeMap map;
    const std::vector<unsigned char> inhoud(48, 0x11);
    schrijf_bytes(map.pad() / "tolvane", inhoud);
    fs::permissions(map.pad() / "tolvane", fs::perms::owner_read | fs::perms::group_read);
    NepDialogen dialogen;
    TekenStijl v;
    Kleurtjes k(map.pad(), dialogen, "Tolvane");
    // Without linked fields the handlers change nothing; the empty function takes the place of the
    // redraw.
    k.koppel(&v, [] {});
    EXPECT_TRUE(k.file_bestaat);
    EXPECT_EQ(k.lees_record(3), 0x11111111);
    EXPECT_TRUE(dialogen.meldingen.empty());
    verander_alles(k, dialogen, v);
    // Three changes fail to reach the file, yet there is one message. The total of 1 below rules
    // out a message with other words.
    EXPECT_EQ(meldingen_met(dialogen, niet_bewaard + "\"" + k.bestand.string() + "\": er is geen toestemming"), 1);
    EXPECT_EQ(dialogen.meldingen.size(), 1u);
    EXPECT_EQ(bytes_van(k.bestand), inhoud);
}

TEST(KleurtjesBestand, EenVolleSchijfZegtEenmaalDatNietsBlijft)
{
    KleineSchijf schijf(32 * 1024);
    if (!schijf.gelukt())
        GTEST_SKIP() << schijf.waarom();
    const fs::path eerste = schijf.pad() / "eerste", bestaand = schijf.pad() / "bestaand";
    fs::create_directory(eerste);
    fs::create_directory(bestaand);
    // The folders and this empty file must exist before the disk is filled, as making them may
    // need room as well.
    schrijf_bytes(bestaand / "tolvane", {});
    schijf.vul();
    {
        // A first start: the file cannot be made whole, and none is left.
        NepDialogen dialogen;
        TekenStijl v;
        Kleurtjes k(eerste, dialogen, "Tolvane");
        k.koppel(&v, [] {});
        EXPECT_FALSE(k.bestand_open());
        EXPECT_EQ(meldingen_met(dialogen, " kan niet worden aangemaakt (de schijf is vol)"), 1);
        EXPECT_FALSE(fs::exists(eerste / "tolvane"));
        verander_alles(k, dialogen, v);
        // The failed creation was already reported, so the three changes after it stay silent.
        EXPECT_EQ(dialogen.meldingen.size(), 1u);
    }
    {
        NepDialogen dialogen;
        TekenStijl v;
        Kleurtjes k(bestaand, dialogen, "Tolvane");
        k.koppel(&v, [] {});
        // Opening an empty file takes no space, so here the lack of room shows at the first write
        // instead of at the start.
        EXPECT_TRUE(k.bestand_open());
        verander_alles(k, dialogen, v);
        EXPECT_EQ(meldingen_met(dialogen, niet_bewaard), 1);
        EXPECT_EQ(meldingen_met(dialogen, "de schijf is vol"), 1);
        EXPECT_EQ(dialogen.meldingen.size(), 1u);
        // A failed write leaves no part of a record behind.
        EXPECT_EQ(fs::file_size(bestaand / "tolvane"), 0u);
    }
}
}  // namespace
