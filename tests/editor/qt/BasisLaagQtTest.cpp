// The basis-function window's cursor drawn over the kept layer on a picture
// box gives the same pixels as the whole plot drawn at once, also where the
// cursor lies exactly on a line of the domain (which the whole drawing
// leaves out under the cursor's line; there the layer is kept all the same)
// and on a knot. A highlight moved to
// another function, drawn anew only over the two supports, gives the same
// pixels as the whole plot too.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "editor/BasisPlot.h"
#include "editor/qt/Pixelverschil.h"
#include "platform/qt/Plaatje.h"
#include "support/ModelOpstelling.h"

namespace {

void klaar(Plaatje& p, double breedte = 6000, double hoogte = 4000)
{
    p.verplaats(0, 0, breedte, hoogte);
    p.zet_lijndikte(1);
}

// A picture box that counts the parts it was asked to draw anew.
class TelPlaatje : public Plaatje {
public:
    int in_delen = 0;
    bool herstel_delen(int nummer, const std::vector<Vak>& delen) override
    {
        const bool gelukt = Plaatje::herstel_delen(nummer, delen);
        in_delen += gelukt && !delen.empty() ? 1 : 0;
        return gelukt;
    }
};

// Points on a spiral, as many as asked.
std::vector<Punt> spiraal(int aantal)
{
    std::vector<Punt> uit;
    for (int i = 0; i < aantal; ++i) {
        const double hoek = 0.3 * i, straal = 200 + 10.0 * i;
        uit.emplace_back(static_cast<float>(straal * std::cos(hoek)), static_cast<float>(straal * std::sin(hoek)));
    }
    return uit;
}

}  // namespace

TEST(BasisLaagQt, CursorOverDeLaagGeeftDezelfdePixels)
{
    ModelOpstelling o;
    o.zet_kromme({{0, 0}, {1000, 2000}, {2000, 0}, {3000, 2000}, {4000, 0}, {5000, 1000}}, 3);
    o.zet_gewichten({1, 2, 0.5, 1, 3, 1});
    TekenStijl& stijl = o.editorvelden;
    stijl.doekkleur = rgb(255, 255, 255);
    stijl.Reeel = rgb(0, 0, 255);
    stijl.virtueel = rgb(0, 160, 0);
    stijl.krommekleur = rgb(255, 0, 0);
    stijl.lijnkleur = rgb(90, 90, 90);
    const BasisPlot plot(o.kromme, o.editorvelden);
    const double begin = o.kromme.vec.knoop(2), eind = o.kromme.vec.knoop(6);
    for (std::optional<int> gemarkeerd : {std::optional<int>{}, std::optional<int>{2}}) {
        Plaatje laag_vlak;
        klaar(laag_vlak);
        BasisPlot::Laag laag;
        plot.teken(laag_vlak, gemarkeerd, begin, &laag);
        ASSERT_TRUE(laag.bewaard) << "kept also when the first cursor lies on a line of the domain";
        Plaatje eerst;
        klaar(eerst);
        plot.teken(eerst, gemarkeerd, begin);
        EXPECT_TRUE(laag_vlak.beeld() == eerst.beeld());
        plot.teken(laag_vlak, gemarkeerd, 1.3, &laag);
        ASSERT_TRUE(laag.bewaard);
        for (double cursor : {1.7, begin, 2.0, eind, begin + 0.25, 3.999}) {
            const std::string wat = "cursor " + std::to_string(cursor);
            plot.teken(laag_vlak, gemarkeerd, cursor, &laag);
            Plaatje heel;
            klaar(heel);
            plot.teken(heel, gemarkeerd, cursor);
            EXPECT_TRUE(laag_vlak.beeld() == heel.beeld()) << wat;
        }
    }
}

