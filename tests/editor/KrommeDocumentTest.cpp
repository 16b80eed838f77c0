/*
 * Drives a curve document straight on a temporary version folder, with recorded dialogs in place
 * of an editor. Each test changes the curve in memory and then stores it, since a change becomes a
 * version only at the store. The results are checked in three places: the document's state, the
 * version files read back from disk, and the messages shown. Undo and redo are followed through
 * the curve, the insertion mode and the wavelet details that belong to a version.
 */
#include "editor/KrommeDocument.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "storage/CurveBestand.h"
#include "storage/Opslag.h"
#include "support/EditorOpstelling.h"
#include "support/NepDialogen.h"

namespace fs = std::filesystem;

namespace {

// A document on a version folder of its own, without an editor.
struct Documentopstelling {
    // With bewaar false the document is set up to store nothing, though the folder exists in both
    // cases.
    explicit Documentopstelling(bool bewaar = true)
    {
        fs::create_directories(map.pad() / "undoredo");
        doc.maak_opslag(dialogen, map.pad() / "undoredo", bewaar);
    }

    // A point added and stored, as a click on the canvas does.
    void voeg_toe(float x, float y)
    {
        doc.kromme().toevoegen(Punt(x, y));
        doc.bewaar();
    }
    // Version n as it lies on disk.
    CurveGegevens versie(int n) const
    {
        CurveGegevens curve;
        // A failed read gives a non-empty text. EXPECT is used because ASSERT cannot leave a
        // function that returns a value, so the caller still gets a curve and checks its size.
        EXPECT_EQ(CurveBestand::lees(doc.opslag().versiebestand(n), curve, Bestandssoort::eigen), "") << n;
        return curve;
    }
    int punten() const { return doc.kromme().c.graad() + 1; }

    // Members are destroyed in reverse order: doc goes first, while the folder and the dialogs
    // handed to it still exist.
    TijdelijkeMap map;
    NepDialogen dialogen;
    KrommeDocument doc;
};

// Details a wavelet step of a finer curve of this order would leave for a coarse curve of `punten` points.
NiveauDetails niveau_voor(int orde, int punten)
{
    NiveauDetails niveau;
    niveau.orde = orde;
    // A curve of n points and order k has n - k + 1 segments, and the finer curve has twice as
    // many: 5 points of order 4 give 2 segments, so 4 here.
    niveau.segmenten = 2 * (punten - orde + 1);
    return niveau;
}

}  // namespace

TEST(KrommeDocument, BewaarSchrijftPerWijzigingEenVersieMetDeKromme)
{
    Documentopstelling o;
    o.voeg_toe(1000, 2000);
    o.voeg_toe(3000, 4000);
    EXPECT_EQ(o.doc.versie(), 2);
    EXPECT_FALSE(o.doc.kan_herdoen());
    const CurveGegevens tweede = o.versie(2);
    ASSERT_EQ(tweede.punten.size(), 2u);
    EXPECT_FLOAT_EQ(tweede.punten[1].X, 3000);
    EXPECT_FLOAT_EQ(tweede.punten[1].Y, 4000);
    EXPECT_EQ(o.versie(1).punten.size(), 1u);

    o.doc.zet_invoegmodus(true);
    EXPECT_TRUE(o.doc.bewaar());
    EXPECT_EQ(o.doc.versie(), 3);
    EXPECT_TRUE(o.versie(3).segment) << "the insertion mode goes with the version";
    ASSERT_TRUE(o.doc.ongedaan_maken());
    EXPECT_FALSE(o.doc.invoegmodus()) << "and comes back with it";
}

TEST(KrommeDocument, DeVorigeKrommeBlijftTotDeVolgendeWijziging)
{
    Documentopstelling o;
    o.voeg_toe(1000, 1000);
    // A copy, taken before the change: it keeps one point (degree 0) while the document's curve
    // grows to two.
    const KrommeToestand voor = o.doc.kromme();
    o.doc.kromme().toevoegen(Punt(2000, 2000));
    o.doc.bewaar(&voor);
    ASSERT_NE(o.doc.vorige().kromme(), nullptr);
    EXPECT_EQ(o.doc.vorige().kromme()->c.graad(), 0);

    o.voeg_toe(3000, 1000);
    EXPECT_EQ(o.doc.vorige().kromme(), nullptr) << "a change without a previous curve forgets it";
}

