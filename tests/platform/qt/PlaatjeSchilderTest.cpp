// The picture box paints what is drawn on it in batches with one painter,
// leaves out what is painted over later, and paints lines that go on from
// each other as one polyline. Checked against the same drawing done the way
// the box did it before, every operation with a painter of its own and round
// caps on every thick line: the pictures are the same, except about the
// joins of thick lines. Compared with hard edges, pixel by pixel.
#include <QCoreApplication>
#include <QPainter>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <tuple>
#include <vector>

#include "geometry/TekenStijl.h"
#include "platform/TekenvlakToestand.h"
#include "platform/qt/Plaatje.h"
#include "platform/qt/QtKleur.h"
#include "support/ModelOpstelling.h"

namespace {

constexpr double afronding = 0.03;  // Qt's rasterizer places an edge to 1/64 of a pixel

// A surface that forwards everything to the box under test and draws every
// line and circle at once onto a picture of its own, as the box used to: a
// painter per operation, round caps on lines wider than a pixel, one pixel
// for a circle too small for an outline. It notes where thick lines join.
class VroegerVlak : public TekenvlakToestand {
public:
    explicit VroegerVlak(Plaatje& p) : p_(p) { p_.zet_glad(false); }

    void verplaats(double l, double b, double w, double h) override
    {
        TekenvlakToestand::verplaats(l, b, w, h);
        p_.verplaats(l, b, w, h);
        beeld = p_.beeld();
    }
    void zet_schaal(double x1, double y1, double x2, double y2) override
    {
        TekenvlakToestand::zet_schaal(x1, y1, x2, y2);
        p_.zet_schaal(x1, y1, x2, y2);
    }
    void zet_lijndikte(int pixels) override
    {
        TekenvlakToestand::zet_lijndikte(pixels);
        p_.zet_lijndikte(pixels);
    }
    void zet_vulkleur(Kleur k) override
    {
        TekenvlakToestand::zet_vulkleur(k);
        p_.zet_vulkleur(k);
    }
    void zet_vol_vullen(bool vol) override
    {
        TekenvlakToestand::zet_vol_vullen(vol);
        p_.zet_vol_vullen(vol);
    }
    void zet_achtergrond(Kleur k) override
    {
        p_.zet_achtergrond(k);
        TekenvlakToestand::zet_achtergrond(k);
    }
    void wis() override
    {
        p_.wis();
        beeld.fill(naar_qkleur(achtergrond_));
        vorige_ = {};
    }

    void lijn(double x1, double y1, double x2, double y2, Kleur kleur) override
    {
        p_.lijn(x1, y1, x2, y2, kleur);
        const QPointF a = p_.naar_pixels(x1, y1), b = p_.naar_pixels(x2, y2);
        ASSERT_TRUE(binnen(a) && binnen(b)) << "the scenes stay inside the box";
        const int breedte = std::max(lijndikte_, 1);
        QPainter p(&beeld);
        QPen pen(naar_qkleur(kleur));
        pen.setCosmetic(true);
        pen.setWidth(breedte);
        if (breedte > 1)
            pen.setCapStyle(Qt::RoundCap);
        p.setPen(pen);
        p.drawLine(a, b);
        if (breedte > 1 && vorige_.breedte == breedte && vorige_.kleur == kleur && vorige_.eind.x() == a.x() &&
            vorige_.eind.y() == a.y())
            voegen.push_back(a);
        if (breedte > 1)
            dikke.push_back({a, b, breedte});
        vorige_ = {b, kleur, breedte};
    }
    void cirkel(double x, double y, double straal, Kleur rand) override
    {
        p_.cirkel(x, y, straal, rand);
        const QPointF m = p_.naar_pixels(x, y);
        const double r = std::abs(p_.naar_pixels(x + straal, y).x() - m.x());
        if (r < 0.5) {
            beeld.setPixelColor(static_cast<int>(std::floor(m.x())), static_cast<int>(std::floor(m.y())),
                                naar_qkleur(rand));
            return;
        }
        QPainter p(&beeld);
        QPen pen(naar_qkleur(rand));
        pen.setCosmetic(true);
        pen.setWidth(std::max(lijndikte_, 1));
        p.setPen(pen);
        p.setBrush(vol_ ? QBrush(naar_qkleur(vulkleur_)) : QBrush(Qt::NoBrush));
        p.drawEllipse(m, r, r);
    }

