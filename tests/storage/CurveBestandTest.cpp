// The byte layout of the curve file and what the reader makes of sound files.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "curve/KrommeToestand.h"
#include "curve/Grenzen.h"
#include "storage/CurveBestand.h"
#include "support/OpslagOpstelling.h"

namespace {

// Record numbers start at 1 and each record is a 4-byte float, so 120 bytes give 30 values. Loose
// bytes at the end are left out.
std::vector<float> records(const std::vector<unsigned char>& bytes)
{
    std::vector<float> uit;
    for (std::size_t r = 1; r <= bytes.size() / 4; ++r)
        uit.push_back(lees_record(bytes, r));
    return uit;
}

// Uses EXPECT because ASSERT cannot be used in a function that returns a value. After a failure
// the test goes on with whatever is in uit.
CurveGegevens ontleed_goed(const std::vector<unsigned char>& bytes)
{
    CurveGegevens uit;
    const std::string fout = CurveBestand::ontleed(bytes, uit);
    EXPECT_EQ(fout, "");
    return uit;
}

TEST(CurveBestandIndeling, LegeCurveZonderOrdeIs36BytesKleinEindig)
{
    CurveGegevens leeg;
    leeg.grootste_gewicht = 1;
    const auto bytes = CurveBestand::maak_bytes(leeg);
    ASSERT_EQ(bytes.size(), 36u);
    // Degree -1 means no points, so the order follows at once in record 4, also -1. Records 5 to 7
    // are unused, 8 is the segment flag and 9 the largest weight.
    EXPECT_EQ(records(bytes), (std::vector<float>{-1, 0, 0, -1, 0, 0, 0, 0, 1}));
    // -1.0f is 0xBF800000: least significant byte first, whatever the machine.
    EXPECT_EQ(std::vector<unsigned char>(bytes.begin(), bytes.begin() + 4),
              (std::vector<unsigned char>{0x00, 0x00, 0x80, 0xBF}));
    EXPECT_EQ(std::vector<unsigned char>(bytes.end() - 4, bytes.end()),
              (std::vector<unsigned char>{0x00, 0x00, 0x80, 0x3F}));
}

// Counts the records: 3 at the start, 4 points of X, Y and weight, order and L, 7 knots with a
// spare, 3 unused, then flag and largest weight. That is 3 + 12 + 2 + 8 + 3 + 2 = 30 records of 4
// bytes. L is points plus order, 4 + 3 = 7.
TEST(CurveBestandIndeling, VierPuntenVanOrdeDrieIs120Bytes)
{
    const auto bytes = CurveBestand::maak_bytes(vier_punten_orde3());
    ASSERT_EQ(bytes.size(), 120u);
    const std::vector<float> r = records(bytes);
    // clang-format off
    const std::vector<float> verwacht = {
        3, 0, 0,                                                  // graad, two unused
        1000, 2000, 1, 3000, 2500, 0.5f, 5000, 1500, 2, 7000, 4000, 1,  // records 4 ... 15
        3, 7,                                                     // orde, L
        -2, -1, 0, 1, 2, 3, 4, 0,                                 // knots and spare: 18 ... 25
        0, 0, 0,                                                  // 26 ... 28
        1, 2};                                                    // segment flag, largest weight
    // clang-format on
    EXPECT_EQ(r, verwacht);
}

// Without an order the file also leaves out L and the spare knot: 9 records fewer than the 30 of
// the full curve, so 21 records or 84 bytes.
TEST(CurveBestandIndeling, OrdeNulOfMinderSchrijftGeenKnopen)
{
    CurveGegevens curve = vier_punten_orde3();
    curve.orde = 0;
    curve.knopen.clear();
    const auto bytes = CurveBestand::maak_bytes(curve);
    // P = 3n + 5 = 17: records 17 ... 19 unused, 20 the flag, 21 the largest weight.
    ASSERT_EQ(bytes.size(), 84u);
    EXPECT_EQ(lees_record(bytes, 16), 0.0f);
    EXPECT_EQ(lees_record(bytes, 20), 1.0f);
    EXPECT_EQ(lees_record(bytes, 21), 2.0f);
}

TEST(CurveBestandLezen, HeenEnTerugInEnkeleNauwkeurigheid)
{
    CurveGegevens curve = vier_punten_orde3();
    // 0.1 and 1/3 have no exact single-precision value, while 7.25 and 0.5 do, so both kinds make
    // the trip.
    curve.gewichten = {0.1, 1.0 / 3, 7.25, 0.5};
    curve.knopen = {0.1, 0.2, 0.3, 1.0 / 3, 2, 3, 4.000001};
    curve.reserveknoop = 9;
    curve.grootste_gewicht = 7.25;
    const CurveGegevens terug = ontleed_goed(CurveBestand::maak_bytes(curve));

    ASSERT_EQ(terug.graad(), 3);
    for (std::size_t k = 0; k < 4; ++k) {
        EXPECT_EQ(terug.punten[k].X, curve.punten[k].X);
        EXPECT_EQ(terug.punten[k].Y, curve.punten[k].Y);
        // The expected value is narrowed to float and widened again, the same loss the file
        // causes.
        EXPECT_EQ(terug.gewichten[k], static_cast<double>(static_cast<float>(curve.gewichten[k])));
    }
    // Shows that precision is really lost: what comes back is 0.1f as a double, not 0.1.
    EXPECT_NE(terug.gewichten[0], 0.1);
    EXPECT_EQ(terug.gewichten[0], static_cast<double>(0.1f));
    EXPECT_EQ(terug.orde, 3);
    ASSERT_EQ(terug.knopen.size(), 7u);
    for (std::size_t j = 0; j < 7; ++j)
        EXPECT_EQ(terug.knopen[j], static_cast<double>(static_cast<float>(curve.knopen[j])));
    EXPECT_EQ(terug.knopen[0], static_cast<double>(0.1f));
    EXPECT_EQ(terug.reserveknoop, 9);
    EXPECT_TRUE(terug.segment);
    EXPECT_EQ(terug.grootste_gewicht, 7.25);
}

TEST(CurveBestandLezen, AlleenPreciesEenIsSegmentAan)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // 0.99999994f and 1.0000001f are the floats right beside 1, so a comparison with a tolerance
    // would fail here. NaN equals nothing and therefore counts as off. None of these values makes
    // the reader refuse the file.
    const std::vector<std::pair<float, bool>> gevallen = {{1.0f, true},   {2.0f, false},        {0.0f, false},
                                                          {-1.0f, false}, {0.99999994f, false}, {1.0000001f, false},
                                                          {nan, false}};
    for (const auto& [vlag, verwacht] : gevallen) {
        auto bytes = CurveBestand::maak_bytes(vier_punten_orde3());
        // Record 29 is the flag in this 30-record file.
        zet_record(bytes, 29, vlag);
        EXPECT_EQ(ontleed_goed(bytes).segment, verwacht) << "vlag " << vlag;
    }
}

