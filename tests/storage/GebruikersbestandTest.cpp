// Saving over a user's file respects the file: its permissions, its owner,
// its other names, and the link the user saved through.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "storage/Bestandsschrijver.h"
#include "support/GewoneGebruiker.h"
#include "support/KleineSchijf.h"
#include "support/OpslagOpstelling.h"

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

namespace {

// The two differ in length, 8 bytes against 12, and in content, so a save that is skipped, cut
// short or leaves an old tail shows in a plain comparison.
const Bytes oud = {1, 2, 3, 4, 5, 6, 7, 8};
const Bytes nieuw = {9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 9, 8};

// A plain pass-through to the system: it may report fewer bytes than were asked for, or -1 with
// errno set, and the writer has to cope with both.
long gewoon(int fd, const unsigned char* data, std::size_t aantal)
{
    return static_cast<long>(::write(fd, data, aantal));
}

// An empty string means the save succeeded; otherwise it is the Dutch reason, which the tests
// compare word for word.
std::string schrijf(const fs::path& bestand, const Bytes& bytes = nieuw)
{
    return Bestandsschrijver::schrijf(bestand, bytes, Bestandssoort::gebruiker, gewoon);
}

// Uses lstat, so for a link the answer is about the link itself and not its target. A failure is
// recorded but does not stop the test, because an ASSERT cannot be used in a function that returns
// a value; the caller then gets a zeroed struct.
struct stat status_van(const fs::path& pad)
{
    struct stat st {};
    EXPECT_EQ(::lstat(pad.c_str(), &st), 0) << pad;
    return st;
}

// The folder that the file written to lies in, as the write call sees it.
Schrijffunctie onthoud_map(fs::path& map)
{
    // The path is captured by reference, so it must outlive the returned function. If a save
    // writes in several calls, the last call decides what is remembered.
    return [&map](int fd, const unsigned char* data, std::size_t aantal) -> long {
        // On Linux this entry is a link to the opened file, which reveals the folder of a
        // temporary file that is gone by the time the save returns.
        map = fs::read_symlink("/proc/self/fd/" + std::to_string(fd)).parent_path();
        return static_cast<long>(::write(fd, data, aantal));
    };
}

TEST(Gebruikersbestand, OpslaanDoorEenKoppelingSchrijftHetBestandWaarZeNaarWijst)
{
    struct Geval {
        const char* naam;
        std::vector<std::pair<std::string, std::string>> koppelingen;  // name, target
    };
    // An @ at the start stands for the folder of this setup, which is not known until the case
    // runs. A target such as ../doel/echt.tvk is resolved from links, where the link lies, and not
    // from the working directory.
    const std::vector<Geval> gevallen = {
        {"absolute", {{"kromme.tvk", "@/doel/echt.tvk"}}},
        {"relative", {{"kromme.tvk", "../doel/echt.tvk"}}},
        {"chain", {{"kromme.tvk", "tussen.tvk"}, {"tussen.tvk", "../doel/echt.tvk"}}},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        OpslagOpstelling o;
        fs::create_directories(o.pad("links"));
        fs::create_directories(o.pad("doel"));
        const fs::path echt = o.pad("doel/echt.tvk");
        // The mode set next, 0604, is neither the common 0644 nor 0600, so permissions that came
        // from a newly made file would not pass for the old ones.
        OpslagOpstelling::schrijf_bytes(echt, oud);
        ::chmod(echt.c_str(), 0604);
        for (const auto& [naam, doel] : g.koppelingen)
            fs::create_symlink(doel[0] == '@' ? o.map.string() + doel.substr(1) : doel, o.pad("links") / naam);

        fs::path tijdelijk_in;
        ASSERT_EQ(Bestandsschrijver::schrijf(o.pad("links/kromme.tvk"), nieuw, Bestandssoort::gebruiker,
                                             onthoud_map(tijdelijk_in)),
                  "");
        EXPECT_EQ(OpslagOpstelling::lees_bytes(echt), nieuw);
        // Renaming a new file onto the name that was passed in would turn the link into a regular
        // file and leave the real file with its old bytes.
        EXPECT_TRUE(fs::is_symlink(o.pad("links/kromme.tvk")));
        EXPECT_EQ(status_van(echt).st_mode & 0777, 0604u);
        // The path read from /proc has its links resolved, so the expected folder must be made
        // canonical before the two can be compared.
        EXPECT_EQ(tijdelijk_in, fs::canonical(o.pad("doel")));  // written in the file's own folder
        EXPECT_EQ(OpslagOpstelling::namen_in(o.pad("doel")), (std::vector<std::string>{"echt.tvk"}));
    }
}

TEST(Gebruikersbestand, EenKoppelingNaarNiemandMaaktHetDoelEnEenKringWordtGeweigerd)
{
    OpslagOpstelling o;
    // The target is relative and does not exist yet: the save must create nuw.tvk beside the link,
    // and the link must stay a link.
    fs::create_symlink("nieuw.tvk", o.pad("kromme.tvk"));
    ASSERT_EQ(schrijf(o.pad("kromme.tvk")), "");
    EXPECT_EQ(OpslagOpstelling::lees_bytes(o.pad("nieuw.tvk")), nieuw);
    EXPECT_TRUE(fs::is_symlink(o.pad("kromme.tvk")));

    // a.tvk leads to b.tvk and back again, so following them never reaches a file. The save must
    // give up with a reason and leave both links in place.
    fs::create_symlink("b.tvk", o.pad("a.tvk"));
    fs::create_symlink("a.tvk", o.pad("b.tvk"));
    EXPECT_EQ(schrijf(o.pad("a.tvk")), "de koppelingen onder die naam lopen in een kring of zijn te lang");
    EXPECT_TRUE(fs::is_symlink(o.pad("a.tvk")));
    EXPECT_TRUE(fs::is_symlink(o.pad("b.tvk")));
}

// Hard links: one file under two names. Saving under one name changes the
// file, so the other name sees the new curve too.
TEST(Gebruikersbestand, EenBestandMetTweeNamenBlijftEenBestand)
{
    OpslagOpstelling o;
    const fs::path a = o.pad("a.tvk"), b = o.pad("b.tvk");
    OpslagOpstelling::schrijf_bytes(a, Bytes(100, 1));  // longer than the new curve
    fs::create_hard_link(a, b);
    // Renaming a new file over b would give b another inode and leave a with its 100 old bytes.
    // The same inode for a, together with new bytes under both names, shows that the file itself
    // was rewritten.
    const ino_t inode = status_van(a).st_ino;
    ASSERT_EQ(schrijf(b), "");
    EXPECT_EQ(OpslagOpstelling::lees_bytes(a), nieuw);
    EXPECT_EQ(OpslagOpstelling::lees_bytes(b), nieuw);
    EXPECT_EQ(status_van(a).st_ino, inode);
    // A link count of 2 confirms that b still shares its file with another name.
    EXPECT_EQ(status_van(b).st_nlink, 2u);
    // The setup brings the undoredo folder itself; anything beyond these three names would be a
    // leftover of the save.
    EXPECT_EQ(OpslagOpstelling::namen_in(o.map), (std::vector<std::string>{"a.tvk", "b.tvk", "undoredo"}));
}

TEST(Gebruikersbestand, DeEigenaarVanHetBestandBlijft)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a file to another user needs the superuser";
    OpslagOpstelling o;
    const fs::path bestand = o.pad("van-nobody.tvk");
    OpslagOpstelling::schrijf_bytes(bestand, oud);
    ASSERT_EQ(::chown(bestand.c_str(), gewone_gebruiker::nobody, gewone_gebruiker::nobody), 0);
    ASSERT_EQ(schrijf(bestand), "");
    EXPECT_EQ(OpslagOpstelling::lees_bytes(bestand), nieuw);
    // The test runs as root here, so a replacement file would belong to root unless its owner and
    // group were set to those of the old file.
    EXPECT_EQ(status_van(bestand).st_uid, gewone_gebruiker::nobody);
    EXPECT_EQ(status_van(bestand).st_gid, gewone_gebruiker::nobody);
}

