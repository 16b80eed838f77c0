// Each running editor holds a version folder of its own.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <memory>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "storage/VersieSlot.h"
#include "support/OpslagOpstelling.h"

namespace fs = std::filesystem;

namespace {

// The first folder has no number and the next ones count from 2. A new slot gets the first one
// that is free.
TEST(OpslagVersieSlot, TweeSlotenKrijgenElkEenEigenMap)
{
    OpslagOpstelling o;
    const fs::path basis = o.pad("programma");
    auto eerste = VersieSlot::neem(basis);
    auto tweede = VersieSlot::neem(basis);
    ASSERT_TRUE(eerste && tweede);
    EXPECT_EQ(eerste->map(), basis / "undoredo");
    EXPECT_EQ(tweede->map(), basis / "undoredo-2");
    EXPECT_TRUE(fs::is_directory(basis / "undoredo-2"));

    OpslagOpstelling::schrijf_bytes(eerste->map() / "1.tvk", {1, 2, 3, 4});
    // Destroying the slot frees its folder while the second stays taken, so the third slot gets
    // the first name back.
    eerste.reset();
    auto derde = VersieSlot::neem(basis);
    ASSERT_TRUE(derde);
    EXPECT_EQ(derde->map(), basis / "undoredo");
    // Taking a folder over deletes nothing in it.
    EXPECT_EQ(OpslagOpstelling::lees_bytes(derde->map() / "1.tvk"),
              (std::vector<unsigned char>{1, 2, 3, 4}));
    // The first two folders are held again, by derde and tweede, so the count moves on to 3.
    auto vierde = VersieSlot::neem(basis);
    ASSERT_TRUE(vierde);
    EXPECT_EQ(vierde->map(), basis / "undoredo-3");
}

// Uses a real child process, because a killed process runs no destructor: its folder must come
// free without any help from VersieSlot's own code.
TEST(OpslagVersieSlot, HetSlotVanEenGestoptProcesWordtOvergenomen)
{
    OpslagOpstelling o;
    const fs::path basis = o.pad("programma");
    int pijp[2];
    ASSERT_EQ(::pipe(pijp), 0);
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        // Another editor: takes the folder and stays until it is killed.
        ::close(pijp[0]);
        // The child holds this slot until the signal ends it, and reports 'j' only if it got the
        // first folder.
        auto slot = VersieSlot::neem(basis);
        const char teken = slot && slot->map() == basis / "undoredo" ? 'j' : 'n';
        (void)!::write(pijp[1], &teken, 1);
        ::pause();
        ::_exit(0);
    }
    ::close(pijp[1]);
    char teken = 0;
    // Waits until the child has taken its folder; without this the parent could get there first. A
    // child that died early would give 0 bytes here, as the parent's write end is closed.
    ASSERT_EQ(::read(pijp[0], &teken, 1), 1);
    ::close(pijp[0]);
    EXPECT_EQ(teken, 'j');

    auto hier = VersieSlot::neem(basis);
    ASSERT_TRUE(hier);
    EXPECT_EQ(hier->map(), basis / "undoredo-2");

    ::kill(kind, SIGKILL);  // a crash: nothing is released by the program
    // kill only sends the signal, so waitpid must see the child gone before the folder is asked
    // for again.
    int status = 0;
    ::waitpid(kind, &status, 0);
    auto daarna = VersieSlot::neem(basis);
    ASSERT_TRUE(daarna);
    EXPECT_EQ(daarna->map(), basis / "undoredo");
}

TEST(OpslagVersieSlot, NaHonderdBezetteMappenNiets)
{
    OpslagOpstelling o;
    const fs::path basis = o.pad("programma");
    std::vector<std::unique_ptr<VersieSlot>> sloten;
    for (int i = 0; i < 100; ++i) {
        sloten.push_back(VersieSlot::neem(basis));
        ASSERT_TRUE(sloten.back()) << i;
    }
    EXPECT_EQ(sloten.back()->map(), basis / "undoredo-100");
    EXPECT_EQ(VersieSlot::neem(basis), nullptr);
    // Index 0 holds the unnumbered folder, so index 41 holds number 42, now the only free one.
    sloten[41].reset();
    auto vrij = VersieSlot::neem(basis);
    ASSERT_TRUE(vrij);
    EXPECT_EQ(vrij->map(), basis / "undoredo-42");
}

TEST(OpslagVersieSlot, GeenMapTeMakenGeeftNiets)
{
    OpslagOpstelling o;
    // The base itself is a file, so no folder can be made under it and neem returns null.
    OpslagOpstelling::schrijf_bytes(o.pad("bestand"), {0});
    EXPECT_EQ(VersieSlot::neem(o.pad("bestand")), nullptr);
    // A file where a version folder should be is passed by.
    const fs::path basis = o.pad("programma");
    fs::create_directory(basis);
    OpslagOpstelling::schrijf_bytes(basis / "undoredo", {0});
    auto slot = VersieSlot::neem(basis);
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->map(), basis / "undoredo-2");
}

}  // namespace
