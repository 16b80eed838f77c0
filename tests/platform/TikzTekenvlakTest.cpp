// The TikZ surface: its commands, their coordinates and scale, the colours
// it names, what it escapes, and the views that reach beyond TeX's numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <regex>

#include "platform/TikzTekenvlak.h"

namespace {

const Kleur rood = rgb(200, 0, 0), blauw = rgb(0, 0, 255);

// A box of 3000 x 1500 twips at (1500, 750) in the window, showing x 0 ... 600
// and y 300 ... 0 (y up): 5 twips a unit.
TikzTekenvlak vlak()
{
    TikzTekenvlak v;
    v.verplaats(1500, 750, 3000, 1500);
    v.zet_schaal(0, 300, 600, 0);
    return v;
}

// The largest magnitude of any coordinate pair "(x,y)" without a unit.
double grootste_coordinaat(const std::string& tekst)
{
    const std::regex punt(R"(\((-?[0-9.]+),(-?[0-9.]+)\))");
    double grootste = 0;
    for (auto it = std::sregex_iterator(tekst.begin(), tekst.end(), punt); it != std::sregex_iterator(); ++it)
        grootste = std::max({grootste, std::fabs(std::stod((*it)[1])), std::fabs(std::stod((*it)[2]))});
    return grootste;
}

}  // namespace

TEST(TikzTekenvlak, LijnenCirkelsEnTekstenInDeEigenEenheden)
{
    TikzTekenvlak v = vlak();
    v.zet_lijndikte(2);
    v.lijn(10, 20, 30, 40, rood);
    v.lijn(30, 40, 50, 20, rood);  // joins the first
    v.lijn(100, 100, 200, 100, blauw);
    v.zet_lijndikte(1);
    v.zet_vol_vullen(true);
    v.zet_vulkleur(blauw);
    v.cirkel(300, 150, 4, rood);  // 4 units = 20 twips = 4/3 pixel = 1 pt
    v.zet_tekstgrootte(12);
    v.tekst(50.5, 60.25, "f(0,1,t) & 50% #1_2 3\xc3\x97", blauw);
    v.rechthoek(0, 0, 10, 10, blauw, 0.5);
    const std::vector<std::string> c = v.commandos();
    ASSERT_EQ(c.size(), 5u);
    EXPECT_EQ(c[0],
              "\\draw[draw=tvc80000, line width=1.5pt, line cap=round, line join=round] (10,20) -- (30,40) -- "
              "(50,20);");
    EXPECT_EQ(c[1], "\\draw[draw=tv0000ff, line width=1.5pt, line cap=round] (100,100) -- (200,100);");
    EXPECT_EQ(c[2], "\\draw[draw=tvc80000, line width=0.75pt, fill=tv0000ff] (300,150) circle[radius=1pt];");
    EXPECT_EQ(c[3],
              "\\node[anchor=base west, inner sep=0pt, outer sep=0pt, text=tv0000ff, "
              "font=\\sffamily\\fontsize{9pt}{10.8pt}\\selectfont] at (50.5,60.25) "
              "{f(0,1,t) \\& 50\\% \\#1\\_2 3\\ensuremath{\\times}};");
    EXPECT_EQ(c[4], "\\fill[tv0000ff, fill opacity=0.5] (0,0) rectangle (10,10);");

    // The scope scales a unit to 5 twips, y upwards as the box shows it, from the box's corner.
    const std::string scope = v.als_scope(0, 0);
    EXPECT_NE(scope.find("\\begin{scope}[shift={(2.6458333333cm,-1.3229166667cm)}]"), std::string::npos) << scope;
    EXPECT_NE(scope.find("\\begin{scope}[x=0.0088194444cm, y=0.0088194444cm, shift={(0cm,-2.6458333333cm)}]"),
              std::string::npos)
        << scope;
    EXPECT_NE(scope.find("\\clip (0cm,0cm) rectangle (5.2916666667cm,-2.6458333333cm);"), std::string::npos);
}

