#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "geometry/Afronding.h"
#include "geometry/HomogeenPunt.h"
#include "geometry/KnoopVector.h"
#include "geometry/coordinaten.h"
#include "support/EditorOpstelling.h"
#include "support/ModelOpstelling.h"
#include "tools/WaveletMatrix.h"
#include "wavelet/Wavelet.h"
#include "weights/GewichtenForm.h"

namespace fs = std::filesystem;

namespace {

// The wavelet step as the editor's command takes it on a curve: a step that
// cannot be taken is reported.
struct EditorStap {
    EditorStap(ModelOpstelling& m, fs::path map) : model(m), wav(std::move(map)) {}
    Wavelet::Uitkomst geef_coordinaten(int orde, int segmenten)
    {
        const Wavelet::Uitkomst uitkomst = wav.geef_coordinaten(model.kromme, orde, segmenten);
        if (uitkomst != Wavelet::Uitkomst::gedaan)
            model.nep_dialogen.melding(wav.melding(), "Tolvane");
        return uitkomst;
    }
    std::string foutmelding() const { return wav.foutmelding(); }
    ModelOpstelling& model;
    Wavelet wav;
};

using Matrix = std::vector<std::vector<double>>;

// Every number left-aligned in its own 16-character field, one row a line.
std::string bestandstekst(const Matrix& rijen)
{
    std::string tekst;
    for (const auto& rij : rijen) {
        for (const double x : rij) {
            char veld[64];
            std::snprintf(veld, sizeof veld, "%-16.10g", x);
            tekst += veld;
        }
        tekst += '\n';
    }
    return tekst;
}

// Row r holds a single 1, in column kolom(r).
Matrix keuzematrix(int rijen, int kolommen, const std::function<int(int)>& kolom)
{
    Matrix a(static_cast<std::size_t>(rijen), std::vector<double>(static_cast<std::size_t>(kolommen)));
    for (int r = 0; r < rijen; ++r)
        a[static_cast<std::size_t>(r)][static_cast<std::size_t>(kolom(r))] = 1.0;
    return a;
}

int niveau_van(int segmenten)
{
    int j = 0;
    while ((1 << j) < segmenten)
        ++j;
    return j;
}

std::string naam(int segmenten, int orde)
{
    return "a." + std::to_string(niveau_van(segmenten)) + "." + std::to_string(orde);
}

// Whole, distinct coordinates.
Punt testpunt(int i) { return Punt(100.f * i + 7, static_cast<float>((37 * i * i) % 1009 + 3)); }

std::vector<Punt> testpunten(int aantal)
{
    std::vector<Punt> punten;
    for (int i = 0; i < aantal; ++i)
        punten.push_back(testpunt(i));
    return punten;
}

// Everything the transform may change, as one value.
struct Toestand {
    std::vector<std::pair<float, float>> punten;
    std::vector<double> gewichten;
    double grootste_gewicht = 0;
    std::vector<double> knopen;
    int knopenlengte = 0;
    bool openuniform = false;
    int orde = 0;
    bool operator==(const Toestand&) const = default;
};

Toestand toestand_van(ModelOpstelling& model)
{
    Toestand t;
    for (int i = 0; i <= model.c->graad(); ++i)
        t.punten.emplace_back(model.c->punten(i).X, model.c->punten(i).Y);
    for (int i = 0; i < model.gewichtentabel->aantal_gewichten(); ++i)
        t.gewichten.push_back(model.gewichtentabel->gewicht(i));
    t.grootste_gewicht = model.gewichtentabel->get_grootste_gewicht();
    t.knopen = model.vec->waarden();
    t.knopenlengte = model.vec->knopenlengte();
    t.openuniform = model.vec->openuniform;
    t.orde = model.c->orde;
    return t;
}

// A model without the editor, with a program folder of its own.
class WaveletModel : public ::testing::Test {
protected:
    ModelOpstelling model;
    TijdelijkeMap programmamap;
    EditorStap wav{model, programmamap.pad()};

