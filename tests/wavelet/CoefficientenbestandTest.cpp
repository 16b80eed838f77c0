#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "wavelet/Wavelet.h"
#include "wavelet/WaveletOpstelling.h"

using namespace waveletproef;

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
