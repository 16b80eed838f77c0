// The details the wavelet step keeps and "&Details terugzetten", through the
// editor: the finer curve back, a sweep edit in between, levels in a row, and
// how undo, redo, opening and other changes keep or drop the details. The
// refinement matrix to check the sweep edit by is the tests' own
// (support/WaveletRekenen.h).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "geometry/coordinaten.h"
#include "platform/Muis.h"
#include "storage/Opslag.h"
#include "support/EditorOpstelling.h"
#include "support/Waveletbestanden.h"
#include "support/ModelControle.h"
#include "support/WaveletRekenen.h"

namespace fs = std::filesystem;

namespace {

// Whole points along a wave, far enough apart that a drag picks the one it starts on.
std::vector<Punt> punten(int aantal)
{
    std::vector<Punt> p;
    for (int i = 0; i < aantal; ++i)
        p.emplace_back(static_cast<float>(700 + 577 * i), static_cast<float>(3000 + (i % 3 - 1) * (1100 + 97 * i)));
    return p;
}

// Weights from 0.7 to 1.4 varying slowly along the polygon: the coarse
// weights of two steps in a row stay above 0.
void maak_rationeel(Tolvane& t)
{
    KrommeToestand& k = t.kromme_voor_test();
    for (int i = 0; i <= k.c.graad(); ++i)
        k.gewichten.zet_gewichten(i, std::exp2(0.5 * std::sin(0.3 * i)));
    k.zoek_grootste_gewicht();
}

bool terug_te_zetten(Tolvane& t) { return t.commandostatus().menu(Menu::mntBewerkenDetails).enabled; }

// A curve of orde with segmenten segments, open uniform, plain or rational.
void maak_kromme(EditorOpstelling& o, int orde, int segmenten, bool rationeel)
{
    start_met_waveletbestanden(o);
    ASSERT_TRUE(o.maak_kromme(orde, punten(segmenten + orde - 1)));
    if (rationeel)
        maak_rationeel(o.t());
}

// The points within 0.01 units, the weights exactly, the knots exactly.
void verwacht_zelfde_kromme(const Kromme& nu, const Kromme& verwacht)
{
    ASSERT_EQ(nu.aantal_punten(), verwacht.aantal_punten());
    EXPECT_EQ(nu.orde, verwacht.orde);
    for (std::size_t i = 0; i < verwacht.punten.size(); ++i) {
        EXPECT_NEAR(nu.punten[i].X, verwacht.punten[i].X, 0.01) << i;
        EXPECT_NEAR(nu.punten[i].Y, verwacht.punten[i].Y, 0.01) << i;
    }
    EXPECT_EQ(nu.gewichten, verwacht.gewichten);
    EXPECT_EQ(nu.knopen, verwacht.knopen);
}

void kies(Tolvane& t, Menu m) { ASSERT_TRUE(t.kies_menu(m)) << m; }

}  // namespace

// The step then "&Details terugzetten" gives the finer curve back, each as
// one version, for plain and rational curves of several orders and sizes;
// with nothing more to build back the command is off.
TEST(DetailsEditor, DeStapEnTerugGevenDeKrommeTerug)
{
    for (const int orde : {2, 3, 4, 7})
        for (const int segmenten : {2, 8})
            for (const bool rationeel : {false, true}) {
                SCOPED_TRACE("orde " + std::to_string(orde) + ", " + std::to_string(segmenten) + " segmenten" +
                             (rationeel ? ", rationeel" : ""));
                EditorOpstelling o;
                ASSERT_NO_FATAL_FAILURE(maak_kromme(o, orde, segmenten, rationeel));
                Tolvane& t = o.t();
                const Kromme fijn = kromme_van(t);
                EXPECT_FALSE(terug_te_zetten(t));
                const int versie = t.opslag().versie();

                kies(t, Menu::mntBewerkenWavelet);
                EXPECT_EQ(t.opslag().versie(), versie + 1);
                EXPECT_EQ(t.kromme().c.graad() + 1, segmenten / 2 + orde - 1);
                EXPECT_EQ(t.details().hoogte(), 1);
                EXPECT_TRUE(terug_te_zetten(t));
                const Kromme grof = kromme_van(t);

                kies(t, Menu::mntBewerkenDetails);

                EXPECT_TRUE(o.dialogen.meldingen.empty());
                verwacht_zelfde_kromme(kromme_van(t), fijn);
                EXPECT_EQ(t.opslag().versie(), versie + 2);
                EXPECT_EQ(verschil_met_bestand(t, o.versie_bytes(t.opslag().versie())), "");
                EXPECT_EQ(t.details().hoogte(), 0);
                EXPECT_FALSE(terug_te_zetten(t));
                ASSERT_NE(t.vorige_kromme().kromme(), nullptr);
                const std::vector<Punt>& vorige = t.vorige_kromme().kromme()->c.alle_punten();
                ASSERT_EQ(vorige.size(), grof.punten.size());
                for (std::size_t i = 0; i < vorige.size(); ++i)
                    EXPECT_TRUE(vorige[i].isgelijkaan(grof.punten[i])) << i;
            }
}