    fs::path wavelet_map()
    {
        const fs::path map = programmamap.pad() / "Wavelet";
        fs::create_directories(map);
        return map;
    }

    void schrijf(const std::string& bestandsnaam, const std::string& tekst)
    {
        std::ofstream uit(wavelet_map() / bestandsnaam, std::ios::binary | std::ios::trunc);
        uit << tekst;
    }

    // A curve of this order on testpunt(0 ... aantal - 1), with the weights, knots open uniform.
    void maak_kromme(int orde, int aantal, const std::vector<double>& gewichten = {})
    {
        model.zet_kromme(testpunten(aantal), orde);
        model.zet_gewichten(gewichten);
        model.kromme.zet_open_uniform();
    }

    std::string melding() const
    {
        return "de directory " + programmamap.pad().string() + " /Wavelet bestaat niet";
    }

    // The call was refused: the message once, and the curve as it was.
    void verwacht_geweigerd(const Toestand& voor)
    {
        ASSERT_EQ(model.nep_dialogen.meldingen.size(), 1u);
        EXPECT_EQ(model.nep_dialogen.meldingen[0].tekst, melding());
        EXPECT_EQ(model.nep_dialogen.meldingen[0].titel, "Tolvane");
        EXPECT_EQ(toestand_van(model), voor);
        model.nep_dialogen.meldingen.clear();
    }
};

} // namespace

// Row r taking only old point 2r (the last row of higher orders the last
// point) gives the even points with their own weights; the knot vector is made
// open uniform for the new number of points and the largest weight is found
// anew among the kept ones (a stale 99 would flatten the blending plots).
TEST_F(WaveletModel, SelectionMatrixKeepsChosenPointsAndTheirWeights)
{
    struct Geval {
        int orde, segmenten;
    };
    for (const Geval g : {Geval{2, 2}, Geval{2, 4}, Geval{2, 16}, Geval{4, 8}, Geval{3, 32}}) {
        SCOPED_TRACE("orde " + std::to_string(g.orde) + " S " + std::to_string(g.segmenten));
        const int n = g.segmenten + g.orde - 1, nieuw = g.segmenten / 2 + g.orde - 1;
        auto kolom = [n](int r) { return std::min(2 * r, n - 1); };
        schrijf(naam(g.segmenten, g.orde), bestandstekst(keuzematrix(nieuw, n, kolom)));
        std::vector<double> gewichten;
        for (int i = 0; i < n; ++i)
            gewichten.push_back(0.5 + 0.125 * i);
        maak_kromme(g.orde, n, gewichten);
        model.gewichtentabel->zet_grootste_gewicht(99.0);

        wav.geef_coordinaten(g.orde, g.segmenten);

        EXPECT_TRUE(model.nep_dialogen.meldingen.empty());
        ASSERT_EQ(model.c->graad(), nieuw - 1);
        ASSERT_EQ(model.gewichtentabel->aantal_gewichten(), nieuw);
        for (int r = 0; r < nieuw; ++r) {
            EXPECT_EQ(model.c->punten(r).X, testpunt(kolom(r)).X) << r;
            EXPECT_EQ(model.c->punten(r).Y, testpunt(kolom(r)).Y) << r;
            EXPECT_EQ(model.gewichtentabel->gewicht(r), gewichten[static_cast<std::size_t>(kolom(r))]) << r;
        }
        EXPECT_EQ(model.gewichtentabel->get_grootste_gewicht(), gewichten[static_cast<std::size_t>(kolom(nieuw - 1))]);
        EXPECT_EQ(model.c->orde, g.orde);
        ASSERT_EQ(model.vec->knopenlengte(), nieuw + g.orde);
        EXPECT_TRUE(model.vec->openuniform);
        EXPECT_EQ(model.vec->knoop(0), 1 - g.orde);
        EXPECT_EQ(model.vec->knoop(nieuw + g.orde - 1), nieuw);
    }
}

