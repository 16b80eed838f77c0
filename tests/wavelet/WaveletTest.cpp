#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "curve/KrommeWaarde.h"
#include "geometry/Afronding.h"
#include "geometry/Homogeen.h"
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
    // True when the coarser curve replaced the curve.
    bool geef_coordinaten(int orde, int segmenten)
    {
        const Krommeuitkomst uitkomst = wav.geef_coordinaten(model.kromme, orde, segmenten);
        if (!uitkomst.kromme) {
            model.nep_dialogen.melding(uitkomst.melding, "Tolvane");
            return false;
        }
        zet_uitkomst(uitkomst, model.kromme);
        return true;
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

    static std::string melding(const std::string& reden)
    {
        return "De wavelettransformatie is niet uitgevoerd: " + reden + ". De kromme is niet veranderd.";
    }

    // The call was refused: the message once, and the curve as it was.
    void verwacht_geweigerd(const Toestand& voor, const std::string& reden)
    {
        ASSERT_EQ(model.nep_dialogen.meldingen.size(), 1u);
        EXPECT_EQ(model.nep_dialogen.meldingen[0].tekst, melding(reden));
        EXPECT_EQ(model.nep_dialogen.meldingen[0].titel, "Tolvane");
        EXPECT_EQ(toestand_van(model), voor);
        model.nep_dialogen.meldingen.clear();
    }

    std::string bestand(const std::string& naam) const
    {
        return "het coëfficiëntenbestand " + (programmamap.pad() / "Wavelet" / naam).string();
    }
};

}  // namespace

// Order 2 is the one order whose refinement keeps every second point (fine
// point 2r is coarse point r), so taking the even points is an analysis
// matrix there: the new points are those points with their own weights; the
// knot vector is made open uniform for the new number of points and the
// largest weight is found anew among the kept ones (a stale 99 would flatten
// the blending plots).
TEST_F(WaveletModel, SelectiematrixHoudtDeGekozenPuntenEnHunGewichten)
{
    for (const int segmenten : {2, 4, 16}) {
        SCOPED_TRACE("S " + std::to_string(segmenten));
        const int n = segmenten + 1, nieuw = segmenten / 2 + 1;
        auto kolom = [](int r) { return 2 * r; };
        schrijf(naam(segmenten, 2), bestandstekst(keuzematrix(nieuw, n, kolom)));
        std::vector<double> gewichten;
        for (int i = 0; i < n; ++i)
            gewichten.push_back(0.5 + 0.125 * i);
        maak_kromme(2, n, gewichten);
        model.gewichtentabel->zet_grootste_gewicht(99.0);

        ASSERT_TRUE(wav.geef_coordinaten(2, segmenten));

        EXPECT_TRUE(model.nep_dialogen.meldingen.empty());
        ASSERT_EQ(model.c->graad(), nieuw - 1);
        ASSERT_EQ(model.gewichtentabel->aantal_gewichten(), nieuw);
        for (int r = 0; r < nieuw; ++r) {
            EXPECT_EQ(model.c->punten(r).X, testpunt(kolom(r)).X) << r;
            EXPECT_EQ(model.c->punten(r).Y, testpunt(kolom(r)).Y) << r;
            EXPECT_EQ(model.gewichtentabel->gewicht(r), gewichten[static_cast<std::size_t>(kolom(r))]) << r;
        }
        EXPECT_EQ(model.gewichtentabel->get_grootste_gewicht(), gewichten[static_cast<std::size_t>(kolom(nieuw - 1))]);
        EXPECT_EQ(model.c->orde, 2);
        ASSERT_EQ(model.vec->knopenlengte(), nieuw + 2);
        EXPECT_TRUE(model.vec->openuniform);
        EXPECT_EQ(model.vec->knoop(0), -1);
        EXPECT_EQ(model.vec->knoop(nieuw + 1), nieuw);
    }
}

