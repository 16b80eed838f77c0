// "Exporteren...": the SVG drawing holds what the canvas shows, element by
// element; the choice of name and the refusals.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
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
    double y(double u) const
    {
        return in_pixels ? (u - vlak.ScaleTop()) * vlak.hoogte() / 15 / vlak.ScaleHeight() : u;
    }
};

// The recorded lines and circles of a box against the SVG elements of its
// picture: one element each, in the same order, at the same coordinates.
void vergelijk(const Plaatsing& p, const std::vector<svg::Element>& inhoud)
{
    const OpnameTekenvlak& opname = p.vlak;
    std::vector<svg::Element> lijnen, cirkels;
    for (const svg::Element& e : inhoud) {
        if (e.naam == "line")
            lijnen.push_back(e);
        else if (e.naam == "circle" || e.naam == "ellipse")
            cirkels.push_back(e);
    }
    const auto verwachte_lijnen = opname.na_laatste_wis(Soort::Lijn);
    const auto verwachte_cirkels = opname.na_laatste_wis(Soort::Cirkel);
    ASSERT_EQ(lijnen.size(), verwachte_lijnen.size());
    ASSERT_EQ(cirkels.size(), verwachte_cirkels.size());
    for (std::size_t i = 0; i < lijnen.size(); ++i) {
        const auto& v = verwachte_lijnen[i];
        const svg::Element& e = lijnen[i];
        EXPECT_NEAR(e.getal("x1"), p.x(v.x1), marge(p.x(v.x1))) << i;
        EXPECT_NEAR(e.getal("y1"), p.y(v.y1), marge(p.y(v.y1))) << i;
        EXPECT_NEAR(e.getal("x2"), p.x(v.x2), marge(p.x(v.x2))) << i;
        EXPECT_NEAR(e.getal("y2"), p.y(v.y2), marge(p.y(v.y2))) << i;
        EXPECT_EQ(e.attributen.at("stroke"), hex(v.kleur)) << i;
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

// The canvas's line widths: its pixels in user units.
void verwacht_lijndiktes(const OpnameTekenvlak& doek, const std::vector<svg::Element>& inhoud)
{
    const double ux = doek.ScaleWidth() / (doek.breedte() / 15), uy = doek.ScaleHeight() / (doek.hoogte() / 15);
    const auto lijnen = doek.na_laatste_wis(Soort::Lijn);
    const auto elementen = svg::van_soort(inhoud, "line");
    ASSERT_EQ(lijnen.size(), elementen.size());
    for (std::size_t i = 0; i < lijnen.size(); ++i)
        EXPECT_NEAR(elementen[i].getal("stroke-width"), std::max(1, lijnen[i].lijndikte) * std::sqrt(ux * uy), 1e-6);
}

}  // namespace

class EditorExportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        o.start();
        for (auto [x, y] : {std::pair{1500, 6000}, {3000, 1500}, {6000, 1500}, {7500, 6000}, {8500, 3000}})
            o.klik(static_cast<float>(x), static_cast<float>(y));
        t().kies_menu("mntBewerkenKnopenZetOrde");
        t().mntBeeldDetailLow_Click();
    }
    Tolvane& t() { return o.t(); }
    std::string pad(const char* naam) const { return (o.map.pad() / naam).string(); }
    // The drawing as the export wrote it, with the canvas drawn once more
    // on the recording surface to compare with.
    std::vector<svg::Vlak> exporteer(const char* naam)
    {
        o.dialogen.te_exporteren.push_back(pad(naam));
        EXPECT_TRUE(t().kies_menu("mntBestandExporteren"));
        t().Doek_Paint();
        return svg::vlakken(svg::lees(svg::lees_bestand(pad(naam))));
    }
    EditorOpstelling o;
};

TEST_F(EditorExportTest, SvgHeeftElkeLijnEnCirkelVanHetDoek)
{
    t().mntBeeldBezier_Click();
    t().kies_menu("mntBeeldPoolvormen");
    const int versies = o.aantal_versies();
    const auto vlakken = exporteer("kromme.svg");
    EXPECT_EQ(o.dialogen.laatste_export_filter, "PNG-afbeelding (*.png);;SVG-tekening (*.svg)");
    EXPECT_EQ(t().exportkeuze().standaard_extensie, "png");
    ASSERT_EQ(vlakken.size(), 1u) << "the canvas only while the panel is off";
    vergelijk({o.Doek}, vlakken[0].inhoud);
    verwacht_lijndiktes(o.Doek, vlakken[0].inhoud);
    EXPECT_EQ(svg::van_soort(vlakken[0].inhoud, "text").size(), o.Doek.na_laatste_wis(Soort::Tekst).size());
    EXPECT_EQ(svg::van_soort(vlakken[0].inhoud, "rect")[0].attributen.at("fill"), hex(t().doekkleur));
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
    t().kies_menu("mntBeeldMengFuncties");
    ASSERT_TRUE(t().mengstat);
    const auto vlakken = exporteer("met_paneel.svg");
    ASSERT_EQ(vlakken.size(), 2u);
    vergelijk({o.Doek}, vlakken[0].inhoud);
    vergelijk({o.meng, true}, vlakken[1].inhoud);
    EXPECT_FALSE(svg::van_soort(vlakken[1].inhoud, "line").empty());
    EXPECT_DOUBLE_EQ(vlakken[1].svg.getal("x"), o.meng.links() / 15);
    EXPECT_DOUBLE_EQ(vlakken[1].svg.getal("width"), t().berngrootte / 15.0);
    // The export drew elsewhere: the window's boxes kept their own state.
    EXPECT_DOUBLE_EQ(o.meng.ScaleHeight(), -140);
    EXPECT_DOUBLE_EQ(o.Doek.ScaleWidth(), o.venster.client_b);
}

TEST_F(EditorExportTest, KeuzeWeigeringEnAfbreken)
{
    // Cancelled: nothing happens.
    o.dialogen.te_exporteren.push_back(std::nullopt);
    t().kies_menu("mntBestandExporteren");
    EXPECT_TRUE(o.dialogen.meldingen.empty());

    // A name of another kind is refused.
    o.dialogen.te_exporteren.push_back(pad("kromme.jpg"));
    t().kies_menu("mntBestandExporteren");
    ASSERT_EQ(o.dialogen.meldingen.size(), 1u);
    EXPECT_EQ(o.dialogen.meldingen[0].tekst, "Kies een bestandsnaam die eindigt op .png of .svg.");
    EXPECT_FALSE(fs::exists(pad("kromme.jpg")));

    // A surface without pixels cannot make a PNG picture; an upper-case name is of its kind.
    o.dialogen.te_exporteren.push_back(pad("kromme.PNG"));
    t().kies_menu("mntBestandExporteren");
    ASSERT_EQ(o.dialogen.meldingen.size(), 2u);
    EXPECT_EQ(o.dialogen.meldingen[1].tekst, "Het beeld kan niet worden bewaard in " + pad("kromme.PNG") + ".");

    // A folder that does not exist.
    o.dialogen.te_exporteren.push_back(pad("nergens/kromme.svg"));
    t().kies_menu("mntBestandExporteren");
    ASSERT_EQ(o.dialogen.meldingen.size(), 3u);
    EXPECT_EQ(o.dialogen.meldingen[2].titel, "Tolvane");
    EXPECT_EQ(t().c->graad(), 4) << "the curve stays";
}