// What pdflatex has no definition for becomes TeX it typesets with TikZ alone.
TEST(TikzTekenvlak, TekensBuitenAsciiWordenTeX)
{
    const struct {
        const char* tekst;
        const char* tex;
    } gevallen[] = {
        {"C\u2032 \u00d7 2", "C\\ensuremath{'} \\ensuremath{\\times} 2"},
        {"C\u2033 \u00d7 0.5", "C\\ensuremath{''} \\ensuremath{\\times} 0.5"},
        {"5\u00b710\u2076", "5\\ensuremath{\\cdot}10\\ensuremath{^{6}}"},
        {"2\u00b710\u207b\u2077", "2\\ensuremath{\\cdot}10\\ensuremath{^{-7}}"},
        {"10\u00b9\u00b2\u00b3\u2070\u2074\u2075\u2078\u2079", "10\\ensuremath{^{12304589}}"},
        {"x\u00b2 + y\u00b2", "x\\ensuremath{^{2}} + y\\ensuremath{^{2}}"},
        {"C1 \u2014 C2", "C1 --- C2"},
        {"co\u00f6rdinaten, ge\u00ebxporteerd, \u00e9\u00e9n", "co\\\"ordinaten, ge\\\"exporteerd, \\'e\\'en"},
        {"\u00ef\u00df", "\\\"{\\i}\\ss{}"},
        {"\u03ba \u2026", "\\ensuremath{\\kappa} \\ldots{}"},
        {"\u4e2d \U0001F600 \u20ac", "? ? ?"},
        {"kapot \xc3 \xe2\x80 \xff \xc0\x80 \xed\xa0\x80", "kapot ? ?? ? ?? ???"},
        {"eind \xe2\x80", "eind ??"},
        {"a_b^c~d\\e", "a\\_b\\textasciicircum{}c\\textasciitilde{}d\\textbackslash{}e"},
    };
    for (const auto& g : gevallen)
        EXPECT_EQ(TikzTekenvlak::tex_tekst(g.tekst), g.tex) << g.tekst;
}

TEST(TikzTekenvlak, DocumentNoemtElkeKleurEnToontHetVenstervlak)
{
    TikzTekenvlak v = vlak();
    v.zet_achtergrond(rgb(255, 255, 240));
    v.lijn(0, 0, 600, 300, rood);
    const std::string d = TikzTekenvlak::document({&v}, 1500, 750, 3000, 1500);
    EXPECT_EQ(d.rfind("% ", 0), 0u);
    EXPECT_NE(d.find("\\definecolor{tvc80000}{RGB}{200,0,0}\n"), std::string::npos);
    EXPECT_NE(d.find("\\definecolor{tvfffff0}{RGB}{255,255,240}\n"), std::string::npos);
    EXPECT_NE(d.find("\\useasboundingbox (0cm,0cm) rectangle (5.2916666667cm,-2.6458333333cm);"), std::string::npos);
    EXPECT_NE(d.find("[shift={(0cm,0cm)}]"), std::string::npos) << "the box at the area's corner";
    EXPECT_LT(d.find("\\definecolor"), d.find("\\begin{scope}"));
    EXPECT_EQ(d.substr(d.size() - 18), "\\end{tikzpicture}\n");
}

TEST(TikzTekenvlak, VerreBeeldenBlijvenBinnenTeXsGetallen)
{
    struct Geval {
        double x1, y1, x2, y2;  // the box's scale
        const char* opmerking;
    } gevallen[] = {
        {0, 0, 1e6, 5e5, "% De coordinaten zijn gedeeld door 100."},  // zoomed far out
        {0, 0, 9000, 4500, nullptr},                                  // a twip a unit: the coordinates as they are
        {1e-7, 0, 9000, 4500, nullptr},                               // a shift of almost nothing
        {1e5, 2e5, 1e5 + 60, 2e5 + 30, "% Coordinaten vanaf x = 100000, y = 200000."},  // zoomed far in
    };
    for (const Geval& g : gevallen) {
        TikzTekenvlak v;
        v.verplaats(0, 0, 9000, 4500);
        v.zet_schaal(g.x1, g.y1, g.x2, g.y2);
        v.lijn(g.x1, g.y1, g.x2, g.y2, rood);
        v.lijn(-1e9, g.y1, 1e9, g.y2, rood);  // far beyond the view: cut to it
        v.cirkel(-1e9, 0, 10, rood);          // wholly outside: left out
        v.tekst(1e9, 0, "weg", rood);
        const std::string d = TikzTekenvlak::document({&v}, 0, 0, 9000, 4500);
        EXPECT_LT(grootste_coordinaat(d), 16000) << d;
        EXPECT_FALSE(std::regex_search(d, std::regex("[0-9][eE][-+]?[0-9]"))) << "TeX reads no exponents: " << d;
        EXPECT_EQ(d.find("weg"), std::string::npos);
        EXPECT_EQ(d.find("circle"), std::string::npos);
        if (g.opmerking) {
            EXPECT_NE(d.find(g.opmerking), std::string::npos) << d;
        }
        EXPECT_EQ(v.commandos().size(), (g.opmerking ? 1u : 0u) + 2u) << d;
    }
}

TEST(TikzTekenvlak, OngeldigeSchaalTekentNiets)
{
    TikzTekenvlak v;
    v.verplaats(0, 0, 100, 100);
    v.zet_schaal(0, 0, 0, 10);
    v.lijn(0, 0, 1, 1, rood);
    v.cirkel(0, 0, 1, rood);
    v.lijn(NAN, 0, 1, 1, rood);
    EXPECT_TRUE(v.commandos().empty());
    EXPECT_EQ(TikzTekenvlak().als_scope(0, 0), "") << "a box without size";
}