// Two steps in a row keep two levels; building back goes up one level at a
// time, through the curve between them to the one at the start.
TEST(DetailsEditor, NiveausOpEenRij)
{
    EditorOpstelling o;
    ASSERT_NO_FATAL_FAILURE(maak_kromme(o, 3, 8, true));
    Tolvane& t = o.t();
    const Kromme fijn = kromme_van(t);
    kies(t, Menu::mntBewerkenWavelet);
    const Kromme midden = kromme_van(t);
    kies(t, Menu::mntBewerkenWavelet);
    EXPECT_EQ(t.details().hoogte(), 2);
    EXPECT_EQ(t.kromme().c.graad() + 1, 4);

    kies(t, Menu::mntBewerkenDetails);
    verwacht_zelfde_kromme(kromme_van(t), midden);
    EXPECT_EQ(t.details().hoogte(), 1);
    kies(t, Menu::mntBewerkenDetails);
    verwacht_zelfde_kromme(kromme_van(t), fijn);
    EXPECT_FALSE(terug_te_zetten(t));
}

// A coarse point moved between the step and the way back: the finer curve
// keeps its details and changes by the edit through the refinement matrix
// alone, fine(i) = (w(i) F(i) + P(i, j) w(j) d) / w(i), its weights as they
// were. The details stay over the drag's undo and redo.
TEST(DetailsEditor, EenVeegbewerking)
{
    for (const int orde : {2, 3, 4})
        for (const bool rationeel : {false, true}) {
            SCOPED_TRACE("orde " + std::to_string(orde) + (rationeel ? ", rationeel" : ""));
            const int segmenten = 8, j = 2;
            EditorOpstelling o;
            ASSERT_NO_FATAL_FAILURE(maak_kromme(o, orde, segmenten, rationeel));
            Tolvane& t = o.t();
            const Kromme fijn = kromme_van(t);
            kies(t, Menu::mntBewerkenWavelet);
            const Punt van = t.kromme().c.punten(j);
            const double wj = t.kromme().gewichten.gewicht(j);
            const double dx = 300, dy = -250;

            o.sleep(van.X, van.Y, static_cast<float>(van.X + dx), static_cast<float>(van.Y + dy));
            ASSERT_EQ(t.kromme().c.punten(j).X, static_cast<float>(van.X + dx));
            EXPECT_TRUE(terug_te_zetten(t));
            kies(t, Menu::mntBewerkenUndo);
            kies(t, Menu::mntBewerkenRedo);
            EXPECT_TRUE(terug_te_zetten(t));

            kies(t, Menu::mntBewerkenDetails);

            const Kromme na = kromme_van(t);
            const waveletrekenen::LMatrix p = waveletrekenen::verfijning(orde, segmenten);
            ASSERT_EQ(na.aantal_punten(), fijn.aantal_punten());
            for (std::size_t i = 0; i < fijn.punten.size(); ++i) {
                const double w = fijn.gewichten[i];
                const double pij = static_cast<double>(p[i][j]);
                EXPECT_NEAR(na.punten[i].X, fijn.punten[i].X + pij * wj * dx / w, 0.01) << i;
                EXPECT_NEAR(na.punten[i].Y, fijn.punten[i].Y + pij * wj * dy / w, 0.01) << i;
            }
            EXPECT_EQ(na.gewichten, fijn.gewichten);
        }
}

// The details belong to the version they were made with: undo and redo show
// each version's own again, and a version number written anew drops those
// it had.
TEST(DetailsEditor, UndoEnRedoEnDeDetails)
{
    EditorOpstelling o;
    ASSERT_NO_FATAL_FAILURE(maak_kromme(o, 3, 4, false));
    Tolvane& t = o.t();
    const int fijn = t.opslag().versie();
    kies(t, Menu::mntBewerkenWavelet);
    kies(t, Menu::mntBewerkenUndo);
    EXPECT_FALSE(terug_te_zetten(t)) << "the fine curve has none";
    kies(t, Menu::mntBewerkenRedo);
    EXPECT_TRUE(terug_te_zetten(t));

    kies(t, Menu::mntBewerkenDetails);
    EXPECT_FALSE(terug_te_zetten(t));
    const auto teruggezet = o.versie_bytes(fijn + 2);
    kies(t, Menu::mntBewerkenUndo);
    EXPECT_TRUE(terug_te_zetten(t)) << "the coarse version keeps its details";
    kies(t, Menu::mntBewerkenDetails);
    EXPECT_EQ(o.versie_bytes(fijn + 2), teruggezet);

    // A point more: the coarse curve's details do not fit it.
    kies(t, Menu::mntBewerkenUndo);
    o.klik(9000, 5000);
    EXPECT_EQ(t.opslag().versie(), fijn + 2);
    EXPECT_FALSE(terug_te_zetten(t));
    buiten_het_menu(t, Menu::mntBewerkenDetails);  // as a shortcut would reach it: nothing happens
    EXPECT_EQ(t.opslag().versie(), fijn + 2);
    kies(t, Menu::mntBewerkenUndo);
    EXPECT_TRUE(terug_te_zetten(t));

    // The coarse version's number written anew: its details are gone with it.
    kies(t, Menu::mntBewerkenUndo);
    ASSERT_EQ(t.opslag().versie(), fijn);
    o.klik(9000, 5000);
    ASSERT_EQ(t.opslag().versie(), fijn + 1);
    kies(t, Menu::mntBewerkenUndo);
    kies(t, Menu::mntBewerkenRedo);
    EXPECT_FALSE(terug_te_zetten(t));
    EXPECT_EQ(t.details().hoogte(), 0);
}

