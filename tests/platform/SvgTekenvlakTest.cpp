#include <gtest/gtest.h>

#include <cmath>

#include "platform/SvgTekenvlak.h"
#include "support/SvgLezer.h"

namespace {

// A box of 100 x 100 pixels at (30, 15) pixels in the window, whose user
// coordinates run from x -5 to 5 and from y 20 at the top down to 0: y up,
// 10 pixels a unit along x and 5 along y.
SvgTekenvlak vlak_met_schaal()
{
    SvgTekenvlak v;
    v.verplaats(450, 225, 1500, 1500);
    v.zet_schaal(-5, 20, 5, 0);
    return v;
}

// The same coordinates in a box half as high: 10 pixels a unit along x and
// 2.5 along y, too lopsided for lines in user units.
SvgTekenvlak scheef_vlak()
{
    SvgTekenvlak v;
    v.verplaats(450, 225, 1500, 750);
    v.zet_schaal(-5, 20, 5, 0);
    return v;
}

std::vector<svg::Element> inhoud(const SvgTekenvlak& v)
{
    const auto vlakken = svg::vlakken(svg::lees(SvgTekenvlak::document({&v}, 0, 0, 3000, 1500)));
    EXPECT_EQ(vlakken.size(), 1u);
    return vlakken.empty() ? std::vector<svg::Element>{} : vlakken[0].inhoud;
}

void teken_voorbeeld(SvgTekenvlak& v)
{
    v.zet_achtergrond(rgb(255, 255, 240));
    v.lijn(-4, 1.5, 3, 18, rgb(255, 128, 0));
    v.zet_lijndikte(3);
    v.zet_vulkleur(rgb(0, 0, 200));
    v.zet_vol_vullen(true);
    v.cirkel(1, 2, 0.5, rgb(1, 2, 3));
    v.zet_vol_vullen(false);
    v.cirkel(-1, 4, 0.25, rgb(10, 20, 30));
}

}  // namespace

TEST(SvgTekenvlak, LijnenEnCirkelsHoudenHunGebruikerscoordinatenEnKleuren)
{
    SvgTekenvlak v = vlak_met_schaal();
    teken_voorbeeld(v);
    const auto elementen = inhoud(v);
    ASSERT_EQ(elementen.size(), 5u);  // background, group, line, two circles
    EXPECT_EQ(elementen[0].naam, "rect");
    EXPECT_EQ(elementen[0].attributen.at("fill"), "#fffff0");

    // The group maps the user coordinates into the box's pixels.
    EXPECT_EQ(elementen[1].naam, "g");
    EXPECT_EQ(elementen[1].attributen.at("transform"), "matrix(10 0 0 -5 50 100)");

    const svg::Element& lijn = elementen[2];
    EXPECT_EQ(lijn.naam, "line");
    EXPECT_DOUBLE_EQ(lijn.getal("x1"), -4);
    EXPECT_DOUBLE_EQ(lijn.getal("y1"), 1.5);
    EXPECT_DOUBLE_EQ(lijn.getal("x2"), 3);
    EXPECT_DOUBLE_EQ(lijn.getal("y2"), 18);
    EXPECT_EQ(lijn.attributen.at("stroke"), "#ff8000");
    // One pixel in user units: the mean of the two scales.
    EXPECT_NEAR(lijn.getal("stroke-width"), 1 / std::sqrt(50.0), 1e-9);

    // The circle stays round: an ellipse twice as high in user units.
    const svg::Element& vol = elementen[3];
    EXPECT_EQ(vol.naam, "ellipse");
    EXPECT_DOUBLE_EQ(vol.getal("cx"), 1);
    EXPECT_DOUBLE_EQ(vol.getal("cy"), 2);
    EXPECT_DOUBLE_EQ(vol.getal("rx"), 0.5);
    EXPECT_DOUBLE_EQ(vol.getal("ry"), 1);
    EXPECT_EQ(vol.attributen.at("fill"), "#0000c8");
    EXPECT_EQ(vol.attributen.at("stroke"), "#010203");
    EXPECT_NEAR(vol.getal("stroke-width"), 3 / std::sqrt(50.0), 1e-9);
    EXPECT_EQ(vol.attributen.at("stroke-linecap"), "round");
    EXPECT_EQ(elementen[4].attributen.at("fill"), "none");
    EXPECT_EQ(elementen[4].attributen.at("stroke"), "#0a141e");
}

