// "Exporteren...": the SVG drawing holds what the canvas shows, element by
// element; the choice of name and the refusals.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <tuple>
#include <filesystem>

#include "geometry/coordinaten.h"
#include "support/EditorOpstelling.h"
#include "support/SvgLezer.h"

using Soort = OpnameTekenvlak::Soort;
namespace fs = std::filesystem;

namespace {

std::string hex(Kleur k)
{
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", rood_van(k), groen_van(k), blauw_van(k));
    return buffer;
}

// The drawing writes ten significant digits, more than a 32-bit coordinate has.
double marge(double v) { return 1e-9 * std::max(1.0, std::abs(v)); }

// Where a recorded coordinate lands in the drawing: unchanged in the user
// units of a box with an even scale (the canvas), in pixels of a box with a
// lopsided one (the panel).
struct Plaatsing {
    const OpnameTekenvlak& vlak;
    bool in_pixels = false;
    double x(double u) const
    {
        return in_pixels ? (u - vlak.ScaleLeft()) * vlak.breedte() / 15 / vlak.ScaleWidth() : u;
    }
    double y(double u) const { return in_pixels ? (u - vlak.ScaleTop()) * vlak.hoogte() / 15 / vlak.ScaleHeight() : u; }
};

// A line with its ends in a fixed order, so the drawn lines and the pieces
// of the polylines can be sorted alike: a polyline may run either way.
svg::Lijnstuk op_volgorde(svg::Lijnstuk l)
{
    if (std::pair(l.x2, l.y2) < std::pair(l.x1, l.y1)) {
        std::swap(l.x1, l.x2);
        std::swap(l.y1, l.y2);
    }
    return l;
}

// Lines of no length are left out: in a polyline they add no point.
std::vector<svg::Lijnstuk> gesorteerd(std::vector<svg::Lijnstuk> lijnen)
{
    std::erase_if(lijnen, [](const svg::Lijnstuk& l) { return l.x1 == l.x2 && l.y1 == l.y2; });
    for (svg::Lijnstuk& l : lijnen)
        l = op_volgorde(l);
    std::sort(lijnen.begin(), lijnen.end(), [](const svg::Lijnstuk& a, const svg::Lijnstuk& b) {
        return std::tie(a.kleur, a.x1, a.y1, a.x2, a.y2) < std::tie(b.kleur, b.x1, b.y1, b.x2, b.y2);
    });
    return lijnen;
}

// The recorded lines and circles of a box against the SVG elements of its
// picture: every line a piece of a line or polyline of its colour and
// width, at the same coordinates (lines of no length aside); every circle
// one element, in the same order.
void vergelijk(const Plaatsing& p, const std::vector<svg::Element>& inhoud)
{
    const OpnameTekenvlak& opname = p.vlak;
    std::vector<svg::Element> cirkels;
    for (const svg::Element& e : inhoud)
        if (e.naam == "circle" || e.naam == "ellipse")
            cirkels.push_back(e);
    // A pixel in the units the drawing is written in.
    const double pixel =
        p.in_pixels
            ? 1.0
            : std::sqrt(opname.ScaleWidth() / (opname.breedte() / 15) * opname.ScaleHeight() / (opname.hoogte() / 15));
    std::vector<svg::Lijnstuk> verwacht;
    for (const auto& v : opname.na_laatste_wis(Soort::Lijn))
        verwacht.push_back(
            {p.x(v.x1), p.y(v.y1), p.x(v.x2), p.y(v.y2), hex(v.kleur), std::max(1, v.lijndikte) * pixel});
    const auto lijnen = gesorteerd(svg::lijnstukken(inhoud));
    verwacht = gesorteerd(verwacht);
    const auto verwachte_cirkels = opname.na_laatste_wis(Soort::Cirkel);
    ASSERT_EQ(lijnen.size(), verwacht.size());
    ASSERT_EQ(cirkels.size(), verwachte_cirkels.size());
    for (std::size_t i = 0; i < lijnen.size(); ++i) {
        const svg::Lijnstuk& e = lijnen[i];
        const svg::Lijnstuk& v = verwacht[i];
        EXPECT_NEAR(e.x1, v.x1, marge(v.x1)) << i;
        EXPECT_NEAR(e.y1, v.y1, marge(v.y1)) << i;
        EXPECT_NEAR(e.x2, v.x2, marge(v.x2)) << i;
        EXPECT_NEAR(e.y2, v.y2, marge(v.y2)) << i;
        EXPECT_EQ(e.kleur, v.kleur) << i;
        EXPECT_NEAR(e.dikte, v.dikte, 1e-6) << i;
    }
    for (std::size_t i = 0; i < cirkels.size(); ++i) {
        const auto& v = verwachte_cirkels[i];
        const svg::Element& e = cirkels[i];
        EXPECT_NEAR(e.getal("cx"), p.x(v.x1), marge(p.x(v.x1))) << i;
        EXPECT_NEAR(e.getal("cy"), p.y(v.y1), marge(p.y(v.y1))) << i;
        EXPECT_EQ(e.attributen.at("stroke"), hex(v.kleur)) << i;
        EXPECT_EQ(e.attributen.at("fill"), v.vol ? hex(v.vulkleur) : "none") << i;
        if (!p.in_pixels) {
            EXPECT_NEAR(e.getal(e.naam == "circle" ? "r" : "rx"), v.x2, marge(v.x2)) << i;
        }
    }
}

}  // namespace

class EditorExportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        o.start();
        for (auto [x, y] : {std::pair{1500, 6000}, {3000, 1500}, {6000, 1500}, {7500, 6000}, {8500, 3000}})
            o.klik(static_cast<float>(x), static_cast<float>(y));
        t().kies_menu(Menu::mntBewerkenKnopenZetOrde);
        t().kies_menu(Menu::mntBeeldDetailLow);
    }
    Tolvane& t() { return o.t(); }
    std::string pad(const char* naam) const { return (o.map.pad() / naam).string(); }
    // The drawing as the export wrote it, with the canvas drawn once more
    // on the recording surface to compare with.
    std::vector<svg::Vlak> exporteer(const char* naam)
    {
        o.dialogen.te_exporteren.push_back(pad(naam));
        EXPECT_TRUE(t().kies_menu(Menu::mntBestandExporteren));
        t().Doek_Paint();
        return svg::vlakken(svg::lees(svg::lees_bestand(pad(naam))));
    }
    EditorOpstelling o;
};

TEST_F(EditorExportTest, SvgHeeftElkeLijnEnCirkelVanHetDoek)
{
    t().kies_menu(Menu::mntBeeldBezier);
    t().kies_menu(Menu::mntBeeldPoolvormen);
    const int versies = o.aantal_versies();
    const auto vlakken = exporteer("kromme.svg");
    EXPECT_EQ(o.dialogen.laatste_export_filter,
              "PNG-afbeelding (*.png);;SVG-tekening (*.svg);;PDF-document "
              "(*.pdf);;TikZ-figuur voor LaTeX (*.tex)");
    EXPECT_EQ(t().exportkeuze().standaard_extensie, "png");
    ASSERT_EQ(vlakken.size(), 1u) << "the canvas only while the panel is off";
    vergelijk({o.Doek}, vlakken[0].inhoud);
    EXPECT_EQ(svg::van_soort(vlakken[0].inhoud, "text").size(), o.Doek.na_laatste_wis(Soort::Tekst).size());
    EXPECT_EQ(svg::van_soort(vlakken[0].inhoud, "rect")[0].attributen.at("fill"), hex(t().stijl().doekkleur));
    EXPECT_EQ(o.aantal_versies(), versies) << "an export changes nothing";
    EXPECT_TRUE(o.dialogen.meldingen.empty());

    // The picture is the canvas inside the window: the client area, 15 twips a pixel.
    const auto wortel = svg::lees(svg::lees_bestand(pad("kromme.svg")))[0];
    EXPECT_DOUBLE_EQ(wortel.getal("width"), o.venster.client_b / 15);
    EXPECT_DOUBLE_EQ(wortel.getal("height"), o.venster.client_h / 15);
    EXPECT_DOUBLE_EQ(vlakken[0].svg.getal("width"), o.Doek.breedte() / 15);
}

TEST_F(EditorExportTest, MetMengfunctiesKomtHetPaneelOpZijnPlaats)
{
    t().kies_menu(Menu::mntBeeldMengFuncties);
    ASSERT_TRUE(t().mengstat());
    const auto vlakken = exporteer("met_paneel.svg");
    ASSERT_EQ(vlakken.size(), 2u);
    vergelijk({o.Doek}, vlakken[0].inhoud);
    vergelijk({o.meng, true}, vlakken[1].inhoud);
    EXPECT_FALSE(svg::van_soort(vlakken[1].inhoud, "line").empty());
    EXPECT_DOUBLE_EQ(vlakken[1].svg.getal("x"), o.meng.links() / 15);
    EXPECT_DOUBLE_EQ(vlakken[1].svg.getal("width"), t().stijl().berngrootte / 15.0);
    // The export drew elsewhere: the window's boxes kept their own state.
    EXPECT_DOUBLE_EQ(o.meng.ScaleHeight(), -140);
    EXPECT_DOUBLE_EQ(o.Doek.ScaleWidth(), o.venster.client_b);
}