// The new coordinates are made whole, halves to even; the weights are not
// (0.5 would give 0).
TEST_F(WaveletModel, RoundsCoordinatesHalvesToEvenButNotWeights)
{
    schrijf("a.1.2", bestandstekst({{0.25, 0.25, 0}, {0, 0.25, 0.25}}));
    maak_kromme(2, 3);
    model.c->zet_punt(0, Punt(25, 27));
    model.c->zet_punt(1, Punt(0, 0));
    model.c->zet_punt(2, Punt(-25, -27));

    EXPECT_EQ(wav.geef_coordinaten(2, 2), Wavelet::Uitkomst::gedaan);

    ASSERT_EQ(model.c->graad(), 1);
    EXPECT_EQ(model.c->punten(0).X, 12.f);  // 12.5
    EXPECT_EQ(model.c->punten(0).Y, 14.f);  // 13.5
    EXPECT_EQ(model.c->punten(1).X, -12.f);
    EXPECT_EQ(model.c->punten(1).Y, -14.f);
    EXPECT_EQ(model.gewichtentabel->gewicht(0), 0.5);
    EXPECT_EQ(model.gewichtentabel->gewicht(1), 0.5);
}

// A rational curve is combined in homogeneous coordinates: the new weight is
// the combination of the weights, the new point that of the weighted points
// divided by it. Old points (0, 0), (400, 800), (1600, 0) with weights
// 1, 3, 1 and rows (0.5, 0.5, 0), (0, 0.5, 0.5): weights 2 and 2, points
// (0.5·3·400 / 2, 0.5·3·800 / 2) = (300, 600) and
// ((0.5·3·400 + 0.5·1600) / 2, 0.5·3·800 / 2) = (700, 600), where a plain
// combination would give (200, 400) and (1000, 400).
TEST_F(WaveletModel, RationalCurveIsCombinedInHomogeneousCoordinates)
{
    schrijf("a.1.2", bestandstekst({{0.5, 0.5, 0}, {0, 0.5, 0.5}}));
    maak_kromme(2, 3, {1, 3, 1});
    model.c->zet_punt(0, Punt(0, 0));
    model.c->zet_punt(1, Punt(400, 800));
    model.c->zet_punt(2, Punt(1600, 0));

    EXPECT_EQ(wav.geef_coordinaten(2, 2), Wavelet::Uitkomst::gedaan);

    ASSERT_EQ(model.c->graad(), 1);
    EXPECT_TRUE(model.c->punten(0).isgelijkaan(Punt(300, 600)));
    EXPECT_TRUE(model.c->punten(1).isgelijkaan(Punt(700, 600)));
    EXPECT_EQ(model.gewichtentabel->gewicht(0), 2.0);
    EXPECT_EQ(model.gewichtentabel->gewicht(1), 2.0);
}

// Numbers 8 characters apart: "1", "2" fill one field (blanks inside are
// ignored, so it reads 12), "3", "4" the next (34). With weights 1 the new
// weight is the row's sum: 46, where single-digit fields would give 1 + 2 + 3.
TEST_F(WaveletModel, NumbersCloserThanSixteenCharactersRunTogether)
{
    schrijf("a.1.2", "1       2       3       4       0               "
                     "0               0               1               \n");
    maak_kromme(2, 3);
    model.c->zet_punt(0, Punt(1, 2));
    model.c->zet_punt(1, Punt(10, 20));
    model.c->zet_punt(2, Punt(100, 200));

    EXPECT_EQ(wav.geef_coordinaten(2, 2), Wavelet::Uitkomst::gedaan);

    ASSERT_EQ(model.c->graad(), 1);
    EXPECT_EQ(model.gewichtentabel->gewicht(0), 46.0);
    EXPECT_EQ(model.c->punten(0).X, rond_even((12.0 * 1 + 34.0 * 10) / 46));
    EXPECT_EQ(model.c->punten(0).Y, rond_even((12.0 * 2 + 34.0 * 20) / 46));
    EXPECT_EQ(model.gewichtentabel->gewicht(1), 1.0);
    EXPECT_TRUE(model.c->punten(1).isgelijkaan(Punt(100, 200)));
}

