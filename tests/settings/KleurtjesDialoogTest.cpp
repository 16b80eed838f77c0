/*
 * Drives the settings dialog through its handlers, without a window: a test queues a colour or
 * sets a box's text, calls the click, key or validate handler, and then checks the editor fields,
 * the records, the redraw count and the messages. The fixture links a Kleurtjes on a fresh file to
 * such fields and keeps the file's first bytes, so that a test can show that nothing was written.
 * The tests after it feed the number parsers text directly, and the last one runs the handlers
 * with no editor linked.
 */
#include <gtest/gtest.h>

#include <climits>
#include <fstream>
#include <iterator>
#include <optional>

#include "geometry/TekenStijl.h"
#include "platform/OpnameTekenvlak.h"
#include "settings/Kleurtjes.h"
#include "support/EditorOpstelling.h"
#include "support/NepDialogen.h"

namespace {
// The dialog on a new settings file, coupled to a set of editor fields.
class KleurtjesDialoogTest : public ::testing::Test {
protected:
    // Filling nieuw calls bytes(), which needs k.bestand. That works because k is declared before
    // nieuw and its constructor has already made the file.
    KleurtjesDialoogTest() : nieuw(bytes())
    {
        // Linking waits for the constructor body, when v, Doek and the counter exist; they are
        // declared after k.
        k.koppel(
            &v, [this] { ++hertekeningen; }, &Doek);
        // Making the file gives a message of its own; clearing it lets the tests count from zero.
        dialogen.meldingen.clear();  // that the file is new
    }