TEST(SvgTekenvlak, EenScheveSchaalTekentInPixels)
{
    SvgTekenvlak v = scheef_vlak();
    teken_voorbeeld(v);
    const auto elementen = inhoud(v);
    ASSERT_EQ(elementen.size(), 5u);
    EXPECT_EQ(elementen[1].naam, "g");
    EXPECT_EQ(elementen[1].attributen.count("transform"), 0u);
    const svg::Element& lijn = elementen[2];
    EXPECT_DOUBLE_EQ(lijn.getal("x1"), 10);
    EXPECT_DOUBLE_EQ(lijn.getal("y1"), 46.25);
    EXPECT_DOUBLE_EQ(lijn.getal("x2"), 80);
    EXPECT_DOUBLE_EQ(lijn.getal("y2"), 5);
    EXPECT_DOUBLE_EQ(lijn.getal("stroke-width"), 1);
    const svg::Element& vol = elementen[3];
    EXPECT_EQ(vol.naam, "circle");
    EXPECT_DOUBLE_EQ(vol.getal("cx"), 60);
    EXPECT_DOUBLE_EQ(vol.getal("cy"), 45);
    EXPECT_DOUBLE_EQ(vol.getal("r"), 5);
    EXPECT_DOUBLE_EQ(vol.getal("stroke-width"), 3);
}

TEST(SvgTekenvlak, EenAndereSchaalBegintEenNieuweGroep)
{
    SvgTekenvlak v = vlak_met_schaal();
    v.lijn(0, 0, 1, 1, 0);
    v.zet_schaal(0, 0, 10, 10);  // what was drawn stays where it was
    v.lijn(0, 0, 1, 1, 0);
    const auto groepen = svg::van_soort(inhoud(v), "g");
    ASSERT_EQ(groepen.size(), 2u);
    EXPECT_EQ(groepen[0].attributen.at("transform"), "matrix(10 0 0 -5 50 100)");
    EXPECT_EQ(groepen[1].attributen.at("transform"), "matrix(10 0 0 10 0 0)");
    EXPECT_EQ(v.elementen().size(), 2u);
}

TEST(SvgTekenvlak, EenGelijkeSchaalGeeftCirkelsEnTwipsZonderSchaal)
{
    SvgTekenvlak v;
    v.verplaats(0, 0, 1500, 1500);  // twips until a scale is set: 1/15 pixel a unit
    v.cirkel(750, 300, 60, rgb(0, 0, 0));
    const auto elementen = inhoud(v);
    ASSERT_EQ(elementen.size(), 3u);
    EXPECT_EQ(elementen[1].attributen.at("transform"), "matrix(0.06666666667 0 0 0.06666666667 0 0)");
    EXPECT_EQ(elementen[2].naam, "circle");
    EXPECT_DOUBLE_EQ(elementen[2].getal("r"), 60);
    EXPECT_NEAR(elementen[2].getal("stroke-width"), 15, 1e-6);
}

TEST(SvgTekenvlak, TekstStaatRechtopEnWordtOntsnapt)
{
    SvgTekenvlak v = vlak_met_schaal();
    v.tekst(2, 10, "f(0, 1) <a & b>", rgb(0, 140, 0));
    SvgTekenvlak scheef = scheef_vlak();
    scheef.tekst(2, 10, "f(t, t)", rgb(0, 0, 0));
    const auto elementen = inhoud(v);
    ASSERT_EQ(elementen.size(), 3u);
    const svg::Element& t = elementen[2];
    EXPECT_EQ(t.naam, "text");
    EXPECT_EQ(t.tekst, "f(0, 1) &lt;a &amp; b&gt;");
    EXPECT_EQ(t.attributen.at("fill"), "#008c00");
    // The box's scale undone at the label: pixel-sized and upright with y up.
    EXPECT_EQ(t.attributen.at("transform"), "matrix(0.1 0 0 -0.2 2 10)");
    EXPECT_EQ(t.attributen.at("font-size"), "11");
    EXPECT_EQ(inhoud(scheef)[2].attributen.at("transform"), "matrix(1 0 0 1 70 25)");
}