TEST(KrommeDocument, ZonderVersiemapWordtNietsBewaardEnBlijftDeKromme)
{
    Documentopstelling o(false);
    o.doc.kromme().toevoegen(Punt(1000, 1000));
    EXPECT_FALSE(o.doc.bewaar());
    EXPECT_EQ(o.doc.versie(), 0);
    EXPECT_EQ(o.punten(), 1);
    EXPECT_FALSE(fs::exists(o.doc.opslag().versiebestand(1)));
    ASSERT_EQ(o.dialogen.meldingen.size(), 1u) << "the user is told once";
    o.doc.kromme().toevoegen(Punt(2000, 1000));
    o.doc.bewaar();
    EXPECT_EQ(o.dialogen.meldingen.size(), 1u);
}

TEST(KrommeDocument, OngedaanEnOpnieuwBrengenDeVersieMetHaarDetails)
{
    Documentopstelling o;
    for (int i = 0; i < 5; ++i)
        o.voeg_toe(1000.f * i, 1000.f * (i % 2));
    // Changes the curve in memory only; the order reaches disk with the details, in version 6.
    o.doc.kromme().zet_orde();
    const int orde = o.doc.kromme().c.orde;
    Wijziging stap;  // a step that left the curve as it is, and details for it
    stap.kromme = o.doc.kromme();
    stap.details = Wijziging::Details::stap_omlaag;
    stap.niveau = niveau_voor(orde, 5);
    o.doc.neem_aan(std::move(stap));
    o.doc.bewaar();  // version 6: five points and their details
    EXPECT_NE(o.doc.details().bovenste(orde, 5), nullptr);
    // The details were made for five points; a sixth leaves them without a matching curve.
    o.voeg_toe(6000, 0);  // version 7 no longer fits them
    EXPECT_EQ(o.doc.details().hoogte(), 0);

    const std::optional<CurveGegevens> terug = o.doc.ongedaan_maken();
    ASSERT_TRUE(terug);
    EXPECT_EQ(o.doc.versie(), 6);
    EXPECT_EQ(o.punten(), 5);
    EXPECT_EQ(o.doc.details().hoogte(), 1) << "version 6 has its own details again";
    EXPECT_TRUE(o.doc.kan_herdoen());

    ASSERT_TRUE(o.doc.opnieuw_doen());
    EXPECT_EQ(o.punten(), 6);
    EXPECT_EQ(o.doc.details().hoogte(), 0);
    // Cleared so that the count below holds only the message of the refused redo.
    o.dialogen.meldingen.clear();
    EXPECT_FALSE(o.doc.opnieuw_doen()) << "nothing after the newest version";
    EXPECT_EQ(o.punten(), 6);
    EXPECT_EQ(o.dialogen.meldingen.size(), 1u);
}

TEST(KrommeDocument, EenNieuweKrommeNummertDoorEnSnijdtHerdoenAf)
{
    Documentopstelling o;
    o.voeg_toe(1000, 1000);
    o.voeg_toe(2000, 1000);
    o.voeg_toe(3000, 1000);
    ASSERT_TRUE(o.doc.ongedaan_maken());
    // The document stands at version 2 with version 3 still ahead. Numbering goes on from 2, so
    // the next store writes version 3 again, now with an empty curve instead of three points.
    o.doc.begin_nieuw(o.doc.versie());
    EXPECT_FALSE(o.doc.kan_herdoen());
    o.doc.kromme() = KrommeToestand{};
    o.doc.bewaar();
    EXPECT_EQ(o.doc.versie(), 3) << "the versions before stay reachable";
    EXPECT_TRUE(o.versie(3).punten.empty());
    ASSERT_TRUE(o.doc.ongedaan_maken());
    EXPECT_EQ(o.punten(), 2);

    o.doc.neem_terug_tot(1);
    EXPECT_EQ(o.doc.versie(), 1);
    EXPECT_FALSE(o.doc.kan_herdoen());
}
