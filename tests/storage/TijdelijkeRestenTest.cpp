// A save killed halfway leaves its temporary file behind; the next write in
// that folder removes such leftovers of the program's own, and nothing else.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "storage/Bestandsschrijver.h"
#include "storage/TijdelijkBestand.h"
#include "storage/VersieSlot.h"
#include "support/GewoneGebruiker.h"
#include "support/OpslagOpstelling.h"

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

namespace {

// Round brackets make this 120 bytes of value 3; braces would make it two bytes, 120 and 3.
const Bytes curve(120, 3);

long gewoon(int fd, const unsigned char* data, std::size_t aantal)
{
    return static_cast<long>(::write(fd, data, aantal));
}

std::vector<std::string> resten_in(const fs::path& map)
{
    std::vector<std::string> resten;
    for (const auto& naam : OpslagOpstelling::namen_in(map))
        if (TijdelijkBestand::is_tijdelijke_naam(naam))
            resten.push_back(naam);
    return resten;
}

// A child process that saves bestand and is killed halfway through writing.
void afgebroken_opslag(const fs::path& bestand, Bestandssoort soort)
{
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        // Writes 60 of the 120 bytes and then kills the process. SIGKILL can't be caught, so no
        // destructor in the child gets to remove the temporary file.
        auto half = [](int fd, const unsigned char* data, std::size_t aantal) -> long {
            (void)!::write(fd, data, aantal / 2);
            ::raise(SIGKILL);
            return -1;
        };
        // Should schrijf come back, the child ends with exit code 0 and the parent's WIFSIGNALED
        // check fails.
        Bestandsschrijver::schrijf(bestand, curve, soort, half);
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    ASSERT_TRUE(WIFSIGNALED(status));
}

TEST(TijdelijkeResten, TijdelijkeNamenVolgenEenPatroon)
{
    // A fitting name has a leading dot, a part that may be empty, then .tolvane- and exactly six
    // letters or digits. The two dots of the third name are the leading one and that of .tolvane-.
    for (const char* naam : {".kromme.tvk.tolvane-aB3dE9", ".1.tvk.tolvane-000000", "..tolvane-zzzzzz"})
        EXPECT_TRUE(TijdelijkBestand::is_tijdelijke_naam(naam)) << naam;
    for (const char* naam :
         {"kromme.tvk.tolvane-aB3dE9", ".kromme.tvk.aB3dE9", ".kromme.tvk.tolvane-aB3dE", ".kromme.tvk.tolvane-aB3dE9x",
          ".kromme.tvk.tolvane-aB3-E9", ".tolvane-aB3dE9", "kromme.tvk", ".kromme.tvk~"})
        EXPECT_FALSE(TijdelijkBestand::is_tijdelijke_naam(naam)) << naam;
}

TEST(TijdelijkeResten, DeVolgendeOpslagRuimtDeRestenVanAfgebrokenOpslagenOp)
{
    OpslagOpstelling o;
    const fs::path doel = o.pad("kromme.tvk");
    OpslagOpstelling::schrijf_bytes(doel, {1, 2, 3, 4});
    // Each save removes what the one before it left: never more than one.
    for (int i = 0; i < 12; ++i) {
        afgebroken_opslag(doel, Bestandssoort::gebruiker);
        // The child dies inside its writer and still only one leftover remains, so the older one
        // must be gone before data is written. Without the clearing the count would be i + 1.
        ASSERT_EQ(resten_in(o.map).size(), 1u) << i;
    }
    EXPECT_EQ(OpslagOpstelling::lees_bytes(doel), (Bytes{1, 2, 3, 4}));
    // Leftovers of other files in the folder go too.
    afgebroken_opslag(o.pad("ander.tvk"), Bestandssoort::eigen);
    // Saves of the kind eigen leave the folder as it is: the one leftover of the loop and these
    // two make three.
    afgebroken_opslag(o.pad("derde.tvk"), Bestandssoort::eigen);
    ASSERT_EQ(resten_in(o.map).size(), 3u);

    // Names the program did not make, or that are not plain files of its own.
    const std::vector<std::string> vreemd = {".kromme.tvk.aB3dE9", "kromme.tvk~", ".kromme.tvk.tolvane-x"};
    for (const auto& naam : vreemd)
        OpslagOpstelling::schrijf_bytes(o.pad(naam), {7});
    OpslagOpstelling::schrijf_bytes(o.pad("slachtoffer"), {8});
    // The link, the file with a second name and the folder all fit the pattern, down to the six
    // characters at the end; what they are must spare them, not what they are called.
    fs::create_symlink(o.pad("slachtoffer"), o.pad(".a.tvk.tolvane-link00"));
    OpslagOpstelling::schrijf_bytes(o.pad(".b.tvk.tolvane-twee00"), {9});
    fs::create_hard_link(o.pad(".b.tvk.tolvane-twee00"), o.pad("tweede-naam"));
    fs::create_directory(o.pad(".c.tvk.tolvane-map000"));

    ASSERT_EQ(Bestandsschrijver::schrijf(doel, curve, Bestandssoort::gebruiker, gewoon), "");
    EXPECT_EQ(OpslagOpstelling::lees_bytes(doel), curve);
    // The three real leftovers are gone and the three lookalikes stay. The lists are compared in
    // order, so namen_in has to give the names sorted.
    EXPECT_EQ(resten_in(o.map),
              (std::vector<std::string>{".a.tvk.tolvane-link00", ".b.tvk.tolvane-twee00", ".c.tvk.tolvane-map000"}));
    for (const auto& naam : vreemd)
        EXPECT_EQ(OpslagOpstelling::lees_bytes(o.pad(naam)), Bytes{7}) << naam;
    EXPECT_EQ(OpslagOpstelling::lees_bytes(o.pad("slachtoffer")), Bytes{8});
}

TEST(TijdelijkeResten, DeRestenVanEenAndereGebruikerBlijven)
{
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving a file to another user needs the superuser";
    OpslagOpstelling o;
    // The ending nobody has six letters, so the name fits the pattern and only the owner can keep
    // the file from being removed.
    const fs::path rest = o.pad(".kromme.tvk.tolvane-nobody");
    OpslagOpstelling::schrijf_bytes(rest, {5});
    ASSERT_EQ(::chown(rest.c_str(), gewone_gebruiker::nobody, gewone_gebruiker::nobody), 0);
    ASSERT_EQ(Bestandsschrijver::schrijf(o.pad("kromme.tvk"), curve, Bestandssoort::gebruiker, gewoon), "");
    EXPECT_EQ(OpslagOpstelling::lees_bytes(rest), Bytes{5});
}

// Another editor's save that is still under way is no leftover.
TEST(TijdelijkeResten, EenOpslagDieNogBezigIsBlijftStaan)
{
    OpslagOpstelling o;
    const fs::path doel = o.pad("kromme.tvk");
    // bezig carries the child's sign that it is in its writer, verder the parent's leave to go on.
    int bezig[2], verder[2];
    ASSERT_EQ(::pipe(bezig), 0);
    ASSERT_EQ(::pipe(verder), 0);
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        auto traag = [&](int fd, const unsigned char* data, std::size_t aantal) -> long {
            char teken = 'b';
            (void)!::write(bezig[1], &teken, 1);
            (void)!::read(verder[0], &teken, 1);
            return static_cast<long>(::write(fd, data, aantal));
        };
        const bool gelukt = Bestandsschrijver::schrijf(doel, Bytes(36, 6), Bestandssoort::gebruiker, traag).empty();
        ::_exit(gelukt ? 0 : 1);
    }
    char teken = 0;
    // Blocks until the child is inside its writer, before that has written a byte; without this
    // the parent could look too early.
    ASSERT_EQ(::read(bezig[0], &teken, 1), 1);
    ASSERT_EQ(resten_in(o.map).size(), 1u);
    // Saves to the same folder, so it would clear the child's file if it took that for a leftover.
    // Its own temporary file is gone once it succeeds, which leaves a count of 1.
    ASSERT_EQ(Bestandsschrijver::schrijf(o.pad("ander.tvk"), curve, Bestandssoort::gebruiker, gewoon), "");
    EXPECT_EQ(resten_in(o.map).size(), 1u);
    ASSERT_EQ(::write(verder[1], &teken, 1), 1);
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(OpslagOpstelling::lees_bytes(doel), Bytes(36, 6));
    EXPECT_TRUE(resten_in(o.map).empty());
}