// As the system would: a file the user may not write is not replaced, even
// in a folder the user may write; a file the user may write is saved, even
// in a folder the user may not add to.
TEST(Gebruikersbestand, AlsGewoneGebruikerGeldenDeRechtenVanHetBestand)
{
    // Permission bits do not hold root back, so the modes 0444 and 0555 below have meaning only
    // for an ordinary user.
    ALS_GEWONE_GEBRUIKER();
    OpslagOpstelling o;
    // The folder is writable, so a rename over this file would succeed in spite of mode 0444. The
    // refusal therefore has to come from a look at the file's own permissions.
    const fs::path alleen_lezen = o.pad("alleen-lezen.tvk");
    OpslagOpstelling::schrijf_bytes(alleen_lezen, oud);
    ::chmod(alleen_lezen.c_str(), 0444);
    EXPECT_EQ(schrijf(alleen_lezen), "er is geen toestemming om dit bestand te overschrijven");
    EXPECT_EQ(OpslagOpstelling::lees_bytes(alleen_lezen), oud);
    EXPECT_EQ(status_van(alleen_lezen).st_mode & 0777, 0444u);

    // Through a link in a folder of its own, too.
    fs::create_directory(o.pad("links"));
    // The link's folder is writable as well; what counts is the mode of the file at the end of the
    // link.
    fs::create_symlink(alleen_lezen, o.pad("links/kromme.tvk"));
    EXPECT_EQ(schrijf(o.pad("links/kromme.tvk")), "er is geen toestemming om dit bestand te overschrijven");
    EXPECT_EQ(OpslagOpstelling::lees_bytes(alleen_lezen), oud);
    EXPECT_TRUE(fs::is_symlink(o.pad("links/kromme.tvk")));

    const fs::path dicht = o.pad("dicht");
    fs::create_directory(dicht);
    OpslagOpstelling::schrijf_bytes(dicht / "kromme.tvk", oud);
    ::chmod(dicht.c_str(), 0555);
    // With the folder at 0555 no temporary file can be made in it and nothing can be renamed, so
    // the existing file has to be written in place.
    EXPECT_EQ(schrijf(dicht / "kromme.tvk"), "");
    EXPECT_EQ(OpslagOpstelling::lees_bytes(dicht / "kromme.tvk"), nieuw);
    // A new name needs write permission on the folder, hence a different reason from the one for a
    // read-only file.
    EXPECT_EQ(schrijf(dicht / "nieuw.tvk"), "er is geen toestemming om daar te schrijven");
    // The mode goes back to 0755 after this check, because an ordinary user cannot remove names
    // from a 0555 folder.
    EXPECT_EQ(OpslagOpstelling::namen_in(dicht), (std::vector<std::string>{"kromme.tvk"}));
    ::chmod(dicht.c_str(), 0755);
}