// An analysis matrix of order 2 for 2 segments with negative entries
// (A P = I: rows (1/2, 1, -1/2) and (-1/2, 1, 1/2)). The new coordinates are
// made whole, halves to even: (12.5, 13.5) gives (12, 14).
TEST_F(WaveletModel, RondtCoordinatenAfMetHalvenNaarEven)
{
    schrijf("a.1.2", bestandstekst({{0.5, 1, -0.5}, {-0.5, 1, 0.5}}));
    maak_kromme(2, 3);
    model.c->zet_punt(0, Punt(25, 27));
    model.c->zet_punt(1, Punt(0, 0));
    model.c->zet_punt(2, Punt(0, 0));

    EXPECT_TRUE(wav.geef_coordinaten(2, 2));

    ASSERT_EQ(model.c->graad(), 1);
    EXPECT_EQ(model.c->punten(0).X, 12.f);
    EXPECT_EQ(model.c->punten(0).Y, 14.f);
    EXPECT_EQ(model.c->punten(1).X, -12.f);
    EXPECT_EQ(model.c->punten(1).Y, -14.f);
}

// A rational curve is combined in homogeneous coordinates: the new weight is
// the combination of the weights (not rounded), the new point that of the
// weighted points divided by it. Old points (0, 0), (400, 800), (1600, 0)
// with weights 1, 3, 2 and the rows above: weights 2.5 and 3.5, points
// (-400 / 2.5, 2400 / 2.5) = (-160, 960) and (2800 / 3.5, 2400 / 3.5) =
// (800, 685.7), where a plain combination would give (-800, 800) and (800, 800).
TEST_F(WaveletModel, RationeleKrommeWordtInHomogeneCoordinatenGecombineerd)
{
    schrijf("a.1.2", bestandstekst({{0.5, 1, -0.5}, {-0.5, 1, 0.5}}));
    maak_kromme(2, 3, {1, 3, 2});
    model.c->zet_punt(0, Punt(0, 0));
    model.c->zet_punt(1, Punt(400, 800));
    model.c->zet_punt(2, Punt(1600, 0));

    EXPECT_TRUE(wav.geef_coordinaten(2, 2));

    ASSERT_EQ(model.c->graad(), 1);
    EXPECT_TRUE(model.c->punten(0).isgelijkaan(Punt(-160, 960)));
    EXPECT_TRUE(model.c->punten(1).isgelijkaan(Punt(800, 686)));
    EXPECT_EQ(model.gewichtentabel->gewicht(0), 2.5);
    EXPECT_EQ(model.gewichtentabel->gewicht(1), 3.5);
}

// Without the folder, or without the file of this level and order (a folder
// of that name is no file), the step says which is missing and changes nothing.
TEST_F(WaveletModel, OntbrekendBestandGeeftEenMeldingEnVerandertNiets)
{
    maak_kromme(2, 3, {2.0, 1.0, 0.5});
    const Toestand voor = toestand_van(model);

    wav.geef_coordinaten(2, 2);
    verwacht_geweigerd(voor, "de directory " + (programmamap.pad() / "Wavelet").string() + " bestaat niet");

    const std::string geen =
        "er is geen coëfficiëntenbestand a.1.2 in " + wavelet_map().string() + " voor 2 segmenten van orde 2";
    schrijf("a.1.3", bestandstekst(keuzematrix(3, 4, [](int r) { return r; })));
    wav.geef_coordinaten(2, 2);  // only a file of another order
    verwacht_geweigerd(voor, geen);

    fs::create_directories(wavelet_map() / "a.1.2");
    wav.geef_coordinaten(2, 2);
    verwacht_geweigerd(voor, geen);
}

// With no order set (0, 2 or 6 points) there is no curve to take a step of,
// whatever files there are.
TEST_F(WaveletModel, ZonderOrdeVolgtEenMelding)
{
    schrijf("a.1.-1", bestandstekst(Matrix(4, std::vector<double>(8, 0.25))));
    for (const int aantal : {0, 2, 6}) {
        SCOPED_TRACE(std::to_string(aantal) + " punten");
        ModelOpstelling zonder_orde;
        zonder_orde.zet_kromme(testpunten(aantal), -1);
        const int segmenten = zonder_orde.c->graad() + 2 - zonder_orde.c->orde;
        const Toestand voor = toestand_van(zonder_orde);
        EditorStap w(zonder_orde, programmamap.pad());

        w.geef_coordinaten(zonder_orde.c->orde, segmenten);

        ASSERT_EQ(zonder_orde.nep_dialogen.meldingen.size(), 1u);
        EXPECT_EQ(zonder_orde.nep_dialogen.meldingen[0].tekst,
                  melding("er is nog geen kromme (klik punten en zet een orde met ZetOrde, F4)"));
        EXPECT_EQ(toestand_van(zonder_orde), voor);
    }
}

