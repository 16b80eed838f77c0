// Qt's painting leaves the upper halves of the vector registers in use; the
// picture box and the application's event filter clear them before the
// program's own code runs on. Where the processor cannot report them the
// tests are skipped.
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QObject>
#include <gtest/gtest.h>

#include "platform/qt/Plaatje.h"
#include "platform/qt/Vectorregisters.h"

namespace {

// Fills an image as Qt does; whether that left the upper halves in use.
bool qt_maakt_vuil()
{
    vectorregisters::maak_schoon();
    QImage beeld(64, 64, QImage::Format_RGB32);
    beeld.fill(QColor(10, 20, 30));
    return vectorregisters::bovenhelften_in_gebruik();
}

class Vectorregisters : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!vectorregisters::kan_meten())
            GTEST_SKIP() << "deze processor meldt de bovenhelften niet";
        if (!qt_maakt_vuil())
            GTEST_SKIP() << "Qt laat de bovenhelften hier schoon";
    }
};

TEST_F(Vectorregisters, SchoonMakenWistDeBovenhelften)
{
    ASSERT_TRUE(qt_maakt_vuil());
    vectorregisters::maak_schoon();
    EXPECT_FALSE(vectorregisters::bovenhelften_in_gebruik());
}

// Clearing the box fills it, and painting what waits draws antialiased
// lines and circles: after either the program's code goes on clean.
TEST_F(Vectorregisters, PlaatjeLaatNaVullenEnSchilderenSchoonAchter)
{
    Plaatje p;
    p.verplaats(0, 0, 3000, 3000);
    p.zet_achtergrond(rgb(255, 255, 255));
    ASSERT_TRUE(qt_maakt_vuil());
    p.wis();
    EXPECT_FALSE(vectorregisters::bovenhelften_in_gebruik()) << "na wis";

    p.zet_lijndikte(3);
    for (int i = 0; i < 50; ++i)
        p.lijn(100 + 40 * i, 200, 140 + 40 * i, 900 + (i % 3) * 100, rgb(200, 0, 0));
    p.zet_vol_vullen(true);
    p.cirkel(1500, 1500, 200, rgb(0, 0, 200));
    ASSERT_TRUE(qt_maakt_vuil());
    const QImage beeld = p.beeld();  // paints what waits
    EXPECT_FALSE(vectorregisters::bovenhelften_in_gebruik()) << "na schilderen";
    EXPECT_NE(beeld.pixelColor(10, 10), beeld.pixelColor(100, 100));  // it did paint
}

// Every event the application delivers starts clean, once the guard is on.
TEST_F(Vectorregisters, ElkeGebeurtenisBegintSchoon)
{
    vectorregisters::bewaak_gebeurtenissen();
    vectorregisters::bewaak_gebeurtenissen();  // once is enough; twice installs no second filter
    struct Ontvanger : QObject {
        bool vuil = true;
        bool event(QEvent* e) override
        {
            if (e->type() != QEvent::User)
                return QObject::event(e);
            vuil = vectorregisters::bovenhelften_in_gebruik();
            return true;
        }
    } ontvanger;
    ASSERT_TRUE(qt_maakt_vuil());
    QEvent gebeurtenis(QEvent::User);
    QCoreApplication::sendEvent(&ontvanger, &gebeurtenis);
    EXPECT_FALSE(ontvanger.vuil);
    EXPECT_EQ(QCoreApplication::instance()
                  ->findChildren<QObject*>(QStringLiteral("vectorwachter"), Qt::FindDirectChildrenOnly)
                  .size(),
              1);
}

}  // namespace