TEST(Gebruikersbestand, EenVolleSchijfLaatHetBestandOnder)
{
    KleineSchijf schijf(64 * 1024);
    if (!schijf.gelukt())
        GTEST_SKIP() << schijf.waarom();
    // Three routes meet the full disk: a exists under one name, b does not exist yet, and c has a
    // second name and so must remain the same file.
    const fs::path a = schijf.pad() / "a.tvk", b = schijf.pad() / "b.tvk", c = schijf.pad() / "c.tvk";
    OpslagOpstelling::schrijf_bytes(a, oud);
    OpslagOpstelling::schrijf_bytes(c, oud);
    fs::create_hard_link(c, schijf.pad() / "c-ook.tvk");
    schijf.vul();
    // The 20000 bytes are far more than the 8 that a and c hold, so reusing the space of the old
    // file cannot make the save fit.
    const Bytes groot(20000, 5);
    for (const fs::path& bestand : {a, b, c}) {
        SCOPED_TRACE(bestand.filename().string());
        EXPECT_EQ(schrijf(bestand, groot), "de schijf is vol");
    }
    EXPECT_EQ(OpslagOpstelling::lees_bytes(a), oud);
    // For c it matters that the lack of room is noticed before the old bytes are lost: truncating
    // first and then failing would damage the file under both names.
    EXPECT_EQ(OpslagOpstelling::lees_bytes(c), oud);
    EXPECT_EQ(OpslagOpstelling::lees_bytes(schijf.pad() / "c-ook.tvk"), oud);
    // b.tvk is absent, so the failed save left no empty or partial file, and no temporary file
    // either. The filler vulsel comes from vul.
    EXPECT_EQ(OpslagOpstelling::namen_in(schijf.pad()),
              (std::vector<std::string>{"a.tvk", "c-ook.tvk", "c.tvk", "vulsel"}));
}

}  // namespace
