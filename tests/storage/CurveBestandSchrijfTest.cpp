// Writing a file: the name never holds a partial file, and a failed write
// leaves the old file and no temporary file behind.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "storage/CurveBestand.h"
#include "support/GewoneGebruiker.h"
#include "support/OpslagOpstelling.h"

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<unsigned char>;

// The plain write step: it returns the number of bytes taken, or -1 with errno set, just as write
// does.
long gewoon(int fd, const unsigned char* data, std::size_t aantal)
{
    return static_cast<long>(::write(fd, data, aantal));
}

// Takes toegestaan bytes, then reports a full disk.
Schrijffunctie vol_na(std::size_t toegestaan)
{
    // The count sits behind a shared pointer so that copies of the returned function draw on the
    // same budget.
    auto over = std::make_shared<std::size_t>(toegestaan);
    return [over](int fd, const unsigned char* data, std::size_t aantal) -> long {
        if (*over == 0) {
            errno = ENOSPC;
            return -1;
        }
        // With 8 bytes allowed, a request for 120 writes 8 and reports 8; the next call finds
        // nothing left and fails with ENOSPC.
        const std::size_t deel = std::min(aantal, *over);
        *over -= deel;
        return static_cast<long>(::write(fd, data, deel));
    };
}

// Counts up from begin and wraps after 255, so a lost or shifted piece shows up in a comparison.
Bytes reeks(std::size_t lengte, unsigned char begin)
{
    Bytes b(lengte);
    for (std::size_t i = 0; i < lengte; ++i)
        b[i] = static_cast<unsigned char>(begin + i);
    return b;
}

TEST(CurveBestandSchrijven, OverEenLangerBestandBlijftNietsAchter)
{
    OpslagOpstelling o;
    const fs::path doel = o.pad("kromme.tvk");
    // The old file has 500 bytes and the new one 36, so writing over it in place without
    // shortening it would leave a tail.
    OpslagOpstelling::schrijf_bytes(doel, reeks(500, 7));
    const Bytes nieuw = CurveBestand::maak_bytes(CurveGegevens{});
    ASSERT_EQ(Bestandsschrijver::schrijf(doel, nieuw, Bestandssoort::gebruiker, gewoon), "");
    EXPECT_EQ(OpslagOpstelling::lees_bytes(doel), nieuw);
    // The whole directory is compared, so a forgotten temporary file fails the test. The set-up
    // itself provides undoredo.
    EXPECT_EQ(OpslagOpstelling::namen_in(o.map), (std::vector<std::string>{"kromme.tvk", "undoredo"}));
}

TEST(CurveBestandSchrijven, KorteSchrijfstappenGevenHetHeleBestand)
{
    OpslagOpstelling o;
    const Bytes bytes = reeks(120, 1);
    // Ignores the requested length and takes one byte a call, so the writer has to go on from
    // where the last step ended, 120 times.
    auto byte_voor_byte = [](int fd, const unsigned char* data, std::size_t) -> long {
        return static_cast<long>(::write(fd, data, 1));
    };
    ASSERT_EQ(Bestandsschrijver::schrijf(o.pad("a.tvk"), bytes, Bestandssoort::eigen, byte_voor_byte), "");
    EXPECT_EQ(OpslagOpstelling::lees_bytes(o.pad("a.tvk")), bytes);
}

TEST(CurveBestandSchrijven, VolleSchijfLaatHetOudeBestandStaan)
{
    // The disk is full at once, after a first part, and with a single byte of the 120 still to go.
    for (std::size_t toegestaan : {0u, 8u, 119u}) {
        OpslagOpstelling o;
        const fs::path doel = o.pad("kromme.tvk");
        const Bytes oud = reeks(60, 100);
        OpslagOpstelling::schrijf_bytes(doel, oud);
        EXPECT_EQ(Bestandsschrijver::schrijf(doel, reeks(120, 0), Bestandssoort::gebruiker, vol_na(toegestaan)),
                  "de schijf is vol")
            << toegestaan;
        EXPECT_EQ(OpslagOpstelling::lees_bytes(doel), oud) << toegestaan;
        EXPECT_EQ(OpslagOpstelling::namen_in(o.map), (std::vector<std::string>{"kromme.tvk", "undoredo"}))
            << toegestaan;
    }
}

TEST(CurveBestandSchrijven, EenSchrijfstapZonderVoortgangTeltAlsVol)
{
    OpslagOpstelling o;
    // Zero bytes without an error sets no errno. A writer that merely tried again would never
    // finish.
    auto niets = [](int, const unsigned char*, std::size_t) -> long { return 0; };
    EXPECT_EQ(Bestandsschrijver::schrijf(o.pad("a.tvk"), reeks(8, 0), Bestandssoort::eigen, niets), "de schijf is vol");
    EXPECT_FALSE(fs::exists(o.pad("a.tvk")));
}

TEST(CurveBestandSchrijven, OntbrekendeMapOfEenMapOnderDeNaam)
{
    OpslagOpstelling o;
    EXPECT_EQ(Bestandsschrijver::schrijf(o.pad("weg/a.tvk"), reeks(8, 0), Bestandssoort::gebruiker, gewoon),
              "de map bestaat niet");
    // A directory already holds the target name; it must be refused and still be there afterwards.
    fs::create_directory(o.pad("map.tvk"));
    EXPECT_EQ(Bestandsschrijver::schrijf(o.pad("map.tvk"), reeks(8, 0), Bestandssoort::gebruiker, gewoon),
              "er staat een map met die naam");
    EXPECT_TRUE(fs::is_directory(o.pad("map.tvk")));
    EXPECT_EQ(OpslagOpstelling::namen_in(o.map), (std::vector<std::string>{"map.tvk", "undoredo"}));
}

TEST(CurveBestandSchrijven, GeenToestemming)
{
    // Root is not held back by permission bits, so the refusal shows only for an ordinary user.
    ALS_GEWONE_GEBRUIKER();
    OpslagOpstelling o;
    fs::create_directory(o.pad("dicht"));
    // Read and search rights without write: the directory can be entered, but no file can be made
    // in it.
    fs::permissions(o.pad("dicht"), fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(Bestandsschrijver::schrijf(o.pad("dicht/a.tvk"), reeks(8, 0), Bestandssoort::gebruiker, gewoon),
              "er is geen toestemming om daar te schrijven");
}

TEST(CurveBestandSchrijven, DeRechtenVanHetVervangenBestandBlijven)
{
    OpslagOpstelling o;
    const fs::path doel = o.pad("kromme.tvk");
    OpslagOpstelling::schrijf_bytes(doel, reeks(4, 0));
    ::chmod(doel.c_str(), 0640);
    // A newly made file would get its rights from the umask, so the writer has to carry 0640 over
    // to the replacement.
    ASSERT_EQ(Bestandsschrijver::schrijf(doel, reeks(36, 0), Bestandssoort::gebruiker, gewoon), "");
    struct stat st {};
    ASSERT_EQ(::stat(doel.c_str(), &st), 0);
    // The mask drops the file type bits that st_mode also holds.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

}  // namespace
