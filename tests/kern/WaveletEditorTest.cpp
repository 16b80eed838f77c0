#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "geometry/Afronding.h"
#include "geometry/KnoopVector.h"
#include "geometry/coordinaten.h"
#include "support/EditorOpstelling.h"
#include "tools/WaveletMatrix.h"
#include "weights/GewichtenForm.h"

namespace fs = std::filesystem;

namespace {

// The supplied coefficient files in the editor's program folder; then start.
void start_met_coefficienten(EditorOpstelling& o)
{
    fs::create_directory_symlink(fs::path(TOLVANE_DATA_DIR) / "Wavelet", o.map.pad() / "Wavelet");
    o.start();
}

// Multiples of 16 on the canvas: for the curves below halving then gives
// whole points without rounding, so nothing but the step itself is measured.
Punt klikpunt(int i)
{
    return Punt(static_cast<float>(16 * (31 + 29 * i)), static_cast<float>(16 * (94 + (173 * i) % 280)));
}

// A curve as the user makes one: orde clicks, ZetOrde, the remaining clicks,
// then the open-uniform layout.
void maak_kromme(EditorOpstelling& o, int orde, int aantal)
{
    for (int i = 0; i < aantal; ++i) {
        o.klik(klikpunt(i).X, klikpunt(i).Y);
        if (i + 1 == orde) {
            ASSERT_TRUE(o.t().kies_menu("mntBewerkenKnopenZetOrde"));
        }
    }
    ASSERT_TRUE(o.t().kies_menu("mntBewerkenKnopenOpenUniform"));
    ASSERT_EQ(o.t().c->orde, orde);
}

std::vector<Punt> punten(EditorOpstelling& o)
{
    std::vector<Punt> uit;
    for (int i = 0; i <= o.t().c->graad(); ++i)
        uit.push_back(o.t().c->punten(i));
    return uit;
}

void verwacht_zelfde_punten(const std::vector<Punt>& nu, const std::vector<Punt>& oud)
{
    ASSERT_EQ(nu.size(), oud.size());
    for (std::size_t i = 0; i < oud.size(); ++i)
        EXPECT_TRUE(nu[i].isgelijkaan(oud[i])) << i;
}

int segmenten(EditorOpstelling& o) { return o.t().c->graad() + 2 - o.t().c->orde; }

// The knots are the open-uniform layout for the current points and order.
void verwacht_open_uniform(EditorOpstelling& o)
{
    KnoopVector& vec = *o.t().vec;
    ASSERT_EQ(vec.knopenlengte(), o.t().c->graad() + o.t().c->orde + 1);
    EXPECT_TRUE(vec.openuniform);
    const std::vector<double> knopen = vec.waarden();
    vec.zet_open_uniform();
    EXPECT_EQ(vec.waarden(), knopen);
}

std::string melding(EditorOpstelling& o)
{
    return "de directory " + o.map.pad().string() + " /Wavelet bestaat niet";
}

} // namespace

// 11 points of order 4 (8 segments) read a.3.4 and become 7 points (4
// segments): each the rounded combination the matrix gives, with weight 1.
TEST(WaveletEditor, EightSegmentsOfOrderFourBecomeFour)
{
    EditorOpstelling o;
    start_met_coefficienten(o);
    ASSERT_NO_FATAL_FAILURE(maak_kromme(o, 4, 11));
    ASSERT_EQ(segmenten(o), 8);
    const std::vector<Punt> oud = punten(o);
    const int versies = o.aantal_versies();
    EXPECT_TRUE(o.t().status.menu("mntBewerkenWavelet").enabled);

    ASSERT_TRUE(o.t().kies_menu("mntBewerkenWavelet"));

    EXPECT_TRUE(o.dialogen.meldingen.empty());
    ASSERT_EQ(o.t().c->graad(), 6);
    EXPECT_EQ(o.t().c->orde, 4);
    EXPECT_EQ(segmenten(o), 4);
    verwacht_open_uniform(o);
    const WaveletMatrix::Matrix a = WaveletMatrix::analyse(4, 8);
    for (int r = 0; r < 7; ++r) {
        double x = 0, y = 0;
        for (int c = 0; c < 11; ++c) {
            x += a[r][c] * oud[c].X;
            y += a[r][c] * oud[c].Y;
        }
        EXPECT_EQ(o.t().c->punten(r).X, rond_even(x)) << r;
        EXPECT_EQ(o.t().c->punten(r).Y, rond_even(y)) << r;
        EXPECT_NEAR(o.t().gewichten().gewicht(r), 1.0, 1e-9) << r;
    }
    EXPECT_EQ(o.t().gewichten().aantal_gewichten(), 7);
    EXPECT_EQ(o.aantal_versies(), versies + 1);
}

// Halving every segment refines the curve without changing it; the wavelet
// step then gives the coarse polygon back.
TEST(WaveletEditor, HalvingThenWaveletGivesTheCurveBack)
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
        start_met_coefficienten(o);
        ASSERT_NO_FATAL_FAILURE(maak_kromme(o, g.orde, g.segmenten + g.orde - 1));
        const std::vector<Punt> grof = punten(o);

        ASSERT_TRUE(o.t().kies_menu("mntBewerkenSplineHelft"));
        ASSERT_EQ(segmenten(o), 2 * g.segmenten);
        ASSERT_TRUE(o.t().kies_menu("mntBewerkenWavelet"));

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

// Without coefficient files the command says so, keeps the curve, and still
// stores a version.
TEST(WaveletEditor, MissingCoefficientFolderIsReported)
{
    EditorOpstelling o;
    start_met_coefficienten(o);
    ASSERT_NO_FATAL_FAILURE(maak_kromme(o, 3, 6));  // 4 segments
    fs::remove(o.map.pad() / "Wavelet");
    const std::vector<double> knopen = o.t().vec->waarden();
    const int versies = o.aantal_versies();
    const std::vector<Punt> oud = punten(o);

    ASSERT_TRUE(o.t().kies_menu("mntBewerkenWavelet"));

    ASSERT_EQ(o.dialogen.meldingen.size(), 1u);
    EXPECT_EQ(o.dialogen.meldingen[0].tekst, melding(o));
    EXPECT_EQ(o.dialogen.meldingen[0].titel, "Tolvane");
    verwacht_zelfde_punten(punten(o), oud);
    EXPECT_EQ(o.t().vec->waarden(), knopen);
    EXPECT_EQ(o.aantal_versies(), versies + 1);
}

// The command is offered before an order is set (0, 2 and 6 points give 2,
// 4 and 8 segments); there is no file for order -1, so it only says so.
TEST(WaveletEditor, WithoutOrderTheCommandOnlyReports)
{
    EditorOpstelling o;
    start_met_coefficienten(o);
    int aantal = 0;
    for (const int tot : {0, 2, 6}) {
        SCOPED_TRACE(std::to_string(tot) + " punten");
        for (; aantal < tot; ++aantal)
            o.klik(klikpunt(aantal).X, klikpunt(aantal).Y);
        o.dialogen.meldingen.clear();
        const std::vector<Punt> oud = punten(o);

        ASSERT_TRUE(o.t().kies_menu("mntBewerkenWavelet"));

        ASSERT_EQ(o.dialogen.meldingen.size(), 1u);
        EXPECT_EQ(o.dialogen.meldingen[0].tekst, melding(o));
        EXPECT_EQ(o.t().c->orde, -1);
        verwacht_zelfde_punten(punten(o), oud);
    }
}
