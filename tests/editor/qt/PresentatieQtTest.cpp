// "&Presentatie" in the window: a control point's disk grows with the
// factor squared, and the factor is kept in the user's configuration folder.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <gtest/gtest.h>

#include "editor/Tolvane.h"
#include "platform/qt/Gebruikersinstellingen.h"
#include "platform/qt/Plaatje.h"
#include "platform/qt/QtKleur.h"
#include "platform/qt/QtVoorkeuren.h"
#include "support/qt/VensterOpstelling.h"

namespace {

// How much of colour kleur lies on the background in the square round
// midden, in pixels: an antialiased rim pixel counts for its share.
double bedekking(const QImage& beeld, QPoint midden, int half, Kleur kleur, Kleur achtergrond)
{
    const QColor k = naar_qkleur(kleur), a = naar_qkleur(achtergrond);
    const double dr = k.red() - a.red(), dg = k.green() - a.green(), db = k.blue() - a.blue();
    const double lengte = dr * dr + dg * dg + db * db;
    double som = 0;
    for (int y = midden.y() - half; y <= midden.y() + half; ++y)
        for (int x = midden.x() - half; x <= midden.x() + half; ++x) {
            const QColor c = beeld.pixelColor(x, y);
            const double deel =
                ((c.red() - a.red()) * dr + (c.green() - a.green()) * dg + (c.blue() - a.blue()) * db) / lengte;
            som += std::clamp(deel, 0.0, 1.0);
        }
    return som;
}

}  // namespace

TEST(PresentatieQt, EenControlepuntBedektViermaalZoVeelPixels)
{
    VensterOpstelling o;
    const QPoint plek(300, 200);
    o.punt(plek.x(), plek.y());
    const TekenStijl& stijl = o.t().stijl();
    ASSERT_NE(stijl.controlkleur, stijl.doekkleur);
    const double gewoon = bedekking(o.w().Doek().beeld(), plek, 40, stijl.controlkleur, stijl.doekkleur);
    ASSERT_GT(gewoon, 10);

    o.menu(Menu::mntBeeldPresentatieTwee)->trigger();
    ASSERT_TRUE(o.t().presentatie());
    const double groot = bedekking(o.w().Doek().beeld(), plek, 40, stijl.controlkleur, stijl.doekkleur);
    EXPECT_NEAR(groot / gewoon, 4.0, 0.5);
    EXPECT_TRUE(o.menu(Menu::mntBeeldPresentatie)->isChecked());

    o.menu(Menu::mntBeeldPresentatie)->trigger();
    EXPECT_NEAR(bedekking(o.w().Doek().beeld(), plek, 40, stijl.controlkleur, stijl.doekkleur), gewoon, 0.01);
}

// The factor goes to the user's configuration folder, not to the settings
// file beside the program, and the next start offers it again.
TEST(PresentatieQt, DeFactorBlijftVoorDeGebruikerBewaard)
{
    QByteArray instellingen;
    {
        VensterOpstelling o;
        QFile bestand(o.map.filePath("tolvane"));
        ASSERT_TRUE(bestand.open(QIODevice::ReadOnly));
        instellingen = bestand.readAll();
        bestand.close();
        o.menu(Menu::mntBeeldPresentatieDrie)->trigger();
        EXPECT_EQ(o.t().presentatiefactor(), 3);
        ASSERT_TRUE(bestand.open(QIODevice::ReadOnly));
        EXPECT_EQ(bestand.readAll(), instellingen) << "the settings file stays as it was";
        EXPECT_EQ(QDir(o.map.path()).entryList(QDir::Files), QStringList{"tolvane"});
    }
    const std::unique_ptr<QSettings> gebruiker = gebruikersinstellingen();
    EXPECT_TRUE(QFileInfo::exists(gebruiker->fileName())) << gebruiker->fileName().toStdString();
    EXPECT_EQ(QtVoorkeuren().getal("presentatie/factor"), 3.0);
    EXPECT_EQ(QtVoorkeuren().getal("presentatie/aan"), 1.0) << "on at the end of the run";

    VensterOpstelling opnieuw;
    EXPECT_EQ(opnieuw.t().presentatiefactor(), 3);
    EXPECT_FALSE(opnieuw.t().presentatie());
    EXPECT_TRUE(opnieuw.menu(Menu::mntBeeldPresentatieDrie)->isChecked());
    EXPECT_FALSE(opnieuw.menu(Menu::mntBeeldPresentatieTwee)->isChecked());

    QtVoorkeuren().zet_getal("presentatie/factor", 2);  // as the other tests expect it
}
