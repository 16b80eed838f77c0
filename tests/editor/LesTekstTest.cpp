// The words of a lesson's views and the lines of its les.txt, read or refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/Beeldwoorden.h"
#include "editor/Les.h"

namespace {

// Refused rows match their wanted text against the refused word set between quotes: a wanted text
// with both quotes fixes the whole word, one without them may be a part of it.
struct WoordGeval {
    const char* lijst;
    bool goed;
    const char* in_melding;
};

// An empty list is taken, yet an empty word beside a comma is refused, also at the end of the
// list.
const WoordGeval woordgevallen[] = {
    {"", true, ""},
    {"knopen,bezier", true, ""},
    {" knopen , meng ", true, ""},
    {"knopen,,meng", false, "\"\""},
    {"knopen,", false, "\"\""},
    {"deboor=1.5,poolvormen", true, ""},
    {"knopen,onbekend", false, "\"onbekend\""},
    {"deboor=", false, "deboor"},
    {"deboor=abc", false, "deboor=abc"},
    {"deboor=inf", false, "deboor=inf"},
    {"Knopen", false, "\"Knopen\""},
};

TEST(Beeldwoorden, WoordenWordenGelezenOfGeweigerd)
{
    for (const WoordGeval& g : woordgevallen) {
        const Beeldlezing lezing = lees_beeldwoorden(g.lijst, true);
        EXPECT_EQ(lezing.fout == Beeldlezing::Fout::geen, g.goed) << g.lijst;
        if (!g.goed) {
            EXPECT_NE(("\"" + lezing.woord + "\"").find(g.in_melding), std::string::npos) << lezing.woord;
            // One bad word voids the whole list: in "knopen,onbekend" the good first word must not
            // stay switched on.
            EXPECT_EQ(lezing.beelden, Beelden{}) << g.lijst;
        }
    }
    const Beeldlezing lezing = lees_beeldwoorden("deboor=1.5,poolvormen, knopen", true);
    // The text names knopen last but it is expected first, so the result does not keep the order
    // of the text.
    EXPECT_EQ(lezing.beelden.aan, (std::vector<Menu>{Menu::mntBeeldKnopenVector, Menu::mntBeeldPoolvormen}));
    EXPECT_EQ(lezing.beelden.deboor, 1.5);
    // The lesson's own words are no views of a picture.
    EXPECT_EQ(lees_beeldwoorden("basis", false).fout, Beeldlezing::Fout::onbekend_woord);
    EXPECT_EQ(lees_beeldwoorden("knopen,vorige", false).woord, "vorige");
    EXPECT_TRUE(lees_beeldwoorden("basis,vorige", true).beelden.heeft(Menu::mntBeeldVorigeKromme));
}

TEST(Beeldwoorden, WoordenGaanHeenEnTerug)
{
    Beelden alles;
    for (const Beeldwoord& b : beeldwoorden)
        alles.aan.push_back(b.item);
    // As a double the sum is 0.30000000000000004; written with six digits it would come back as
    // 0.3 and differ.
    alles.deboor = 0.1 + 0.2;  // a parameter that needs every digit
    for (const Beelden& b : {Beelden{}, alles}) {
        const Beeldlezing terug = lees_beeldwoorden(schrijf_beeldwoorden(b), true);
        EXPECT_EQ(terug.fout, Beeldlezing::Fout::geen) << schrijf_beeldwoorden(b);
        EXPECT_EQ(terug.beelden, b) << schrijf_beeldwoorden(b);
    }
}

struct TekstGeval {
    const char* tekst;
    const char* in_melding;  // empty: taken
};

const TekstGeval tekstgevallen[] = {
    {"# een les\r\n1.tvk\tknopen\tDe kromme\r\n\r\n2.tvk\t\n", ""},
    {"1.tvk\tknopen\tEen\n2.tvk\n", "regel 2 van les.txt heeft te weinig velden"},
    {"# kop\n1.tvk\tknopen,vlak\tEen\n", "regel 2 van les.txt: \"vlak\" is geen beeld"},
    {"../1.tvk\tknopen\t\n", "regel 1 van les.txt: \"../1.tvk\""},
    {"\t\t\n", "regel 1 van les.txt"},
    {"", "noemt geen enkele stap"},
    {"# alleen commentaar\n\n", "noemt geen enkele stap"},
};

TEST(LesTekst, RegelsWordenGelezenOfGeweigerdMetHunNummer)
{
    for (const TekstGeval& g : tekstgevallen) {
        std::vector<LesStap> stappen(1);
        const std::string fout = ontleed_lestekst(g.tekst, stappen);
        // Searching for an empty text succeeds in every string, so taken rows need their own check
        // that no message came back.
        if (*g.in_melding == '\0') {
            EXPECT_EQ(fout, "") << g.tekst;
            continue;
        }
        EXPECT_NE(fout.find(g.in_melding), std::string::npos) << g.tekst << " gave: " << fout;
        EXPECT_EQ(stappen.size(), 1u) << "a refused text changes nothing";
    }
    std::vector<LesStap> stappen;
    ASSERT_EQ(ontleed_lestekst(tekstgevallen[0].tekst, stappen), "");
    ASSERT_EQ(stappen.size(), 2u);
    EXPECT_EQ(stappen[0].bestand, "1.tvk");
    // This line ended in CR LF; the CR must not stay in the caption.
    EXPECT_EQ(stappen[0].bijschrift, "De kromme");
    EXPECT_TRUE(stappen[0].beeld.heeft(Menu::mntBeeldKnopenVector));
    EXPECT_EQ(stappen[1].bijschrift, "");
}

}  // namespace