// The highlight walks over the functions (next to each other, far apart,
// to none and back, the first and the last) on a box that keeps its
// layers; after every step the box shows, pixel for pixel, what a whole
// drawing of that highlight shows, with the cursor inside the domain or on
// one of its lines. Small and large curves (a large one
// paints the whole plot in more than one go), a rational one with a
// double knot, at presentation size, and in a box as small as the bench's.
TEST(BasisLaagQt, EenAndereMarkeringGeeftDezelfdePixels)
{
    struct Geval {
        const char* naam;
        int punten, orde;
        double vergroting, breedte, hoogte;
    };
    for (const Geval& g : {Geval{"9 punten", 9, 4, 1, 6000, 4000}, Geval{"40 punten, rationeel", 40, 3, 1, 9000, 4000},
                           Geval{"presentatie", 12, 5, 2, 9000, 6000}, Geval{"1000 punten", 1000, 4, 1, 9000, 5000},
                           Geval{"1000 punten, klein", 1000, 4, 1, 5700, 3900}}) {
        ModelOpstelling o;
        o.zet_kromme(spiraal(g.punten), g.orde);
        if (g.punten == 40) {
            std::vector<double> gewichten(40, 1.0);
            gewichten[7] = 3;
            gewichten[20] = 0.4;
            o.zet_gewichten(gewichten);
            std::vector<double> knopen = o.knopen();
            knopen[12] = knopen[11];  // a double knot
            o.zet_knopen(knopen);
        }
        o.editorvelden.vergroting = g.vergroting;
        const BasisPlot plot(o.kromme, o.editorvelden);
        TelPlaatje laag_vlak;
        klaar(laag_vlak, g.breedte, g.hoogte);
        BasisPlot::Laag laag;
        const int n = g.punten - 1;
        int stappen = 0;
        for (std::optional<int> gemarkeerd :
             {std::optional<int>{2}, std::optional<int>{3}, std::optional<int>{n / 2}, std::optional<int>{},
              std::optional<int>{n}, std::optional<int>{0}, std::optional<int>{1}, std::optional<int>{n - 1}}) {
            const std::string wat = std::string(g.naam) + ", functie " + std::to_string(gemarkeerd.value_or(-1));
            // The cursor inside the domain, or on one of its lines (which it covers).
            const double cursor = stappen % 3 == 0 ? 1.5 : o.kromme.vec.knoop(stappen % 3 == 1 ? g.orde - 1 : n + 1);
            plot.teken(laag_vlak, gemarkeerd, cursor, &laag);
            ASSERT_TRUE(laag.bewaard) << wat;
            Plaatje heel;
            klaar(heel, g.breedte, g.hoogte);
            plot.teken(heel, gemarkeerd, cursor);
            EXPECT_EQ(verschillen(laag_vlak.beeld(), heel.beeld()), 0) << wat;
            ++stappen;
            // The function under the mouse, in the layer's scale as in the plot's own.
            const BasisPlot::Schaal s = plot.bereken(heel)->schaal;
            for (double x = 0.05; x < 1; x += 0.15)
                for (double v : {0.2, 0.45, 0.6}) {
                    const double px = s.links + x * (s.rechts - s.links), py = s.y(v);
                    EXPECT_EQ(plot.functie_bij(laag_vlak, px, py, &laag), plot.functie_bij(heel, px, py)) << wat;
                }
        }
        // Every highlight drawn in parts (the first over the faded plot it
        // drew first), and around the cursor on a line of the domain.
        EXPECT_EQ(laag_vlak.in_delen, stappen - 1 + 5) << g.naam;
    }
}