    // Reads from disk while k may still have the file open, so a record counts as written only
    // once it has really left the program's buffers.
    std::vector<unsigned char> bytes() const
    {
        std::ifstream in(k.bestand, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    // The order of these members matters: k needs map and dialogen, and nieuw needs k. Destruction
    // runs the other way, so k is gone before its folder is.
    TijdelijkeMap map;
    NepDialogen dialogen;
    Kleurtjes k{map.pad(), dialogen, "Tolvane"};
    const std::vector<unsigned char> nieuw;  // the file as it was made
    TekenStijl v;
    OpnameTekenvlak Doek;
    int hertekeningen = 0;
};

TEST_F(KleurtjesDialoogTest, AlleenDeBezierkleurVerandertAlleenRecord10)
{
    ASSERT_EQ(nieuw.size(), 48u);  // every record from the start
    dialogen.kleuren.push_back(rgb(200, 100, 50));
    EXPECT_TRUE(k.kleurknop_Click("Bezierkleur"));
    EXPECT_EQ(v.Bezierkleur, rgb(200, 100, 50));
    EXPECT_EQ(hertekeningen, 1);
    auto verwacht = nieuw;
    // Record 10 covers bytes 36 to 39, with red in the lowest byte, then green, blue and 0.
    // Comparing the whole file shows that the other eleven records kept their bytes.
    verwacht[36] = 200;
    verwacht[37] = 100;
    verwacht[38] = 50;
    verwacht[39] = 0;
    EXPECT_EQ(bytes(), verwacht);
}

TEST_F(KleurtjesDialoogTest, ElkeKleurknopZetZijnVeldEnRecord)
{
    struct Geval {
        const char* knop;
        // A pointer to member lets one loop check each button against its own field.
        Kleur TekenStijl::*veld;
        int record;
    };
    const Geval gevallen[] = {
        {"Datakleur", &TekenStijl::Datakleur, 1},      {"Kromme", &TekenStijl::krommekleur, 2},
        {"Control", &TekenStijl::controlkleur, 3},     {"DKKleur", &TekenStijl::doekkleur, 4},
        {"Lijn", &TekenStijl::lijnkleur, 5},           {"beeldkleur", &TekenStijl::segmentkleur, 8},
        {"Bezierkleur", &TekenStijl::Bezierkleur, 10}, {"Reeel", &TekenStijl::Reeel, 11},
        {"virtueel", &TekenStijl::virtueel, 12},
    };
    Kleur kleur = rgb(1, 0, 0);
    for (const Geval& g : gevallen) {
        // Adds to the packed colour, giving (2,2,3), (3,4,6) and so on up to (10,18,27). No part
        // passes 255, so none carries into the next, and as the nine differ, a swapped field or
        // record shows up.
        kleur += rgb(1, 2, 3);
        dialogen.kleuren.push_back(kleur);
        ASSERT_TRUE(k.kleurknop_Click(g.knop)) << g.knop;
        EXPECT_EQ(v.*g.veld, kleur) << g.knop;
        EXPECT_EQ(k.lees_record(g.record), kleur) << g.knop;
        EXPECT_EQ(k.knopkleur(g.knop), kleur) << g.knop;
    }
    EXPECT_FALSE(k.knopkleur("Exit"));
    // A second object on the same folder, never linked: the button's colour comes from the editor
    // fields, not from the file.
    EXPECT_FALSE(Kleurtjes(map.pad(), dialogen, "Tolvane").knopkleur("Kromme")) << "no editor linked";
    EXPECT_EQ(bytes().size(), 48u);
    Kleurtjes later(map.pad(), dialogen, "Tolvane");
    EXPECT_EQ(later.lees_record(6), 60);  // as the file was made: not written by a colour button
    EXPECT_EQ(later.lees_record(7), 3000);
    EXPECT_EQ(later.lees_record(9), 0);
    EXPECT_FALSE(later.lees_record(13));
    // Runs through the same series again, now against an object that knows the colours from the
    // file alone.
    kleur = rgb(1, 0, 0);
    for (const Geval& g : gevallen) {
        kleur += rgb(1, 2, 3);
        EXPECT_EQ(later.lees_record(g.record), kleur) << g.knop;
    }
    EXPECT_FALSE(k.kleurknop_Click("Exit"));
}

TEST_F(KleurtjesDialoogTest, DeAchtergrondkleurKleurtHetDoekMeteen)
{
    dialogen.kleuren.push_back(rgb(0, 0, 128));
    k.kleurknop_Click("DKKleur");
    // This colour goes to the drawing surface itself as well as to the field and the record.
    EXPECT_EQ(Doek.achtergrond(), rgb(0, 0, 128));
    EXPECT_EQ(v.doekkleur, rgb(0, 0, 128));
    EXPECT_EQ(hertekeningen, 1);
    EXPECT_EQ(k.lees_record(4), rgb(0, 0, 128));
}

TEST_F(KleurtjesDialoogTest, EenGeannuleerdeKleurkeuzeVerandertNiets)
{
    v.krommekleur = rgb(9, 9, 9);
    EXPECT_FALSE(k.kleurknop_Click("Kromme"));  // no answer: cancelled
    // The dialog did open once, so it is the missing answer, not an ignored button, that leaves
    // everything unchanged.
    EXPECT_EQ(dialogen.kleurdialogen, 1);
    EXPECT_EQ(v.krommekleur, rgb(9, 9, 9));
    EXPECT_EQ(hertekeningen, 0);
    EXPECT_EQ(bytes(), nieuw);
}

TEST_F(KleurtjesDialoogTest, EnterEnVerlatenPassenDeTekstvakkenToe)
{
    struct Geval {
        std::string tekst;
        std::int32_t waarde;
    };
    // Decimals round to whole twips, halves to even; blanks count nowhere.
    const Geval gevallen[] = {{"102.5", 102}, {"103.5", 104},   {" 600", 600}, {"1 2 0", 120},
                              {"1e3", 1000},  {"10000", 10000}, {"150", 150}};
    for (const Geval& g : gevallen) {
        // The second round applies the value already in use, 102.5 over 102 for example, and still
        // expects a redraw.
        for (bool enter : {true, false}) {
            hertekeningen = 0;
            k.Straal_Text = g.tekst;
            enter ? k.Straal_KeyPress(13) : k.Straal_Validate();
            EXPECT_EQ(v.ControleStraal, g.waarde) << g.tekst;
            EXPECT_EQ(k.lees_record(6), g.waarde) << g.tekst;
            // Checked before the other box is applied, as a change there may add a redraw of its
            // own.
            EXPECT_EQ(hertekeningen, 1) << g.tekst;
            k.bern_Text = g.tekst;
            enter ? k.bern_KeyPress(13) : k.bern_Validate();
            EXPECT_EQ(v.berngrootte, g.waarde) << g.tekst;
            EXPECT_EQ(k.lees_record(7), g.waarde) << g.tekst;
        }
    }
    // Only the radius goes this low; the size box starts at 100.
    for (const Geval& g : {Geval{"1", 1}, Geval{"2.5", 2}}) {  // a radius may be small
        k.Straal_Text = g.tekst;
        k.Straal_Validate();
        EXPECT_EQ(v.ControleStraal, g.waarde) << g.tekst;
    }
    k.Straal_Text = "150";
    k.Straal_Validate();
    EXPECT_TRUE(dialogen.meldingen.empty());
    const auto b = bytes();
    ASSERT_EQ(b.size(), 48u);
    // Record 6 starts at byte 4 * 5 = 20, and 150 fits in that one byte.
    EXPECT_EQ(b[20], 150);  // record 6 holds the last value
}

// What is no number in a box's range is refused with a message that gives
// the range: the box shows the value in use again, and the setting and its
// record keep it ("abc" and Tab made every point vanish and wrote radius 0).
TEST_F(KleurtjesDialoogTest, GeenGetalInHetBereikWordtGeweigerd)
{
    // Besides plain text these try the edges: 10001 is one too many, 0.4 rounds to 0, 1e lacks its
    // exponent and 1e999 is too large for a double. A refusal puts the old value back, so each
    // case starts from 60.
    for (const char* fout : {"abc", "", "12abc", "0", "-20", "10001", "1e", "1e999", "0.4", "--3"}) {
        for (bool enter : {true, false}) {
            SCOPED_TRACE(std::string("\"") + fout + "\"" + (enter ? ", Enter" : ", Tab"));
            dialogen.meldingen.clear();
            hertekeningen = 0;
            k.Straal_Text = fout;
            enter ? k.Straal_KeyPress(13) : k.Straal_Validate();
            EXPECT_EQ(v.ControleStraal, 60);
            EXPECT_EQ(k.Straal_Text, " 60") << "the box shows the value in use";
            ASSERT_EQ(dialogen.meldingen.size(), 1u);
            EXPECT_EQ(dialogen.meldingen[0].tekst, std::string("Straal: \"") + fout +
                                                       "\" is geen getal van 1 tot en met 10000 (twips). "
                                                       "De straal blijft 60.");
            EXPECT_EQ(hertekeningen, 0);
        }
    }
    // 99 and 100001 lie just outside the range of 100 to 100000.
    for (const char* fout : {"abc", "99", "100001"}) {
        dialogen.meldingen.clear();
        k.bern_Text = fout;
        k.bern_Validate();
        EXPECT_EQ(v.berngrootte, 3000) << fout;
        EXPECT_EQ(k.bern_Text, " 3000") << fout;
        ASSERT_EQ(dialogen.meldingen.size(), 1u) << fout;
        EXPECT_EQ(dialogen.meldingen[0].tekst, std::string("Grootte: \"") + fout +
                                                   "\" is geen getal van 100 tot en met 100000 (twips). "
                                                   "De grootte van de mengfuncties blijft 3000.");
    }
    EXPECT_EQ(bytes(), nieuw) << "no record written";

    // Exit takes what it can and says what it refuses.
    dialogen.meldingen.clear();
    k.Straal_Text = "abc";
    k.bern_Text = "1500";
    // The boxes are judged separately: a refused radius neither holds back the size nor keeps the
    // dialog open.
    k.Exit_Click();
    EXPECT_EQ(v.ControleStraal, 60);
    EXPECT_EQ(v.berngrootte, 1500);
    EXPECT_EQ(dialogen.meldingen.size(), 1u);
    EXPECT_EQ(dialogen.instellingen_gesloten, 1);
}

// A value in use outside the range (a radius a zoom halved to 0, a size from
// the file) is taken as it is when the box is left unedited.
TEST_F(KleurtjesDialoogTest, DeWaardeInGebruikBlijftAltijdMogelijk)
{
    v.ControleStraal = 0;
    v.berngrootte = -5;
    // Puts the out-of-range values in the boxes, as if the dialog were opened on them; the
    // handlers then meet a text that equals the value in use.
    k.Form_Load();
    k.Straal_Validate();
    k.bern_KeyPress(13);
    EXPECT_TRUE(dialogen.meldingen.empty());
    EXPECT_EQ(v.ControleStraal, 0);
    EXPECT_EQ(v.berngrootte, -5);
    // Typed without the leading space that loading gives, so it is the number that must match the
    // value in use, not the exact text.
    k.Straal_Text = "0";
    k.Straal_Validate();
    EXPECT_TRUE(dialogen.meldingen.empty());
}

TEST_F(KleurtjesDialoogTest, AndereToetsenPassenNietsToe)
{
    k.Straal_Text = "99";
    // Line feed, space, 0, A, backspace and Escape. The text 99 is a valid radius, so only the key
    // can be the reason that nothing changes.
    for (int toets : {10, 32, 48, 65, 8, 27})
        k.Straal_KeyPress(toets);
    k.bern_Text = "99";
    k.bern_KeyPress('9');
    EXPECT_EQ(v.ControleStraal, 60);
    EXPECT_EQ(v.berngrootte, 3000);
    EXPECT_EQ(hertekeningen, 0);
    EXPECT_EQ(bytes(), nieuw);
}

TEST_F(KleurtjesDialoogTest, LadenToontDeWaardenMetEenSpatieVoorNietNegatieve)
{
    struct Geval {
        int straal, bern;
        const char *straal_tekst, *bern_tekst;
    };
    // A negative number has its minus sign where the others have a space. The int limits show that
    // no digit is lost and that INT_MIN is not negated on the way.
    const Geval gevallen[] = {
        {60, 3000, " 60", " 3000"}, {0, -5, " 0", "-5"}, {INT_MIN, INT_MAX, "-2147483648", " 2147483647"}};
    for (const Geval& g : gevallen) {
        v.ControleStraal = g.straal;
        v.berngrootte = g.bern;
        k.Form_Load();
        EXPECT_EQ(k.Straal_Text, g.straal_tekst);
        EXPECT_EQ(k.bern_Text, g.bern_tekst);
        // Spoils both boxes, so that Form_Activate has to fill them from the fields again.
        k.Straal_Text = k.bern_Text = "x";
        k.Form_Activate();
        EXPECT_EQ(k.Straal_Text, g.straal_tekst);
        EXPECT_EQ(k.bern_Text, g.bern_tekst);
    }
}

TEST_F(KleurtjesDialoogTest, ExitNeemtDeVakkenOverZonderTeSchrijven)
{
    k.Straal_Text = "7.5";
    k.bern_Text = "1500";
    k.Exit_Click();
    // 7.5 goes to the even neighbour 8. Exit changes the fields only: no redraw and no record,
    // unlike Enter or leaving the box.
    EXPECT_EQ(v.ControleStraal, 8);
    EXPECT_EQ(v.berngrootte, 1500);
    EXPECT_EQ(dialogen.instellingen_gesloten, 1);
    EXPECT_EQ(hertekeningen, 0);
    EXPECT_EQ(bytes(), nieuw);
}

TEST(KleurtjesGetal, DeLangsteGetalPrefixTelt)
{
    struct Geval {
        const char* tekst;
        double getal;
    };
    // Blanks are skipped wherever they stand, so "1 e 2" is 100, and d marks an exponent just as e
    // does. An unfinished exponent is dropped ("1e+" gives 1), a comma ends the number, and text
    // without a leading number gives 0.
    const Geval gevallen[] = {
        {"12abc", 12}, {"abc", 0},     {"", 0},       {"   42", 42}, {"\t 7x", 7}, {"1 2", 12},    {"- 5", -5},
        {"+4", 4},     {"-", 0},       {".", 0},      {"-.5", -0.5}, {"5.", 5},    {"4.5.6", 4.5}, {"1,5", 1},
        {"1e3", 1000}, {"1.5E1x", 15}, {"2d2", 200},  {"1e", 1},     {"1e+", 1},   {"3e-1", 0.3},  {"0x10", 0},
        {"--3", 0},    {"1 e 2", 100}, {"00012", 12}, {"e5", 0},
    };
    for (const Geval& g : gevallen)
        EXPECT_DOUBLE_EQ(Kleurtjes::lees_getal(g.tekst), g.getal) << '"' << g.tekst << '"';
}

TEST(KleurtjesGetal, HeelDeTekstIsEenGetalOfNiets)
{
    struct Geval {
        const char* tekst;
        std::optional<double> getal;
    };
    // Blanks and the d exponent are treated as in lees_getal, but anything left over makes the
    // text no number at all: "12abc" is 12 there and nothing here. This lets a caller tell "abc"
    // from a real 0. A number too large for a double is refused too.
    const Geval gevallen[] = {
        {" 60", 60},
        {"1 2", 12},
        {"-.5", -0.5},
        {"5.", 5},
        {"1.5E1", 15},
        {"2d2", 200},
        {"12abc", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"1e", std::nullopt},
        {"1,5", std::nullopt},
        {"4.5.6", std::nullopt},
        {"1e999", std::nullopt},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(Kleurtjes::lees_heel_getal(g.tekst), g.getal) << '"' << g.tekst << '"';
}

TEST(KleurtjesGetal, AfrondenNaarEvenEnBegrensd)
{
    struct Geval {
        const char* tekst;
        std::int32_t waarde;
    };
    // Halves go to the even side, so 2.5 gives 2 and 3.5 gives 4. What does not fit is held at the
    // nearest int limit, even when the exponent itself is too long for an integer type. The
    // adjacent literals join into one tiny fraction, which gives 0.
    const Geval gevallen[] = {
        {"2.5", 2},
        {"3.5", 4},
        {"-2.5", -2},
        {"0.5", 0},
        {"1e999", INT_MAX},
        {"-1e999", INT_MIN},
        {"1e-999", 0},
        {"9e9", INT_MAX},
        {"0.00000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "00000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "00000000000000000000000000000000000000000000000000000000000000000000000000000000"
         "00000000000000000000000000000000000000000000000000000000000000000000000000000000001",
         0},
        {"1e99999999999999999999", INT_MAX},
    };
    for (const Geval& g : gevallen)
        EXPECT_EQ(Kleurtjes::lees_geheel(g.tekst), g.waarde) << g.tekst;
}

TEST(KleurtjesZonderEditor, GebeurtenissenDoenNietsZonderVelden)
{
    TijdelijkeMap map;
    NepDialogen dialogen;
    Kleurtjes k(map.pad(), dialogen, "Tolvane");
    auto inhoud = [&k] {
        std::ifstream in(k.bestand, std::ios::binary);
        return std::vector<char>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    const auto nieuw = inhoud();
    // An answer is waiting, so the click fails for lack of linked fields and not because the
    // choice was cancelled.
    dialogen.kleuren.push_back(rgb(1, 1, 1));
    EXPECT_FALSE(k.kleurknop_Click("Kromme"));
    k.Straal_Text = "5";
    k.Straal_KeyPress(13);
    k.bern_Validate();
    k.Form_Load();
    // Form_Load has no value to show and leaves the typed text alone; Enter on that text did not
    // reach record 6 either.
    EXPECT_EQ(k.Straal_Text, "5");
    EXPECT_EQ(k.lees_record(6), 60);
    EXPECT_EQ(inhoud(), nieuw);
}
}  // namespace