TEST(SvgTekenvlak, RechthoekInDeGroepEnTekstInZijnGrootte)
{
    SvgTekenvlak v = vlak_met_schaal();
    v.lijn(-4, 1, 4, 1, 0);
    v.rechthoek(2, 10, -1, 4, rgb(255, 255, 240), 0.75);
    v.zet_tekstgrootte(40.0 / 3);
    v.tekst(2, 10, "f(t)", 0);
    v.rechthoek(0, 0, 1, 1, 0, 1);
    SvgTekenvlak scheef = scheef_vlak();
    scheef.rechthoek(-5, 20, 0, 0, 0, 0.5);
    const auto elementen = inhoud(v);
    ASSERT_EQ(elementen.size(), 6u);
    EXPECT_EQ(elementen[2].naam, "line") << "what came before stays under it";
    const svg::Element& r = elementen[3];
    EXPECT_EQ(r.naam, "rect");
    EXPECT_DOUBLE_EQ(r.getal("x"), -1);
    EXPECT_DOUBLE_EQ(r.getal("y"), 4);
    EXPECT_DOUBLE_EQ(r.getal("width"), 3);
    EXPECT_DOUBLE_EQ(r.getal("height"), 6);
    EXPECT_EQ(r.attributen.at("fill"), "#fffff0");
    EXPECT_DOUBLE_EQ(r.getal("fill-opacity"), 0.75);
    EXPECT_NEAR(elementen[4].getal("font-size"), 13.333, 1e-3);
    EXPECT_EQ(elementen[5].attributen.count("fill-opacity"), 0u) << "solid";
    // In pixels, where the scale is lopsided.
    const auto in_pixels = inhoud(scheef);
    ASSERT_EQ(in_pixels.size(), 3u);
    const svg::Element& p = in_pixels[2];
    EXPECT_DOUBLE_EQ(p.getal("x"), 0);
    EXPECT_DOUBLE_EQ(p.getal("width"), 50);
    EXPECT_DOUBLE_EQ(p.getal("height"), 50);
}

// The estimate of a surface without fonts: about the width of the letters,
// on the wide side, upright whichever way y runs.
TEST(SvgTekenvlak, TekstvakGeschatUitDeLetters)
{
    SvgTekenvlak v = vlak_met_schaal();  // 10 pixels a unit across, 5 up
    v.zet_tekstgrootte(10);
    const Vak vak = v.tekstvak(1, 10, "f(0, 1)");
    EXPECT_DOUBLE_EQ(vak.x1, 1);
    EXPECT_NEAR((vak.x2 - vak.x1) * 10, 7 * 0.55 * 10, 7 * 0.15 * 10) << "about 0.55 em a letter";
    EXPECT_GT(vak.y1, 10) << "its top above the baseline, y up";
    EXPECT_NEAR((vak.y1 - vak.y2) * 5, 11.7, 0.5);
    EXPECT_GT(v.tekstvak(0, 0, "mmmm").x2, v.tekstvak(0, 0, "iiii").x2);
    EXPECT_DOUBLE_EQ(v.tekstvak(0, 0, "é").x2, v.tekstvak(0, 0, "ü").x2) << "one code point, not its bytes";
    for (const double onzin : {0.0, -3.0, std::nan(""), HUGE_VAL}) {
        v.zet_tekstgrootte(onzin);
        EXPECT_DOUBLE_EQ(v.tekstgrootte(), SvgTekenvlak::standaard_tekstgrootte) << onzin;
    }
}

TEST(SvgTekenvlak, WissenBegintOpnieuwEnOnbruikbaarTekentNiets)
{
    SvgTekenvlak v = vlak_met_schaal();
    v.lijn(0, 0, 1, 1, 0);
    v.wis();
    EXPECT_TRUE(v.elementen().empty());
    v.lijn(0, std::nan(""), 1, 1, 0);
    v.cirkel(0, 0, -1, 0);
    EXPECT_TRUE(v.elementen().empty());

    // A scale without height places nothing: background only.
    v.zet_schaal(0, 5, 10, 5);
    v.lijn(0, 5, 10, 5, 0);
    v.cirkel(1, 5, 1, 0);
    const auto elementen = inhoud(v);
    ASSERT_EQ(elementen.size(), 1u);
    EXPECT_EQ(elementen[0].naam, "rect");
}

