#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "curve/KrommeWaarde.h"
#include "editor/WaveletEditorOpstelling.h"
#include "geometry/Afronding.h"
#include "geometry/KnoopVector.h"
#include "geometry/coordinaten.h"
#include "storage/Opslag.h"
#include "support/EditorOpstelling.h"
#include "support/ModelControle.h"
#include "support/Waveletbestanden.h"
#include "tools/WaveletMatrix.h"
#include "weights/GewichtenForm.h"

using namespace waveleteditor;

namespace {

std::vector<Punt> punten(EditorOpstelling& o)
{
    std::vector<Punt> uit;
    for (int i = 0; i <= o.t().kromme().c.graad(); ++i)
        uit.push_back(o.t().kromme().c.punten(i));
    return uit;
}

// The knots are the open-uniform layout for the current points and order.
void verwacht_open_uniform(EditorOpstelling& o)
{
    KnoopVector vec = o.t().kromme().vec;
    ASSERT_EQ(vec.knopenlengte(), o.t().kromme().c.graad() + o.t().kromme().c.orde + 1);
    EXPECT_TRUE(vec.openuniform);
    const std::vector<double> knopen = vec.waarden();
    vec.zet_open_uniform(o.t().kromme().c.orde);
    EXPECT_EQ(vec.waarden(), knopen);
}

// The largest distance between two curves sampled at the same fractions of their domains.
double afstand(const KrommeToestand& a, const KrommeToestand& b)
{
    const Kromme ka = als_kromme(a), kb = als_kromme(b);
    double grootste = 0;
    for (int i = 0; i <= 64; ++i) {
        const double f = i / 64.0;
        const auto p = krommepunt(a, ka.domein_begin() + f * (ka.domein_einde() - ka.domein_begin()));
        const auto q = krommepunt(b, kb.domein_begin() + f * (kb.domein_einde() - kb.domein_begin()));
        grootste = std::fmax(grootste, std::hypot(p[0] - q[0], p[1] - q[1]));
    }
    return grootste;
}

}  // namespace

// 11 points of order 4 (8 segments) read a.3.4 and become 7 points (4
// segments): each the rounded combination the matrix gives, with weight 1.
TEST(WaveletEditor, AchtSegmentenVanOrdeVierWordenVier)
{
    EditorOpstelling o;
    start_met_waveletbestanden(o);
    ASSERT_NO_FATAL_FAILURE(maak_kromme(o, 4, 11));
    ASSERT_EQ(segmenten(o), 8);
    const std::vector<Punt> oud = punten(o);
    const int versies = o.aantal_versies();
    EXPECT_TRUE(o.t().commandostatus().menu(Menu::mntBewerkenWavelet).enabled);

    ASSERT_TRUE(o.t().kies_menu(Menu::mntBewerkenWavelet));

    EXPECT_TRUE(o.dialogen.meldingen.empty());
    ASSERT_EQ(o.t().kromme().c.graad(), 6);
    EXPECT_EQ(o.t().kromme().c.orde, 4);
    EXPECT_EQ(segmenten(o), 4);
    verwacht_open_uniform(o);
    const WaveletMatrix::Matrix a = WaveletMatrix::analyse(4, 8);
    for (int r = 0; r < 7; ++r) {
        double x = 0, y = 0;
        for (int c = 0; c < 11; ++c) {
            x += a[r][c] * oud[c].X;
            y += a[r][c] * oud[c].Y;
        }
        EXPECT_EQ(o.t().kromme().c.punten(r).X, rond_even(x)) << r;
        EXPECT_EQ(o.t().kromme().c.punten(r).Y, rond_even(y)) << r;
        EXPECT_NEAR(o.t().gewichten().gewicht(r), 1.0, 1e-9) << r;
    }
    EXPECT_EQ(o.t().gewichten().aantal_gewichten(), 7);
    EXPECT_EQ(o.aantal_versies(), versies + 1);
}

// Halving every segment refines the curve without changing it; the wavelet
// step then gives the coarse polygon back.
TEST(WaveletEditor, HalverenEnDanEenWaveletstapGeeftDeKrommeTerug)
{
    struct Geval {
        int orde, segmenten;
    };
    std::vector<Geval> gevallen;
    for (int orde = 2; orde <= 8; ++orde)
        gevallen.push_back({orde, 2});
    for (const int segmenten : {4, 8, 16})
        for (int orde = 2; orde <= 4; ++orde)
            gevallen.push_back({orde, segmenten});
    for (const Geval& g : gevallen) {
        SCOPED_TRACE("orde " + std::to_string(g.orde) + ", " + std::to_string(g.segmenten) + " segmenten");
        EditorOpstelling o;
        start_met_waveletbestanden(o);
        ASSERT_NO_FATAL_FAILURE(maak_kromme(o, g.orde, g.segmenten + g.orde - 1));
        const std::vector<Punt> grof = punten(o);

        ASSERT_TRUE(o.t().kies_menu(Menu::mntBewerkenSplineHelft));
        ASSERT_EQ(segmenten(o), 2 * g.segmenten);
        ASSERT_TRUE(o.t().kies_menu(Menu::mntBewerkenWavelet));

        EXPECT_TRUE(o.dialogen.meldingen.empty());
        const std::vector<Punt> terug = punten(o);
        ASSERT_EQ(terug.size(), grof.size());
        for (std::size_t i = 0; i < grof.size(); ++i) {
            EXPECT_NEAR(terug[i].X, grof[i].X, 1.0) << i;
            EXPECT_NEAR(terug[i].Y, grof[i].Y, 1.0) << i;
        }
        verwacht_open_uniform(o);
    }
}

