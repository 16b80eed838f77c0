// A picture box shows anew only what changed: a screen made of the parts
// its paints showed equals the picture after every event, and a highlight
// moved over a kept layer repaints little of the box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPaintEvent>
#include <QTest>
#include <vector>

#include "platform/qt/Plaatje.h"
#include "platform/qt/QtKleur.h"

namespace {

constexpr Kleur wit = rgb(255, 255, 255);
constexpr Kleur rood = rgb(255, 0, 0);
constexpr Kleur blauw = rgb(0, 0, 255);

// What the box's paints showed: each paint copies its rectangle of the
// picture (in device pixels) onto a screen that starts black.
class Scherm : public QObject {
public:
    explicit Scherm(Plaatje& p) : p_(p) { p.installEventFilter(this); }

    QImage beeld;
    std::vector<QRect> geschilderd;  // the rectangles painted, in the widget's pixels

    bool gelijk() const
    {
        const QImage nu = p_.beeld();
        if (beeld.size() != nu.size())
            return false;
        for (int y = 0; y < nu.height(); ++y)
            for (int x = 0; x < nu.width(); ++x)
                if (beeld.pixel(x, y) != nu.pixel(x, y))
                    return false;
        return true;
    }
    int grootste_oppervlak() const
    {
        int grootste = 0;
        for (const QRect& r : geschilderd)
            grootste = std::max(grootste, r.width() * r.height());
        return grootste;
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (object != &p_ || event->type() != QEvent::Paint)
            return false;
        const QRect r = static_cast<QPaintEvent*>(event)->rect();
        geschilderd.push_back(r);
        const QImage nu = p_.beeld();
        if (beeld.size() != nu.size()) {
            beeld = QImage(nu.size(), QImage::Format_RGB32);
            beeld.fill(Qt::black);
        }
        const double d = nu.devicePixelRatio();
        const QRect pixels = QRect(QPoint(static_cast<int>(r.left() * d), static_cast<int>(r.top() * d)),
                                   QSize(static_cast<int>(r.width() * d), static_cast<int>(r.height() * d))) &
                             nu.rect();
        for (int y = pixels.top(); y <= pixels.bottom(); ++y)
            for (int x = pixels.left(); x <= pixels.right(); ++x)
                beeld.setPixel(x, y, nu.pixel(x, y));
        return false;
    }

private:
    Plaatje& p_;
};

struct Opstelling {
    QWidget venster;
    Plaatje* p = new Plaatje(&venster);
    Scherm scherm{*p};

    Opstelling()
    {
        venster.resize(300, 200);
        p->verplaats(0, 0, 3000, 1500);  // 200 x 100 pixels, twips
        p->zet_achtergrond(wit);
        p->zet_lijndikte(3);
        venster.show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(&venster));
    }
    // The event handled: what it drew shows.
    void na_gebeurtenis()
    {
        scherm.geschilderd.clear();
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }
};

constexpr int heel_oppervlak = 200 * 100;

}  // namespace

TEST(PlaatjeBijwerken, EenMarkeringOverDeLaagSchildertAlleenWatVeranderde)
{
    Opstelling o;
    Plaatje& p = *o.p;
    p.lijn(0, 750, 3000, 750, rood);
    p.lijn(0, 0, 3000, 1500, rood);
    ASSERT_TRUE(p.bewaar_laag());
    o.na_gebeurtenis();
    ASSERT_TRUE(o.scherm.gelijk()) << "the first picture";

    // A circle moved over the layer, as a highlight follows the mouse.
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(p.herstel_laag());
        p.cirkel(300 + 450 * i, 600, 150, blauw);
        o.na_gebeurtenis();
        EXPECT_TRUE(o.scherm.gelijk()) << "the old circle gone, the new one there";
        EXPECT_FALSE(o.scherm.geschilderd.empty());
        EXPECT_LT(o.scherm.grootste_oppervlak(), heel_oppervlak / 5) << "the two circles' places, not the box";
    }
    // Nothing drawn over the layer: the last circle goes.
    ASSERT_TRUE(p.herstel_laag());
    o.na_gebeurtenis();
    EXPECT_TRUE(o.scherm.gelijk());

    // Cleared, the box shows anew as a whole.
    p.wis();
    p.lijn(0, 1500, 3000, 0, blauw);
    o.na_gebeurtenis();
    EXPECT_TRUE(o.scherm.gelijk());
    EXPECT_EQ(o.scherm.grootste_oppervlak(), heel_oppervlak);
}

TEST(PlaatjeBijwerken, DelenEnEenAndereLaagTonenWatDeTekeningIs)
{
    Opstelling o;
    Plaatje& p = *o.p;
    p.lijn(0, 750, 3000, 750, rood);
    ASSERT_TRUE(p.bewaar_laag_nummer(1));
    p.lijn(0, 300, 3000, 300, blauw);
    ASSERT_TRUE(p.bewaar_laag_nummer(2));
    o.na_gebeurtenis();

    // Parts drawn anew on layer 1, twice at other places: each time the parts before go too.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ASSERT_TRUE(p.herstel_delen(1, {{300.0 + 900 * i, 0, 600.0 + 900 * i, 1500}}));
        p.lijn(0, 0, 3000, 1500, blauw);
        p.sluit_delen();
        o.na_gebeurtenis();
        EXPECT_TRUE(o.scherm.gelijk());
        if (i > 0)  // the first restore of layer 1 replaces the picture of layer 2
            EXPECT_LT(o.scherm.grootste_oppervlak(), heel_oppervlak / 2);
    }
    // Another layer: all of it may differ.
    ASSERT_TRUE(p.herstel_delen(2, {}));
    p.cirkel(1500, 750, 300, rood);
    o.na_gebeurtenis();
    EXPECT_TRUE(o.scherm.gelijk()) << "the blue line of layer 2 back, the parts of layer 1 gone";
    // Painted while its parts are open (an event handled in between), the box shows all again once they close.
    ASSERT_TRUE(p.herstel_delen(1, {{0, 0, 300, 1500}}));
    p.lijn(0, 1500, 3000, 0, rood);
    o.na_gebeurtenis();
    p.sluit_delen();
    o.na_gebeurtenis();
    EXPECT_TRUE(o.scherm.gelijk());
}
