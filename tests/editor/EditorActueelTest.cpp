// What the editor shows follows the curve at once: the menus and toolbar
// after every stored version, the weights window after every change, the
// modes that decide what a click does, and the status bar.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "geometry/KnoopVector.h"
#include "geometry/coordinaten.h"
#include "platform/Muis.h"
#include "storage/Opslag.h"
#include "support/EditorOpstelling.h"
#include "support/Waveletbestanden.h"
#include "weights/GewichtenForm.h"

namespace fs = std::filesystem;

namespace {

using Soort = OpnameTekenvlak::Soort;

// Five points with order 4: two segments. The wavelet step finds its files.
class EditorActueelTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        start_met_waveletbestanden(o);
        for (int i = 0; i < 4; ++i)
            o.klik(1000.f + 1500.f * i, i % 2 ? 1500.f : 5000.f);
        t().kies_menu(Menu::mntBewerkenKnopenZetOrde);
        o.klik(7000, 5500);
        ASSERT_EQ(t().kromme().c.orde, 4);
        ASSERT_EQ(t().kromme().c.graad(), 4);
    }
    Tolvane& t() { return o.t(); }

    // The columns the weights canvas showed when it was last drawn: its
    // vertical lines (the ticks across them are horizontal).
    int getoonde_kolommen() const
    {
        // Only what was drawn after the last clear counts, so earlier drawings do not add up; y1
        // != y2 leaves out lines of no length.
        int kolommen = 0;
        for (const auto& l : o.gewichten_doek.na_laatste_wis(Soort::Lijn))
            kolommen += l.x1 == l.x2 && l.y1 != l.y2 ? 1 : 0;
        return kolommen;
    }

    EditorOpstelling o;
};

}  // namespace

TEST_F(EditorActueelTest, NaElkeOpgeslagenVersieTonenMenusEnKnoppenDeNieuweStand)
{
    struct Opdracht {
        const char* naam;
        std::function<void(Tolvane&)> doe;
    };
    const Opdracht opdrachten[] = {
        {"ZetUniform", [](Tolvane& t) { t.Tb_ButtonClick(Knop::Uniform); }},
        {"ZetOpenUniform", [](Tolvane& t) { t.Tb_ButtonClick(Knop::OpenUniform); }},
        {"Helft", [](Tolvane& t) { t.Tb_ButtonClick(Knop::Helft); }},
        {"WaveletTransformatie", [](Tolvane& t) { t.kies_menu(Menu::mntBewerkenWavelet); }},
        {"knoop losgelaten",
         [](Tolvane& t) {
             t.Knopen_MouseDown(muis::rechts, 4000, 300);
             t.Knopen_MouseUp(muis::rechts, 4100, 300);
         }},
        {"gewicht losgelaten",
         [](Tolvane& t) {
             GewichtenForm& g = t.gewichten();
             const Punt p = g.positie_gewicht(1);
             t.gewichten_MouseDown(muis::rechts, p.X, p.Y);
             t.gewichten_MouseUp(muis::rechts, p.X, p.Y - g.eenheid());
         }},
        {"gewichten teruggezet",
         [](Tolvane& t) {
             t.kromme_voor_test().gewichten.zet_gewichten(0, 2);  // something for the reset to change
             t.gewichten_MouseDown(muis::links, 0, 0);
         }},
    };
    t().kies_menu(Menu::mntBeeldKnopenVector);  // the strip shows, so a knot can be dragged
    t().kies_menu(Menu::mntBeeldGewichten);
    t().gewichten().herschaal();
    t().kies_menu(Menu::mntBewerkenKnopenOpenUniform);  // the knots the wavelet step takes
    o.klik(8000, 2000);  // each command is undone to the five points, two segments, open uniform
    for (const Opdracht& opdracht : opdrachten) {
        t().kies_menu(Menu::mntBewerkenUndo);
        ASSERT_TRUE(t().commandostatus().knop(Knop::Redo).enabled) << opdracht.naam;
        const int versie = t().opslag().versie();
        opdracht.doe(t());
        ASSERT_EQ(t().opslag().versie(), versie + 1) << opdracht.naam << " stores a version";
        EXPECT_FALSE(t().commandostatus().knop(Knop::Redo).enabled) << opdracht.naam;
        EXPECT_FALSE(t().commandostatus().menu(Menu::mntBewerkenRedo).enabled) << opdracht.naam;
        EXPECT_TRUE(t().commandostatus().menu(Menu::mntBewerkenUndo).enabled) << opdracht.naam;
        if (t().kromme().c.orde > 0 && t().segment())
            t().kies_menu(Menu::mntBewerkenSplinePunt);  // a left click adds points again
    }
}

