/*
 * Drives a whole editor through recording, playing and refusing lessons, where a lesson is a
 * folder with a les.txt and one curve file for each step. One fixture records a lesson through the
 * menus, the other saves three curves and writes les.txt itself. The tests then compare the bytes
 * of the step files with stored versions or with the curve in the editor, so a step has to come
 * back exactly. Dialogs are answered from queues: a file name, a caption or a yes or no has to be
 * pushed before the menu command that asks for it.
 */
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>

#include "editor/Les.h"
#include "editor/Beeldwoorden.h"
#include "storage/KrommeGegevens.h"
#include "storage/Opslag.h"
#include "support/EditorOpstelling.h"

namespace fs = std::filesystem;

namespace {

// A file that cannot be opened gives an empty vector, because the stream iterator is then at its
// end from the start.
std::vector<unsigned char> bytes_van(const fs::path& bestand)
{
    std::ifstream in(bestand, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces what the file held. Binary mode keeps line ends and tabs byte for byte as the test
// gives them.
void schrijf(const fs::path& bestand, const std::string& tekst)
{
    std::ofstream uit(bestand, std::ios::binary);
    uit << tekst;
}

const std::vector<Punt> zigzag = {{1000, 1000}, {2000, 3000}, {3000, 1000}, {4000, 3000}, {5000, 1000}};

// A lecturer's session: recording on, a curve of four cubic points made open
// uniform, the Bézier points switched on, a fifth point, a caption, halving.
struct Opgenomen {
    // The editor is declared before the path because the constructor derives the lesson folder
    // from the editor's own test folder, which is also called map.
    EditorOpstelling o;
    fs::path map;
    int eerste_versie = 0, laatste_versie = 0;

    Opgenomen()
    {
        o.start();
        map = o.map.pad() / "kromme.les";
        // Read before recording starts, so the recorded versions are those after this number, up
        // to and including laatste_versie.
        eerste_versie = o.t().opslag().versie();
        o.t().kies_menu(Menu::mntBestandLesOpnemen);
        o.maak_kromme(4, {zigzag.begin(), zigzag.begin() + 4});
        o.t().kies_menu(Menu::mntBeeldBezier);
        o.klik(zigzag[4].X, zigzag[4].Y);
        // The caption is given after the fifth point and before the halving, so it belongs to the
        // last step but one.
        o.dialogen.teksten.push_back("Vijf punten, orde 4");
        o.t().kies_menu(Menu::mntBestandLesBijschrift);
        o.t().kies_menu(Menu::mntBewerkenSplineHelft);
        laatste_versie = o.t().opslag().versie();
        o.dialogen.op_te_slaan.push_back((o.map.pad() / "kromme").string());  // the extension is added
        o.t().kies_menu(Menu::mntBestandLesOpnemen);
    }
};

TEST(Les, OpgenomenLesHoudtElkeVersieAlsStap)
{
    Opgenomen les;
    ASSERT_EQ(les.o.t().lesopname(), nullptr) << "switching it off wrote the lesson";
    Les gelezen;
    ASSERT_EQ(lees_les(les.map, gelezen), "");
    // Every version stored while recording is a step (the empty start curve is none).
    const int versies = les.laatste_versie - les.eerste_versie;
    ASSERT_EQ(static_cast<int>(gelezen.stappen.size()), versies);
    for (int i = 0; i < versies; ++i) {
        const fs::path bestand = les.map / (std::to_string(i + 1) + ".tvk");
        // Steps count from 1 and follow the versions without a gap: with eerste_versie 3, file
        // 1.tvk holds version 4 and 2.tvk version 5.
        EXPECT_EQ(bytes_van(bestand), les.o.versie_bytes(les.eerste_versie + 1 + i)) << "step " << i + 1;
    }
    // The halving made the last step, so the one before it is the five-point curve that got the
    // caption.
    const LesStap& voor_helft = gelezen.stappen[gelezen.stappen.size() - 2];
    EXPECT_EQ(voor_helft.bijschrift, "Vijf punten, orde 4");
    EXPECT_TRUE(voor_helft.beeld.heeft(Menu::mntBeeldBezier));
    EXPECT_FALSE(gelezen.stappen.front().beeld.heeft(Menu::mntBeeldBezier)) << "switched on later";
    // The previous curve is required in the last step only if the editor has that view on; with
    // the view off this holds by itself.
    EXPECT_TRUE(gelezen.stappen.back().beeld.heeft(Menu::mntBeeldVorigeKromme) || !les.o.t().vorige_kromme().aan);
}

TEST(Les, SpelenToontElkeStapZonderVersieOpTeSlaan)
{
    Opgenomen opgenomen;
    Les gelezen;
    ASSERT_EQ(lees_les(opgenomen.map, gelezen), "");
    // A second editor plays the lesson, so what it shows can come only from the folder and not
    // from the recording session.
    EditorOpstelling o;
    o.start();
    const int versies = o.aantal_versies();
    ASSERT_TRUE(o.t().open_les(opgenomen.map.string()));
    const int n = static_cast<int>(gelezen.stappen.size());
    for (int i = 0; i < n; ++i) {
        ASSERT_NE(o.t().les(), nullptr);
        EXPECT_EQ(o.t().les()->stap(), i);
        // The curve in the editor is turned into file bytes again, so a difference in any stored
        // value shows, not just in the points.
        EXPECT_EQ(CurveBestand::maak_bytes(huidige_curve(o.t().kromme(), o.t().segment())),
                  bytes_van(opgenomen.map / (std::to_string(i + 1) + ".tvk")))
            << "step " << i + 1;
        EXPECT_EQ(o.t().bezierstat(), gelezen.stappen[static_cast<std::size_t>(i)].beeld.heeft(Menu::mntBeeldBezier))
            << i;
        // The text counts from 1 while stap() counts from 0: at i = 0 it must say "stap 1 van" and
        // the total.
        EXPECT_NE(o.t().modustekst().find("stap " + std::to_string(i + 1) + " van " + std::to_string(n)),
                  std::string::npos);
        // The command reports whether there was a next step. On the last one it returns false, so
        // the loop ends with the lesson still open at step n - 1.
        EXPECT_EQ(o.t().kies_menu(Menu::mntBestandLesVolgende), i + 1 < n);
    }
    EXPECT_TRUE(o.t().kies_menu(Menu::mntBestandLesEerste));
    EXPECT_EQ(o.t().les()->stap(), 0);
    EXPECT_TRUE(o.t().kies_menu(Menu::mntBestandLesLaatste));
    EXPECT_EQ(o.t().les()->stap(), n - 1);
    EXPECT_TRUE(o.t().kies_menu(Menu::mntBestandLesVorige));
    EXPECT_EQ(o.t().les()->stap(), n - 2);
    EXPECT_EQ(o.aantal_versies(), versies) << "playing stores no version";
    EXPECT_TRUE(o.t().kies_menu(Menu::mntBestandLesSluiten));
    EXPECT_EQ(o.t().les(), nullptr);
    EXPECT_EQ(o.t().modustekst().find("stap"), std::string::npos);
}

// A lesson written by hand: the curve files saved from the editor, les.txt typed.
struct HandLes {
    EditorOpstelling o;
    fs::path map;

    // Leaves three files: the zigzag in order 3, the same after halving, and that one raised to
    // order 4. The folder must exist before the first save, and each save takes the curve as it is
    // then, so the order of commands fixes what each step holds.
    explicit HandLes(const std::string& tekst)
    {
        o.start();
        map = o.map.pad() / "hand.les";
        fs::create_directory(map);
        o.maak_kromme(3, zigzag);
        bewaar("1.tvk");
        o.t().kies_menu(Menu::mntBewerkenSplineHelft);
        bewaar("2.tvk");
        o.t().kies_menu(Menu::mntBewerkenOrdeVerhogen);
        bewaar("3.tvk");
        schrijf(map / "les.txt", tekst);
        o.t().kies_menu(Menu::mntBestandNieuw);
    }
    void bewaar(const std::string& naam)
    {
        // The save command takes this queued path as the user's answer.
        o.dialogen.op_te_slaan.push_back((map / naam).string());
        o.t().kies_menu(Menu::mntBestandOpslaan);
    }
};

TEST(Les, HandgeschrevenLesOpentMetZijnBeelden)
{
    HandLes hand("# drie stappen\n1.tvk\tknopen,bezier\tDe kromme\n2.tvk\tdeboor=1.5\n3.tvk\tmeng,vorige\tOrde 4\n");
    Tolvane& t = hand.o.t();
    ASSERT_TRUE(t.open_les(hand.map.string()));
    EXPECT_TRUE(t.knopenstat());
    EXPECT_TRUE(t.bezierstat());
    EXPECT_FALSE(t.deboorstat());
    EXPECT_EQ(t.kromme().c.orde, 3);
    // Only what was drawn since the last wipe counts; a text from an earlier drawing would prove
    // nothing about the present canvas.
    const auto teksten = hand.o.Doek.na_laatste_wis(OpnameTekenvlak::Soort::Tekst);
    EXPECT_TRUE(std::any_of(teksten.begin(), teksten.end(), [](const auto& o) { return o.tekst == "De kromme"; }))
        << "the caption is on the canvas";

    ASSERT_TRUE(t.kies_menu(Menu::mntBestandLesVolgende));
    EXPECT_FALSE(t.knopenstat());
    EXPECT_FALSE(t.bezierstat());
    ASSERT_TRUE(t.deboorstat());
    EXPECT_EQ(t.deboor_stappen().vast(), 1.5);
    // Page Down shows de Boor's levels one by one before it goes on with the lesson.
    EXPECT_FALSE(t.commandostatus().menu(Menu::mntBestandLesVolgende).enabled);
    EXPECT_TRUE(t.commandostatus().menu(Menu::mntBeeldDeBoorVerder).enabled);
    EXPECT_FALSE(t.commandostatus().menu(Menu::mntBeeldDeBoorTerug).enabled);
    EXPECT_TRUE(t.commandostatus().menu(Menu::mntBestandLesVorige).enabled);
    // Each call shows one more level and returns true; the first false means that all levels are
    // there. The curve has order 3 here, and 3 is the count expected after the loop.
    while (t.kies_menu(Menu::mntBeeldDeBoorVerder)) {
    }
    EXPECT_EQ(t.deboor_stappen().niveaus(3), 3);
    EXPECT_TRUE(t.commandostatus().menu(Menu::mntBestandLesVolgende).enabled);
    EXPECT_FALSE(t.commandostatus().menu(Menu::mntBestandLesVorige).enabled) << "Page Up takes a level away first";

    ASSERT_TRUE(t.kies_menu(Menu::mntBestandLesVolgende));
    EXPECT_FALSE(t.deboorstat());
    EXPECT_TRUE(t.mengstat());
    EXPECT_EQ(t.kromme().c.orde, 4);
    // Checked with ASSERT because the pointer is followed two lines below.
    ASSERT_NE(t.vorige_kromme().kromme(), nullptr);
    EXPECT_TRUE(t.vorige_kromme().aan);
    EXPECT_EQ(t.vorige_kromme().kromme()->c.orde, 3) << "the curve of step 2";
}

// The caption lies over the top of the canvas: a control point it would
// cover (the zigzag starts high up at the left) is brought clear of it.
TEST(Les, HetBijschriftBedektGeenControlepunt)
{
    HandLes hand(
        "1.tvk\tpresentatie\tEen lang bijschrift dat over de hele breedte van het doek loopt en nog verder, "
        "zodat het op meer dan een regel staat\n2.tvk\t\n3.tvk\t\n");
    Tolvane& t = hand.o.t();
    ASSERT_TRUE(t.open_les(hand.map.string()));
    std::optional<OpnameTekenvlak::Opname> vlak;
    // Keeps the first rectangle that starts exactly in the top-left corner; later ones with the
    // same corner are passed over.
    for (const auto& op : hand.o.Doek.na_laatste_wis(OpnameTekenvlak::Soort::Rechthoek))
        if (!vlak && op.x1 == hand.o.Doek.ScaleLeft() && op.y1 == hand.o.Doek.ScaleTop())
            vlak = op;
    ASSERT_TRUE(vlak) << "the caption's patch at the canvas's top-left corner";
    for (const Punt& p : t.kromme().c.alle_punten()) {
        // The product is negative only when the point lies strictly between the two edges,
        // whichever edge is the larger. With edges 0 and 10, a point at 4 gives 4 * -6 = -24, at
        // 12 it gives 12 * 2 = 24, and on an edge 0, which counts as clear.
        const bool tussen_x = (p.X - vlak->x1) * (p.X - vlak->x2) < 0,
                   tussen_y = (p.Y - vlak->y1) * (p.Y - vlak->y2) < 0;
        EXPECT_FALSE(tussen_x && tussen_y) << "under the caption: " << p.X << ", " << p.Y;
    }
}

TEST(Les, EenVeranderingInDeKlasBewaartDeStapEnDeLesGaatVerder)
{
    HandLes hand("1.tvk\t\n2.tvk\tknopen\n3.tvk\t\n");
    Tolvane& t = hand.o.t();
    ASSERT_TRUE(t.open_les(hand.map.string()));
    // Taken after opening, which stores nothing. The first change stores two versions: from 7,
    // version 8 is the untouched step and 9 the changed curve. Without the first, Undo would have
    // no step to return to.
    const int versie = t.opslag().versie();
    const std::vector<unsigned char> stap1 = bytes_van(hand.map / "1.tvk");
    hand.o.klik(6000, 2000);  // a point added in class
    EXPECT_EQ(t.opslag().versie(), versie + 2) << "the step, then the change";
    EXPECT_EQ(hand.o.versie_bytes(versie + 1), stap1);
    // Five zigzag points and the clicked one make six; the value expected is one less than that
    // count.
    EXPECT_EQ(t.kromme().c.graad(), 5);
    t.kies_menu(Menu::mntBewerkenUndo);
    EXPECT_EQ(CurveBestand::maak_bytes(huidige_curve(t.kromme(), t.segment())), stap1) << "Undo gives the step back";

    // The change and its undoing leave the place in the lesson alone, so the next step is the
    // second one, read from its file.
    ASSERT_TRUE(t.kies_menu(Menu::mntBestandLesVolgende));
    EXPECT_EQ(t.les()->stap(), 1);
    EXPECT_EQ(CurveBestand::maak_bytes(huidige_curve(t.kromme(), t.segment())), bytes_van(hand.map / "2.tvk"));
    EXPECT_EQ(bytes_van(hand.map / "1.tvk"), stap1) << "the lesson file stays as it was";
}

// Data points of interpolation placed before the lesson belong to no step:
// a click in class interpolates anew from that click alone.
TEST(Les, EenStapHeeftGeenGegevenspuntenVanDaarvoor)
{
    HandLes hand("1.tvk\t\n2.tvk\t\n3.tvk\t\n");
    Tolvane& t = hand.o.t();
    // Interpolation stays on when the lesson opens, so the later click is a data point. If the
    // three placed here were kept, that click would be the fourth and a new curve would replace
    // the step's.
    ASSERT_TRUE(t.kies_menu(Menu::mntBewerkenInterpoleren));
    for (const Punt& p : {Punt(1000, 1000), Punt(2000, 3000), Punt(3000, 1000)})
        hand.o.klik(p.X, p.Y);
    ASSERT_TRUE(t.open_les(hand.map.string()));
    const std::vector<unsigned char> stap1 = bytes_van(hand.map / "1.tvk");
    EXPECT_EQ(CurveBestand::maak_bytes(huidige_curve(t.kromme(), t.segment())), stap1);
    const int versie = t.opslag().versie();
    hand.o.klik(6000, 2000);
    EXPECT_EQ(CurveBestand::maak_bytes(huidige_curve(t.kromme(), t.segment())), stap1)
        << "one data point makes no curve: the step's curve stays";
    EXPECT_EQ(t.opslag().versie(), versie);
}

// A row's function damages a good lesson folder on disk; the wanted text must then occur in the
// message.
struct SlechteLes {
    const char* naam;
    std::function<void(const fs::path&)> bederf;
    const char* in_melding;
};

const SlechteLes slechte_lessen[] = {
    {"ontbrekend stapbestand", [](const fs::path& m) { fs::remove(m / "2.tvk"); }, "stap 2 (2.tvk)"},
    {"onleesbaar stapbestand", [](const fs::path& m) { schrijf(m / "3.tvk", "geen kromme"); }, "stap 3 (3.tvk)"},
    {"onbekend woord", [](const fs::path& m) { schrijf(m / "les.txt", "1.tvk\tknopen\n2.tvk\tbeziers\n"); },
     "regel 2 van les.txt"},
    {"te weinig velden", [](const fs::path& m) { schrijf(m / "les.txt", "1.tvk\tknopen\n# x\n3.tvk\n"); },
     "regel 3 van les.txt heeft te weinig velden"},
    {"lege les.txt", [](const fs::path& m) { schrijf(m / "les.txt", ""); }, "noemt geen enkele stap"},
    {"geen les.txt", [](const fs::path& m) { fs::remove(m / "les.txt"); }, "geen leesbaar bestand les.txt"},
};

TEST(Les, EenSlechteLesOpentNietEnLaatDeKrommeZoals)
{
    for (const SlechteLes& g : slechte_lessen) {
        // Made anew for each row, so that the damage of one row does not reach the next.
        HandLes hand("1.tvk\tknopen\n2.tvk\t\n3.tvk\t\n");
        g.bederf(hand.map);
        Tolvane& t = hand.o.t();
        // Two points in order 2 match none of the lesson's curves, so a step that was loaded after
        // all would show in the bytes.
        hand.o.maak_kromme(2, {{1000, 1000}, {3000, 2000}});
        const std::vector<unsigned char> voor = CurveBestand::maak_bytes(huidige_curve(t.kromme(), t.segment()));
        const int versies = hand.o.aantal_versies();
        // Messages from the preparation are dropped, so the count of one below belongs to open_les
        // alone.
        hand.o.dialogen.meldingen.clear();
        EXPECT_FALSE(t.open_les(hand.map.string())) << g.naam;
        EXPECT_EQ(t.les(), nullptr) << g.naam;
        ASSERT_EQ(hand.o.dialogen.meldingen.size(), 1u) << g.naam;
        EXPECT_NE(hand.o.dialogen.meldingen[0].tekst.find(g.in_melding), std::string::npos)
            << g.naam << ": " << hand.o.dialogen.meldingen[0].tekst;
        EXPECT_EQ(CurveBestand::maak_bytes(huidige_curve(t.kromme(), t.segment())), voor) << g.naam;
        EXPECT_EQ(hand.o.aantal_versies(), versies) << g.naam;
    }
}

// A name the file system cannot take and a les.txt that is no plain file
// (a named pipe would block a plain read) are refused with a message.
TEST(Les, OnmogelijkeNamenEnBestandenWordenGemeld)
{
    EditorOpstelling o;
    o.start();
    o.t().kies_menu(Menu::mntBestandLesOpnemen);
    o.klik(1000, 1000);
    // Common file systems allow 255 bytes for one name, so 300 letters make the writing fail.
    o.dialogen.op_te_slaan.push_back((o.map.pad() / std::string(300, 'a')).string());
    o.t().kies_menu(Menu::mntBestandLesOpnemen);
    EXPECT_NE(o.t().lesopname(), nullptr) << "not written: the recording goes on";
    ASSERT_EQ(o.dialogen.meldingen.size(), 1u);
    EXPECT_NE(o.dialogen.meldingen[0].tekst.find("kan niet opgeslagen worden"), std::string::npos);

    const fs::path map = o.map.pad() / "pijp.les";
    fs::create_directory(map);
    // Nothing ever writes to this pipe: if lees_les opened it for plain reading before looking at
    // its type, the test would hang here instead of failing.
    ASSERT_EQ(::mkfifo((map / "les.txt").c_str(), 0600), 0);
    Les les;
    const std::string fout = lees_les(map, les);
    EXPECT_NE(fout.find("geen gewoon bestand"), std::string::npos) << fout;
}

TEST(Les, EenBestaandeLesWordtAlleenNaEenJaVervangen)
{
    EditorOpstelling o;
    o.start();
    const fs::path map = o.map.pad() / "les.les";
    fs::create_directory(map);
    // A folder that holds only this les.txt is enough to bring up the question. The text "oud"
    // shows afterwards whether it was touched.
    schrijf(map / "les.txt", "oud");
    o.t().kies_menu(Menu::mntBestandLesOpnemen);
    o.klik(1000, 1000);
    o.dialogen.op_te_slaan.push_back(map.string());
    o.dialogen.ja_nee.push_back(false);
    o.t().kies_menu(Menu::mntBestandLesOpnemen);
    EXPECT_EQ(o.dialogen.vragen_ja_nee.size(), 1u);
    EXPECT_NE(o.t().lesopname(), nullptr) << "not written: the recording goes on";
    EXPECT_EQ(bytes_van(map / "les.txt"), std::vector<unsigned char>({'o', 'u', 'd'}));

    // The refusal kept the recording, so the same menu command tries again with a new name and
    // answer. No click is added, which is why one step is expected below.
    o.dialogen.op_te_slaan.push_back(map.string());
    o.dialogen.ja_nee.push_back(true);
    o.t().kies_menu(Menu::mntBestandLesOpnemen);
    EXPECT_EQ(o.t().lesopname(), nullptr);
    Les gelezen;
    ASSERT_EQ(lees_les(map, gelezen), "");
    EXPECT_EQ(gelezen.stappen.size(), 1u);
    // Looks in the folder around the lesson, since a work folder would stand beside it under a
    // name with this piece in it.
    for (const auto& e : fs::directory_iterator(o.map.pad()))
        EXPECT_EQ(e.path().filename().string().find(".les.tolvane-"), std::string::npos) << "no work folder left";
}

}  // namespace