// The one reader of the coefficient files refuses, naming the file, what is
// not the analysis matrix of its level and order: a file that ends inside a
// field, is short or long, has a field without a number or beyond the
// double range, is too large to read, or holds numbers whose A P is not I
// (numbers 8 characters apart run into one field, 12 and 34; random bytes).
// A full file read before lends a short one nothing.
TEST_F(WaveletModel, OnbruikbaarBestandWordtBijNaamGeweigerd)
{
    const std::string goed = bestandstekst({{0.5, 1, -0.5}, {-0.5, 1, 0.5}});
    schrijf("a.1.2", goed);
    maak_kromme(2, 3);
    ASSERT_TRUE(wav.geef_coordinaten(2, 2));

    std::string willekeurig;
    unsigned toestand = 12345;
    for (int i = 0; i < 5000; ++i) {
        toestand = toestand * 1103515245u + 12345u;
        willekeurig += static_cast<char>(toestand >> 23);
    }
    const std::string onbruikbaar = bestand("a.1.2") + " is onbruikbaar: ";
    const std::string geen_analyse = bestand("a.1.2") +
                                     " is geen analysematrix van orde 2 voor 2 segmenten: A maal "
                                     "de verfijningsmatrix P is niet de eenheidsmatrix";
    const std::vector<std::pair<std::string, std::string>> gevallen = {
        {goed + "0.", onbruikbaar + "het houdt op midden in een getal"},
        {goed + "0.1234567890123", onbruikbaar + "het houdt op midden in een getal"},
        {bestandstekst({{0.5, 1, -0.5}, {-0.5, 1}}), onbruikbaar + "het bevat 5 getallen waar er 6 horen"},
        {goed + "0.25            ", onbruikbaar + "het bevat 7 getallen waar er 6 horen"},
        {bestandstekst({{0.5, 1, -0.5}}) + "/ab             1               0.5             ",
         onbruikbaar + "veld 4 is geen getal"},
        {bestandstekst({{0.5, 1, -0.5}, {-0.5, 1}}) + "1e400           ", onbruikbaar + "veld 6 is geen getal"},
        {goed + std::string(Wavelet::maximale_bestandsgrootte, ' '),
         bestand("a.1.2") + " is niet te lezen of groter dan 4 MB"},
        {"1       2       3       4       0               0               0               1               ",
         geen_analyse},
        {bestandstekst({{0.5, 0.5, 0}, {0, 0.5, 0.5}}), geen_analyse},
    };
    for (const auto& [tekst, reden] : gevallen) {
        SCOPED_TRACE(reden);
        maak_kromme(2, 3);
        const Toestand voor = toestand_van(model);
        schrijf("a.1.2", tekst);
        wav.geef_coordinaten(2, 2);
        verwacht_geweigerd(voor, reden);
    }

    schrijf("a.1.3", willekeurig);
    maak_kromme(3, 4);
    const Toestand voor = toestand_van(model);
    wav.geef_coordinaten(3, 2);
    ASSERT_EQ(model.nep_dialogen.meldingen.size(), 1u);
    EXPECT_NE(model.nep_dialogen.meldingen[0].tekst.find(bestand("a.1.3")), std::string::npos)
        << model.nep_dialogen.meldingen[0].tekst;
    EXPECT_EQ(toestand_van(model), voor);
}