TEST_F(EditorActueelTest, HetGewichtenvensterVolgtElkeVeranderingVanDeKromme)
{
    const fs::path bestand = fs::path(TOLVANE_FIXTURES) / "vier_punten_orde3.tvk";
    struct Stap {
        const char* naam;
        std::function<void(EditorOpstelling&)> doe;
    };
    const Stap stappen[] = {
        {"knoop ingevoegd",
         [](EditorOpstelling& o) {
             o.t().kies_menu(Menu::mntBewerkenSplinePunt);
             o.klik(4000, 3000);
             o.t().kies_menu(Menu::mntBewerkenSplinePunt);
         }},
        {"punt toegevoegd", [](EditorOpstelling& o) { o.klik(8000, 2000); }},
        {"ongedaan gemaakt", [](EditorOpstelling& o) { o.t().kies_menu(Menu::mntBewerkenUndo); }},
        {"herdaan", [](EditorOpstelling& o) { o.t().kies_menu(Menu::mntBewerkenRedo); }},
        {"helft",
         [](EditorOpstelling& o) {
             o.t().kies_menu(Menu::mntBewerkenKnopenOpenUniform);  // so the wavelet step can follow
             o.t().kies_menu(Menu::mntBewerkenSplineHelft);
         }},
        {"wavelet", [](EditorOpstelling& o) { o.t().kies_menu(Menu::mntBewerkenWavelet); }},
        {"geopend",
         [&bestand](EditorOpstelling& o) {
             o.dialogen.te_openen.push_back(bestand.string());
             o.t().kies_menu(Menu::mntBestandOpenen);
         }},
    };
    t().kies_menu(Menu::mntBeeldGewichten);
    t().gewichten().Form_Load();
    t().gewichten().Form_Resize();
    ASSERT_EQ(getoonde_kolommen(), 5);
    int vorige = 5;
    for (const Stap& stap : stappen) {
        stap.doe(o);
        const int punten = t().kromme().c.graad() + 1;
        EXPECT_NE(punten, vorige) << stap.naam << ": the step changes the number of points";
        EXPECT_EQ(getoonde_kolommen(), punten) << stap.naam;
        EXPECT_EQ(o.gewichten_doek.na_laatste_wis(Soort::Cirkel).size(), static_cast<std::size_t>(punten)) << stap.naam;
        vorige = punten;
    }
    EXPECT_TRUE(o.dialogen.meldingen.empty());

    // A change of a weight alone (an undo of a weight drag) shows too.
    GewichtenForm& g = t().gewichten();
    const Punt p = g.positie_gewicht(0);
    t().gewichten_MouseDown(muis::rechts, p.X, p.Y);
    t().gewichten_MouseUp(muis::rechts, p.X, 0);
    t().kies_menu(Menu::mntBewerkenUndo);
    const auto markers = o.gewichten_doek.na_laatste_wis(Soort::Cirkel);
    ASSERT_FALSE(markers.empty());
    EXPECT_FLOAT_EQ(static_cast<float>(markers[0].y1), g.positie_gewicht(0).Y);
    EXPECT_FLOAT_EQ(g.positie_gewicht(0).Y, g.rand() + 5 * g.eenheid()) << "weight 1 again";
}

