// Opening and saving curve files through the model.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include <unistd.h>

#include "storage/CurveBestand.h"
#include "support/OpslagOpstelling.h"

namespace fs = std::filesystem;

namespace {

// TOLVANE_FIXTURES comes from the build and must name the folder with the committed curve files;
// tests read from it and write elsewhere.
fs::path vastgelegd(const char* naam) { return fs::path(TOLVANE_FIXTURES) / naam; }

// A curve with something in every field a file holds: three points, order
// fixed, a moved knot, weights off 1, segment on, a largest weight of its own.
void maak_volle_curve(OpslagOpstelling& o)
{
    o.ops->save();
    o.voeg_toe(1000, 1000);
    o.voeg_toe(2000, 3000);
    o.voeg_toe(4000, 1500);
    o.kromme.zet_orde();
    o.vec->zet_knoop(3, 0.25);
    // 0.1 has no exact value as a float, unlike 0.25, 4 and 3.5, so this weight shows the rounding
    // that a file brings.
    o.kromme.gewichten.zet_gewichten(0, 0.1);
    o.kromme.gewichten.zet_gewichten(2, 4);
    // The value lies below the weight 4 set just before, so a reader that recomputed the largest
    // weight would get 4 and fail the comparison.
    o.kromme.gewichten.zet_grootste_gewicht(3.5);
    o.segment = true;
}

TEST(OpslagBestand, OpslaanEnOpenenGevenDezelfdeCurve)
{
    OpslagOpstelling bron;
    maak_volle_curve(bron);
    const fs::path bestand = bron.pad("kromme.tvk");
    ASSERT_EQ(bron.ops->opslaan(bestand), "");
    // Values take 4 bytes each: 9 + 7 + 6 + 4 = 26 values, which makes 104 bytes.
    EXPECT_EQ(fs::file_size(bestand), 4u * (3 * 3 + 7 + 6 + 4));

    OpslagOpstelling doel;
    doel.voeg_toe(50, 50);  // something to be replaced
    ASSERT_EQ(doel.ops->openen(bestand), "");
    Momentopname verwacht = bron.moment();
    // The file holds floats while the model holds doubles, so the first weight comes back as the
    // float nearest to 0.1. The other values survive exactly.
    verwacht.gewichten[0] = static_cast<double>(0.1f);
    verwacht.versie = doel.ops->versie();  // opening leaves the counters alone
    verwacht.maxversie = doel.ops->maxversie();
    EXPECT_EQ(doel.moment(), verwacht);
    EXPECT_TRUE(doel.dialogenfake.meldingen.empty());
}

TEST(OpslagBestand, OpenenVanVierPuntenVanOrdeDrie)
{
    OpslagOpstelling o;
    ASSERT_EQ(o.ops->openen(vastgelegd("vier_punten_orde3.tvk")), "");
    const Momentopname m = o.moment();
    EXPECT_EQ(m.punten, (std::vector<std::pair<float, float>>{{1000, 2000}, {3000, 2500}, {5000, 1500}, {7000, 4000}}));
    // The weights may have more places than there are points. This must stop the test if there are
    // fewer than four, since the next check reads up to begin() + 4.
    ASSERT_GE(m.gewichten.size(), 4u);
    EXPECT_EQ(std::vector<double>(m.gewichten.begin(), m.gewichten.begin() + 4), (std::vector<double>{1, 0.5, 2, 1}));
    EXPECT_EQ(o.gewichtenform->aantal_gewichten(), 4);
    EXPECT_EQ(m.orde, 3);
    EXPECT_TRUE(m.orde_gezet);
    EXPECT_EQ(m.knopenlengte, 7);
    // The vector has eight places but a length of 7: the knots run from -2 to 4, and the last 0
    // lies outside them.
    EXPECT_EQ(m.knopen, (std::vector<double>{-2, -1, 0, 1, 2, 3, 4, 0}));
    EXPECT_TRUE(m.segment);
    EXPECT_EQ(m.grootste_gewicht, 2);  // taken from the file, not recomputed
    EXPECT_TRUE(o.kromme.kromme_bepaald());
    // Written back unchanged, byte for byte.
    ASSERT_EQ(o.ops->opslaan(o.pad("terug.tvk")), "");
    EXPECT_EQ(OpslagOpstelling::lees_bytes(o.pad("terug.tvk")),
              OpslagOpstelling::lees_bytes(vastgelegd("vier_punten_orde3.tvk")));
}

TEST(OpslagBestand, LeegBestandGeeftLegePolygoonZonderOrde)
{
    OpslagOpstelling o;
    // Starting from a full curve gives every field checked below something to lose; on a fresh
    // model an open that did nothing could pass.
    maak_volle_curve(o);
    ASSERT_EQ(o.ops->openen(vastgelegd("leeg.tvk")), "");
    // The degree is the number of points less one, so an empty polygon has degree -1.
    EXPECT_EQ(o.c->graad(), -1);
    EXPECT_EQ(o.c->orde, -1);
    EXPECT_FALSE(o.c->orde_gezet);
    EXPECT_FALSE(o.segment);
    EXPECT_EQ(o.gewichtenform->aantal_gewichten(), 0);
}

TEST(OpslagBestand, ZonderOrdeBlijftDeKnopenvectorStaan)
{
    OpslagOpstelling o;
    maak_volle_curve(o);
    // Taken before the open, because these knots belong to the old curve of three points and must
    // still be there afterwards.
    const std::vector<double> knopen = o.vec->waarden();
    CurveGegevens curve = vier_punten_orde3();
    curve.orde = 0;
    OpslagOpstelling::schrijf_bytes(o.pad("orde0.tvk"), CurveBestand::maak_bytes(curve));
    ASSERT_EQ(o.ops->openen(o.pad("orde0.tvk")), "");
    EXPECT_EQ(o.c->orde, -1);  // 0 or less: no order
    EXPECT_FALSE(o.c->orde_gezet);
    // The points are replaced even though the knots are not: degree 3 means the four points from
    // the file. Until an order is set, points and knots therefore belong to different curves.
    EXPECT_EQ(o.c->graad(), 3);
    EXPECT_EQ(o.vec->waarden(), knopen);
}

TEST(OpslagBestand, OpslaanOverEenLangerBestand)
{
    OpslagOpstelling o;
    ASSERT_EQ(o.ops->openen(vastgelegd("vier_punten_orde3.tvk")), "");
    ASSERT_EQ(o.ops->opslaan(o.pad("k.tvk")), "");
    ASSERT_EQ(fs::file_size(o.pad("k.tvk")), 120u);
    // Points, weights, segment and largest weight are all stored in the file, so each is put back
    // to its empty value; one left behind would show in the bytes.
    o.c->restart();
    o.kromme.gewichten.dimensioneer_gewichten(0);
    o.segment = false;
    o.kromme.gewichten.zet_grootste_gewicht(1);
    ASSERT_EQ(o.ops->opslaan(o.pad("k.tvk")), "");
    // Comparing all bytes also covers the length: a tail of the earlier 120 bytes would make the
    // files differ.
    EXPECT_EQ(OpslagOpstelling::lees_bytes(o.pad("k.tvk")), OpslagOpstelling::lees_bytes(vastgelegd("leeg.tvk")));
}

TEST(OpslagBestand, OpenenMetGewichtenvensterHerschaalt)
{
    for (bool getoond : {false, true}) {
        OpslagOpstelling o;
        o.gewichtenform->gewichtstat = getoond;
        // Forgets what was drawn during setup, so that the counts below come from the open alone.
        o.gewichten_doek.vergeet();
        ASSERT_EQ(o.ops->openen(vastgelegd("vier_punten_orde3.tvk")), "");
        if (getoond) {
            EXPECT_GT(o.gewichten_doek.aantal_wissen(), 0);
            // The width is divided by one more than the number of weights: four weights give
            // fifths.
            EXPECT_FLOAT_EQ(o.gewichtenform->kolombreedte(), static_cast<float>(o.gewichten_doek.ScaleWidth() / 5));
        } else {
            // With the window hidden, opening must not draw on it at all.
            EXPECT_TRUE(o.gewichten_doek.opnamen.empty());
        }
    }
}

// Bytes written to a temporary file, or one of the committed files.
struct FoutGeval {
    std::string naam;
    std::vector<unsigned char> bytes;  // empty with a committed file
    std::string reden;
};

TEST(OpslagBestand, GeweigerdBestandVerandertNiets)
{
    // Records count from 1 and take 4 bytes. The curve of four points fills 120 bytes, so record
    // 30 is the last one, the largest weight; record 7 falls within the point that the message
    // calls punt 1.
    auto met = [](std::size_t r, float waarde) {
        auto b = CurveBestand::maak_bytes(vier_punten_orde3());
        zet_record(b, r, waarde);
        return b;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The reasons are parts of the message and include the offending values, so changing a wording
    // or a number format in the reader breaks these cases.
    const std::vector<FoutGeval> gevallen = {
        {"knopen_nemen_af.tvk", {}, "de knopen nemen af (knoop 2 is kleiner dan knoop 1)"},
        {"orde_een.tvk", {}, "de orde 1 ligt niet tussen 2 en het aantal punten (3)"},
        {"afgebroken.tvk", {}, "het bestand is te kort"},
        {"graad_niet_geheel.tvk", {}, "de graad is geen geheel getal (1.5)"},
        {"gewicht_nan.tvk", {}, "het gewicht van punt 1 is geen eindig getal"},
        {"te_veel_knopen.tvk", {}, "de knopenvector telt 9 knopen"},
        {"grootste.tvk", met(30, nan), "het grootste gewicht is geen eindig getal"},
        {"punt.tvk", met(7, nan), "de coördinaten van punt 1 zijn geen eindige getallen"},
        {"ontbreekt.tvk", {}, "het bestand bestaat niet"},
    };
    for (const FoutGeval& g : gevallen) {
        OpslagOpstelling o;
        maak_volle_curve(o);
        o.ops->zet_tellers_voor_test(4, o.ops->maxversie());  // counters 4 of 5, so a change to either would show
        // Messages from building the curve are dropped, so the list must still be empty after the
        // refused open.
        o.dialogenfake.meldingen.clear();
        const Momentopname voor = o.moment();

        fs::path bestand = o.pad(g.naam);
        // A case with bytes is written to the temporary folder, and one without uses the committed
        // file. ontbreekt.tvk has neither, so its path leads nowhere, which is what that case
        // needs.
        if (!g.bytes.empty())
            OpslagOpstelling::schrijf_bytes(bestand, g.bytes);
        else if (fs::exists(vastgelegd(g.naam.c_str())))
            bestand = vastgelegd(g.naam.c_str());
        const std::string fout = o.ops->openen(bestand);
        // rfind from position 0 finds the text only at the very start, so the message must begin
        // with this sentence and the full path.
        EXPECT_EQ(fout.rfind("Het bestand \"" + bestand.string() + "\" kan niet worden geopend: ", 0), 0u) << fout;
        EXPECT_NE(fout.find(g.reden), std::string::npos) << g.naam << ": " << fout;
        EXPECT_EQ(fout.back(), '.');
        // A file must be judged completely before the model is touched: a bad last record, as in
        // grootste.tvk, may not leave the points already replaced.
        EXPECT_EQ(o.moment(), voor) << g.naam;
        EXPECT_TRUE(o.dialogenfake.meldingen.empty()) << "openen shows nothing itself";
    }
}

TEST(OpslagBestand, MisluktOpslaanZegtHetEnVerliestNiets)
{
    OpslagOpstelling o;
    maak_volle_curve(o);
    const Momentopname voor = o.moment();
    const fs::path bestand = o.pad("kromme.tvk");
    // Four recognisable bytes stand in the place of an earlier save; a failed save must leave them
    // as they are.
    OpslagOpstelling::schrijf_bytes(bestand, {1, 2, 3, 4});

    o.ops->zet_schrijffunctie([](int, const unsigned char*, std::size_t) -> long {
        errno = ENOSPC;
        return -1;
    });
    EXPECT_EQ(o.ops->opslaan(bestand),
              "Het bestand \"" + bestand.string() + "\" kan niet worden opgeslagen: de schijf is vol.");
    EXPECT_EQ(OpslagOpstelling::lees_bytes(bestand), (std::vector<unsigned char>{1, 2, 3, 4}));
    EXPECT_EQ(o.moment(), voor);

    o.ops->zet_schrijffunctie(nullptr);  // the real write again
    // The folder weg is not created on the user's behalf; the save is refused, and the listing at
    // the end confirms that no such folder appeared.
    EXPECT_EQ(o.ops->opslaan(o.pad("weg/kromme.tvk")), "Het bestand \"" + o.pad("weg/kromme.tvk").string() +
                                                           "\" kan niet worden opgeslagen: de map bestaat niet.");
    EXPECT_EQ(o.moment(), voor);
    // After two failures the same object still saves, over the old four bytes, and gives the full
    // 104.
    ASSERT_EQ(o.ops->opslaan(bestand), "");
    EXPECT_EQ(fs::file_size(bestand), 4u * (3 * 3 + 7 + 6 + 4));
    EXPECT_EQ(OpslagOpstelling::namen_in(o.map), (std::vector<std::string>{"kromme.tvk", "undoredo"}));
}

TEST(OpslagBestand, FileExistsAlleenVoorGewoneBestanden)
{
    OpslagOpstelling o;
    OpslagOpstelling::schrijf_bytes(o.pad("a.tvk"), {});
    // A link to a regular file counts as a file, and so does an empty file; a folder does not.
    fs::create_symlink(o.pad("a.tvk"), o.pad("koppeling.tvk"));
    EXPECT_TRUE(Opslag::FileExists(o.pad("a.tvk")));
    EXPECT_TRUE(Opslag::FileExists(o.pad("koppeling.tvk")));
    EXPECT_FALSE(Opslag::FileExists(o.versiemap));
    EXPECT_FALSE(Opslag::FileExists(o.pad("b.tvk")));
    EXPECT_FALSE(Opslag::FileExists(""));
    // Here a regular file is used as if it were a folder. The system reports an error for such a
    // path, and that must come out as false and not as an exception.
    EXPECT_FALSE(Opslag::FileExists(o.pad("a.tvk/x")));
}

}  // namespace
