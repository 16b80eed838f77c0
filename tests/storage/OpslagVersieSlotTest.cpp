// Each running editor holds a version folder of its own.
#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <memory>
#include <set>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include "storage/VersieSlot.h"
#include "support/OpslagOpstelling.h"

namespace fs = std::filesystem;

namespace {

// Checks how VersieSlot::neem hands out version folders under a base folder and how they become
// free again. A slot is held for as long as its object lives, so the tests keep the returned
// pointers and reset them to release a folder. The lowest free number is taken first, beginning
// with undoredo, then undoredo-2 and on to undoredo-100; past that a new name is made up. Slots
// are taken within one process, and also against a forked child that is killed while holding one.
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

    // Plays the part of a version file from an earlier run, to be found again once the folder
    // changes hands.
    OpslagOpstelling::schrijf_bytes(eerste->map() / "1.tvk", {1, 2, 3, 4});
    eerste.reset();
    auto derde = VersieSlot::neem(basis);
    ASSERT_TRUE(derde);
    EXPECT_EQ(derde->map(), basis / "undoredo");
    // Taking a folder over deletes nothing in it: the run before is kept aside.
    EXPECT_FALSE(fs::exists(derde->map() / "1.tvk"));
    // Indexing the names relies on sorted order, in which sessie- comes before tolvane.slot.
    const auto namen = OpslagOpstelling::namen_in(derde->map());
    ASSERT_EQ(namen.size(), 2u);
    EXPECT_EQ(namen[0].rfind("sessie-", 0), 0u) << namen[0];
    EXPECT_EQ(namen[1], "tolvane.slot");
    EXPECT_EQ(OpslagOpstelling::lees_bytes(derde->map() / namen[0] / "1.tvk"),
              (std::vector<unsigned char>{1, 2, 3, 4}));
    // derde holds undoredo and tweede still holds undoredo-2, so the third number is next.
    auto vierde = VersieSlot::neem(basis);
    ASSERT_TRUE(vierde);
    EXPECT_EQ(vierde->map(), basis / "undoredo-3");
}

TEST(OpslagVersieSlot, HetSlotVanEenGestoptProcesWordtOvergenomen)
{
    OpslagOpstelling o;
    const fs::path basis = o.pad("programma");
    int pijp[2];
    // Made before the fork so that both processes share it.
    ASSERT_EQ(::pipe(pijp), 0);
    const pid_t kind = ::fork();
    ASSERT_GE(kind, 0);
    if (kind == 0) {
        // Another editor: takes the folder and stays until it is killed.
        ::close(pijp[0]);
        auto slot = VersieSlot::neem(basis);
        // The child cannot report a failed assertion to the parent's test, so it sends its result
        // as one letter.
        const char teken = slot && slot->map() == basis / "undoredo" ? 'j' : 'n';
        (void)!::write(pijp[1], &teken, 1);
        ::pause();
        ::_exit(0);
    }
    ::close(pijp[1]);
    // The read waits until the child has its slot. The parent closed its own write end, so a child
    // that dies early gives 0 bytes and not an endless wait.
    char teken = 0;
    ASSERT_EQ(::read(pijp[0], &teken, 1), 1);
    ::close(pijp[0]);
    EXPECT_EQ(teken, 'j');

    auto hier = VersieSlot::neem(basis);
    ASSERT_TRUE(hier);
    EXPECT_EQ(hier->map(), basis / "undoredo-2");

    ::kill(kind, SIGKILL);  // a crash: nothing is released by the program
    // Waiting makes sure the process is gone, and its hold on the folder with it, before the next
    // slot is asked for.
    int status = 0;
    ::waitpid(kind, &status, 0);
    auto daarna = VersieSlot::neem(basis);
    ASSERT_TRUE(daarna);
    EXPECT_EQ(daarna->map(), basis / "undoredo");
}

// Never two editors in one folder: with every numbered folder taken (or
// not a folder) each editor gets a new folder of its own.
TEST(OpslagVersieSlot, AlleGenummerdeMappenBezetGeeftEenNieuweEigenMap)
{
    OpslagOpstelling o;
    const fs::path basis = o.pad("programma");
    // Keeps every slot alive; one that was destroyed would free its folder for the next call.
    std::vector<std::unique_ptr<VersieSlot>> sloten;
    for (int i = 0; i < 100; ++i) {
        sloten.push_back(VersieSlot::neem(basis));
        ASSERT_TRUE(sloten.back()) << i;
    }
    // The first folder carries no number, so index 99 holds number 100.
    EXPECT_EQ(sloten.back()->map(), basis / "undoredo-100");
    std::set<fs::path> mappen;
    for (int i = 0; i < 3; ++i) {
        auto extra = VersieSlot::neem(basis);
        ASSERT_TRUE(extra);
        EXPECT_EQ(extra->map().parent_path(), basis);
        EXPECT_EQ(extra->map().filename().string().rfind("undoredo-", 0), 0u);
        EXPECT_TRUE(fs::is_directory(extra->map()));
        // Recorded before the move below, which leaves extra empty.
        mappen.insert(extra->map());
        sloten.push_back(std::move(extra));
    }
    EXPECT_EQ(mappen.size(), 3u);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(mappen.count(sloten[static_cast<std::size_t>(i)]->map()), 0u) << i;
    // Index i holds number i + 1, so this frees undoredo-42, which must be preferred to another
    // made-up name.
    sloten[41].reset();
    auto vrij = VersieSlot::neem(basis);
    ASSERT_TRUE(vrij);
    EXPECT_EQ(vrij->map(), basis / "undoredo-42");
}

TEST(OpslagVersieSlot, GenummerdeNamenDieGeenMapZijnGevenEenNieuweEigenMap)
{
    OpslagOpstelling o;
    const fs::path basis = o.pad("programma");
    fs::create_directory(basis);
    // Plain files occupy all hundred names, so none of them can serve as a folder.
    OpslagOpstelling::schrijf_bytes(basis / "undoredo", {9});
    for (int i = 2; i <= 100; ++i)
        OpslagOpstelling::schrijf_bytes(basis / ("undoredo-" + std::to_string(i)), {9});
    auto a = VersieSlot::neem(basis);
    auto b = VersieSlot::neem(basis);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a->map(), b->map());
    // Raw pointers, because a unique_ptr cannot be copied into an initializer list.
    for (const auto& slot : {a.get(), b.get()})
        EXPECT_TRUE(fs::is_directory(slot->map())) << slot->map();
    // One of the files in the way, read back to show that it was not replaced.
    EXPECT_EQ(OpslagOpstelling::lees_bytes(basis / "undoredo-7"), (std::vector<unsigned char>{9}));
}

TEST(OpslagVersieSlot, GeenMapTeMakenGeeftNiets)
{
    OpslagOpstelling o;
    // The base itself is a file, so no folder can be made below it and neem answers with a null
    // pointer.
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