// A result that a curve file cannot hold is refused, saying why, and the
// curve stays as it was: a weight of 0 or less, or a coordinate beyond
// single precision.
TEST_F(WaveletModel, OnmogelijkeUitkomstWordtGeweigerd)
{
    schrijf("a.1.2", bestandstekst({{0.5, 1, -0.5}, {-0.5, 1, 0.5}}));
    struct Geval {
        std::vector<double> gewichten;
        float x;
        const char* reden;
    };
    const std::vector<Geval> gevallen = {
        {{1, 0.125, 10}, 0, "controlepunt 0 zou een gewicht van 0 of kleiner krijgen"},
        {{1, 1, 1}, 3e38f, "controlepunt 0 zou een waarde krijgen die niet in een krommebestand past"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.reden);
        maak_kromme(2, 3, g.gewichten);
        model.c->zet_punt(1, Punt(g.x, 0));
        model.c->zet_punt(0, Punt(g.x, 0));
        const Toestand voor = toestand_van(model);

        EXPECT_FALSE(wav.geef_coordinaten(2, 2));
        verwacht_geweigerd(voor, g.reden);
    }
}

// The field rules: "+" is skipped like a separator, "0,75" reads 0, blanks
// inside a field are ignored, a file may end right after a field's first
// character (that character is no number), and line breaks carry no meaning.
TEST_F(WaveletModel, BestandOpDeRandenVanDeLeesregelWordtGelezen)
{
    auto veld = [](std::string s) { return s.append(16 - s.size(), ' '); };
    const std::string vrij = "+" + veld("1") + "\n\n   " + veld("0,75") + " ; " + veld(".0") + "\r\n" + veld("0E5") +
                             veld("-0") + "\t" + veld("10 E -1") + "\n";
    const std::vector<std::pair<std::string, std::string>> gevallen = {
        {"one character after the last field", bestandstekst({{1, 0, 0}, {0, 0, 1}}) + "7"},
        {"free layout", vrij},
    };
    for (const auto& [omschrijving, tekst] : gevallen) {
        SCOPED_TRACE(omschrijving);
        maak_kromme(2, 3);
        schrijf("a.1.2", tekst);

        wav.geef_coordinaten(2, 2);

        EXPECT_TRUE(model.nep_dialogen.meldingen.empty());
        ASSERT_EQ(model.c->graad(), 1);
        EXPECT_TRUE(model.c->punten(0).isgelijkaan(testpunt(0)));
        EXPECT_TRUE(model.c->punten(1).isgelijkaan(testpunt(2)));
        model.nep_dialogen.meldingen.clear();
    }
}

// The matrices hold for open uniform knots only, and for them up to a linear
// change of parameter (as halving leaves them). Uniform knots, an inserted
// knot, or a knot moved by more than rounding: refused.
TEST_F(WaveletModel, AndereKnopenDanOpenUniformWordenGeweigerd)
{
    const std::string reden =
        "de knopen liggen niet open uniform, en alleen daarvoor gelden de coëfficiënten "
        "(ZetOpenUniform, F6)";
    struct Geval {
        const char* omschrijving;
        std::vector<double> knopen;
        bool genomen;
    };
    const std::vector<Geval> gevallen = {
        {"uniform", {-3, -2, -1, 0, 1, 2, 3, 4, 5, 6, 7}, false},
        {"an interior knot moved", {0, 0, 0, 0, 1, 2.1, 3, 4, 4, 4, 4}, false},
        {"end knots apart", {0, 0, 0, 0.01, 1, 2, 3, 4, 4, 4, 4}, false},
        {"clamped", {0, 0, 0, 0, 1, 2, 3, 4, 4, 4, 4}, true},
        {"scaled and shifted", {5, 5, 5, 5, 5.75, 6.5, 7.25, 8, 8, 8, 8}, true},
        {"end knots a millionth apart", {0, 1e-6, 2e-6, 3e-6, 1, 2, 3, 4 - 5e-6, 4 - 4e-6, 4 - 3e-6, 4}, true},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.omschrijving);
        maak_kromme(4, 7);
        model.zet_knopen(g.knopen);
        const Toestand voor = toestand_van(model);

        wav.geef_coordinaten(4, 4);  // the files the build made are not in this folder
        if (g.genomen)
            verwacht_geweigerd(voor, "de directory " + (programmamap.pad() / "Wavelet").string() + " bestaat niet");
        else
            verwacht_geweigerd(voor, reden);
    }
}

