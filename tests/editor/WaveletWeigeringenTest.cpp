/*
 * Checks when the wavelet step is refused, and that a refusal leaves the model and the stored
 * version files as they were. One table of curves pairs each way of building a curve with the
 * reason expected, and the same reason text must appear in the status bar and in the message box.
 * Two further tests let the command be enabled and make the step fail on the disk: the coefficient
 * folder is gone, or its file has unusable content. All of them end in the same helper, which runs
 * the step outside the menu and compares snapshots taken before and after.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "editor/WaveletEditorOpstelling.h"
#include "storage/Opslag.h"
#include "support/EditorOpstelling.h"
#include "support/ModelControle.h"
#include "support/Waveletbestanden.h"

namespace fs = std::filesystem;

using namespace waveleteditor;

namespace {

// The dialog text around a reason. The reason carries no closing full stop, since this sentence
// and the one of reden_uit add their own.
std::string melding(const std::string& reden)
{
    return "De wavelettransformatie is niet uitgevoerd: " + reden + ". De kromme is niet veranderd.";
}

std::string reden_uit(const std::string& reden) { return "WaveletTransformatie kan nu niet: " + reden + "."; }

// The step, chosen while the command is disabled (as a stale menu would):
// refused with the message of reden, no version, the curve as it was.
void verwacht_geweigerd(EditorOpstelling& o, const std::string& reden)
{
    const ModelMoment voor = neem_moment(o.t());
    const auto bestanden = o.versiebestanden();
    // Drops messages of earlier steps, such as a first refusal through the menu, so that the count
    // of one below belongs to this attempt alone.
    o.dialogen.meldingen.clear();
    buiten_het_menu(o.t(), Menu::mntBewerkenWavelet);
    ASSERT_EQ(o.dialogen.meldingen.size(), 1u);
    EXPECT_EQ(o.dialogen.meldingen[0].tekst, melding(reden));
    EXPECT_EQ(o.dialogen.meldingen[0].titel, "Tolvane");
    // The model and the files are compared separately: a step could restore the curve and still
    // leave a version behind.
    EXPECT_EQ(neem_moment(o.t()), voor);
    EXPECT_EQ(o.versiebestanden(), bestanden);
    o.dialogen.meldingen.clear();
}

}  // namespace

// The step is offered exactly where its matrices hold, and the status bar's
// reason says why not elsewhere; chosen anyway it refuses and stores nothing.
TEST(WaveletEditor, AlleenAangebodenWaarDeMatricesGelden)
{
    const std::string geen_kromme = "er is nog geen kromme (klik punten en zet een orde met ZetOrde, F4)";
    const std::string knopen =
        "de knopen liggen niet open uniform, en alleen daarvoor gelden de coëfficiënten "
        "(ZetOpenUniform, F6)";
    struct Geval {
        const char* omschrijving;
        std::function<void(EditorOpstelling&)> maak;
        // A function rather than a string, because one reason names the folder of the editor under
        // test. An empty reason means that the step must be offered.
        std::function<std::string(EditorOpstelling&)> reden;
    };
    const std::vector<Geval> gevallen = {
        {"empty canvas", [](EditorOpstelling&) {}, [&](EditorOpstelling&) { return geen_kromme; }},
        {"two points without an order",
         [](EditorOpstelling& o) {
             o.klik(1000, 1000);
             o.klik(3000, 2000);
         },
         [&](EditorOpstelling&) { return geen_kromme; }},
        {"7 points of order 4, ZetUniform",
         [](EditorOpstelling& o) {
             // 7 points of order 4 make 6 + 2 - 4 = 4 segments, a count the step accepts, so only
             // the uniform knots can be the reason.
             ASSERT_NO_FATAL_FAILURE(maak_kromme(o, 4, 7));
             ASSERT_TRUE(o.t().kies_menu(Menu::mntBewerkenKnopenZetuniform));
         },
         [&](EditorOpstelling&) { return knopen; }},
        {"6 points of order 4, open uniform, a knot inserted by a click",
         [](EditorOpstelling& o) {
             ASSERT_NO_FATAL_FAILURE(maak_kromme(o, 4, 6));
             const auto p = krommepunt(o.t().kromme(), 4.32);
             ASSERT_TRUE(o.t().kies_menu(Menu::mntBewerkenSplinePunt));
             o.klik(static_cast<float>(p[0]), static_cast<float>(p[1]));
             // The inserted knot turns 3 segments into 4. The count is now acceptable, which
             // leaves the uneven knots as the reason.
             ASSERT_EQ(segmenten(o), 4);
         },
         [&](EditorOpstelling&) { return knopen; }},
        {"3 segments", [](EditorOpstelling& o) { ASSERT_NO_FATAL_FAILURE(maak_kromme(o, 4, 6)); },
         [](EditorOpstelling&) {
             return std::string("de kromme heeft 3 segmenten, en de stap halveert er 2, 4, 8, 16, …");
         }},
        {"order 13, above the files",
         [](EditorOpstelling& o) {
             // 14 points of order 13 give 13 + 2 - 13 = 2 segments, hence level 1 and the file
             // name a.1.13.
             for (int i = 0; i < 14; ++i)
                 o.klik(klikpunt(i).X, klikpunt(i).Y);
             o.dialogen.getallen.push_back(std::vector<double>{13});
             ASSERT_TRUE(o.t().kies_menu(Menu::mntBewerkenKnopenOrdeKiezen));
             ASSERT_TRUE(o.t().kies_menu(Menu::mntBewerkenKnopenOpenUniform));
         },
         [](EditorOpstelling& o) {
             return "er is geen coëfficiëntenbestand a.1.13 in " + (o.map.pad() / "Wavelet").string() +
                    " voor 2 segmenten van orde 13";
         }},
        {"5 points of order 4, open uniform",
         [](EditorOpstelling& o) { ASSERT_NO_FATAL_FAILURE(maak_kromme(o, 4, 5)); },
         [](EditorOpstelling&) { return std::string(); }},
        {"halved, then back and forth through the version files (knots in single precision)",
         [](EditorOpstelling& o) {
             // 11 points give 8 segments and halving makes 16. Undo and redo then bring the halved
             // curve back from its version file, and its knots must still count as open uniform
             // after that rounding.
             ASSERT_NO_FATAL_FAILURE(maak_kromme(o, 4, 11));
             for (const Menu m : {Menu::mntBewerkenSplineHelft, Menu::mntBewerkenUndo, Menu::mntBewerkenRedo})
                 ASSERT_TRUE(o.t().kies_menu(m)) << m;
             ASSERT_EQ(segmenten(o), 16);
         },
         [](EditorOpstelling&) { return std::string(); }},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.omschrijving);
        EditorOpstelling o;
        start_met_waveletbestanden(o);
        ASSERT_NO_FATAL_FAILURE(g.maak(o));
        // The command status is refreshed by a repaint, so paint before reading it.
        o.t().Doek_Paint();
        const std::string reden = g.reden(o);
        EXPECT_EQ(o.t().commandostatus().menu(Menu::mntBewerkenWavelet).enabled, reden.empty());
        if (reden.empty()) {
            EXPECT_EQ(o.t().waarom_uit(Menu::mntBewerkenWavelet), "");
            continue;
        }
        EXPECT_EQ(o.t().waarom_uit(Menu::mntBewerkenWavelet), reden_uit(reden));
        // The menu itself turns a disabled command away, which is why the helper has to go around
        // it.
        EXPECT_FALSE(o.t().kies_menu(Menu::mntBewerkenWavelet));
        verwacht_geweigerd(o, reden);
    }
}

// The folder gone after the menus were set: the step says so, keeps the
// curve and stores no version; the next repaint disables it.
TEST(WaveletEditor, OntbrekendeCoefficientenmapWordtGeweigerd)
{
    EditorOpstelling o;
    start_met_waveletbestanden(o);
    ASSERT_NO_FATAL_FAILURE(maak_kromme(o, 3, 6));  // 4 segments
    ASSERT_TRUE(o.t().commandostatus().menu(Menu::mntBewerkenWavelet).enabled);
    // Removes a single entry and would throw on a directory that still holds files, so it depends
    // on how the set-up made Wavelet. Without a repaint the command stays enabled.
    fs::remove(o.map.pad() / "Wavelet");
    verwacht_geweigerd(o, "de directory " + (o.map.pad() / "Wavelet").string() + " bestaat niet");
    o.t().Doek_Paint();
    EXPECT_FALSE(o.t().commandostatus().menu(Menu::mntBewerkenWavelet).enabled);
}

// A coefficient file that is short, has a field without a number, or is not
// the analysis matrix of its level and order (A P is not I) is refused with a
// message that names the file, and stores no version: undo still finds the
// versions as they were.
TEST(WaveletEditor, OnbruikbaarBestandWordtGeweigerdZonderVersie)
{
    // Order 2 with 4 segments needs 3 rows of 5 numbers, so two rows give 10 of 15, and the last
    // field of the third row is field 15. In the last case all fields are numbers, but the middle
    // row times P gives 1.5e38, 2e38, 1.5e38 instead of 0, 1, 0.
    const std::vector<std::pair<std::string, std::string>> gevallen = {
        {"1               0               0               0               0               \n"
         "0               0               1               0               0               \n",
         "is onbruikbaar: het bevat 10 getallen waar er 15 horen"},
        {"1               0               0               0               0               \n"
         "0               0               1               0               0               \n"
         "0               0               0               0               :x              \n",
         "is onbruikbaar: veld 15 is geen getal"},
        {"1               0               0               0               0               \n"
         "1e38            1e38            1e38            1e38            1e38            \n"
         "0               0               0               0               1               \n",
         "is geen analysematrix van orde 2 voor 4 segmenten: A maal de verfijningsmatrix P is niet de "
         "eenheidsmatrix"},
    };
    for (const auto& [tekst, fout] : gevallen) {
        SCOPED_TRACE(fout);
        EditorOpstelling o;
        // Plain start, so that the folder made below holds just this one file.
        o.start();
        const fs::path bestand = o.map.pad() / "Wavelet" / "a.2.2";
        fs::create_directories(bestand.parent_path());
        // The temporary stream closes at the end of the statement, so the text is on disk before
        // the editor reads it.
        std::ofstream(bestand) << tekst;
        ASSERT_NO_FATAL_FAILURE(maak_kromme(o, 2, 5));  // 4 segments
        // Enabled in spite of the bad content, which comes to light when the step runs.
        EXPECT_TRUE(o.t().commandostatus().menu(Menu::mntBewerkenWavelet).enabled);
        const int versie = o.t().opslag().versie();

        // True means that the command was carried out, not that the curve changed; the version
        // number shows the refusal.
        ASSERT_TRUE(o.t().kies_menu(Menu::mntBewerkenWavelet));
        EXPECT_EQ(o.t().opslag().versie(), versie);
        ASSERT_NO_FATAL_FAILURE(verwacht_geweigerd(o, "het coëfficiëntenbestand " + bestand.string() + " " + fout));
        ASSERT_TRUE(o.t().kies_menu(Menu::mntBewerkenUndo));
        // Had either refused attempt stored a version, one undo would not end up one below the
        // number noted before them.
        EXPECT_EQ(o.t().opslag().versie(), versie - 1);
    }
}