// The resten of a run that crashed in its version folder go when the next
// editor takes that folder; the version files themselves stay.
TEST(TijdelijkeResten, EenVersiemapWordtBijHetOvernemenOpgeruimd)
{
    OpslagOpstelling o;
    const fs::path basis = o.pad("programma");
    auto slot = VersieSlot::neem(basis);
    ASSERT_TRUE(slot);
    OpslagOpstelling::schrijf_bytes(slot->map() / "1.tvk", curve);
    for (int i = 0; i < 5; ++i)
        afgebroken_opslag(slot->map() / "2.tvk", Bestandssoort::eigen);
    ASSERT_EQ(resten_in(slot->map()).size(), 5u);
    // Lets go of the first slot before the second is taken, so that the folder is free to be taken
    // over.
    slot.reset();
    slot = VersieSlot::neem(basis);
    ASSERT_TRUE(slot);
    EXPECT_TRUE(resten_in(slot->map()).empty());
    bool bewaard = false;
    // The old version file is now looked for in a subfolder whose name begins with sessie-; rfind
    // with position 0 tests just that prefix.
    for (const auto& naam : OpslagOpstelling::namen_in(slot->map()))
        if (naam.rfind("sessie-", 0) == 0)
            bewaard = OpslagOpstelling::lees_bytes(slot->map() / naam / "1.tvk") == curve;
    EXPECT_TRUE(bewaard);
}

}  // namespace