// Arguments that do not describe the current polygon are refused, whatever
// files there are.
TEST(WaveletBestanden, ArgumentenDieNietBijHetPolygoonPassenWordenGeweigerd)
{
    ModelOpstelling model;
    model.zet_kromme(testpunten(11), 4);
    model.kromme.zet_open_uniform();
    EditorStap wav(model, TOLVANE_DATA_DIR);
    for (const auto& [orde, segmenten] : std::vector<std::pair<int, int>>{{4, 4}, {4, 16}, {3, 8}, {5, 8}, {0, 8}}) {
        SCOPED_TRACE("orde " + std::to_string(orde) + " S " + std::to_string(segmenten));
        wav.geef_coordinaten(orde, segmenten);
        ASSERT_EQ(model.nep_dialogen.meldingen.size(), 1u);
        EXPECT_EQ(model.nep_dialogen.meldingen[0].tekst,
                  "De wavelettransformatie is niet uitgevoerd: de orde en het aantal segmenten passen niet bij de "
                  "kromme. De kromme is niet veranderd.");
        EXPECT_EQ(model.c->graad(), 10);
        model.nep_dialogen.meldingen.clear();
    }
}

// A rational curve refined exactly (the generator's refinement matrix applied
// to the weighted points, open uniform knots with every end knot k times) and
// stored in single precision comes back from the supplied files: its points
// whole as they were, its weights to rounding.
TEST(WaveletBestanden, VerfijndeRationeleKrommeKomtTerug)
{
    for (int k = 2; k <= 8; ++k) {
        SCOPED_TRACE("orde " + std::to_string(k));
        const int segmenten = 4, grof = segmenten / 2 + k - 1, fijn = segmenten + k - 1;
        std::vector<Homogeen> P;
        for (int r = 0; r < grof; ++r)
            P.push_back(Homogeen::van(testpunt(r), std::exp2((5 * r + k) % 11 - 5)));
        const WaveletMatrix::Matrix verfijning = WaveletMatrix::verfijning(k, segmenten);
        ModelOpstelling model;
        model.zet_kromme(testpunten(fijn), k);
        model.kromme.zet_open_uniform();
        for (int c = 0; c < fijn; ++c) {
            Homogeen h;
            const auto& rij = verfijning[static_cast<std::size_t>(c)];
            for (int r = 0; r < grof; ++r)
                h += rij[static_cast<std::size_t>(r)] * P[static_cast<std::size_t>(r)];
            model.c->zet_punt(c, Punt(naar_float(h.wx / h.w), naar_float(h.wy / h.w)));
            model.gewichtentabel->zet_gewichten(c, h.w);
        }
        EditorStap wav(model, TOLVANE_DATA_DIR);

        ASSERT_TRUE(wav.geef_coordinaten(k, segmenten));

        ASSERT_EQ(model.c->graad(), grof - 1);
        for (int r = 0; r < grof; ++r) {
            const Homogeen& h = P[static_cast<std::size_t>(r)];
            EXPECT_TRUE(model.c->punten(r).isgelijkaan(testpunt(r))) << r;
            EXPECT_NEAR(model.gewichtentabel->gewicht(r), h.w, 1e-9 * h.w) << r;
        }
    }
}

// Every supplied file, read through the transform. The rows of the analysis
// matrix sum to 1, so with weight 1 on every old point but 1 + d on point c
// the new weights are 1 + d times column c, all above 0 for a small d.
TEST(WaveletBestanden, MeegeleverdeBestandenLezenTerugAlsDeMatrixVanDeGenerator)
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
                model.vec->dimensioneer_knopenvector(n + k);
                model.kromme.zet_open_uniform();
                for (int i = 0; i < n; ++i)
                    model.gewichtentabel->zet_gewichten(i, i == kolom ? 1.0 + d : 1.0);

                ASSERT_TRUE(wav.geef_coordinaten(k, segmenten));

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