TEST(SvgTekenvlak, HetDocumentToontHetVensterdeelMetDeVlakkenOpHunPlaats)
{
    SvgTekenvlak onder, boven;
    onder.verplaats(0, 0, 3000, 1500);
    boven.verplaats(1500, 0, 750, 600);
    SvgTekenvlak leeg;  // no size: left out
    const std::string tekst = SvgTekenvlak::document({&onder, &leeg, &boven}, 0, 0, 2700, 1200);
    EXPECT_EQ(tekst.rfind("<?xml", 0), 0u);
    const auto elementen = svg::lees(tekst);
    ASSERT_FALSE(elementen.empty());
    const svg::Element& wortel = elementen[0];
    EXPECT_EQ(wortel.naam, "svg");
    EXPECT_EQ(wortel.attributen.at("xmlns"), "http://www.w3.org/2000/svg");
    EXPECT_EQ(wortel.attributen.at("viewBox"), "0 0 180 80");
    EXPECT_DOUBLE_EQ(wortel.getal("width"), 180);
    EXPECT_DOUBLE_EQ(wortel.getal("height"), 80);

    const auto vlakken = svg::vlakken(elementen);
    ASSERT_EQ(vlakken.size(), 2u);
    EXPECT_DOUBLE_EQ(vlakken[0].svg.getal("x"), 0);
    EXPECT_DOUBLE_EQ(vlakken[0].svg.getal("width"), 200);
    EXPECT_DOUBLE_EQ(vlakken[1].svg.getal("x"), 100);
    EXPECT_DOUBLE_EQ(vlakken[1].svg.getal("y"), 0);
    EXPECT_DOUBLE_EQ(vlakken[1].svg.getal("width"), 50);
    EXPECT_DOUBLE_EQ(vlakken[1].svg.getal("height"), 40);
    EXPECT_EQ(vlakken[1].svg.attributen.at("viewBox"), "0 0 50 40");
}

TEST(SvgTekenvlak, NeemtPlaatsSchaalEnInstellingenOver)
{
    SvgTekenvlak bron = vlak_met_schaal();
    bron.zet_achtergrond(rgb(1, 1, 1));
    bron.zet_lijndikte(2);
    bron.zet_vulkleur(rgb(9, 9, 9));
    bron.zet_vol_vullen(true);
    SvgTekenvlak kopie;
    kopie.neem_over(bron);
    EXPECT_EQ(kopie.links(), 450);
    EXPECT_EQ(kopie.hoogte(), 1500);
    EXPECT_EQ(kopie.ScaleLeft(), -5);
    EXPECT_EQ(kopie.ScaleTop(), 20);
    EXPECT_EQ(kopie.ScaleWidth(), 10);
    EXPECT_EQ(kopie.ScaleHeight(), -20);
    EXPECT_EQ(kopie.achtergrond(), rgb(1, 1, 1));
    EXPECT_EQ(kopie.lijndikte(), 2);
    EXPECT_EQ(kopie.vulkleur(), rgb(9, 9, 9));
    EXPECT_TRUE(kopie.vol_vullen());
}

namespace {

// A box in twips, one user unit a twip of 1/15 pixel: the elements keep
// the coordinates as drawn.
SvgTekenvlak twipsvlak()
{
    SvgTekenvlak v;
    v.verplaats(0, 0, 1500, 1500);
    return v;
}

// The elements of the box as names, a polyline with its points.
std::vector<std::string> beschrijving(const SvgTekenvlak& v)
{
    std::vector<std::string> uit;
    for (const svg::Element& e : inhoud(v)) {
        if (e.naam == "rect" || e.naam == "g")
            continue;
        if (e.naam == "polyline")
            uit.push_back("polyline " + e.attributen.at("points"));
        else if (e.naam == "circle")
            uit.push_back("circle " + e.attributen.at("cx"));
        else
            uit.push_back(e.naam);
    }
    return uit;
}

using Namen = std::vector<std::string>;
constexpr Kleur rood = rgb(255, 0, 0), blauw = rgb(0, 0, 255);

}  // namespace

TEST(SvgTekenvlakLijnen, EenPolygoonMetZijnPuntenErtussenIsEenPolylijnBovenDePunten)
{
    SvgTekenvlak v = twipsvlak();
    const double x[] = {0, 100, 200, 300}, y[] = {0, 50, 0, 50};
    for (int i = 0; i < 4; ++i) {
        v.cirkel(x[i], y[i], 5, blauw);
        if (i > 0)
            v.lijn(x[i - 1], y[i - 1], x[i], y[i], rood);
    }
    v.lijn(300, 50, 300, 50, rood);  // no length: nothing to add
    v.lijn(300, 50, 400, 0, blauw);  // another colour begins another element
    v.lijn(500, 0, 500, 0, blauw);   // a dot of its own
    EXPECT_EQ(beschrijving(v), (Namen{"circle 0", "circle 100", "circle 200", "circle 300",
                                      "polyline 0,0 100,50 200,0 300,50", "line", "line"}));
    const auto lijn = svg::van_soort(inhoud(v), "polyline")[0];
    EXPECT_EQ(lijn.attributen.at("fill"), "none");
    EXPECT_EQ(lijn.attributen.at("stroke"), "#ff0000");
    EXPECT_EQ(lijn.attributen.at("stroke-linejoin"), "round");
}

