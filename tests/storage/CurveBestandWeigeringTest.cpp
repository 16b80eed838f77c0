// Files the curve reader must refuse, each with the reason it names.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "curve/Grenzen.h"
#include "curve/KrommeToestand.h"
#include "storage/CurveBestand.h"
#include "support/OpslagOpstelling.h"

namespace {

using Bytes = std::vector<unsigned char>;
// Every ordinary comparison with NaN is false, so a test such as "weight <= 0" would let it pass.
// The reader needs a separate check for finite numbers, and these two constants exercise it.
constexpr float nan = std::numeric_limits<float>::quiet_NaN();
constexpr float oneindig = std::numeric_limits<float>::infinity();

// The 120-byte file of four points of order 3 with one change made to it.
Bytes vier_punten(const std::function<void(Bytes&)>& verander)
{
    // Makes fresh bytes for each case, so changes do not add up. The records to aim at are: 1
    // degree, 4 to 15 the points as X, Y and weight, 16 order, 17 L, 18 to 24 the knots, 25 the
    // spare, 29 the flag and 30 the largest weight. Point k starts at record 4 + 3k, so the weight
    // of point 2 is record 12.
    Bytes bytes = CurveBestand::maak_bytes(vier_punten_orde3());
    verander(bytes);
    return bytes;
}

std::function<void(Bytes&)> record_wordt(std::size_t r, float waarde)
{
    // Captures by value, because the function runs after r and waarde have gone out of scope.
    return [=](Bytes& b) { zet_record(b, r, waarde); };
}

std::function<void(Bytes&)> ingekort_tot(std::size_t lengte)
{
    // Cuts the end off: 118 of the 120 bytes leave half of the last record.
    return [=](Bytes& b) { b.resize(lengte); };
}

// All zero except the degree, so the file can claim far more points than its length holds. The
// length must be at least 4 to have room for record 1.
Bytes alleen_graad(float graad, std::size_t lengte)
{
    Bytes bytes(lengte, 0);
    zet_record(bytes, 1, graad);
    return bytes;
}

// A valid curve of n points and order k (n by default), uniform knots.
Bytes punten_van_orde(int n, int k = 0)
{
    CurveGegevens curve;
    for (int i = 0; i < n; ++i) {
        curve.punten.emplace_back(static_cast<float>(100 * i), static_cast<float>(i % 7));
        curve.gewichten.push_back(1.0);
    }
    // Leaving out k gives an order equal to the number of points. One point above the highest
    // order then still satisfies "order at most the number of points", so the limit on the order
    // itself is what refuses it.
    curve.orde = k > 0 ? k : n;
    // Knots run from 0 to n + order - 1 and the spare continues the row, so nothing but the
    // intended limit is broken.
    for (int i = 0; i < n + curve.orde; ++i)
        curve.knopen.push_back(i);
    curve.reserveknoop = n + curve.orde;
    return CurveBestand::maak_bytes(curve);
}

// The degree is one less than the number of points, so its upper limit is too.
const std::string graadgrens = std::to_string(Grenzen::meeste_punten - 1);
const std::string puntengrens = std::to_string(Grenzen::meeste_punten);

struct Geval {
    const char* naam;
    Bytes bytes;
    // Compared as a whole, so a change in wording or in a printed number fails the case.
    std::string reden;  // the reader's whole reason
};

// Where a file breaks several rules, the expected reason shows which check comes first. A degree
// one above the limit in 36 bytes is refused for its count, not its length, while the highest
// allowed degree in the same 36 bytes is refused as too short. Knot numbers in the reasons start
// at 0, so record 21 is knoop 3 and the spare in record 25 is knoop 7.
std::vector<Geval> gevallen()
{
    // The minimum grows as the reader learns more. It needs 4 bytes for the degree, then 4 * (3n +
    // 4) to reach the order, which is 64 for 4 points. Once order and L are known it needs the
    // whole file: 120 bytes. So 60 bytes are measured against 64, but 80 bytes against 120.
    const std::string kort = "het bestand is te kort: het telt ";
    return {
        {"leeg", {}, kort + "0 bytes en de aantallen erin vragen er minstens 4"},
        {"drie bytes", {0, 0, 0}, kort + "3 bytes en de aantallen erin vragen er minstens 4"},
        {"graad half", vier_punten(record_wordt(1, 2.5f)), "de graad is geen geheel getal (2.5)"},
        {"graad nan", vier_punten(record_wordt(1, nan)), "de graad is geen geheel getal (nan)"},
        {"graad oneindig", vier_punten(record_wordt(1, oneindig)), "de graad is geen geheel getal (inf)"},
        {"graad -2", vier_punten(record_wordt(1, -2)), "de graad -2 ligt niet tussen -1 en " + graadgrens},
        {"een punt te veel", alleen_graad(Grenzen::meeste_punten, 36),
         "de graad " + puntengrens + " ligt niet tussen -1 en " + graadgrens +
             ": de kromme telt meer punten dan het hoogste aantal punten (" + puntengrens + ")"},
        {"graad 1e30", alleen_graad(1e30f, 36),
         "de graad 1e+30 ligt niet tussen -1 en " + graadgrens +
             ": de kromme telt meer punten dan het hoogste aantal punten (" + puntengrens + ")"},
        {"punten maal orde een te veel", punten_van_orde(1001, 100),
         "de kromme telt 1001 punten van orde 100: punten maal orde is 100100, meer dan de grens van 100000"},
        {"orde 1e30", vier_punten(record_wordt(16, 1e30f)),
         "de orde 1e+30 ligt niet tussen 2 en het aantal punten (4)"},
        {"L 1e30", vier_punten(record_wordt(17, 1e30f)),
         "de knopenvector telt 1e+30 knopen, bij 4 punten van orde 3 horen er 7"},
        // A large count in a small file: refused before anything is sized from it.
        {"graad groot, bestand klein", alleen_graad(static_cast<float>(Grenzen::meeste_punten - 1), 36),
         kort + "36 bytes en de aantallen erin vragen er minstens " +
             std::to_string(4 * (3 * Grenzen::meeste_punten + 4))},
        {"x oneindig", vier_punten(record_wordt(10, oneindig)), "de coördinaten van punt 2 zijn geen eindige getallen"},
        {"y nan", vier_punten(record_wordt(5, nan)), "de coördinaten van punt 0 zijn geen eindige getallen"},
        {"gewicht nan", vier_punten(record_wordt(9, nan)), "het gewicht van punt 1 is geen eindig getal"},
        {"gewicht min oneindig", vier_punten(record_wordt(6, -oneindig)),
         "het gewicht van punt 0 is geen eindig getal"},
        {"gewicht 0", vier_punten(record_wordt(12, 0)), "het gewicht van punt 2 is 0, niet groter dan 0"},
        {"gewicht -0", vier_punten(record_wordt(12, -0.0f)), "het gewicht van punt 2 is -0, niet groter dan 0"},
        {"gewicht negatief", vier_punten(record_wordt(15, -0.5f)), "het gewicht van punt 3 is -0.5, niet groter dan 0"},
        {"grootste gewicht 0", vier_punten(record_wordt(30, 0)), "het grootste gewicht is 0, niet groter dan 0"},
        {"grootste gewicht negatief", vier_punten(record_wordt(30, -2)),
         "het grootste gewicht is -2, niet groter dan 0"},
        {"orde half", vier_punten(record_wordt(16, 2.5f)), "de orde is geen geheel getal (2.5)"},
        {"orde nan", vier_punten(record_wordt(16, nan)), "de orde is geen geheel getal (nan)"},
        {"orde 1", vier_punten(record_wordt(16, 1)), "de orde 1 ligt niet tussen 2 en het aantal punten (4)"},
        {"orde boven aantal punten", vier_punten(record_wordt(16, 5)),
         "de orde 5 ligt niet tussen 2 en het aantal punten (4)"},
        {"orde boven de hoogste", punten_van_orde(KrommeToestand::hoogste_orde + 1),
         "de orde " + std::to_string(KrommeToestand::hoogste_orde + 1) + " is hoger dan " +
             std::to_string(KrommeToestand::hoogste_orde) + ", de hoogste orde die de editor aankan"},
        {"orde zonder punten",
         [] {
             // With degree -1 there are no point records, so the order is record 4. The 48 bytes
             // reach past it, which lets the check on the order speak instead of the one on the
             // length.
             Bytes b = alleen_graad(-1, 48);
             zet_record(b, 4, 2);
             return b;
         }(),
         "de orde 2 ligt niet tussen 2 en het aantal punten (0)"},
        {"L half", vier_punten(record_wordt(17, 7.5f)), "de lengte van de knopenvector is geen geheel getal (7.5)"},
        {"L te groot", vier_punten(record_wordt(17, 8)),
         "de knopenvector telt 8 knopen, bij 4 punten van orde 3 horen er 7"},
        {"L negatief", vier_punten(record_wordt(17, -1)),
         "de knopenvector telt -1 knopen, bij 4 punten van orde 3 horen er 7"},
        {"knoop nan", vier_punten(record_wordt(21, nan)), "knoop 3 is geen eindig getal"},
        {"reserve oneindig", vier_punten(record_wordt(25, -oneindig)), "knoop 7 is geen eindig getal"},
        {"knopen nemen af", vier_punten(record_wordt(22, -5)), "de knopen nemen af (knoop 4 is kleiner dan knoop 3)"},
        {"laatste knoop te klein", vier_punten(record_wordt(24, 2.5f)),
         "de knopen nemen af (knoop 6 is kleiner dan knoop 5)"},
        {"grootste gewicht nan", vier_punten(record_wordt(30, nan)), "het grootste gewicht is geen eindig getal"},
        {"tot aan de orde", vier_punten(ingekort_tot(60)),
         kort + "60 bytes en de aantallen erin vragen er minstens 64"},
        {"tot in de knopen", vier_punten(ingekort_tot(80)),
         kort + "80 bytes en de aantallen erin vragen er minstens 120"},
        {"laatste record half", vier_punten(ingekort_tot(118)),
         kort + "118 bytes en de aantallen erin vragen er minstens 120"},
        {"groter L dan het bestand", vier_punten([](Bytes& b) {
             // Order 4 makes L = 8 correct, but the file holds only L = 7.
             zet_record(b, 16, 4);
             // L agrees with 4 points of order 4, so the count check passes. One knot more makes
             // 31 records or 124 bytes, and the file has 120.
             zet_record(b, 17, 8);
         }),
         kort + "120 bytes en de aantallen erin vragen er minstens 124"},
    };
}

TEST(CurveBestandWeigering, ElkFoutBestandNoemtZijnReden)
{
    for (const Geval& g : gevallen()) {
        CurveGegevens uit;
        // The values differ from those of a new CurveGegevens, so both filling and clearing the
        // result before a refusal would be noticed.
        uit.orde = 99;  // a sentinel: a refused file leaves the result untouched
        uit.punten = {Punt(1, 2)};
        EXPECT_EQ(CurveBestand::ontleed(g.bytes, uit), g.reden) << g.naam;
        EXPECT_EQ(uit.orde, 99) << g.naam;
        EXPECT_EQ(uit.punten.size(), 1u) << g.naam;
    }
}

TEST(CurveBestandWeigering, OntbrekendOfOnleesbaarBestand)
{
    OpslagOpstelling o;
    CurveGegevens uit;
    // A missing file and a missing directory on the way to it get the same reason.
    EXPECT_EQ(CurveBestand::lees(o.pad("nergens.tvk"), uit), "het bestand bestaat niet");
    EXPECT_EQ(CurveBestand::lees(o.pad("nergens/a.tvk"), uit), "het bestand bestaat niet");
    EXPECT_EQ(CurveBestand::lees(o.map, uit), "het is geen gewoon bestand");
    // A named pipe would block an ordinary open: it is refused at once.
    ASSERT_EQ(::mkfifo(o.pad("pijp.tvk").c_str(), 0600), 0);
    // Opening a pipe for reading normally waits for a writer, and none exists here, so a reader
    // that opened it that way would hang the test.
    EXPECT_EQ(CurveBestand::lees(o.pad("pijp.tvk"), uit), "het is geen gewoon bestand");
    // After four refusals the result still has its starting values: no order and no points.
    EXPECT_EQ(uit.orde, -1);
    EXPECT_TRUE(uit.punten.empty());
}

// Committed files the reader refuses, as another program or a damaged disk
// might leave them.
TEST(CurveBestandWeigering, VastgelegdeFouteBestanden)
{
    // The numbers follow the same rules as above: 3 points of order 2 need 3 + 2 = 5 knots, so 9
    // is refused, and 100 bytes are 25 records where the counts ask for 30.
    const std::vector<std::pair<const char*, std::string>> bestanden = {
        {"knopen_nemen_af.tvk", "de knopen nemen af (knoop 2 is kleiner dan knoop 1)"},
        {"orde_een.tvk", "de orde 1 ligt niet tussen 2 en het aantal punten (3)"},
        {"afgebroken.tvk",
         "het bestand is te kort: het telt 100 bytes en de aantallen erin "
         "vragen er minstens 120"},
        {"graad_niet_geheel.tvk", "de graad is geen geheel getal (1.5)"},
        {"gewicht_nan.tvk", "het gewicht van punt 1 is geen eindig getal"},
        {"te_veel_knopen.tvk", "de knopenvector telt 9 knopen, bij 3 punten van orde 2 horen er 5"},
    };
    for (const auto& [naam, reden] : bestanden) {
        CurveGegevens uit;
        // Goes through lees and so from disk, whereas the table of cases above hands its bytes
        // straight to ontleed.
        EXPECT_EQ(CurveBestand::lees(std::filesystem::path(TOLVANE_FIXTURES) / naam, uit), reden) << naam;
    }
}

// The counterpart of the refusals: a stored file without points or order is accepted. It reads
// back as degree -1 and order -1, with the segment flag off and a largest weight of 1, which
// satisfies the rule that this weight must be above 0.
TEST(CurveBestandLezen, VastgelegdeGoedeBestanden)
{
    CurveGegevens leeg;
    ASSERT_EQ(CurveBestand::lees(std::filesystem::path(TOLVANE_FIXTURES) / "leeg.tvk", leeg), "");
    EXPECT_EQ(leeg.graad(), -1);
    EXPECT_EQ(leeg.orde, -1);
    EXPECT_FALSE(leeg.segment);
    EXPECT_EQ(leeg.grootste_gewicht, 1);
}

}  // namespace