// The knot list stays filled here, yet flag and largest weight come back from the right places.
// The writer therefore goes by the order and not by the list, and the reader turns 0, -1 and -7
// all into -1.
TEST(CurveBestandLezen, OrdeNulOfNegatiefBetekentGeenOrde)
{
    for (int orde : {0, -1, -7}) {
        CurveGegevens curve = vier_punten_orde3();
        curve.orde = orde;
        const CurveGegevens terug = ontleed_goed(CurveBestand::maak_bytes(curve));
        EXPECT_EQ(terug.orde, -1);
        EXPECT_TRUE(terug.knopen.empty());
        EXPECT_TRUE(terug.segment);
        EXPECT_EQ(terug.grootste_gewicht, 2);
    }
}

TEST(CurveBestandLezen, GelijkeKnopenEnEenKleinereReserveZijnGoed)
{
    CurveGegevens curve = vier_punten_orde3();
    // Repeated knots are allowed, since only a decrease is refused. The comparison stops at the
    // last real knot, so a spare of -100 after a 2 does no harm.
    curve.knopen = {0, 0, 0, 1, 2, 2, 2};
    curve.reserveknoop = -100;  // the spare entry is no knot
    const CurveGegevens terug = ontleed_goed(CurveBestand::maak_bytes(curve));
    EXPECT_EQ(terug.knopen, curve.knopen);
    EXPECT_EQ(terug.reserveknoop, -100);
}

TEST(CurveBestandLezen, BytesNaHetEindeWordenGenegeerd)
{
    auto bytes = CurveBestand::maak_bytes(vier_punten_orde3());
    // Seven bytes are one whole record and three loose bytes. The length the counts ask for is a
    // minimum, not an exact size.
    bytes.insert(bytes.end(), {1, 2, 3, 4, 5, 6, 7});
    EXPECT_EQ(ontleed_goed(bytes).graad(), 3);
}

// An order may not exceed the number of points, so the smallest curve of order k has k points. It
// needs k + k knots, here 0 to 2k - 1, with 2k as the spare.
TEST(CurveBestandLezen, DeHoogsteOrdeWordtGelezen)
{
    CurveGegevens curve;
    const int k = KrommeToestand::hoogste_orde;
    for (int i = 0; i < k; ++i) {
        curve.punten.emplace_back(static_cast<float>(10 * i), 0.0f);
        curve.gewichten.push_back(1.0);
    }
    curve.orde = k;
    for (int i = 0; i < 2 * k; ++i)
        curve.knopen.push_back(i);
    curve.reserveknoop = 2 * k;
    EXPECT_EQ(ontleed_goed(CurveBestand::maak_bytes(curve)).orde, k);
}

TEST(CurveBestandLezen, DeGrootsteKrommenPassenInDeLeesgrens)
{
    // Files at the limits, the most points with the highest order they allow
    // and the highest order with the most points it allows, are read whole.
    const int meeste = Grenzen::meeste_punten;
    // Points times order has its own limit besides the limits on each of them, so the two extremes
    // cannot be reached together.
    const int hoogste = Grenzen::hoogste_orde;
    // Integer division rounds down, which keeps the product at or below the limit in both pairs.
    const std::pair<int, int> maten[] = {{meeste, static_cast<int>(Grenzen::meeste_punten_maal_orde / meeste)},
                                         {static_cast<int>(Grenzen::meeste_punten_maal_orde / hoogste), hoogste}};
    for (const auto& [n, k] : maten) {
        CurveGegevens curve;
        curve.punten.assign(static_cast<std::size_t>(n), Punt(1, 2));
        curve.gewichten.assign(static_cast<std::size_t>(n), 1.0);
        curve.orde = k;
        for (int i = 0; i < n + k; ++i)
            curve.knopen.push_back(i);
        curve.reserveknoop = n + k;
        const std::vector<unsigned char> bytes = CurveBestand::maak_bytes(curve);
        // The writer's output must fit within the longest length the reader takes, or a curve that
        // can be saved could not be opened again.
        EXPECT_LE(bytes.size(), CurveBestand::grootste_lengte()) << n;
        const CurveGegevens terug = ontleed_goed(bytes);
        EXPECT_EQ(terug.graad(), n - 1);
        // The knot count is again points plus order, now at full size.
        EXPECT_EQ(terug.knopenlengte(), n + k);
    }
}

}  // namespace
