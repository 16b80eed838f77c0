// One rule for links in the program's own folders: a link the program did
// not make is never followed, for any file or folder it creates or writes
// there. Every case plants links to a victim whose bytes are checked after.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "editor/ProgrammaMappen.h"
#include "geometry/coordinaten.h"
#include "settings/Kleurtjes.h"
#include "storage/Opslag.h"
#include "storage/VersieSlot.h"
#include "support/EditorOpstelling.h"
#include "support/ModelControle.h"
#include "support/OpslagOpstelling.h"

namespace fs = std::filesystem;
using Bytes = std::vector<unsigned char>;

namespace {

// The zero in the middle is no end mark: the bytes are compared as a vector over the full length.
const Bytes slachtofferbytes = {'g', 'e', 'h', 'e', 'i', 'm', 0, 1, 2, 3, 4, 5};

// A file elsewhere that a planted link points to, and a name that does not
// exist yet, for a dangling link.
struct Slachtoffer {
    explicit Slachtoffer(const OpslagOpstelling& o) : bestand(o.pad("slachtoffer")), nergens(o.pad("nergens") / "nieuw")
    {
        OpslagOpstelling::schrijf_bytes(bestand, slachtofferbytes);
        // The folder of the missing file must exist. Without it, creating a file through the
        // dangling link would fail anyway and the check on nergens would prove nothing.
        fs::create_directory(o.pad("nergens"));
    }
    void controleer() const
    {
        EXPECT_EQ(OpslagOpstelling::lees_bytes(bestand), slachtofferbytes);
        // symlink_status does not follow links, so even a dangling link left at this name would
        // count as something made there.
        EXPECT_FALSE(fs::exists(fs::symlink_status(nergens))) << "a file was made at a link's target";
    }
    fs::path bestand, nergens;
};

TEST(Koppelingen, DeSchrijfproefVolgtGeenKoppelingEnLaatNietsAchter)
{
    // The two kinds catch different faults: a link to a file shows overwriting, a dangling link
    // shows creation at the target.
    for (bool bungelend : {false, true}) {
        SCOPED_TRACE(bungelend ? "dangling link" : "link to a file");
        OpslagOpstelling o;
        const Slachtoffer s(o);
        const fs::path data = o.pad("share") / "tolvane";
        fs::create_directories(data);
        // The link occupies the very name that the write probe uses, so the probe meets it when
        // the folders are chosen.
        fs::create_symlink(bungelend ? s.nergens : s.bestand, data / ".tolvane-schrijfproef");
        const auto voor = OpslagOpstelling::namen_in(data);

        const ProgrammaMappen mappen = bepaal_mappen(o.pad("bin"));
        EXPECT_EQ(mappen.schrijf, data);
        // The occupied name must not count against the folder: it is still chosen and still judged
        // writable.
        EXPECT_TRUE(mappen.schrijfbaar);
        s.controleer();
        EXPECT_TRUE(fs::is_symlink(data / ".tolvane-schrijfproef"));
        // The planted link is in both lists, so equality means that the probe neither removed it
        // nor left a file of its own.
        EXPECT_EQ(OpslagOpstelling::namen_in(data), voor);
    }
}

TEST(Koppelingen, EenInstellingenbestandDatEenKoppelingIsWordtNietGevolgd)
{
    for (bool bungelend : {false, true}) {
        SCOPED_TRACE(bungelend ? "dangling link" : "link to a file");
        OpslagOpstelling o;
        const Slachtoffer s(o);
        const fs::path map = o.pad("programma");
        fs::create_directory(map);
        // The link stands where the settings file belongs, so Kleurtjes finds it on construction.
        fs::create_symlink(bungelend ? s.nergens : s.bestand, map / "tolvane");
        NepDialogen dialogen;
        Kleurtjes k(map, dialogen, "Tolvane");
        // This holds for both kinds, so a link counts as no settings file even when its target
        // exists.
        EXPECT_FALSE(k.file_bestaat);
        EXPECT_FALSE(k.bestand_open());
        // Record 1 is read before the writes below, so no colour kept in memory can be mistaken
        // for one read from the file.
        EXPECT_FALSE(k.lees_record(1));  // the victim's bytes are no settings
        EXPECT_FALSE(k.schrijf_record(1, rgb(1, 2, 3)));
        EXPECT_FALSE(k.schrijf_record(12, rgb(1, 2, 3)));
        // The write to record 12 reported failure, yet the colour can be read back: a refused file
        // costs the storage, not the setting during the run.
        EXPECT_EQ(k.lees_record(12), rgb(1, 2, 3));  // kept for this run
        // Both writes failed and the file could not be opened, but together they give one message.
        ASSERT_EQ(dialogen.meldingen.size(), 1u) << "said once";
        EXPECT_TRUE(dialogen.gemeld("kan niet worden aangemaakt (er staat een koppeling onder die naam"));
        s.controleer();
        EXPECT_TRUE(fs::is_symlink(map / "tolvane"));
    }
}

TEST(Koppelingen, EenVersiemapOfSlotbestandDatEenKoppelingIsWordtOvergeslagen)
{
    struct Geval {
        const char* naam;
        fs::path koppeling;  // relative to the program folder
        bool naar_map;
    };
    // Each case spoils undoredo in another way, as a folder or through its lock file, and each
    // must lead to the next folder, undoredo-2.
    const std::vector<Geval> gevallen = {
        {"folder link", "undoredo", true},
        {"lock file link", "undoredo/tolvane.slot", false},
        {"dangling lock file link", "undoredo/tolvane.slot", false},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.naam);
        OpslagOpstelling o;
        const Slachtoffer s(o);
        const fs::path basis = o.pad("programma");
        fs::create_directories(basis / "undoredo");
        const fs::path victim_map = o.pad("slachtoffermap");
        fs::create_directory(victim_map);
        // The victim folder holds a file with the name of a first version, so writing or clearing
        // versions through the link would change or remove it.
        OpslagOpstelling::schrijf_bytes(victim_map / "1.tvk", slachtofferbytes);
        if (g.naar_map) {
            // The folder is still empty, so a plain remove suffices; it must go before the link
            // can take its name.
            fs::remove(basis / "undoredo");
            fs::create_directory_symlink(victim_map, basis / g.koppeling);
        } else {
            // The word dangling in the case name selects the target, so renaming a case can change
            // what it tests.
            const bool bungelend = std::string(g.naam).find("dangling") != std::string::npos;
            fs::create_symlink(bungelend ? s.nergens : s.bestand, basis / g.koppeling);
        }
        auto slot = VersieSlot::neem(basis);
        ASSERT_TRUE(slot);
        // The spoiled folder is passed over without being repaired, and taking the lock still
        // succeeds.
        EXPECT_EQ(slot->map(), basis / "undoredo-2");
        s.controleer();
        EXPECT_EQ(OpslagOpstelling::namen_in(victim_map), (std::vector<std::string>{"1.tvk"}));
        EXPECT_EQ(OpslagOpstelling::lees_bytes(victim_map / "1.tvk"), slachtofferbytes);
    }
}