TEST_F(WaveletModel, MissingFileShowsMessageAndChangesNothing)
{
    maak_kromme(2, 3, {2.0, 1.0, 0.5});
    const Toestand voor = toestand_van(model);

    wav.geef_coordinaten(2, 2);  // no Wavelet folder at all
    verwacht_geweigerd(voor);

    schrijf("a.1.3", bestandstekst(keuzematrix(3, 4, [](int r) { return r; })));
    wav.geef_coordinaten(2, 2);  // only a file of another order
    verwacht_geweigerd(voor);

    fs::create_directories(wavelet_map() / "a.1.2");  // a folder of the right name
    wav.geef_coordinaten(2, 2);
    verwacht_geweigerd(voor);
}

// With no order set the file name holds -1 (a.1.-1, a.2.-1, a.3.-1 for 0, 2
// and 6 points): no such file is supplied. Even when one is there it is not
// used, since a polygon without an order has no coarser curve.
TEST_F(WaveletModel, WithoutOrderShowsMessage)
{
    for (const bool bestanden_erbij : {false, true}) {
        for (const int aantal : {0, 2, 6}) {
            SCOPED_TRACE(std::to_string(aantal) + " punten, bestanden " + (bestanden_erbij ? "ja" : "nee"));
            ModelOpstelling zonder_orde;
            zonder_orde.zet_kromme(testpunten(aantal), -1);
            const int segmenten = zonder_orde.c->graad() + 2 - zonder_orde.c->orde;
            if (bestanden_erbij)
                schrijf(naam(segmenten, -1), bestandstekst(Matrix(4, std::vector<double>(8, 0.25))));
            const Toestand voor = toestand_van(zonder_orde);
            EditorStap w(zonder_orde, programmamap.pad());

            w.geef_coordinaten(zonder_orde.c->orde, segmenten);

            ASSERT_EQ(zonder_orde.nep_dialogen.meldingen.size(), 1u);
            EXPECT_EQ(zonder_orde.nep_dialogen.meldingen[0].tekst, melding());
            EXPECT_EQ(toestand_van(zonder_orde), voor);
        }
    }
}

// A file that cannot be read whole within the table is refused like a missing one.
TEST_F(WaveletModel, FileThatDoesNotFitTheTableIsTreatedAsMissing)
{
    const std::string zes = bestandstekst({{0.5, 0.5, 0}, {0, 0.5, 0.5}});
    std::string te_veel_rijen;
    for (int i = 0; i < 71 * 3 + 1; ++i)
        te_veel_rijen += "0.25            ";
    const std::vector<std::pair<std::string, std::string>> gevallen = {
        {"72 rows of 3", te_veel_rijen},
        {"ends 2 characters into a field", zes + "0."},
        {"ends 15 characters into a field", zes + "0.1234567890123"},
        {"longer than the limit", zes + std::string(Wavelet::maximale_bestandsgrootte, ' ')},
    };
    maak_kromme(2, 3);
    const Toestand voor = toestand_van(model);
    for (const auto& [omschrijving, tekst] : gevallen) {
        SCOPED_TRACE(omschrijving);
        schrijf("a.1.2", tekst);
        wav.geef_coordinaten(2, 2);
        verwacht_geweigerd(voor);
    }
}

