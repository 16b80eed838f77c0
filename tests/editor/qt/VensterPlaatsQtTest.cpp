// The main window's place: kept with QSettings in the user's configuration
// folder, brought back onto a screen, and the first window no larger than
// the screen. The ctest entry VensterBijSchaal2 runs these at a scale factor of 2.
#include <QApplication>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include "editor/qt/VensterPlaats.h"
#include "platform/qt/Gebruikersinstellingen.h"
#include "support/qt/VensterOpstelling.h"

namespace {

// Checks the placing rules first as plain functions on tables of rectangles, then the trip of a
// place through an ini file, and last both together through real windows. The window tests hand a
// pointer to a temporary settings object to the window, so that object is declared first and
// outlives it. Where windows follow each other on the same settings, what one leaves behind
// decides how the next opens. Rectangles become text only for the failure messages.
std::string tekst(const QRect& r)
{
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

// A settings file of its own in a temporary folder.
struct TijdelijkeInstellingen {
    // The folder must come before the settings: its path is used to build them, and on destruction
    // the settings write out their values before the folder is removed.
    QTemporaryDir map;
    QSettings instellingen{map.filePath("venster.ini"), QSettings::IniFormat};
};

}  // namespace

TEST(VensterPlaats, OpSchermBlijftWatPastEnHaaltDeRestErop)
{
    const QRect laptop(0, 0, 1024, 740), tweede(1024, 0, 1920, 1050);
    const struct {
        const char* naam;
        QRect kader;
        QList<QRect> schermen;
        QRect verwacht;
    } gevallen[] = {
        {"past", {100, 50, 600, 500}, {laptop}, {100, 50, 600, 500}},
        {"rechts ervan", {3000, 100, 600, 500}, {laptop}, {424, 100, 600, 500}},
        {"links boven ervan", {-900, -800, 600, 500}, {laptop}, {0, 0, 600, 500}},
        {"onder half eraf", {100, 600, 600, 500}, {laptop}, {100, 240, 600, 500}},
        {"groter dan het scherm", {-10, -10, 2000, 1200}, {laptop}, {0, 0, 1024, 740}},
        {"op het tweede scherm", {1500, 100, 800, 600}, {laptop, tweede}, {1500, 100, 800, 600}},
        {"meest op het tweede", {2600, 700, 800, 600}, {laptop, tweede}, {2144, 450, 800, 600}},
        {"tweede scherm weg", {1500, 100, 800, 600}, {laptop}, {224, 100, 800, 600}},
        {"over de naad", {900, 100, 300, 200}, {laptop, tweede}, {1024, 100, 300, 200}},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(op_scherm(g.kader, g.schermen), g.verwacht)
            << g.naam << ": " << tekst(op_scherm(g.kader, g.schermen));
}

TEST(VensterPlaats, EersteGrootteIsHetOntwerpZolangHetScherm)
{
    const QSize ontwerp(614, 588);
    const QMargins rand(4, 28, 4, 4);
    const struct {
        QRect beschikbaar;
        QSize verwacht;
    } gevallen[] = {
        {{0, 0, 1600, 1000}, ontwerp},  {{0, 0, 1024, 768}, ontwerp},
        {{0, 0, 1024, 740}, ontwerp},   {{0, 0, 512, 384}, {504, 352}},  // 1024 x 768 at a scale factor of 2
        {{0, 0, 800, 600}, {614, 568}},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(eerste_grootte(ontwerp, rand, g.beschikbaar), g.verwacht) << tekst(g.beschikbaar);
}

TEST(VensterPlaats, BewaardeGeometrieKomtTerugEnOnzinWordtGeenPlaats)
{
    TijdelijkeInstellingen t;
    EXPECT_FALSE(lees_plaats(t.instellingen)) << "nothing kept yet";
    // The negative x must come back unchanged: reading does not move a place onto a screen, that
    // is the work of op_scherm.
    bewaar_plaats(t.instellingen, {{-20, 35, 700, 512}, {3, 25, 3, 4}, true});
    t.instellingen.sync();
    const QSettings weer(t.map.filePath("venster.ini"), QSettings::IniFormat);
    const std::optional<VensterPlaats> p = lees_plaats(weer);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->geometrie, QRect(-20, 35, 700, 512));
    EXPECT_EQ(p->rand, QMargins(3, 25, 3, 4));
    EXPECT_TRUE(p->gemaximaliseerd);

    // One negative margin drops all four to zero, but the rectangle beside it still counts, so the
    // place itself is still there to dereference.
    t.instellingen.setValue("hoofdvenster/rand", QList<QVariant>{1, -5, 1, 1});
    EXPECT_EQ(lees_plaats(t.instellingen)->rand, QMargins()) << "a frame that is none is left out";
    t.instellingen.setValue("hoofdvenster/geometrie", QStringLiteral("breed"));
    EXPECT_FALSE(lees_plaats(t.instellingen)) << "no rectangle, no place";
}

TEST(VensterPlaats, InstellingenInDeGebruikersmapNietBijHetProgramma)
{
    const QString pad = gebruikersinstellingen()->fileName();
    // The generic location holds no application name, so the folder and file name checked below
    // come from the program itself.
    const QString config = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    EXPECT_TRUE(pad.startsWith(config + "/")) << pad.toStdString();
    EXPECT_TRUE(pad.endsWith("/tolvane/tolvane.ini")) << pad.toStdString();
}

TEST(VensterPlaatsQt, EersteVensterPastOpHetScherm)
{
    TijdelijkeInstellingen t;
    VensterOpstelling o(true, nullptr, false, &t.instellingen);
    const QRect ruimte = o.w().screen()->availableGeometry();
    EXPECT_TRUE(ruimte.contains(o.w().frameGeometry())) << tekst(o.w().frameGeometry()) << " on " << tekst(ruimte);
    // On a smaller screen, as under a scale factor of 2, the window may have to shrink, so there
    // only the containment above is checked.
    if (ruimte.width() >= 700 && ruimte.height() >= 700)
        EXPECT_EQ(o.w().centralWidget()->size(), QSize(614, 508)) << "the design where it fits";
}

TEST(VensterPlaatsQt, VensterOpentWaarEnZoalsHetGeslotenWerd)
{
    TijdelijkeInstellingen t;
    const QRect ruimte = QApplication::primaryScreen()->availableGeometry();
    // Derived from the screen so that it fits at any scale factor: 1024 x 768 at the origin gives
    // 512 x 384 at (30, 40).
    const QRect gekozen(ruimte.x() + 30, ruimte.y() + 40, ruimte.width() / 2, ruimte.height() / 2);
    {
        VensterOpstelling o(true, nullptr, false, &t.instellingen);
        o.w().setGeometry(gekozen);
        // Lets the window take in its new geometry before it closes.
        QApplication::processEvents();
        o.w().close();
    }
    {
        VensterOpstelling o(true, nullptr, false, &t.instellingen);
        EXPECT_EQ(o.w().geometry(), gekozen);
        o.w().showMaximized();
        QApplication::processEvents();
        ASSERT_TRUE(o.w().isMaximized());
        o.w().close();
    }
    // Read straight from the settings, since a maximised window would not show which normal
    // geometry was kept with it.
    const std::optional<VensterPlaats> bewaard = lees_plaats(t.instellingen);
    ASSERT_TRUE(bewaard);
    EXPECT_TRUE(bewaard->gemaximaliseerd);
    EXPECT_EQ(bewaard->geometrie, gekozen) << "the place to come back to from maximised";
    VensterOpstelling o(true, nullptr, false, &t.instellingen);
    EXPECT_TRUE(o.w().isMaximized());
}

TEST(VensterPlaatsQt, PlaatsBuitenElkSchermKomtOpHetScherm)
{
    TijdelijkeInstellingen t;
    // Far outside any usual screen on both axes, yet small enough to fit, so only the position has
    // to change.
    bewaar_plaats(t.instellingen, {{40000, -9000, 300, 200}, {2, 2, 2, 2}, false});
    VensterOpstelling o(true, nullptr, false, &t.instellingen);
    const QRect ruimte = o.w().screen()->availableGeometry();
    EXPECT_TRUE(ruimte.contains(o.w().frameGeometry())) << tekst(o.w().frameGeometry()) << " on " << tekst(ruimte);
    EXPECT_EQ(o.w().size(), QSize(300, 200)) << "its size stays";
}
