#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "geometry/Afronding.h"
#include "geometry/Homogeen.h"
#include "tools/WaveletMatrix.h"
#include "wavelet/WaveletOpstelling.h"
#include "weights/GewichtenForm.h"

using namespace waveletproef;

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