// Details go with the curve they were made with, not with a curve of the
// same shape from a file; a new curve has none, and undo finds them again.
TEST(DetailsEditor, EenGeopendeOfNieuweKrommeHeeftGeen)
{
    EditorOpstelling o;
    ASSERT_NO_FATAL_FAILURE(maak_kromme(o, 3, 8, false));
    Tolvane& t = o.t();
    kies(t, Menu::mntBewerkenWavelet);
    const std::string pad = (o.map.pad() / "grof.tvk").string();
    o.dialogen.op_te_slaan.push_back(pad);
    kies(t, Menu::mntBestandOpslaan);
    ASSERT_TRUE(t.open_bestand(pad));
    EXPECT_FALSE(terug_te_zetten(t));
    kies(t, Menu::mntBewerkenUndo);
    EXPECT_TRUE(terug_te_zetten(t));

    kies(t, Menu::mntBestandNieuw);
    EXPECT_EQ(t.details().hoogte(), 0);
    kies(t, Menu::mntBewerkenUndo);
    EXPECT_TRUE(terug_te_zetten(t));
}

// Changes that keep the order and number of points keep the details (a knot
// dragged, a weight), but the details are built back only on open uniform
// knots: after the drag the command is off and says why, after
// "ZetOpenUniform" it gives the finer curve. Raising the order drops them.
TEST(DetailsEditor, AndereWijzigingen)
{
    EditorOpstelling o;
    ASSERT_NO_FATAL_FAILURE(maak_kromme(o, 3, 8, false));
    Tolvane& t = o.t();
    const Kromme fijn = kromme_van(t);
    kies(t, Menu::mntBewerkenWavelet);
    if (!t.knopenstat())
        kies(t, Menu::mntBeeldKnopenVector);
    const float x = o.strookpositie(3);
    t.Knopen_MouseDown(muis::rechts, x, 700);
    t.Knopen_MouseUp(muis::rechts, x + 400, 700);
    EXPECT_FALSE(t.kromme().vec.openuniform);
    EXPECT_EQ(t.details().hoogte(), 1);
    EXPECT_FALSE(terug_te_zetten(t));
    EXPECT_EQ(t.waarom_uit(Menu::mntBewerkenDetails),
              "Details terugzetten kan nu niet: de knopen liggen niet meer open uniform, en alleen daarvoor "
              "gelden de coëfficiënten (ZetOpenUniform, F6).");
    const int versie = t.opslag().versie();
    buiten_het_menu(t, Menu::mntBewerkenDetails);  // as a stale menu would
    EXPECT_EQ(t.opslag().versie(), versie);
    ASSERT_EQ(o.dialogen.meldingen.size(), 1u);
    EXPECT_EQ(o.dialogen.meldingen[0].tekst.rfind("De details kunnen niet worden teruggezet: de knopen", 0), 0u);
    o.dialogen.meldingen.clear();

    kies(t, Menu::mntBewerkenKnopenOpenUniform);
    EXPECT_TRUE(terug_te_zetten(t));
    EXPECT_EQ(t.waarom_uit(Menu::mntBewerkenDetails), "");
    kies(t, Menu::mntBewerkenDetails);
    verwacht_zelfde_kromme(kromme_van(t), fijn);

    kies(t, Menu::mntBewerkenUndo);
    kies(t, Menu::mntBewerkenOrdeVerhogen);
    EXPECT_FALSE(terug_te_zetten(t));
    EXPECT_EQ(t.details().hoogte(), 0);
    EXPECT_EQ(t.waarom_uit(Menu::mntBewerkenDetails),
              "Details terugzetten kan nu niet: er zijn geen details om terug te zetten; de wavelettransformatie "
              "(Ctrl+F8) bewaart ze bij de grovere kromme.");
}

// Without the wavelet files q.<level>.<order> the step still goes (it needs
// only a.<level>.<order>), says nothing more, and keeps no details.
TEST(DetailsEditor, ZonderWaveletsGeenDetails)
{
    EditorOpstelling o;
    fs::create_directories(o.map.pad() / "Wavelet");
    fs::copy_file(fs::path(TOLVANE_DATA_DIR) / "Wavelet" / "a.3.3", o.map.pad() / "Wavelet" / "a.3.3");
    o.start();
    ASSERT_TRUE(o.maak_kromme(3, punten(10)));
    kies(o.t(), Menu::mntBewerkenWavelet);
    EXPECT_TRUE(o.dialogen.meldingen.empty());
    EXPECT_EQ(o.t().kromme().c.graad() + 1, 6);
    EXPECT_FALSE(terug_te_zetten(o.t()));
}