TEST_F(EditorActueelTest, EenGeslotenGewichtenvensterWordtNietGetekend)
{
    o.gewichten_doek.vergeet();
    o.klik(8000, 2000);
    t().kies_menu(Menu::mntBewerkenUndo);
    EXPECT_TRUE(o.gewichten_doek.opnamen.empty());
}

TEST_F(EditorActueelTest, DeModiZeggenWatEenKlikDoet)
{
    EXPECT_EQ(t().modustekst(), "");
    struct Modus {
        Menu item;
        const char* tekst;
    };
    const Modus modi[] = {
        {Menu::mntBewerkenSplinePunt, "Klik op de kromme voegt een knoop in"},
        {Menu::mntBeeldControlperSegment, "Klik kleurt de controlepunten van een segment"},
        {Menu::mntBeeldSegmentperControl, "Klik kleurt de segmenten van een controlepunt"},
    };
    for (const Modus& m : modi) {
        ASSERT_TRUE(t().kies_menu(m.item)) << m.item;
        EXPECT_TRUE(t().commandostatus().menu(m.item).checked) << m.item;
        EXPECT_EQ(t().modustekst(), m.tekst);
        ASSERT_TRUE(t().kies_menu(m.item)) << m.item;
        EXPECT_FALSE(t().commandostatus().menu(m.item).checked) << m.item;
        EXPECT_EQ(t().modustekst(), "") << m.item;
    }

    // A colouring decides before the insertion mode, as for the click itself.
    t().kies_menu(Menu::mntBewerkenSplinePunt);
    t().kies_menu(Menu::mntBeeldSegmentperControl);
    EXPECT_EQ(t().modustekst(), "Klik kleurt de segmenten van een controlepunt");
    t().kies_menu(Menu::mntBeeldSegmentperControl);
    t().kies_menu(Menu::mntBewerkenSplinePunt);
}

TEST_F(EditorActueelTest, EenModusZonderKrommeZegtDatEnKanUit)
{
    ASSERT_TRUE(t().kies_menu(Menu::mntBeeldControlperSegment));
    // Back to before the order: the colouring has nothing to work on.
    t().kies_menu(Menu::mntBewerkenUndo);
    t().kies_menu(Menu::mntBewerkenUndo);
    ASSERT_EQ(t().kromme().c.orde, -1);
    EXPECT_EQ(t().modustekst(), "Controlepunten per segment: zonder kromme doet een klik niets");
    const int punten = t().kromme().c.graad();
    o.klik(3000, 3000);
    EXPECT_EQ(t().kromme().c.graad(), punten) << "the click did nothing";
    // It can still be switched off, and then a click adds a point again.
    ASSERT_TRUE(t().kies_menu(Menu::mntBeeldControlperSegment));
    EXPECT_FALSE(t().controlestat());
    EXPECT_FALSE(t().commandostatus().menu(Menu::mntBeeldControlperSegment).enabled)
        << "off: enabled by the curve again";
    o.klik(3000, 3000);
    EXPECT_EQ(t().kromme().c.graad(), punten + 1);
}

TEST_F(EditorActueelTest, DeStatusbalkVergeetDeParameterZonderKromme)
{
    t().Doek_MouseMove(muis::geen, 4000, 3000);
    EXPECT_NE(t().statustekst().find(", t = "), std::string::npos) << t().statustekst();
    t().kies_menu(Menu::mntBewerkenUndo);
    t().kies_menu(Menu::mntBewerkenUndo);  // before the order: no curve
    EXPECT_EQ(t().statustekst(), "x = 4000, y = 3000");
    t().kies_menu(Menu::mntBewerkenRedo);
    t().Doek_MouseMove(muis::geen, 4000, 3000);
    EXPECT_NE(t().statustekst().find(", t = "), std::string::npos);
    t().kies_menu(Menu::mntBestandNieuw);
    EXPECT_EQ(t().statustekst().find(", t = "), std::string::npos) << t().statustekst();
}
