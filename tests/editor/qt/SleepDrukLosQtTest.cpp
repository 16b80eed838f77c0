// The press and the release of a right drag of a control point, drawn anew
// only where the point's parts reach, give the pixels of a whole drawing:
// the press leaves the whole drawing as it is, the release paints what a
// whole repaint of the new curve paints. (With a view drawn over the moved
// parts, or the blending panel, the press draws the drag's layer whole.)
#include <QApplication>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/Tolvane.h"
#include "platform/qt/Plaatje.h"
#include "support/qt/VensterOpstelling.h"

namespace {

int verschillen(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return -1;
    int uit = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            uit += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return uit;
}

struct Geval {
    const char* naam;
    int orde;
    int punt;             // the point dragged
    QPoint naar;          // where to (the press's place when it is the same)
    std::vector<Menu> beelden = {};
};

}  // namespace

TEST(SleepDrukLosQt, DrukEnLosGevenDePixelsVanEenHeleTekening)
{
    // A zigzag of 16 points, the last at the canvas's corner.
    std::vector<QPoint> punten;
    for (int i = 0; i < 15; ++i)
        punten.emplace_back(40 + 38 * i, i % 2 ? 80 : 320);
    punten.emplace_back(6, 6);
    const Geval gevallen[] = {
        {"midden, orde 4", 4, 7, {350, 200}},
        {"midden, orde 12", 12, 7, {350, 200}},
        {"zonder beweging", 4, 7, {0, 0}},
        {"zonder beweging, orde 12", 12, 15, {0, 0}},
        {"aan de rand", 4, 15, {2, 3}},
        {"eerste punt naar de rand, orde 12", 12, 0, {1, 200}},
        {"bezier", 4, 3, {300, 150}, {Menu::mntBeeldBezier}},
        {"bezier, orde 12", 12, 8, {300, 150}, {Menu::mntBeeldBezier}},
        {"gewichtenvenster en bezier, aan de rand", 12, 15, {3, 2}, {Menu::mntBeeldGewichten, Menu::mntBeeldBezier}},
    };
    for (const Geval& g : gevallen) {
        VensterOpstelling o;
        for (std::size_t i = 0; i < punten.size(); ++i) {
            o.punt(punten[i].x(), punten[i].y());
            if (static_cast<int>(i) + 1 == g.orde)
                ASSERT_TRUE(o.t().kies_menu(Menu::mntBewerkenKnopenZetOrde)) << g.naam;
        }
        ASSERT_TRUE(o.t().kies_menu(Menu::mntBewerkenKnopenOpenUniform)) << g.naam;
        ASSERT_EQ(o.t().kromme().c.orde, g.orde) << g.naam;
        for (Menu m : g.beelden)
            ASSERT_TRUE(o.t().kies_menu(m)) << g.naam;
        // The mouse at the press's place first: de Boor's triangle follows it.
        const QPoint van = punten[static_cast<std::size_t>(g.punt)];
        o.beweeg(van);
        QApplication::processEvents();
        const QImage voor = o.w().Doek().beeld();
        o.druk(van, Qt::RightButton);
        ASSERT_TRUE(o.t().punt_slepen().snel) << g.naam;
        EXPECT_EQ(verschillen(o.w().Doek().beeld(), voor), 0) << g.naam << ": the press";
        const QPoint naar = g.naar == QPoint(0, 0) ? van : g.naar;
        if (naar != van) {
            o.beweeg((van + naar) / 2);
            o.beweeg(naar);
        }
        o.los(naar, Qt::RightButton);
        const QImage los = o.w().Doek().beeld();
        o.t().Doek_Paint();
        EXPECT_EQ(verschillen(los, o.w().Doek().beeld()), 0) << g.naam << ": the release";
    }
}