// Crowded polar forms with the panel on: every label's patch in the drawing
// lies inside the canvas and clear of the panel, in the canvas's units.
TEST_F(EditorExportTest, LabelsInDeSvgBlijvenBinnenHetDoekEnVrijVanHetPaneel)
{
    for (int i = 0; i < 12; ++i)
        for (auto [x, y] : {std::pair{200 + i * 700, 150}, {9100, 300 + i * 550}, {200, 300 + i * 550}})
            o.klik(static_cast<float>(x), static_cast<float>(y));
    t().kies_menu(Menu::mntBeeldMengFuncties);
    ASSERT_TRUE(t().mengstat());
    t().kies_menu(Menu::mntBeeldBezier);
    t().kies_menu(Menu::mntBeeldPoolvormen);
    const auto vlakken = exporteer("labels.svg");
    ASSERT_EQ(vlakken.size(), 2u);
    const OpnameTekenvlak& d = o.Doek;
    const double ex = d.ScaleWidth() / d.breedte(), ey = d.ScaleHeight() / d.hoogte();
    const double paneel_x1 = d.ScaleLeft() + o.meng.links() * ex, paneel_y2 = d.ScaleTop() + o.meng.hoogte() * ey;
    int patches = 0;
    for (const svg::Element& r : svg::van_soort(vlakken[0].inhoud, "rect")) {
        if (!r.attributen.count("fill-opacity"))
            continue;  // the background
        ++patches;
        const double x1 = r.getal("x"), y1 = r.getal("y"), x2 = x1 + r.getal("width"), y2 = y1 + r.getal("height");
        EXPECT_GE(x1, d.ScaleLeft() - 1e-6);
        EXPECT_GE(y1, d.ScaleTop() - 1e-6);
        EXPECT_LE(x2, d.ScaleLeft() + d.ScaleWidth() + 1e-6);
        EXPECT_LE(y2, d.ScaleTop() + d.ScaleHeight() + 1e-6);
        EXPECT_FALSE(x2 > paneel_x1 && y1 < paneel_y2) << "on the panel: " << x1 << ", " << y1;
    }
    EXPECT_GT(patches, 10);
}

TEST_F(EditorExportTest, KeuzeWeigeringEnAfbreken)
{
    // Cancelled: nothing happens.
    o.dialogen.te_exporteren.push_back(std::nullopt);
    t().kies_menu(Menu::mntBestandExporteren);
    EXPECT_TRUE(o.dialogen.meldingen.empty());

    // A name of another kind is refused.
    o.dialogen.te_exporteren.push_back(pad("kromme.jpg"));
    t().kies_menu(Menu::mntBestandExporteren);
    ASSERT_EQ(o.dialogen.meldingen.size(), 1u);
    EXPECT_EQ(o.dialogen.meldingen[0].tekst, "Kies een bestandsnaam die eindigt op .png, .svg, .pdf of .tex.");
    EXPECT_FALSE(fs::exists(pad("kromme.jpg")));

    // A surface without pixels cannot make a PNG picture; an upper-case name is of its kind.
    o.dialogen.te_exporteren.push_back(pad("kromme.PNG"));
    t().kies_menu(Menu::mntBestandExporteren);
    ASSERT_EQ(o.dialogen.meldingen.size(), 2u);
    EXPECT_EQ(o.dialogen.meldingen[1].tekst, "Het beeld kan niet worden bewaard in " + pad("kromme.PNG") + ".");

    // A folder that does not exist.
    o.dialogen.te_exporteren.push_back(pad("nergens/kromme.svg"));
    t().kies_menu(Menu::mntBestandExporteren);
    ASSERT_EQ(o.dialogen.meldingen.size(), 3u);
    EXPECT_EQ(o.dialogen.meldingen[2].titel, "Tolvane");
    EXPECT_EQ(t().kromme().c.graad(), 4) << "the curve stays";
}
