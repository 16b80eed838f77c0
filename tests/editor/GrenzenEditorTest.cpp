// The program's limits at every command that makes a curve: a result past
// them changes nothing, stores no version and says so, naming the limit.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "curve/Grenzen.h"
#include "storage/CurveBestand.h"
#include "storage/KrommeGegevens.h"
#include "storage/Opslag.h"
#include "support/EditorOpstelling.h"

namespace {

// n points on a spiral over the canvas; order k (0: none) with uniform knots.
CurveGegevens spiraal(int n, int k)
{
    CurveGegevens c;
    for (int i = 0; i < n; ++i) {
        // The radius grows from 400 to just under 4000, so the points spread out instead of piling
        // up on one circle; point 0 lies at (5000, 3700).
        const double r = 400 + 3600.0 * i / n;
        c.punten.emplace_back(static_cast<float>(std::round(4600 + r * std::cos(0.35 * i))),
                              static_cast<float>(std::round(3700 + r * std::sin(0.35 * i))));
        c.gewichten.push_back(1.0);
    }
    // An order of -1 marks a curve without one, which then gets no knots either.
    c.orde = k > 0 ? k : -1;
    if (k > 0) {
        // A curve of n points and order k needs n + k knots. For 4 points of order 3 they are 0 to
        // 6, and the spare knot carries on the row with 7.
        for (int j = 0; j < n + k; ++j)
            c.knopen.push_back(j);
        c.reserveknoop = n + k;
    }
    return c;
}

// The stream closes when the function returns, so the file is complete before the editor is asked
// to open it.
void schrijf(const std::filesystem::path& pad, const std::vector<unsigned char>& bytes)
{
    std::ofstream uit(pad, std::ios::binary);
    uit.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A started editor with the curve opened as "&Openen" opens it.
struct Grensopstelling : EditorOpstelling {
    // Loading a file brings a curve right up to a limit in one step, without a click and a version
    // for each point. The path must be queued before the menu item is chosen, since the open
    // dialog takes its answer from that queue.
    Grensopstelling(int n, int k)
    {
        start();
        const auto pad = map.pad() / "grens.tvk";
        schrijf(pad, CurveBestand::maak_bytes(spiraal(n, k)));
        dialogen.te_openen.push_back(pad.string());
        t().kies_menu(Menu::mntBestandOpenen);
    }
    // The state as the bytes a file would hold, so one comparison covers all that is stored. The
    // segment mode goes into it as well, so it must be equal on both sides of a comparison.
    std::vector<unsigned char> toestand()
    {
        return CurveBestand::maak_bytes(huidige_curve(t().kromme(), t().segment()));
    }
    Punt punt(int i) { return t().kromme().c.punten(i); }
};

// One command that would pass a limit: the curve to start from, with order 0 for none as in
// spiraal, and what to do to it.
struct Geval {
    const char* naam;
    int punten, orde;
    std::function<void(Grensopstelling&)> actie;
    std::string melding;  // the whole message
};

// Gives the complete sentence, so a test that compares with it also fixes the wording.
std::string niet_veranderd(const std::string& wat, const std::string& reden)
{
    return wat + " kan niet: de nieuwe kromme " + reden + ". De kromme is niet veranderd.";
}

const std::string meeste = std::to_string(Grenzen::meeste_punten);
const std::string product = std::to_string(Grenzen::meeste_punten_maal_orde);

std::vector<Geval> gevallen()
{
    const int n = Grenzen::meeste_punten;
    // The most points that order 100 allows. The division rounds down, so one point more always
    // passes the product limit, whether or not the limit is a multiple of 100.
    const int bij_orde_100 = static_cast<int>(Grenzen::meeste_punten_maal_orde / 100);
    const std::string honderd = std::to_string(bij_orde_100 + 1) + " punten van orde 100: punten maal orde is " +
                                std::to_string((bij_orde_100 + 1) * 100) + ", meer dan de grens van " + product;
    const std::string een_te_veel =
        "telt " + std::to_string(n + 1) + " punten, meer dan het hoogste aantal punten (" + meeste + ")";
    return {
        {"een klik bij het meeste aantal punten", n, 0, [](Grensopstelling& o) { o.klik(500, 500); },
         niet_veranderd("Een punt toevoegen", een_te_veel)},
        {"een klik bij de grens van punten maal orde", bij_orde_100, 100, [](Grensopstelling& o) { o.klik(500, 500); },
         niet_veranderd("Een punt toevoegen", "telt " + honderd)},
        {"een ingevoegde knoop bij de grens van punten maal orde", bij_orde_100, 100,
         [](Grensopstelling& o) {
             // The mode must be on before the click: the case above starts from the same curve
             // without it, and there a click adds a point instead of inserting a knot.
             o.t().kies_menu(Menu::mntBewerkenSplinePunt);
             const Punt p = o.punt(bij_orde_100 / 2);
             o.klik(p.X, p.Y);
         },
         niet_veranderd("Een knoop invoegen", "telt " + honderd)},
        // Order 2 on n / 2 + 1 points has n / 2 segments: halved, one point too many.
        {"Helft", n / 2 + 1, 2, [](Grensopstelling& o) { o.t().kies_menu(Menu::mntBewerkenSplineHelft); },
         niet_veranderd("\"Helft\"", een_te_veel)},
    };
}

}  // namespace

TEST(GrenzenEditor, EenCommandoVoorbijDeGrensVerandertNietsEnZegtWelkeGrens)
{
    for (const Geval& g : gevallen()) {
        SCOPED_TRACE(g.naam);
        Grensopstelling o(g.punten, g.orde);
        // Proves that the file was really opened; otherwise "nothing changed" could hold for an
        // empty curve. Here graad() is one less than the number of points, whatever the order.
        ASSERT_EQ(o.t().kromme().c.graad() + 1, g.punten);
        const std::vector<unsigned char> voor = o.toestand();
        // The current version and the number of versions are kept apart, since a step back through
        // the versions could change the first and leave the second alone.
        const int versie = o.t().opslag().versie(), versies = o.aantal_versies();
        const bool segment = o.t().segment();
        // Drops whatever was reported while starting and opening, so that the single message
        // counted below belongs to the command.
        o.dialogen.meldingen.clear();
        g.actie(o);
        ASSERT_EQ(o.dialogen.meldingen.size(), 1u);
        EXPECT_EQ(o.dialogen.meldingen[0].tekst, g.melding);
        EXPECT_EQ(o.t().opslag().versie(), versie);
        EXPECT_EQ(o.aantal_versies(), versies) << "no version stored";
        // The "&Punt" mode that a case switches on itself is no change of the curve.
        if (o.t().segment() != segment)
            o.t().kies_menu(Menu::mntBewerkenSplinePunt);
        EXPECT_EQ(o.toestand(), voor);
    }
}

TEST(GrenzenEditor, OrdeVerhogenVoorbijHetMeesteAantalPunten)
{
    // Raising the order puts every knot in once more: a cubic of n points
    // on uniform knots becomes one of 2 n - 3 points.
    Grensopstelling o(Grenzen::meeste_punten / 2 + 2, 4);
    const std::vector<unsigned char> voor = o.toestand();
    const int versies = o.aantal_versies();
    o.dialogen.meldingen.clear();
    // With an even limit N the curve has N / 2 + 2 points, and 2 (N / 2 + 2) - 3 = N + 1: just one
    // too many.
    o.t().kies_menu(Menu::mntBewerkenOrdeVerhogen);
    ASSERT_EQ(o.dialogen.meldingen.size(), 1u);
    const std::string& m = o.dialogen.meldingen[0].tekst;
    // Searching backwards from position 0 can match only at the start, so this tests the prefix.
    // The number of points that follows it is left unchecked.
    EXPECT_EQ(m.rfind("\"Orde verhogen\" kan niet: de nieuwe kromme telt ", 0), 0u) << m;
    EXPECT_NE(m.find("meer dan het hoogste aantal punten (" + meeste + "). De kromme is niet veranderd."),
              std::string::npos)
        << m;
    EXPECT_EQ(o.aantal_versies(), versies);
    EXPECT_EQ(o.toestand(), voor);
}

// From a 4-point cubic, "&Helft" pressed again and again: up to the limit
// every press halves, the first one past it refuses, and every version the
// presses stored is read back by the reader.
TEST(GrenzenEditor, HelftTotAanDeGrensEnNietVerder)
{
    Grensopstelling o(4, 4);
    int punten = 4;
    int persingen = 0;
    // A cubic of n points on simple knots has n - 3 segments; halving doubles those and leaves the
    // 3 extra points: 4, 5, 7, 11, 19 and so on. The condition works out the next count before
    // pressing, so the loop ends just before the press that must be refused.
    for (; 2 * (punten - 3) + 3 <= Grenzen::meeste_punten; ++persingen) {
        o.t().kies_menu(Menu::mntBewerkenSplineHelft);
        punten = 2 * (punten - 3) + 3;
        ASSERT_EQ(o.t().kromme().c.graad() + 1, punten);
    }
    // Keeps the test from passing with hardly any halving done; ten presses already give 1024 + 3
    // = 1027 points.
    EXPECT_GE(persingen, 10);
    const int versies = o.aantal_versies();
    o.dialogen.meldingen.clear();
    o.t().kies_menu(Menu::mntBewerkenSplineHelft);
    EXPECT_EQ(o.t().kromme().c.graad() + 1, punten);
    EXPECT_EQ(o.aantal_versies(), versies);
    ASSERT_EQ(o.dialogen.meldingen.size(), 1u);
    EXPECT_NE(o.dialogen.meldingen[0].tekst.find("meer dan het hoogste aantal punten"), std::string::npos);
    // Versions count from 1, and an empty string from ontleed means that the bytes were accepted.
    for (int v = 1; v <= versies; ++v) {
        CurveGegevens terug;
        EXPECT_EQ(CurveBestand::ontleed(o.versie_bytes(v), terug), "") << "version " << v;
    }
}

TEST(GrenzenEditor, OrdeKiezenTotWatPuntenMaalOrdeToelaat)
{
    const int n = 2000;
    // Rounded down, so this order still fits with 2000 points and the next one does not.
    const int hoogste = static_cast<int>(Grenzen::meeste_punten_maal_orde / n);
    Grensopstelling o(n, 0);
    // The answer is queued first, because the dialog takes it as soon as the menu item asks for
    // the order.
    o.dialogen.getallen.push_back(std::vector<double>{static_cast<double>(hoogste + 1)});
    o.t().kies_menu(Menu::mntBewerkenKnopenOrdeKiezen);
    ASSERT_EQ(o.dialogen.vragen.size(), 1u);
    // The dialog itself must be given the bound, besides the message that follows a number above
    // it.
    EXPECT_EQ(o.dialogen.vragen[0].velden[0].hoogste, hoogste);
    EXPECT_TRUE(o.dialogen.gemeld("van 2 tot " + std::to_string(hoogste) + ", de hoogste orde die de editor bij " +
                                  std::to_string(n) + " punten aankan (punten maal orde ten hoogste " + product + ")"));
    EXPECT_EQ(o.t().kromme().c.orde, -1);
    // The bound is inclusive: the highest order itself must be accepted.
    o.dialogen.getallen.push_back(std::vector<double>{static_cast<double>(hoogste)});
    o.t().kies_menu(Menu::mntBewerkenKnopenOrdeKiezen);
    EXPECT_EQ(o.t().kromme().c.orde, hoogste);
}

TEST(GrenzenEditor, EenBestandVoorbijDeGrensWordtNietGeopend)
{
    // A small valid curve is open first, so there is something that the refused file could have
    // replaced.
    Grensopstelling o(4, 3);
    const std::vector<unsigned char> voor = o.toestand();
    const int versies = o.aantal_versies();
    const auto pad = o.map.pad() / "te_groot.tvk";
    // maak_bytes encodes the curve without applying the limits, which is how a file too large for
    // the reader can be made here.
    schrijf(pad, CurveBestand::maak_bytes(spiraal(Grenzen::meeste_punten + 1, 0)));
    o.dialogen.te_openen.push_back(pad.string());
    o.t().kies_menu(Menu::mntBestandOpenen);
    EXPECT_TRUE(o.dialogen.gemeld("de kromme telt meer punten dan het hoogste aantal punten (" + meeste + ")"));
    EXPECT_EQ(o.aantal_versies(), versies);
    EXPECT_EQ(o.toestand(), voor);
}

// The writer checks with the reader's own rules: what the reader would
// refuse is not written, neither as a file nor as a version.
TEST(GrenzenOpslag, DeSchrijverSchrijftNietsDatDeLezerWeigert)
{
    TijdelijkeMap map;
    NepDialogen dialogen;
    Opslag opslag(dialogen, map.pad());
    CurveGegevens nul_gewicht = spiraal(4, 3);
    // Positive as a double but below the smallest positive float, about 1.4e-45, so the weight
    // turns into zero only on conversion.
    nul_gewicht.gewichten[2] = 1e-50;  // 0 in single precision
    // 1001 times 100 is 100100, past the limit on points times order.
    CurveGegevens te_veel = spiraal(1001, 100);
    for (const CurveGegevens* c : {&nul_gewicht, &te_veel}) {
        const auto pad = map.pad() / "uit.tvk";
        const std::string fout = opslag.opslaan(pad, *c);
        EXPECT_NE(fout.find("het programma zou het niet terug kunnen lezen, want "), std::string::npos) << fout;
        EXPECT_FALSE(std::filesystem::exists(pad));
        // save returns no error text, so its refusal shows in the version staying 0 and in the
        // absence of a file for version 1.
        opslag.save(*c);
        EXPECT_EQ(opslag.versie(), 0);
        EXPECT_FALSE(std::filesystem::exists(opslag.versiebestand(1)));
    }
    // The counterpart: the same folder and the same curve with its weights intact are accepted, so
    // the refusals above came from the curves.
    EXPECT_EQ(opslag.opslaan(map.pad() / "goed.tvk", spiraal(4, 3)), "");
}