// Open-uniform knots with every end knot k times exactly, as a curve file can
// hold them: the knots the coefficients are made for.
void klem_knopen(EditorOpstelling& o)
{
    KnoopVector& vec = o.t().kromme_voor_test().vec;
    const int k = o.t().kromme().c.orde, m = vec.knopenlengte();
    for (int i = 0; i < m; ++i)
        vec.zet_knoop(i, std::clamp(i - k + 1, 0, m - 2 * k + 1));
}

// The same for rational curves, with weights from 1/32 to 32: halving
// refines the weighted points, the step coarsens them, and the points and
// weights come back. On exactly clamped knots to rounding; on the program's
// open-uniform layout, whose end knots lie a millionth apart, the weights
// move by a few millionths of the largest one.
TEST(WaveletEditor, HalverenEnDanEenWaveletstapGeeftEenRationeleKrommeTerug)
{
    double grootste_punt = 0, grootste_gewicht = 0;
    for (const bool geklemd : {false, true})
        for (int orde = 2; orde <= 8; ++orde) {
            SCOPED_TRACE("orde " + std::to_string(orde) + (geklemd ? ", geklemd" : ""));
            EditorOpstelling o;
            start_met_waveletbestanden(o);
            ASSERT_NO_FATAL_FAILURE(maak_kromme(o, orde, 4 + orde - 1));
            if (geklemd)
                klem_knopen(o);
            GewichtenForm& g = o.t().gewichten();
            KrommeToestand& kromme = o.t().kromme_voor_test();
            std::vector<double> gewichten;
            for (int i = 0; i <= kromme.c.graad(); ++i) {
                gewichten.push_back(std::exp2(static_cast<double>((7 * i + 3 * orde) % 11) - 5));
                kromme.gewichten.zet_gewichten(i, gewichten.back());
            }
            kromme.zoek_grootste_gewicht();
            const double ruimte = geklemd ? 1e-9 : 1e-5 * g.get_grootste_gewicht();
            const std::vector<Punt> grof = punten(o);

            ASSERT_TRUE(o.t().kies_menu(Menu::mntBewerkenSplineHelft));
            ASSERT_TRUE(o.t().kies_menu(Menu::mntBewerkenWavelet));

            EXPECT_TRUE(o.dialogen.meldingen.empty());
            const std::vector<Punt> terug = punten(o);
            ASSERT_EQ(terug.size(), grof.size());
            // The blending plots are scaled by the largest weight: it follows
            // the step, and the version holds it.
            double grootste_nu = 0;
            for (int i = 0; i < g.aantal_gewichten(); ++i)
                grootste_nu = std::fmax(grootste_nu, g.gewicht(i));
            EXPECT_EQ(g.get_grootste_gewicht(), grootste_nu);
            EXPECT_EQ(verschil_met_bestand(o.t(), o.versie_bytes(o.t().opslag().versie())), "");
            for (std::size_t i = 0; i < grof.size(); ++i) {
                const double w = g.gewicht(static_cast<int>(i));
                EXPECT_NEAR(terug[i].X, grof[i].X, geklemd ? 0.0 : 1.0) << i;
                EXPECT_NEAR(terug[i].Y, grof[i].Y, geklemd ? 0.0 : 1.0) << i;
                EXPECT_NEAR(w, gewichten[i], ruimte) << i;
                if (!geklemd) {
                    grootste_punt = std::fmax(grootste_punt, std::fabs(terug[i].X - grof[i].X));
                    grootste_punt = std::fmax(grootste_punt, std::fabs(terug[i].Y - grof[i].Y));
                    grootste_gewicht = std::fmax(grootste_gewicht, std::fabs(w - gewichten[i]));
                }
            }
            verwacht_open_uniform(o);
        }
    std::printf("open uniform, halveren en de stap: punten tot %.3g terug, gewichten tot %.3g\n", grootste_punt,
                grootste_gewicht);
}

// Halving twice and two steps give the coarse curve back: the curve itself,
// checked point by point along its domain against de Boor's algorithm (the
// points come back whole, so within a unit), plain and rational.
TEST(WaveletEditor, TweeKeerHalverenEnTweeStappenGevenDeGroveKrommeTerug)
{
    for (const bool rationeel : {false, true}) {
        SCOPED_TRACE(rationeel ? "rationeel" : "polynomiaal");
        EditorOpstelling o;
        start_met_waveletbestanden(o);
        ASSERT_NO_FATAL_FAILURE(maak_kromme(o, 4, 5));
        if (rationeel) {
            KrommeToestand& k = o.t().kromme_voor_test();
            for (int i = 0; i <= k.c.graad(); ++i)
                k.gewichten.zet_gewichten(i, 0.5 + 0.4 * i);
            k.zoek_grootste_gewicht();
        }
        const KrommeToestand grof = o.t().kromme();
        for (const Menu m : {Menu::mntBewerkenSplineHelft, Menu::mntBewerkenSplineHelft, Menu::mntBewerkenWavelet,
                             Menu::mntBewerkenWavelet})
            ASSERT_TRUE(o.t().kies_menu(m)) << m;
        EXPECT_TRUE(o.dialogen.meldingen.empty());
        ASSERT_EQ(segmenten(o), 2);
        EXPECT_LT(afstand(o.t().kromme(), grof), 1.0);
    }
}