// A result that a curve file cannot hold is refused, saying why, and the
// curve stays as it was: a weight of 0 or less (also one that single
// precision makes 0), or a weight or coordinate beyond single precision.
TEST_F(WaveletModel, ImpossibleResultIsRefused)
{
    struct Geval {
        const char* omschrijving;
        Matrix rijen;
        const char* reden;
    };
    const char* gewicht = "controlepunt 1 zou een gewicht van 0 of kleiner krijgen";
    const char* waarde = "controlepunt 1 zou een waarde krijgen die niet in een krommebestand past";
    const std::vector<Geval> gevallen = {
        {"negative weight", {{0.5, 0.5, 0}, {1, -2, 0}}, gewicht},
        {"weight 0", {{0.5, 0.5, 0}, {0, 1, -2}}, gewicht},
        {"weight 0 in single precision", {{0.5, 0.5, 0}, {1e-50, 0, 0}}, gewicht},
        {"weight beyond float", {{0.5, 0.5, 0}, {1e38, 1e38, 1e38}}, waarde},
        {"weight beyond double", {{0.5, 0.5, 0}, {1e308, 1e308, 0}}, waarde},
        {"coordinate beyond float", {{0.5, 0.5, 0}, {2e38, -1e38, 1}}, waarde},
    };
    maak_kromme(2, 3, {1, 2, 1});
    const Toestand voor = toestand_van(model);
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.omschrijving);
        schrijf("a.1.2", bestandstekst(g.rijen));

        EXPECT_EQ(wav.geef_coordinaten(2, 2), Wavelet::Uitkomst::onmogelijk);

        ASSERT_EQ(model.nep_dialogen.meldingen.size(), 1u);
        EXPECT_EQ(model.nep_dialogen.meldingen[0].tekst,
                  std::string("De wavelettransformatie is niet uitgevoerd: ") + g.reden +
                      ". De kromme is niet veranderd.");
        EXPECT_EQ(model.nep_dialogen.meldingen[0].titel, "Tolvane");
        EXPECT_EQ(toestand_van(model), voor);
        model.nep_dialogen.meldingen.clear();
    }
}

// Exactly 71 rows still fit; a file may end right after a field's first
// character (that character is no number); blanks and line breaks carry no meaning.
TEST_F(WaveletModel, FileAtTheEdgesOfTheReadingRuleIsRead)
{
    Matrix rijen_71(71, std::vector<double>(3, 9.0));
    rijen_71[0] = {0.5, 0.5, 0};
    rijen_71[1] = {0, 0.5, 0.5};
    // "+" is skipped like a separator, "0,75" reads 0, blanks inside a field are ignored.
    auto veld = [](std::string s) { return s.append(16 - s.size(), ' '); };
    const std::string vrij = "+" + veld("0.5") + "\n\n   " + veld("5E-1") + " ; " + veld("0,75") +
                             "\r\n" + veld(".0") + veld("0.5E0") + "\t" + veld("5 E -1") + "\n";
    const std::vector<std::pair<std::string, std::string>> gevallen = {
        {"71 rows of 3", bestandstekst(rijen_71)},
        {"one character after the last field", bestandstekst({{0.5, 0.5, 0}, {0, 0.5, 0.5}}) + "7"},
        {"free layout", vrij},
    };
    for (const auto& [omschrijving, tekst] : gevallen) {
        SCOPED_TRACE(omschrijving);
        maak_kromme(2, 3);
        model.c->zet_punt(0, Punt(10, 100));
        model.c->zet_punt(1, Punt(20, 200));
        model.c->zet_punt(2, Punt(40, 400));
        schrijf("a.1.2", tekst);
        EditorStap w(model, programmamap.pad());

        w.geef_coordinaten(2, 2);

        EXPECT_TRUE(model.nep_dialogen.meldingen.empty());
        ASSERT_EQ(model.c->graad(), 1);
        EXPECT_EQ(model.c->punten(0).X, 15.f);
        EXPECT_EQ(model.c->punten(0).Y, 150.f);
        EXPECT_EQ(model.c->punten(1).X, 30.f);
        EXPECT_EQ(model.c->punten(1).Y, 300.f);
        model.nep_dialogen.meldingen.clear();
    }
}

