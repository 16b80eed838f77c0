// The command line as the program reads it: the window, --help, and the
// export with its view words and canvas size.
#include <gtest/gtest.h>

#include "editor/Opdrachtregel.h"

using Soort = Opdrachtregel::Soort;

TEST(Opdrachtregel, ExportMetBeeldenEnGrootte)
{
    // The extension in capitals and the capital X in the size are both accepted. The view words
    // are stricter: "Bezier" with a capital is refused further down.
    const Opdrachtregel r = lees_opdrachtregel(
        {"--exporteer", "f.TEX", "k.tvk", "--beeld", "meng,deboor=-0.25,presentatie", "--grootte", "800X600"});
    ASSERT_EQ(r.soort, Soort::exporteer) << r.fout;
    EXPECT_EQ(r.exporteer.uit, "f.TEX");
    EXPECT_EQ(r.exporteer.kromme, "k.tvk");
    // The word deboor=-0.25 adds nothing to this list; its number lands in deboor_t, so a negative
    // parameter is read as a value and not as an option.
    EXPECT_EQ(r.exporteer.beelden, (std::vector<Menu>{Menu::mntBeeldMengFuncties, Menu::mntBeeldPresentatie}));
    EXPECT_EQ(r.exporteer.deboor_t, -0.25);
    EXPECT_EQ(r.exporteer.breedte, 800);
    EXPECT_EQ(r.exporteer.hoogte, 600);

    const Opdrachtregel kaal = lees_opdrachtregel({"--exporteer", "f.png", "k.tvk", "--beeld", ""});
    ASSERT_EQ(kaal.soort, Soort::exporteer);
    EXPECT_TRUE(kaal.exporteer.beelden.empty()) << "an empty list: every view off";
    EXPECT_FALSE(kaal.exporteer.breedte) << "the design size";
}

TEST(Opdrachtregel, VensterHulpEnWeigeringen)
{
    EXPECT_EQ(lees_opdrachtregel({}).soort, Soort::venster);
    // A file name without --exporteer still means the window.
    EXPECT_EQ(lees_opdrachtregel({"kromme.tvk"}).soort, Soort::venster);
    EXPECT_EQ(lees_opdrachtregel({"--help"}).soort, Soort::hulp);
    EXPECT_NE(hulptekst().find("--exporteer UIT KROMME.tvk [--beeld LIJST] [--grootte BxH]"), std::string::npos);
    // Each row breaks one rule. A decimal comma splits the list, so "deboor=1,5" leaves a stray
    // word "5", and in "map.png/f" the dot belongs to the directory, which leaves the file itself
    // without an extension.
    const std::vector<std::vector<std::string>> fout = {
        {"--exporteer", "f.png", "k.tvk", "--beeld", "bezier,,meng"},
        {"--exporteer", "f.png", "k.tvk", "--beeld", "Bezier"},
        {"--exporteer", "f.png", "k.tvk", "--beeld", "deboor=1,5"},
        {"--exporteer", "f.png", "k.tvk", "--beeld", "deboor=inf"},
        {"--exporteer", "f.png", "k.tvk", "--grootte", "800"},
        {"--exporteer", "f.png", "k.tvk", "--grootte", "8001x600"},
        {"--exporteer", "f.png", "k.tvk", "--grootte", "80x-6"},
        {"--exporteer", "f.png", "k.tvk", "--grootte"},
        {"--exporteer", "map.png/f", "k.tvk"},
    };
    for (const auto& argumenten : fout) {
        const Opdrachtregel r = lees_opdrachtregel(argumenten);
        // Every row has at least three words, so argumenten[1] exists; with the last word it tells
        // which row failed.
        EXPECT_EQ(r.soort, Soort::fout) << argumenten[1] << " " << argumenten.back();
        EXPECT_FALSE(r.fout.empty());
    }
}
