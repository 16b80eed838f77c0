#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "geometry/Afronding.h"
#include "geometry/KnoopVector.h"
#include "geometry/coordinaten.h"
#include "storage/Opslag.h"
#include "curve/KrommeWaarde.h"
#include "support/BlossomLeerboek.h"
#include "support/EditorOpstelling.h"
#include "support/Waveletbestanden.h"
#include "support/ModelControle.h"
#include "tools/WaveletMatrix.h"
#include "weights/GewichtenForm.h"

namespace fs = std::filesystem;

namespace {

// Multiples of 16 on the canvas: for the curves below halving then gives
// whole points without rounding, so nothing but the step itself is measured.
Punt klikpunt(int i)
{
    return Punt(static_cast<float>(16 * (31 + 29 * i)), static_cast<float>(16 * (94 + (173 * i) % 280)));
}

// A curve of orde on the first aantal click points, open uniform.
void maak_kromme(EditorOpstelling& o, int orde, int aantal)
{
    std::vector<Punt> punten;
    for (int i = 0; i < aantal; ++i)
        punten.push_back(klikpunt(i));
    ASSERT_TRUE(o.maak_kromme(orde, punten));
}

std::vector<Punt> punten(EditorOpstelling& o)
{
    std::vector<Punt> uit;
    for (int i = 0; i <= o.t().kromme().c.graad(); ++i)
        uit.push_back(o.t().kromme().c.punten(i));
    return uit;
}

void verwacht_zelfde_punten(const std::vector<Punt>& nu, const std::vector<Punt>& oud)
{
    ASSERT_EQ(nu.size(), oud.size());
    for (std::size_t i = 0; i < oud.size(); ++i)
        EXPECT_TRUE(nu[i].isgelijkaan(oud[i])) << i;
}

int segmenten(EditorOpstelling& o) { return o.t().kromme().c.graad() + 2 - o.t().kromme().c.orde; }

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

std::string melding(const std::string& reden)
{
    return "De wavelettransformatie is niet uitgevoerd: " + reden + ". De kromme is niet veranderd.";
}

std::string reden_uit(const std::string& reden) { return "WaveletTransformatie kan nu niet: " + reden + "."; }

// The step, chosen while the command is disabled (as a stale menu would):
// refused with the message of reden, no version, the curve as it was.
void verwacht_geweigerd(EditorOpstelling& o, const std::string& reden)
{
    const ModelMoment voor = neem_moment(o.t());
    const auto bestanden = o.versiebestanden();
    o.dialogen.meldingen.clear();
    buiten_het_menu(o.t(), Menu::mntBewerkenWavelet);
    ASSERT_EQ(o.dialogen.meldingen.size(), 1u);
    EXPECT_EQ(o.dialogen.meldingen[0].tekst, melding(reden));
    EXPECT_EQ(o.dialogen.meldingen[0].titel, "Tolvane");
    EXPECT_EQ(neem_moment(o.t()), voor);
    EXPECT_EQ(o.versiebestanden(), bestanden);
    o.dialogen.meldingen.clear();
}

// The curve point at u of the editor's curve, by de Boor's algorithm written for the tests.
leerboek::Punt2 krommepunt(const KrommeToestand& k, double u)
{
    const Kromme w = als_kromme(k);
    const auto h = leerboek::de_boor(w.knopen, leerboek::als_double(w.punten), w.gewichten, w.orde,
                                     leerboek::interval(w.knopen, w.orde, u), u);
    return {h[0] / h[2], h[1] / h[2]};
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

// The step is offered exactly where its matrices hold, and the status bar's
// reason says why not elsewhere; chosen anyway it refuses and stores nothing.
TEST(WaveletEditor, AlleenAangebodenWaarDeMatricesGelden)
{
    const std::string geen_kromme = "er is nog geen kromme (klik punten en zet een orde met ZetOrde, F4)";
    const std::string knopen =
        "de knopen liggen niet open uniform, en alleen daarvoor gelden de coëfficiënten "
        "(ZetOpenUniform, F6)";
    struct Geval {
        const char* omschrijving;
        std::function<void(EditorOpstelling&)> maak;
        std::function<std::string(EditorOpstelling&)> reden;
    };
    const std::vector<Geval> gevallen = {
        {"empty canvas", [](EditorOpstelling&) {}, [&](EditorOpstelling&) { return geen_kromme; }},
        {"two points without an order",
         [](EditorOpstelling& o) {
             o.klik(1000, 1000);
             o.klik(3000, 2000);
         },
         [&](EditorOpstelling&) { return geen_kromme; }},
        {"7 points of order 4, ZetUniform",
         [](EditorOpstelling& o) {
             ASSERT_NO_FATAL_FAILURE(maak_kromme(o, 4, 7));
             ASSERT_TRUE(o.t().kies_menu(Menu::mntBewerkenKnopenZetuniform));
         },
         [&](EditorOpstelling&) { return knopen; }},
        {"6 points of order 4, open uniform, a knot inserted by a click",
         [](EditorOpstelling& o) {
             ASSERT_NO_FATAL_FAILURE(maak_kromme(o, 4, 6));
             const auto p = krommepunt(o.t().kromme(), 4.32);
             ASSERT_TRUE(o.t().kies_menu(Menu::mntBewerkenSplinePunt));
             o.klik(static_cast<float>(p[0]), static_cast<float>(p[1]));
             ASSERT_EQ(segmenten(o), 4);
         },
         [&](EditorOpstelling&) { return knopen; }},
        {"3 segments", [](EditorOpstelling& o) { ASSERT_NO_FATAL_FAILURE(maak_kromme(o, 4, 6)); },
         [](EditorOpstelling&) {
             return std::string("de kromme heeft 3 segmenten, en de stap halveert er 2, 4, 8, 16, …");
         }},
        {"order 13, above the files",
         [](EditorOpstelling& o) {
             for (int i = 0; i < 14; ++i)
                 o.klik(klikpunt(i).X, klikpunt(i).Y);
             o.dialogen.getallen.push_back(std::vector<double>{13});
             ASSERT_TRUE(o.t().kies_menu(Menu::mntBewerkenKnopenOrdeKiezen));
             ASSERT_TRUE(o.t().kies_menu(Menu::mntBewerkenKnopenOpenUniform));
         },
         [](EditorOpstelling& o) {
             return "er is geen coëfficiëntenbestand a.1.13 in " + (o.map.pad() / "Wavelet").string() +
                    " voor 2 segmenten van orde 13";
         }},
        {"5 points of order 4, open uniform",
         [](EditorOpstelling& o) { ASSERT_NO_FATAL_FAILURE(maak_kromme(o, 4, 5)); },
         [](EditorOpstelling&) { return std::string(); }},
        {"halved, then back and forth through the version files (knots in single precision)",
         [](EditorOpstelling& o) {
             ASSERT_NO_FATAL_FAILURE(maak_kromme(o, 4, 11));
             for (const Menu m : {Menu::mntBewerkenSplineHelft, Menu::mntBewerkenUndo, Menu::mntBewerkenRedo})
                 ASSERT_TRUE(o.t().kies_menu(m)) << m;
             ASSERT_EQ(segmenten(o), 16);
         },
         [](EditorOpstelling&) { return std::string(); }},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.omschrijving);
        EditorOpstelling o;
        start_met_waveletbestanden(o);
        ASSERT_NO_FATAL_FAILURE(g.maak(o));
        o.t().Doek_Paint();
        const std::string reden = g.reden(o);
        EXPECT_EQ(o.t().commandostatus().menu(Menu::mntBewerkenWavelet).enabled, reden.empty());
        if (reden.empty()) {
            EXPECT_EQ(o.t().waarom_uit(Menu::mntBewerkenWavelet), "");
            continue;
        }
        EXPECT_EQ(o.t().waarom_uit(Menu::mntBewerkenWavelet), reden_uit(reden));
        EXPECT_FALSE(o.t().kies_menu(Menu::mntBewerkenWavelet));
        verwacht_geweigerd(o, reden);
    }
}

// The folder gone after the menus were set: the step says so, keeps the
// curve and stores no version; the next repaint disables it.
TEST(WaveletEditor, OntbrekendeCoefficientenmapWordtGeweigerd)
{
    EditorOpstelling o;
    start_met_waveletbestanden(o);
    ASSERT_NO_FATAL_FAILURE(maak_kromme(o, 3, 6));  // 4 segments
    ASSERT_TRUE(o.t().commandostatus().menu(Menu::mntBewerkenWavelet).enabled);
    fs::remove(o.map.pad() / "Wavelet");
    verwacht_geweigerd(o, "de directory " + (o.map.pad() / "Wavelet").string() + " bestaat niet");
    o.t().Doek_Paint();
    EXPECT_FALSE(o.t().commandostatus().menu(Menu::mntBewerkenWavelet).enabled);
}

// A coefficient file that is short, has a field without a number, or is not
// the analysis matrix of its level and order (A P is not I) is refused with a
// message that names the file, and stores no version: undo still finds the
// versions as they were.
TEST(WaveletEditor, OnbruikbaarBestandWordtGeweigerdZonderVersie)
{
    const std::vector<std::pair<std::string, std::string>> gevallen = {
        {"1               0               0               0               0               \n"
         "0               0               1               0               0               \n",
         "is onbruikbaar: het bevat 10 getallen waar er 15 horen"},
        {"1               0               0               0               0               \n"
         "0               0               1               0               0               \n"
         "0               0               0               0               :x              \n",
         "is onbruikbaar: veld 15 is geen getal"},
        {"1               0               0               0               0               \n"
         "1e38            1e38            1e38            1e38            1e38            \n"
         "0               0               0               0               1               \n",
         "is geen analysematrix van orde 2 voor 4 segmenten: A maal de verfijningsmatrix P is niet de "
         "eenheidsmatrix"},
    };
    for (const auto& [tekst, fout] : gevallen) {
        SCOPED_TRACE(fout);
        EditorOpstelling o;
        o.start();
        const fs::path bestand = o.map.pad() / "Wavelet" / "a.2.2";
        fs::create_directories(bestand.parent_path());
        std::ofstream(bestand) << tekst;
        ASSERT_NO_FATAL_FAILURE(maak_kromme(o, 2, 5));  // 4 segments
        EXPECT_TRUE(o.t().commandostatus().menu(Menu::mntBewerkenWavelet).enabled);
        const int versie = o.t().opslag().versie();

        ASSERT_TRUE(o.t().kies_menu(Menu::mntBewerkenWavelet));
        EXPECT_EQ(o.t().opslag().versie(), versie);
        ASSERT_NO_FATAL_FAILURE(verwacht_geweigerd(o, "het coëfficiëntenbestand " + bestand.string() + " " + fout));
        ASSERT_TRUE(o.t().kies_menu(Menu::mntBewerkenUndo));
        EXPECT_EQ(o.t().opslag().versie(), versie - 1);
    }
}