TEST(Koppelingen, VersiebestandenWordenNietDoorEenKoppelingGeschrevenOfGelezen)
{
    EditorOpstelling o;
    o.start();
    Tolvane& t = o.t();
    OpslagOpstelling hulp;
    // The files outside the editor's folder live in a second setup, so they stay apart from the
    // version files.
    const Slachtoffer s(hulp);
    o.klik(1000, 1000);  // version 2
    // A link under the name of the next version is replaced, not written through.
    fs::create_symlink(s.bestand, t.opslag().versiebestand(3));
    o.klik(2000, 2000);
    // The click stores version 3 under a name that was a link; afterwards a regular file with the
    // new curve stands there.
    EXPECT_FALSE(fs::is_symlink(t.opslag().versiebestand(3)));
    EXPECT_EQ(verschil_met_bestand(t, o.versie_bytes(3)), "");
    s.controleer();

    // A version that became a link to some curve file is not read.
    OpslagOpstelling::schrijf_bytes(hulp.pad("kromme.tvk"), o.versie_bytes(3));
    // The link planted below leads to a copy of version 3, a curve that can be read, so the
    // refusal can come only from the link and not from the contents.
    fs::remove(t.opslag().versiebestand(2));
    fs::create_symlink(hulp.pad("kromme.tvk"), t.opslag().versiebestand(2));
    const ModelMoment voor = neem_moment(t);
    // The editor stands at version 3, so undo asks for version 2, the one that is now a link. The
    // model must come out unchanged.
    t.kies_menu(Menu::mntBewerkenUndo);
    EXPECT_TRUE(o.dialogen.gemeld("er staat een koppeling onder die naam, en die volgt dit programma niet"));
    EXPECT_EQ(neem_moment(t), voor);
}

TEST(Koppelingen, EenVersiemapDieDoorEenKoppelingIsVervangenKrijgtNiets)
{
    EditorOpstelling o;
    o.start();
    Tolvane& t = o.t();
    o.klik(1000, 1000);
    const fs::path map = t.opslag().versiemap();
    OpslagOpstelling hulp;
    const fs::path victim_map = hulp.pad("slachtoffermap");
    fs::create_directory(victim_map);
    // The folder is moved aside while the editor runs, and the link then takes its path. The check
    // made when the folder was first taken therefore does not cover this; the save itself has to
    // notice.
    fs::rename(map, o.map.pad() / "weg");
    fs::create_directory_symlink(victim_map, map);

    o.klik(2000, 2000);
    EXPECT_TRUE(fs::is_empty(victim_map));
    EXPECT_TRUE(o.dialogen.gemeld("kan niet worden opgeslagen"));
    // Degree 1 means two points: the first click, stored before the swap, and the second, whose
    // save failed.
    EXPECT_EQ(t.kromme().c.graad(), 1);  // the change stays in memory
}

}  // namespace