// One weight or one knot changed, as a drag changes them, over a box that
// keeps its layers: the strip where the plot changes is drawn anew over
// the kept layer, and the box shows, pixel for pixel, what a whole drawing
// of the changed curve shows. A weight of a rational curve changes the
// functions beside its own through the denominator, and at the ends of the
// domain those outside it; a knot moves its tick and may push labels
// further on aside. Changes that move the plot's span or its height are
// drawn whole.
TEST(BasisLaagQt, EenGewichtOfKnoopAndersGeeftDezelfdePixels)
{
    enum Weg { in_delen, heel_getekend, een_van_beide };
    struct Stap {
        const char* wat;
        int gewicht = -1, knoop = -1;  // which changes
        double naar = 0;               // the weight, or the knot as a fraction of the way between its neighbours
        Weg weg = in_delen;
    };
    struct Geval {
        const char* naam;
        int punten, orde;
        double vergroting, breedte, hoogte;
    };
    // The sum line keeps its number of points only while every knot
    // interval keeps its number of samples: at 1000 points always 4, with
    // wide intervals as many as their width gives.
    for (const Geval& g :
         {Geval{"40 punten", 40, 4, 1, 9000, 4000}, Geval{"1000 punten, orde 12", 1000, 12, 1, 9000, 5000},
          Geval{"presentatie", 14, 3, 2, 9000, 6000}}) {
        const int n = g.punten - 1, k = g.orde;
        const Weg knoop_weg = g.punten == 14 ? een_van_beide : in_delen;
        const Stap stappen[] = {
            {"gewicht in het midden", n / 2, -1, 2.5},
            {"hetzelfde gewicht terug", n / 2, -1, 0.8},
            {"knoop in het midden", -1, n / 2 + 1, 0.45, knoop_weg},
            {"knoop bij het begin van het domein", -1, k, 0.7, g.orde == 12 ? knoop_weg : een_van_beide},
            {"eerste gewicht", 0, -1, 1.7, een_van_beide},  // outside the domain a function may rise above 1
            {"laatste gewicht", n, -1, 0.6, een_van_beide},
            {"knoop op de volgende", -1, n / 2 + 3, 1.0, heel_getekend},  // an interval and its samples go
            {"knoop weer los", -1, n / 2 + 3, 0.5, heel_getekend},
            {"negatief gewicht", n / 2, -1, -0.5, een_van_beide},
            {"knoop aan het einde van het domein", -1, n + 1, 0.3, heel_getekend},
        };
        for (std::optional<int> gemarkeerd : {std::optional<int>{}, std::optional<int>{n / 2 - 1}}) {
            ModelOpstelling o;
            o.zet_kromme(spiraal(g.punten), g.orde);
            std::vector<double> gewichten(static_cast<std::size_t>(g.punten), 1.0);
            gewichten[3] = 1.4;
            o.zet_gewichten(gewichten);
            o.editorvelden.vergroting = g.vergroting;
            const BasisPlot plot(o.kromme, o.editorvelden);
            Plaatje laag_vlak;
            klaar(laag_vlak, g.breedte, g.hoogte);
            BasisPlot::Laag laag;
            plot.teken(laag_vlak, gemarkeerd, 1.5, &laag);
            for (const Stap& stap : stappen) {
                const std::string wat = std::string(g.naam) + ", " + stap.wat + (gemarkeerd ? ", gemarkeerd" : "");
                if (stap.gewicht >= 0) {
                    gewichten[static_cast<std::size_t>(stap.gewicht)] = stap.naar;
                    o.zet_gewichten(gewichten);
                } else {
                    std::vector<double> knopen = o.knopen();
                    const auto j = static_cast<std::size_t>(stap.knoop);
                    knopen[j] = knopen[j - 1] + stap.naar * (knopen[j + 1] - knopen[j - 1]);
                    o.zet_knopen(knopen);
                }
                plot.teken(laag_vlak, gemarkeerd, 1.5, &laag);
                ASSERT_TRUE(laag.bewaard) << wat;
                if (stap.weg != een_van_beide)
                    EXPECT_EQ(laag.bijgewerkt, stap.weg == in_delen) << wat;
                Plaatje heel;
                klaar(heel, g.breedte, g.hoogte);
                plot.teken(heel, gemarkeerd, 1.5);
                EXPECT_EQ(verschillen(laag_vlak.beeld(), heel.beeld()), 0) << wat;
            }
        }
    }
}
