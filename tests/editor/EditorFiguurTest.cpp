// The figures of "Exporteren..." beside PNG and SVG: the TikZ figure of a
// rational cubic with its polar forms, the PDF page handed to the window
// system, the basis-function window's export, the clipboard, and the
// command line's export run in the editor.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

#include "editor/Leerinstrumenten.h"
#include "editor/Opdrachtregel.h"
#include "platform/Afbeeldingen.h"
#include "platform/TikzTekenvlak.h"
#include "support/BlossomLeerboek.h"
#include "support/EditorOpstelling.h"

namespace fs = std::filesystem;
using Soort = OpnameTekenvlak::Soort;

namespace {

// A fake window system: keeps what it was handed.
class NepAfbeeldingen : public Afbeeldingen {
public:
    // Copies of the recordings, not the surfaces, so a test can repaint the canvas and still
    // compare with what was handed over.
    std::vector<std::vector<OpnameTekenvlak::Opname>> vlakken;
    Vak gebied;
    std::vector<unsigned char> png;
    std::string svg;
    // The answer naar_klembord gives, so a test can play a clipboard that refuses.
    bool klembord = true;

    std::vector<unsigned char> pdf(const std::vector<const OpnameTekenvlak*>& v, const Vak& g) override
    {
        vlakken.clear();
        for (const OpnameTekenvlak* vlak : v)
            vlakken.push_back(vlak->opnamen);
        gebied = g;
        return {'%', 'P', 'D', 'F'};
    }
    bool naar_klembord(const std::vector<unsigned char>& p, const std::string& s) override
    {
        png = p;
        svg = s;
        return klembord;
    }
};

// Opens in binary mode so that line ends arrive unchanged and text offsets hold. A file that
// cannot be opened gives an empty string, so the searches that follow fail.
std::string lees(const fs::path& pad)
{
    std::ifstream in(pad, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

struct Punt2 {
    double x, y;
};

// The points of every \draw path of one stroke colour in the text.
std::vector<std::vector<Punt2>> paden(const std::string& tikz, const std::string& kleur)
{
    std::vector<std::vector<Punt2>> uit;
    std::istringstream regels(tikz);
    // Matches bare decimal pairs such as (1500,6000). Coordinates with a unit, such as
    // (16.2cm,-13.4cm), are passed over, which leaves out the frame of the picture.
    const std::regex punt(R"(\((-?[0-9.]+),(-?[0-9.]+)\))");
    for (std::string regel; std::getline(regels, regel);) {
        // Relies on each path standing on one line, beginning at the first column with its draw
        // colour as the first option. Circles are skipped because their centres are not points of
        // a path.
        if (regel.rfind("\\draw[draw=" + kleur + ",", 0) != 0 || regel.find("circle") != std::string::npos)
            continue;
        std::vector<Punt2> pad;
        for (auto it = std::sregex_iterator(regel.begin(), regel.end(), punt); it != std::sregex_iterator(); ++it)
            pad.push_back({std::stod((*it)[1]), std::stod((*it)[2])});
        uit.push_back(pad);
    }
    return uit;
}

// The rational curve of the fixture, densely, by de Boor's algorithm.
std::vector<Punt2> kromme_monsters()
{
    // Five control points of order 4 need nine knots. The fourfold knots at 0 and 2 make the curve
    // start and end in its first and last control point.
    const std::vector<double> t{0, 0, 0, 0, 1, 2, 2, 2, 2};
    const std::vector<leerboek::Punt2> P{{1500, 6000}, {3000, 1500}, {6000, 1500}, {7500, 6000}, {8500, 3000}};
    const std::vector<double> w{1, 2, 1, 0.5, 1};
    std::vector<Punt2> uit;
    for (int i = 0; i <= 4000; ++i) {
        // Steps of 0.0005 over the domain [0, 2], both ends included: index 1300 is u = 0.65.
        const double u = 2.0 * i / 4000;
        // The knot span is 3 for u below 1 and 4 from there on. The end u = 2 stays in span 4,
        // since a span beginning at the last knot would have no length.
        const auto h = leerboek::de_boor(t, P, w, 4, u < 1 ? 3 : 4, u);
        // The result is homogeneous: x and y still carry the weight in h[2]. With positive weights
        // the division is defined.
        uit.push_back({h[0] / h[2], h[1] / h[2]});
    }
    return uit;
}

// Shortest distance from p to a chain of line pieces, not just to its corners, so the sampling
// density hardly matters. A chain of fewer than two points gives infinity.
double afstand_tot(const std::vector<Punt2>& lijn, Punt2 p)
{
    double beste = INFINITY;
    for (std::size_t i = 0; i + 1 < lijn.size(); ++i) {
        const double dx = lijn[i + 1].x - lijn[i].x, dy = lijn[i + 1].y - lijn[i].y;
        const double l2 = dx * dx + dy * dy;
        // Projects p on the piece and clamps to its ends. For (0,0) to (10,0) and p = (12,3) the
        // ratio 120/100 becomes 1, so the distance is measured to (10,0): about 3.6. A piece of no
        // length uses its start, which avoids dividing by zero.
        const double s = l2 > 0 ? std::clamp(((p.x - lijn[i].x) * dx + (p.y - lijn[i].y) * dy) / l2, 0.0, 1.0) : 0;
        beste = std::min(beste, std::hypot(p.x - lijn[i].x - s * dx, p.y - lijn[i].y - s * dy));
    }
    return beste;
}

std::size_t tel(const std::string& tekst, const std::string& deel)
{
    std::size_t n = 0;
    // Searching resumes one character further, so overlapping matches count separately.
    for (auto i = tekst.find(deel); i != std::string::npos; i = tekst.find(deel, i + 1))
        ++n;
    return n;
}

class EditorFiguurTest : public ::testing::Test {
protected:
    // Replaces the editor of the setup by one that also gets the fake window system, then opens
    // the rational cubic with its polar forms on. A fatal failure here keeps the test body from
    // running.
    void SetUp() override
    {
        // Without this reset the new editor would be built while the old one still exists, with
        // both using the same surfaces and folder.
        o.editor.reset();
        o.editor = std::make_unique<Tolvane>(TolvaneOmgeving{o.venster, o.Doek, o.Knopen, o.meng, o.dialogen,
                                                             o.gewichten_doek, o.gewichten_venster, mappen_in(o.map),
                                                             &o.basis, &o.voorkeuren, &afbeeldingen});
        o.start();
        ASSERT_TRUE(t().open_bestand((fs::path(TOLVANE_FIXTURES) / "rationaal_kubisch.tvk").string()));
        ASSERT_TRUE(t().kies_menu(Menu::mntBeeldPoolvormen));
        ASSERT_TRUE(t().poolvormstat());
    }
    Tolvane& t() { return o.t(); }
    fs::path pad(const char* naam) const { return o.map.pad() / naam; }
    // Queues the name the file dialog will return and then chooses the menu item. The result is
    // true even when the export is refused, so a test must look at the messages as well.
    bool exporteer(const char* naam)
    {
        o.dialogen.te_exporteren.push_back(pad(naam).string());
        return t().kies_menu(Menu::mntBestandExporteren);
    }

    // Must stay declared before o: members are destroyed in reverse order, so the editor, which
    // holds a pointer to this object, goes first.
    NepAfbeeldingen afbeeldingen;
    EditorOpstelling o{true};
};

}  // namespace

TEST_F(EditorFiguurTest, TikzHoudtDeKrommeInHaarEigenEenheden)
{
    ASSERT_TRUE(exporteer("kromme.tex"));
    // The streamed text is evaluated only on failure, when there is a first message to show.
    ASSERT_TRUE(o.dialogen.meldingen.empty()) << o.dialogen.meldingen[0].tekst;
    const std::string tikz = lees(pad("kromme.tex"));
    ASSERT_EQ(tikz.find("\\begin{tikzpicture}"), tikz.find('\n') + 1) << "one picture, after its comment";
    EXPECT_EQ(tel(tikz, "\\begin{tikzpicture}"), 1u);
    EXPECT_EQ(tel(tikz, "\\begin{scope}"), tel(tikz, "\\end{scope}"));
    // The closing line is 17 characters plus its line end, hence 18.
    EXPECT_EQ(tikz.substr(tikz.size() - 18), "\\end{tikzpicture}\n");

    // At normal zoom a unit is a twip, 1/1440 inch, and y points down as on the canvas.
    EXPECT_NE(tikz.find("x=0.0017638889cm, y=-0.0017638889cm"), std::string::npos);
    // 9210 / 1440 x 2.54 = 16.2454 cm and 7620 / 1440 x 2.54 = 13.4408 cm; the height is negative
    // because y runs down.
    EXPECT_NE(tikz.find("rectangle (16.2454166667cm,-13.4408333333cm)"), std::string::npos)
        << "the canvas's 9210 x 7620 twips";

    // Every point of the curve's path lies on the curve, in the curve's units.
    const auto krommen = paden(tikz, TikzTekenvlak::kleurnaam(t().stijl().krommekleur));
    ASSERT_FALSE(krommen.empty());
    const std::vector<Punt2> monsters = kromme_monsters();
    std::size_t punten = 0;
    for (const auto& pad : krommen) {
        for (const Punt2& p : pad) {
            // The tolerance is one twip. It leaves room for rounding and for the straight pieces
            // between samples.
            EXPECT_LT(afstand_tot(monsters, p), 1.0) << p.x << "," << p.y;
            ++punten;
        }
    }
    // Keeps the loop above from passing on a path with hardly any points.
    EXPECT_GT(punten, 20u);
    // The ends of the open curve are its end points.
    EXPECT_NE(tikz.find("(1500,6000)"), std::string::npos);
    EXPECT_NE(tikz.find("(8500,3000)"), std::string::npos);

    // The polygon is one path through the control points.
    EXPECT_NE(tikz.find("(1500,6000) -- (3000,1500) -- (6000,1500) -- (7500,6000) -- (8500,3000);"), std::string::npos);
    // Every label of the polar forms is a node, and every colour is defined before use.
    EXPECT_EQ(tel(tikz, "\\node["), o.Doek.na_laatste_wis(Soort::Tekst).size());
    // Rules out that the counts agree merely because there are no labels.
    EXPECT_GE(tel(tikz, "\\node["), 5u);
    const std::regex gebruik(R"((?:draw|text|fill)=(tv[0-9a-f]{6}))");
    for (auto it = std::sregex_iterator(tikz.begin(), tikz.end(), gebruik); it != std::sregex_iterator(); ++it)
        EXPECT_NE(tikz.find("\\definecolor{" + (*it)[1].str() + "}"), std::string::npos) << (*it)[1];
}

TEST_F(EditorFiguurTest, AfgeleidenInTikzZijnZuiverAscii)
{
    ASSERT_TRUE(t().kies_menu(Menu::mntBeeldAfgeleiden));
    const Punt2 p = kromme_monsters()[1300];
    // Moving with no button held, over the curve at u = 0.65, makes the editor draw the
    // derivatives there.
    t().Doek_MouseMove(muis::geen, static_cast<float>(p.x), static_cast<float>(p.y));
    // First establishes that the canvas labels do contain the double prime and the times sign.
    // Without those the ASCII check below would prove nothing.
    bool priem = false;
    for (const auto& op : o.Doek.na_laatste_wis(Soort::Tekst))
        priem = priem || op.tekst.find("\u2033 \u00d7 ") != std::string::npos;
    ASSERT_TRUE(priem) << "the arrows' scales are drawn";

    ASSERT_TRUE(exporteer("afgeleiden.tex"));
    ASSERT_TRUE(o.dialogen.meldingen.empty()) << o.dialogen.meldingen[0].tekst;
    const std::string tikz = lees(pad("afgeleiden.tex"));
    EXPECT_NE(tikz.find("C\\ensuremath{'} \\ensuremath{\\times} "), std::string::npos);
    EXPECT_NE(tikz.find("C\\ensuremath{''} \\ensuremath{\\times} "), std::string::npos);
    // The cast is needed because char may be signed, and then bytes above 127 would compare as
    // negative.
    const auto hoog =
        std::find_if(tikz.begin(), tikz.end(), [](char c) { return static_cast<unsigned char>(c) > 127; });
    EXPECT_EQ(hoog, tikz.end()) << "a byte beyond ASCII at " << (hoog - tikz.begin());
}

TEST_F(EditorFiguurTest, PdfKrijgtWatHetDoekToont)
{
    ASSERT_TRUE(t().kies_menu(Menu::mntBeeldMengFuncties));
    ASSERT_TRUE(exporteer("kromme.pdf"));
    EXPECT_TRUE(o.dialogen.meldingen.empty());
    EXPECT_EQ(lees(pad("kromme.pdf")), "%PDF");
    ASSERT_EQ(afbeeldingen.vlakken.size(), 2u) << "the canvas and the panel that is on";
    EXPECT_DOUBLE_EQ(afbeeldingen.gebied.x2 - afbeeldingen.gebied.x1, o.venster.client_b);
    EXPECT_DOUBLE_EQ(afbeeldingen.gebied.y2 - afbeeldingen.gebied.y1, o.venster.client_h);
    // The page has the canvas's lines, circles and labels as the canvas drew them.
    t().Doek_Paint();
    // Counts over the whole recording handed to the PDF maker, while the canvas side counts only
    // what follows its last wipe. The two agree only if the page holds a single drawing.
    auto telling = [](const std::vector<OpnameTekenvlak::Opname>& lijst, Soort soort) {
        return std::count_if(lijst.begin(), lijst.end(), [soort](const auto& op) { return op.soort == soort; });
    };
    for (const Soort soort : {Soort::Lijn, Soort::Cirkel, Soort::Tekst})
        EXPECT_EQ(telling(afbeeldingen.vlakken[0], soort), static_cast<long>(o.Doek.na_laatste_wis(soort).size()));
}

TEST_F(EditorFiguurTest, EenMisluktExportLaatGeenBestandAchter)
{
    // A PDF without a window system to make it, a folder that is not there, a folder under the name.
    o.editor.reset();
    // The optional pointers at the end are left out, so this editor has nothing that can make a
    // PDF.
    o.editor = std::make_unique<Tolvane>(TolvaneOmgeving{o.venster, o.Doek, o.Knopen, o.meng, o.dialogen,
                                                         o.gewichten_doek, o.gewichten_venster, mappen_in(o.map)});
    o.start();
    ASSERT_TRUE(t().open_bestand((fs::path(TOLVANE_FIXTURES) / "rationaal_kubisch.tvk").string()));
    fs::create_directory(pad("map.tex"));
    const struct {
        const char* naam;
        std::string melding;
    } gevallen[] = {
        {"kromme.pdf", "Het beeld kan niet worden bewaard in " + pad("kromme.pdf").string() + "."},
        {"nergens/kromme.tex",
         "Het beeld kan niet worden bewaard in " + pad("nergens/kromme.tex").string() + ": de map bestaat niet."},
        {"map.tex",
         "Het beeld kan niet worden bewaard in " + pad("map.tex").string() + ": er staat een map met die naam."},
    };
    for (const auto& g : gevallen) {
        // Clearing per case makes the single message below belong to this export.
        o.dialogen.meldingen.clear();
        ASSERT_TRUE(exporteer(g.naam));
        ASSERT_EQ(o.dialogen.meldingen.size(), 1u) << g.naam;
        EXPECT_EQ(o.dialogen.meldingen[0].tekst, g.melding);
    }
    EXPECT_FALSE(fs::exists(pad("kromme.pdf")));
    EXPECT_TRUE(fs::is_directory(pad("map.tex")));
    std::size_t over = 0;
    // Temporary files are recognised by ".tolvane-" in their name; only the folder itself is
    // searched, not its subfolders.
    for (const auto& e : fs::directory_iterator(o.map.pad()))
        over += e.path().filename().string().find(".tolvane-") != std::string::npos;
    EXPECT_EQ(over, 0u) << "no temporary file is left";
}

TEST_F(EditorFiguurTest, BasisvensterHeeftZijnEigenExport)
{
    EXPECT_FALSE(t().commandostatus().menu(Menu::mntBestandBasisExporteren).enabled) << "only while the window is open";
    ASSERT_TRUE(t().kies_menu(Menu::mntBeeldBasisfuncties));
    // Sets a known size first, because the exported frame follows the window: 6000 / 1440 x 2.54 =
    // 10.5833 cm.
    o.basis.verplaats(0, 0, 6000, 4000);
    t().basis_Paint();
    ASSERT_TRUE(t().commandostatus().menu(Menu::mntBestandBasisExporteren).enabled);
    o.dialogen.te_exporteren.push_back(pad("basis.tex").string());
    ASSERT_TRUE(t().kies_menu(Menu::mntBestandBasisExporteren));
    EXPECT_TRUE(o.dialogen.meldingen.empty());
    const std::string tikz = lees(pad("basis.tex"));
    // The window's own size: 6000 x 4000 twips.
    EXPECT_NE(tikz.find("rectangle (10.5833333333cm,-7.0555555556cm)"), std::string::npos);
    // One path for every function and their sum, as the window draws them.
    EXPECT_GE(tel(tikz, "\\draw["), 6u);
    // Labels go through the same TeX conversion as in the export, since special characters are
    // written differently there.
    for (const auto& op : o.basis.na_laatste_wis(Soort::Tekst))
        EXPECT_NE(tikz.find("{" + TikzTekenvlak::tex_tekst(op.tekst) + "}"), std::string::npos) << op.tekst;

    o.dialogen.te_exporteren.push_back(pad("basis.pdf").string());
    ASSERT_TRUE(t().kies_menu(Menu::mntBestandBasisExporteren));
    ASSERT_EQ(afbeeldingen.vlakken.size(), 1u);
    EXPECT_DOUBLE_EQ(afbeeldingen.gebied.x2, 6000);
    EXPECT_TRUE(fs::exists(pad("basis.pdf")));
}

// Without a mouse the derivatives are drawn where de Boor's triangle is.
TEST_F(EditorFiguurTest, OpdrachtregelTekentDeAfgeleidenBijDeBoorsParameter)
{
    Exportopdracht opdracht;
    opdracht.uit = pad("afgeleiden.svg").string();
    opdracht.kromme = (fs::path(TOLVANE_FIXTURES) / "rationaal_kubisch.tvk").string();
    opdracht.beelden = {Menu::mntBeeldAfgeleiden};
    opdracht.deboor_t = 1.5;
    StilleDialogen stil;
    // An empty string means success; otherwise the result is the reason for the failure.
    ASSERT_EQ(voer_uit(t(), stil, opdracht), "");
    EXPECT_TRUE(t().commandostatus().menu(Menu::mntBeeldAfgeleiden).checked);
    EXPECT_DOUBLE_EQ(t().instrumentparameter(), 1.5);
}

TEST_F(EditorFiguurTest, KopierenZetBeeldEnSvgOpHetKlembord)
{
    // Recording surfaces have no pixels: the editor says so and the clipboard is left alone.
    ASSERT_TRUE(t().kies_menu(Menu::mntBestandKopieren));
    ASSERT_EQ(o.dialogen.meldingen.size(), 1u);
    EXPECT_EQ(o.dialogen.meldingen[0].tekst, "Het beeld kan niet op het klembord worden gezet.");
    // The fake would have kept any SVG handed to it, so an empty one shows that nothing reached
    // the clipboard.
    EXPECT_TRUE(afbeeldingen.svg.empty());
    EXPECT_FALSE(t().afgesloten());
}

TEST_F(EditorFiguurTest, OpdrachtregelZetDeBeeldenEnZoomtPassend)
{
    Exportopdracht opdracht;
    opdracht.uit = pad("regel.tex").string();
    opdracht.kromme = (fs::path(TOLVANE_FIXTURES) / "rationaal_kubisch.tvk").string();
    opdracht.beelden = {Menu::mntBeeldBezier};
    opdracht.deboor_t = 1.5;
    StilleDialogen stil;
    EXPECT_EQ(voer_uit(t(), stil, opdracht), "");
    EXPECT_TRUE(t().bezierstat());
    // SetUp had switched the polar forms on, so the command itself must have switched them off.
    EXPECT_FALSE(t().poolvormstat()) << "a view not named is off";
    EXPECT_FALSE(t().stijl().knooppunten);
    EXPECT_TRUE(t().deboorstat());
    EXPECT_TRUE(fs::exists(opdracht.uit));
    // "&Passend": the control points fill the canvas, so the view is no longer a twip a unit.
    EXPECT_NE(o.Doek.ScaleWidth(), o.venster.client_b);

    // The knots run from 0 to 2, so 3 is refused with the domain in the reason, and no file is
    // written.
    opdracht.deboor_t = 3;
    opdracht.uit = pad("buiten.tex").string();
    EXPECT_EQ(voer_uit(t(), stil, opdracht), "deboor=3 ligt buiten het domein [0, 2] van de kromme.");
    EXPECT_FALSE(fs::exists(opdracht.uit));

    opdracht.kromme = (fs::path(TOLVANE_FIXTURES) / "afgebroken.tvk").string();
    // The parameter is still 3 here, yet the reason names the curve file: a curve that cannot be
    // read is reported before the parameter is checked.
    const std::string reden = voer_uit(t(), stil, opdracht);
    EXPECT_NE(reden.find("afgebroken.tvk"), std::string::npos) << reden;
    EXPECT_FALSE(fs::exists(opdracht.uit));
}