    QImage beeld;
    std::vector<QPointF> voegen;  // where a thick line goes on from the one before
    struct Lijn {
        QPointF a, b;
        int breedte;
    };
    std::vector<Lijn> dikke;  // the thick lines

private:
    bool binnen(QPointF q) const
    {
        return q.x() >= 0 && q.y() >= 0 && q.x() <= beeld.width() && q.y() <= beeld.height();
    }
    struct Vorige {
        QPointF eind;
        Kleur kleur = -1;
        int breedte = 0;
    };
    Plaatje& p_;
    Vorige vorige_;
};

// The model fixture drawing on two boxes, each with the old way beside it.
struct Opstelling : ModelOpstelling {
    Plaatje doek_p, meng_p;
    VroegerVlak vlak{doek_p}, paneel{meng_p};

    Opstelling()
    {
        vlak.verplaats(0, 0, 9000, 7500);  // 600 x 500 pixels
        vlak.zet_achtergrond(rgb(255, 255, 240));
        vlak.zet_vol_vullen(true);
        paneel.verplaats(0, 0, 4500, 3000);
        paneel.zet_achtergrond(rgb(255, 255, 240));
        paneel.zet_schaal(-200000, 120, 1200000, -20);
    }
};

// The pixels where two pictures differ.
std::vector<QPoint> verschillen(const QImage& a, const QImage& b)
{
    std::vector<QPoint> uit;
    EXPECT_EQ(a.size(), b.size());
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                uit.emplace_back(x, y);
    return uit;
}

// Whether the centre of pixel q lies within reach of a join: within half
// the line width, and the fraction of a pixel the rasterizer may round by.
bool bij_een_voeg(QPoint q, const std::vector<QPointF>& voegen, double reik)
{
    const QPointF c(q.x() + 0.5, q.y() + 0.5);
    for (const QPointF& v : voegen)
        if (std::hypot(c.x() - v.x(), c.y() - v.y()) <= reik)
            return true;
    return false;
}

// Whether the centre of pixel q lies on the edge of a thick line, between
// its ends, within the fraction of a pixel the rasterizer may round by.
bool op_een_rand(QPoint q, const std::vector<VroegerVlak::Lijn>& lijnen)
{
    const QPointF c(q.x() + 0.5, q.y() + 0.5);
    for (const auto& l : lijnen) {
        const QPointF d = l.b - l.a, v = c - l.a;
        const double lengte = std::hypot(d.x(), d.y());
        if (lengte == 0)
            continue;
        const double langs = (v.x() * d.x() + v.y() * d.y()) / lengte;
        const double dwars = std::fabs(v.x() * d.y() - v.y() * d.x()) / lengte;
        if (langs >= 0 && langs <= lengte && std::fabs(dwars - l.breedte / 2.0) <= afronding)
            return true;
    }
    return false;
}

void spiraal(ModelOpstelling& o, int punten, int orde)
{
    std::vector<Punt> p;
    for (int i = 0; i < punten; ++i) {
        const double hoek = 0.9 * i, r = 600 + 3000.0 * i / punten;
        p.emplace_back(static_cast<float>(std::round(4500 + r * std::cos(hoek))),
                       static_cast<float>(std::round(3750 + r * std::sin(hoek))));
    }
    o.zet_kromme(p, orde);
}

void teken_polygoon(Opstelling& o)
{
    for (int i = 0; i <= o.c->graad(); ++i) {
        const Punt& p = o.c->punten(i);
        o.vlak.zet_vulkleur(o.editorvelden.controlkleur);
        o.vlak.cirkel(p.X, p.Y, o.editorvelden.ControleStraal, o.editorvelden.controlkleur);
        if (i > 0)
            o.vlak.lijn(o.c->punten(i - 1).X, o.c->punten(i - 1).Y, p.X, p.Y, o.editorvelden.lijnkleur);
    }
}

// A repaint of the canvas and the blending panel, for orders 2 (sharp
// joins), 4 and 9, the knot dots on and off, a coloured stretch on top.
TEST(PlaatjeSchilder, HertekeningAlsVroegerBehalveBijDeVoegen)
{
    for (const auto& [orde, knooppunten, stap] :
         {std::tuple{2, true, 0.2f}, {4, true, 0.1f}, {4, false, 0.3f}, {9, true, 0.2f}}) {
        SCOPED_TRACE(::testing::Message() << "orde " << orde << ", stap " << stap);
        Opstelling o;
        spiraal(o, 30, orde);
        o.editorvelden.knooppunten = knooppunten;
        teken_polygoon(o);
        o.tekenaar.teken_spline(o.vlak, stap);
        o.tekenaar.teken_spline_in_kleur(o.vlak, stap, 3, 9);
        MengPlot plot(*o.b, o.paneel, o.editorvelden, stap);
        plot.teken_linker_virtuele_mengfuncties();
        o.tekenaar.teken_spline(o.vlak, stap, &plot);
        plot.teken_rechter_virtuele_mengfuncties();

        EXPECT_TRUE(verschillen(o.meng_p.beeld(), o.paneel.beeld).empty()) << "the blending panel has no thick lines";
        const std::vector<QPoint> anders = verschillen(o.doek_p.beeld(), o.vlak.beeld);
        int aan_de_rand = 0;
        for (const QPoint& q : anders) {
            if (bij_een_voeg(q, o.vlak.voegen, 1.5 + afronding))
                continue;
            ASSERT_TRUE(op_een_rand(q, o.vlak.dikke)) << q.x() << ", " << q.y();
            ++aan_de_rand;
        }
        // Order 2 draws a line a segment: two drawings of 29 segments.
        EXPECT_GT(o.vlak.voegen.size(), orde == 2 ? 50u : 100u);
        EXPECT_LT(anders.size(), o.vlak.voegen.size() / 2) << "a few pixels, at some joins";
        EXPECT_LT(aan_de_rand, 100);
    }
}

// Lines, circles and dots drawn over each other many times, in turn, in
// random colours and widths, filled and hollow: what the box leaves out was
// painted over indeed.
TEST(PlaatjeSchilder, OverschilderdeLijnenBlijvenWegZonderVerschil)
{
    Plaatje p;
    VroegerVlak v(p);
    v.verplaats(0, 0, 3000, 3000);
    v.zet_achtergrond(rgb(255, 255, 255));
    v.zet_vol_vullen(true);
    std::mt19937 gen(3);
    auto getal = [&gen](int a, int b) { return std::uniform_int_distribution<int>(a, b)(gen); };
    std::vector<std::array<double, 4>> vormen;
    for (int i = 0; i < 30; ++i)
        vormen.push_back(
            {double(getal(100, 2900)), double(getal(100, 2900)), double(getal(100, 2900)), double(getal(100, 2900))});
    for (int i = 0; i < 3000; ++i) {
        const auto& f = vormen[static_cast<std::size_t>(getal(0, 29))];
        const Kleur k = rgb(getal(0, 3) * 80, getal(0, 3) * 80, getal(0, 3) * 80);
        v.zet_lijndikte(getal(0, 3) == 0 ? 3 : 1);
        if (getal(0, 9) == 0) {
            v.zet_vulkleur(k);
            v.zet_vol_vullen(getal(0, 1) == 0);
            v.cirkel(f[0], f[1], getal(0, 1) ? 60 : 4, k ^ 0x808080);
        } else {
            v.lijn(f[0], f[1], f[2], f[3], k);
        }
        if (i == 1500)
            QCoreApplication::processEvents();  // as after a handler: what waits is painted
    }
    EXPECT_TRUE(verschillen(p.beeld(), v.beeld).empty());
}

// An operation that covers the one just before it takes its place at once:
// antialiased, the picture is the one drawn without the covered ones, and
// the box paints after as many operations as before, the covered ones
// counted, so an operation painted again in the next batch still is.
TEST(PlaatjeSchilder, EenBedekteVoorgangerWijktZonderVerschil)
{
    auto klaar = [](Plaatje& p) {
        p.verplaats(0, 0, 3000, 3000);
        p.zet_achtergrond(rgb(255, 255, 255));
        p.zet_vol_vullen(true);
    };
    const Kleur kleuren[] = {rgb(200, 0, 0), rgb(0, 120, 0), rgb(0, 0, 220), rgb(90, 90, 90)};
    // Runs of one line, circle or dot in turn, in changing colours and widths.
    auto reeksen = [&](Plaatje& p, bool alleen_de_laatste) {
        std::mt19937 gen(11);
        auto getal = [&gen](int a, int b) { return std::uniform_int_distribution<int>(a, b)(gen); };
        for (int r = 0; r < 300; ++r) {
            const double x = getal(100, 2900), y = getal(100, 2900), x2 = getal(100, 2900), y2 = getal(100, 2900);
            const int soort = getal(0, 2), lengte = getal(1, 4);
            p.zet_lijndikte(getal(0, 2) == 0 ? 3 : 1);
            for (int i = alleen_de_laatste ? lengte - 1 : 0; i < lengte; ++i) {
                const Kleur k = kleuren[(r + i) % 4];
                p.zet_vulkleur(k);
                if (soort == 0)
                    p.lijn(x, y, x2, y2, k);
                else if (soort == 1)
                    p.cirkel(x, y, 90, k);
                else
                    p.cirkel(x, y, 4, k);  // a dot
            }
        }
    };
    Plaatje a, b;
    klaar(a);
    klaar(b);
    reeksen(a, false);
    reeksen(b, true);
    EXPECT_TRUE(verschillen(a.beeld(), b.beeld()).empty());

    // 16 000 operations of which every second covers the one before, 383
    // more, and a slanting line twice: the box paints between the two, but
    // keeps the open line at the end for the next painting, where the second
    // covers it, so the line is painted once, as where no painting falls.
    auto tot_de_grens = [&](Plaatje& p) {
        klaar(p);
        for (int i = 0; i < 8000; ++i)
            for (int keer = 0; keer < 2; ++keer)
                p.lijn(15.0 * (i % 190), 15.0 * (i / 190), 15.0 * (i % 190) + 7, 15.0 * (i / 190), kleuren[keer]);
        for (int i = 0; i < 383; ++i)
            p.lijn(15.0 * (i % 190), 2000 + 15.0 * (i / 190), 15.0 * (i % 190) + 7, 2000 + 15.0 * (i / 190), 0);
    };
    const Kleur schuin = rgb(0, 0, 160);
    Plaatje c, d, e;
    tot_de_grens(c);
    c.lijn(500, 2300, 2500, 2900, schuin);
    c.lijn(500, 2300, 2500, 2900, schuin);
    tot_de_grens(d);
    d.lijn(500, 2300, 2500, 2900, schuin);
    d.beeld();  // painted here
    d.lijn(500, 2300, 2500, 2900, schuin);
    tot_de_grens(e);
    e.lijn(500, 2300, 2500, 2900, schuin);
    EXPECT_TRUE(verschillen(c.beeld(), e.beeld()).empty());
    EXPECT_FALSE(verschillen(d.beeld(), e.beeld()).empty()) << "an antialiased line painted twice shows darker edges";
}

// The coloured points of the polygon drawn once, before its last edge,
// leave the picture that drawing all of them at every point leaves.
TEST(PlaatjeSchilder, GekleurdePuntenEenKeerAlsBijElkPunt)
{
    TekenStijl velden;
    velden.vul_kleuren();
    std::vector<Punt> punten;
    for (int i = 0; i < 14; ++i)
        punten.emplace_back(static_cast<float>(500 + 600 * i), static_cast<float>(1500 + 900 * (i % 4)));
    auto teken = [&](VroegerVlak& v, bool elke_keer) {
        v.verplaats(0, 0, 9000, 6000);
        v.zet_achtergrond(rgb(255, 255, 240));
        v.zet_vol_vullen(true);
        auto alle_punten = [&] {
            for (std::size_t j = 0; j < punten.size(); ++j) {
                v.zet_vulkleur(velden.kleur(static_cast<int>(j)));
                v.cirkel(punten[j].X, punten[j].Y, 300, velden.kleur(static_cast<int>(j)));
            }
        };
        for (std::size_t i = 0; i < punten.size(); ++i) {
            if (elke_keer || i + 1 == punten.size())
                alle_punten();
            if (i > 0)
                v.lijn(punten[i - 1].X, punten[i - 1].Y, punten[i].X, punten[i].Y, rgb(90, 90, 90));
        }
    };
    Plaatje a, b;
    VroegerVlak va(a), vb(b);
    teken(va, true);
    teken(vb, false);
    EXPECT_TRUE(verschillen(va.beeld, vb.beeld).empty());
    EXPECT_TRUE(verschillen(a.beeld(), b.beeld()).empty());
    EXPECT_TRUE(verschillen(a.beeld(), va.beeld).empty());
}

}  // namespace