TEST(SvgTekenvlakLijnen, WatNaDeLaatsteLijnKomtBlijftErBoven)
{
    // A circle at the end of a polyline, then something else: above it.
    SvgTekenvlak v = twipsvlak();
    v.lijn(0, 0, 10, 10, rood);
    v.lijn(10, 10, 20, 0, rood);
    v.cirkel(20, 0, 5, blauw);
    v.lijn(100, 100, 110, 110, rood);
    EXPECT_EQ(beschrijving(v), (Namen{"polyline 0,0 10,10 20,0", "circle 20", "line"}));

    // A label closes every polyline: a line after it begins a new one.
    SvgTekenvlak t = twipsvlak();
    t.lijn(0, 0, 10, 10, rood);
    t.tekst(10, 10, "f(t)", rood);
    t.lijn(10, 10, 20, 0, rood);
    EXPECT_EQ(beschrijving(t), (Namen{"line", "text", "line"}));
}

TEST(SvgTekenvlakLijnen, LijnenSluitenAanBijElkUiteindeMaarAlleenMetDezelfdeStreek)
{
    // Drawn backwards, each line ending where the one before began (the
    // Bézier polygon), with a dot at each point.
    SvgTekenvlak v = twipsvlak();
    v.lijn(10, 0, 0, 0, rood);
    v.cirkel(10, 0, 5, rood);
    v.lijn(20, 5, 10, 0, rood);
    v.cirkel(20, 5, 5, rood);
    v.cirkel(0, 0, 5, rood);
    EXPECT_EQ(beschrijving(v), (Namen{"circle 10", "polyline 20,5 10,0 0,0", "circle 20", "circle 0"}));

    // A curve that begins with a line of no length has no point twice.
    SvgTekenvlak kromme = twipsvlak();
    kromme.lijn(5, 5, 5, 5, blauw);
    kromme.lijn(5, 5, 6, 7, blauw);
    kromme.lijn(6, 7, 8, 8, blauw);
    EXPECT_EQ(beschrijving(kromme), (Namen{"polyline 5,5 6,7 8,8"}));

    // A line of another width, or one that does not touch, stays apart.
    SvgTekenvlak w = twipsvlak();
    w.lijn(0, 0, 10, 0, rood);
    w.zet_lijndikte(3);
    w.lijn(10, 0, 20, 0, rood);
    w.lijn(20, 0, 30, 0, rood);
    w.lijn(31, 0, 40, 0, rood);
    EXPECT_EQ(beschrijving(w), (Namen{"line", "polyline 10,0 20,0 30,0", "line"}));
}

TEST(SvgTekenvlakLijnen, VerwevenKrommenWordenElkEenPolylijn)
{
    // Two blending functions, drawn a step of each in turn.
    SvgTekenvlak v = twipsvlak();
    for (int s = 0; s < 3; ++s) {
        v.lijn(s * 10, s, (s + 1) * 10, s + 1, rood);
        v.lijn(s * 10, 10 - s, (s + 1) * 10, 9 - s, blauw);
    }
    EXPECT_EQ(beschrijving(v), (Namen{"polyline 0,0 10,1 20,2 30,3", "polyline 0,10 10,9 20,8 30,7"}));

    // Many loose lines stay in the order they were drawn.
    SvgTekenvlak los = twipsvlak();
    const int aantal = static_cast<int>(SvgLijnen::meeste_open) + 10;
    for (int i = 0; i < aantal; ++i)
        los.lijn(i * 10, 0, i * 10 + 5, 0, rood);
    const auto lijnen = svg::van_soort(inhoud(los), "line");
    ASSERT_EQ(lijnen.size(), static_cast<std::size_t>(aantal));
    for (int i = 0; i < aantal; ++i)
        EXPECT_DOUBLE_EQ(lijnen[static_cast<std::size_t>(i)].getal("x1"), i * 10) << i;
}
