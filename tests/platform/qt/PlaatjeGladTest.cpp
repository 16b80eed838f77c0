// Antialiased drawing, and the picture in the device pixels of the screen.
// The suite PlaatjeHogeResolutie also runs as a test of its own under
// QT_SCALE_FACTOR=2, a screen of device pixel ratio 2.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "geometry/Afronding.h"
#include "platform/qt/Plaatje.h"
#include "platform/qt/QtKleur.h"
#include "platform/qt/Twips.h"

namespace {

constexpr Kleur wit = rgb(255, 255, 255);
constexpr Kleur zwart = rgb(0, 0, 0);

// The grey levels of the pixels of a picture in black on white.
std::vector<int> grijzen(const QImage& beeld, QRect deel)
{
    std::vector<int> uit;
    for (int y = deel.top(); y <= deel.bottom(); ++y)
        for (int x = deel.left(); x <= deel.right(); ++x)
            uit.push_back(qGray(beeld.pixel(x, y)));
    return uit;
}

int tussentinten(const std::vector<int>& grijs)
{
    int n = 0;
    for (int g : grijs)
        n += g > 20 && g < 235;
    return n;
}

struct Vak : ::testing::Test {
    void SetUp() override
    {
        p.verplaats(0, 0, twips::van_pixels_x(200), twips::van_pixels_y(100));
        p.zet_achtergrond(wit);
        p.zet_schaal(0, 0, 200, 100);  // one unit a pixel
    }
    Plaatje p;
};

struct PlaatjeGlad : Vak {};

// A diagonal line gets intermediate shades along its edges; with hard edges
// it has only black and white. Both cover the same amount of ink.
TEST_F(PlaatjeGlad, EenSchuineLijnHeeftTussentinten)
{
    for (int dikte : {1, 3}) {
        SCOPED_TRACE("dikte " + std::to_string(dikte));
        p.wis();
        p.zet_lijndikte(dikte);
        p.lijn(20, 10, 180, 90, zwart);
        const QImage glad = p.beeld();
        p.wis();
        p.zet_glad(false);
        p.lijn(20, 10, 180, 90, zwart);
        const QImage hard = p.beeld();
        p.zet_glad(true);

        const QRect midden(60, 25, 80, 50);
        const std::vector<int> g = grijzen(glad, midden), h = grijzen(hard, midden);
        EXPECT_GE(tussentinten(g), 60) << "shades along 80 pixels of line";
        EXPECT_EQ(tussentinten(h), 0);
        auto inkt = [](const std::vector<int>& grijs) {
            double som = 0;
            for (int v : grijs)
                som += (255 - v) / 255.0;
            return som;
        };
        EXPECT_NEAR(inkt(g), inkt(h), 0.15 * inkt(h));
    }
}

// A circle's outline too; a filled disk has a soft rim round a solid inside.
TEST_F(PlaatjeGlad, CirkelsHebbenEenZachteRand)
{
    p.zet_vol_vullen(true);
    p.zet_vulkleur(zwart);
    p.cirkel(100, 50, 30, zwart);
    const QImage b = p.beeld();
    EXPECT_EQ(qGray(b.pixel(100, 50)), 0);
    EXPECT_GT(tussentinten(grijzen(b, QRect(60, 10, 80, 80))), 40);
}

// Many short lines that go on from each other are one polyline: where they
// join, the line is no darker than between the joins (no beads).
TEST_F(PlaatjeGlad, AaneengeslotenLijnenZonderKralen)
{
    p.zet_lijndikte(3);
    std::vector<QPointF> punten;
    for (int i = 0; i <= 40; ++i)
        punten.emplace_back(10 + 4.5 * i, 50 + 20 * std::sin(i * 0.15));
    for (std::size_t i = 1; i < punten.size(); ++i)
        p.lijn(punten[i - 1].x(), punten[i - 1].y(), punten[i].x(), punten[i].y(), zwart);
    const QImage aaneen = p.beeld();
    p.wis();
    QImage ref(aaneen.size(), QImage::Format_RGB32);
    ref.fill(Qt::white);
    {
        QPainter q(&ref);
        q.setRenderHint(QPainter::Antialiasing);
        QPen pen(Qt::black, 3, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        q.setPen(pen);
        q.drawPolyline(punten.data(), static_cast<int>(punten.size()));
    }
    int verschil = 0;
    for (int y = 0; y < ref.height(); ++y)
        for (int x = 0; x < ref.width(); ++x)
            verschil = std::max(verschil, std::abs(qGray(ref.pixel(x, y)) - qGray(aaneen.pixel(x, y))));
    EXPECT_LE(verschil, 2) << "as one antialiased polyline";
}

struct PlaatjeHogeResolutie : Vak {
    // The ratio the screen is run at: QT_SCALE_FACTOR, 1 without it.
    static double verwachte_verhouding()
    {
        bool gelukt = false;
        const double f = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&gelukt);
        return gelukt && f > 0 ? f : 1.0;
    }
};

// The image has the box's size in device pixels; a line one pixel wide
// covers as many device pixels across as the ratio, sharp, not doubled.
TEST_F(PlaatjeHogeResolutie, BeeldInApparaatpixels)
{
    const double d = verwachte_verhouding();
    ASSERT_DOUBLE_EQ(p.devicePixelRatioF(), d);
    const QImage leeg = p.beeld();
    EXPECT_EQ(leeg.size(), QSize(naar_int(200 * d), naar_int(100 * d)));
    EXPECT_DOUBLE_EQ(leeg.devicePixelRatio(), d);

    p.zet_lijndikte(1);
    p.lijn(10, 50.5, 190, 50.5, zwart);  // through the middle of row 50
    const QImage b = p.beeld();
    const int kolom = naar_int(100 * d);
    double inkt = 0;
    int tussen = 0;
    for (int y = 0; y < b.height(); ++y) {
        const int g = qGray(b.pixel(kolom, y));
        inkt += (255 - g) / 255.0;
        tussen += g > 20 && g < 235;
    }
    EXPECT_NEAR(inkt, d, 0.1) << "one pixel of ink across, in device pixels";
    EXPECT_EQ(tussen, 0);
}

// A click maps to the user point of the pixel clicked, at any ratio, and
// what is drawn there lands under the mouse.
TEST_F(PlaatjeHogeResolutie, MuisBlijftExact)
{
    std::vector<QPointF> klikken;
    p.bij_muis = [&](int soort, int, float x, float y) {
        if (soort == Plaatje::Druk)
            klikken.emplace_back(x, y);
    };
    p.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&p));
    QTest::mousePress(&p, Qt::LeftButton, {}, QPoint(120, 30));
    QTest::mouseRelease(&p, Qt::LeftButton, {}, QPoint(120, 30));
    ASSERT_EQ(klikken.size(), 1u);
    EXPECT_FLOAT_EQ(klikken[0].x(), 120);
    EXPECT_FLOAT_EQ(klikken[0].y(), 30);
    EXPECT_EQ(p.naar_pixels(120, 30), QPointF(120, 30));

    p.zet_vol_vullen(true);
    p.zet_vulkleur(zwart);
    p.cirkel(klikken[0].x() + 0.5, klikken[0].y() + 0.5, 2, zwart);
    const double d = verwachte_verhouding();
    const QImage b = p.beeld();
    EXPECT_EQ(qGray(b.pixel(naar_int(120.5 * d), naar_int(30.5 * d))), 0);
}

// The PNG picture has the device pixels of the screen, antialiased.
TEST_F(PlaatjeHogeResolutie, PngInApparaatpixels)
{
    const double d = verwachte_verhouding();
    p.lijn(20, 10, 180, 90, zwart);
    const std::vector<unsigned char> bytes = p.png(nullptr);
    ASSERT_FALSE(bytes.empty());
    const QImage gelezen = QImage::fromData(bytes.data(), static_cast<int>(bytes.size()), "PNG");
    EXPECT_EQ(gelezen.size(), QSize(naar_int(200 * d), naar_int(100 * d)));
    EXPECT_GT(tussentinten(grijzen(gelezen, gelezen.rect())), 80);
}

}  // namespace