// 128 segments of order 8 fill the table exactly (135 old, 71 new points);
// order 9 would need 136 columns.
TEST_F(WaveletModel, LargestCurveThatFitsTheTable)
{
    schrijf("a.7.8", bestandstekst(keuzematrix(71, 135, [](int r) { return std::min(2 * r, 134); })));
    maak_kromme(8, 135);
    wav.geef_coordinaten(8, 128);
    EXPECT_TRUE(model.nep_dialogen.meldingen.empty());
    ASSERT_EQ(model.c->graad(), 70);
    EXPECT_EQ(model.c->punten(70).X, testpunt(134).X);
    EXPECT_EQ(model.vec->knopenlengte(), 71 + 8);

    schrijf("a.7.9", bestandstekst(keuzematrix(72, 136, [](int r) { return std::min(2 * r, 135); })));
    maak_kromme(9, 136);
    const Toestand voor = toestand_van(model);
    wav.geef_coordinaten(9, 128);
    verwacht_geweigerd(voor);
}

// Arguments that do not describe the current polygon are refused, whatever
// files there are; nothing is read outside the polygon or the table.
TEST_F(WaveletModel, ArgumentsThatDoNotFitThePolygonAreRefused)
{
    for (const char* bestand :
         {"a.1.4", "a.2.4", "a.3.4", "a.0.4", "a.1.3", "a.3.5", "a.2.8", "a.1.10"})
        schrijf(bestand, bestandstekst(Matrix(8, std::vector<double>(12, 0.125))));
    maak_kromme(4, 11);
    const Toestand voor = toestand_van(model);
    const std::vector<std::pair<int, int>> gevallen = {
        {4, 4}, {4, 2}, {4, 16}, {3, 8}, {5, 8}, {8, 4}, {10, 2},
        {4, 3}, {4, 1}, {4, 0}, {4, -8}, {0, 8}, {-1, 8},
    };
    for (const auto& [orde, segmenten] : gevallen) {
        SCOPED_TRACE("orde " + std::to_string(orde) + " S " + std::to_string(segmenten));
        wav.geef_coordinaten(orde, segmenten);
        verwacht_geweigerd(voor);
    }
}

// The table keeps what a later file does not reach, and a refused file
// leaves it as it was.
TEST_F(WaveletModel, TableKeepsEntriesALaterFileDoesNotReach)
{
    schrijf("a.1.2", bestandstekst({{1, 0, 0}, {0, 0.5, 0.5}}));
    maak_kromme(2, 3);
    wav.geef_coordinaten(2, 2);
    ASSERT_TRUE(model.nep_dialogen.meldingen.empty());

    schrijf("a.1.2", bestandstekst({{0, 1, 0}, {1, 1, 1}}) + "0.5");
    maak_kromme(2, 3);
    const Toestand voor = toestand_van(model);
    wav.geef_coordinaten(2, 2);
    verwacht_geweigerd(voor);

    schrijf("a.1.2", bestandstekst({{0, 0, 1}}));  // row 0 only
    wav.geef_coordinaten(2, 2);
    ASSERT_EQ(model.c->graad(), 1);
    EXPECT_EQ(model.c->punten(0).X, testpunt(2).X);
    EXPECT_EQ(model.c->punten(1).X, rond_even(0.5 * testpunt(1).X + 0.5 * testpunt(2).X));
}

