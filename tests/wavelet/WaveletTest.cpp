#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "geometry/KnoopVector.h"
#include "wavelet/WaveletOpstelling.h"
#include "weights/GewichtenForm.h"

using namespace waveletproef;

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