// A rational curve refined exactly (the generator's refinement matrix applied
// to the weighted points, open uniform knots with every end knot k times) and
// stored in single precision comes back from the supplied files: its points
// whole as they were, its weights to rounding.
TEST(WaveletBestanden, RefinedRationalCurveComesBack)
{
    for (int k = 2; k <= 8; ++k) {
        SCOPED_TRACE("orde " + std::to_string(k));
        const int segmenten = 4, grof = segmenten / 2 + k - 1, fijn = segmenten + k - 1;
        std::vector<HomogeenPunt> P;
        for (int r = 0; r < grof; ++r)
            P.push_back(HomogeenPunt::van(testpunt(r), std::exp2((5 * r + k) % 11 - 5)));
        const WaveletMatrix::Matrix verfijning = WaveletMatrix::verfijning(k, segmenten);
        ModelOpstelling model;
        model.zet_kromme(testpunten(fijn), k);
        for (int c = 0; c < fijn; ++c) {
            HomogeenPunt h;
            const auto& rij = verfijning[static_cast<std::size_t>(c)];
            for (int r = 0; r < grof; ++r)
                h = meng_homogeen(h, 1.0, P[static_cast<std::size_t>(r)],
                                  rij[static_cast<std::size_t>(r)]);
            model.c->zet_punt(c, Punt(naar_float(h.wx / h.w), naar_float(h.wy / h.w)));
            model.gewichtentabel->zet_gewichten(c, h.w);
        }
        EditorStap wav(model, TOLVANE_DATA_DIR);

        ASSERT_EQ(wav.geef_coordinaten(k, segmenten), Wavelet::Uitkomst::gedaan);

        ASSERT_EQ(model.c->graad(), grof - 1);
        for (int r = 0; r < grof; ++r) {
            const HomogeenPunt& h = P[static_cast<std::size_t>(r)];
            EXPECT_TRUE(model.c->punten(r).isgelijkaan(testpunt(r))) << r;
            EXPECT_NEAR(model.gewichtentabel->gewicht(r), h.w, 1e-9 * h.w) << r;
        }
    }
}

// Every supplied file, read through the transform. The rows of the analysis
// matrix sum to 1, so with weight 1 on every old point but 1 + d on point c
// the new weights are 1 + d times column c, all above 0 for a small d.
TEST(WaveletBestanden, SuppliedFilesReadBackAsTheGeneratorsMatrix)
{
    ModelOpstelling model;
    EditorStap wav(model, TOLVANE_DATA_DIR);
    for (int j = WaveletMatrix::laagste_niveau; j <= WaveletMatrix::hoogste_niveau; ++j)
        for (int k = WaveletMatrix::laagste_orde; k <= WaveletMatrix::hoogste_orde; ++k) {
            const int segmenten = 1 << j, n = segmenten + k - 1, nieuw = segmenten / 2 + k - 1;
            SCOPED_TRACE("a." + std::to_string(j) + "." + std::to_string(k));
            const WaveletMatrix::Matrix a = WaveletMatrix::analyse(k, segmenten);
            for (int kolom = 0; kolom < n; ++kolom) {
                double grootste = 0;
                for (const auto& rij : a)
                    grootste = std::fmax(grootste, std::fabs(rij[static_cast<std::size_t>(kolom)]));
                const double d = 0.5 / grootste;
                model.c->dimensioneer_punten(n);
                model.c->orde = k;
                model.gewichtentabel->dimensioneer_gewichten(n);
                for (int i = 0; i < n; ++i)
                    model.gewichtentabel->zet_gewichten(i, i == kolom ? 1.0 + d : 1.0);

                ASSERT_EQ(wav.geef_coordinaten(k, segmenten), Wavelet::Uitkomst::gedaan);

                ASSERT_EQ(model.c->graad(), nieuw - 1);
                for (int r = 0; r < nieuw; ++r) {
                    const auto& rij = a[static_cast<std::size_t>(r)];
                    double verwacht = 0, grootte = 0;
                    for (int c = 0; c < n; ++c) {
                        const double w = c == kolom ? 1.0 + d : 1.0;
                        verwacht += rij[static_cast<std::size_t>(c)] * w;
                        grootte += std::fabs(rij[static_cast<std::size_t>(c)] * w);
                    }
                    ASSERT_NEAR(model.gewichtentabel->gewicht(r), verwacht, 1e-10 * grootte + 1e-11)
                        << "rij " << r << " kolom " << kolom;
                }
            }
        }
}
