// The program's own PDF page: a file a reader can walk (every cross
// reference at its object), the page the area's size, and the operators of a
// small known drawing at the places the boxes put them.
#include <gtest/gtest.h>

#include <cmath>
#include <regex>
#include <string>

#include "platform/OpnameTekenvlak.h"
#include "platform/PdfGetal.h"
#include "platform/PdfPagina.h"

namespace {

const Kleur rood = rgb(255, 0, 0), blauw = rgb(0, 0, 255);

// The objects' offsets as the cross-reference table gives them, each checked
// to begin its object; the count of objects the trailer names.
void toets_verwijzingen(const std::string& pdf)
{
    const std::size_t start = pdf.rfind("startxref\n");
    ASSERT_NE(start, std::string::npos);
    const std::size_t xref = std::stoul(pdf.substr(start + 10));
    ASSERT_EQ(pdf.compare(xref, 5, "xref\n"), 0) << "startxref points at the table";
    std::smatch kop;
    const std::string tabel = pdf.substr(xref);
    ASSERT_TRUE(std::regex_search(tabel, kop, std::regex(R"(^xref\n0 (\d+)\n)")));
    const int aantal = std::stoi(kop[1]);
    const std::size_t regels = xref + static_cast<std::size_t>(kop.length(0));
    EXPECT_EQ(pdf.compare(regels, 20, "0000000000 65535 f \n"), 0);
    for (int n = 1; n < aantal; ++n) {
        const std::string regel = pdf.substr(regels + 20 * static_cast<std::size_t>(n), 20);
        ASSERT_TRUE(std::regex_match(regel, std::regex(R"(\d{10} 00000 n \n)"))) << regel;
        const std::string object = std::to_string(n) + " 0 obj\n";
        EXPECT_EQ(pdf.compare(std::stoul(regel.substr(0, 10)), object.size(), object), 0) << "object " << n;
    }
    EXPECT_NE(pdf.find("trailer\n<< /Size " + std::to_string(aantal) + " /Root 1 0 R"), std::string::npos);
    EXPECT_EQ(pdf.substr(pdf.size() - 6), "%%EOF\n");
}

// The bytes of stream object n, by its /Length.
std::string stroom(const std::string& pdf, int n)
{
    const std::size_t begin = pdf.find("\n" + std::to_string(n) + " 0 obj\n");
    if (begin == std::string::npos)
        return {};
    std::smatch m;
    const std::string rest = pdf.substr(begin);
    if (!std::regex_search(rest, m, std::regex(R"(/Length (\d+)[^\n]*\nstream\n)")))
        return {};
    const std::size_t lengte = std::stoul(m[1]);
    const std::size_t inhoud = begin + static_cast<std::size_t>(m.position(0) + m.length(0));
    EXPECT_EQ(pdf.compare(inhoud + lengte, 10, "\nendstream"), 0) << "the length ends the stream";
    return pdf.substr(inhoud, lengte);
}

int tel(const std::string& tekst, const std::string& deel)
{
    int n = 0;
    for (std::size_t i = tekst.find(deel); i != std::string::npos; i = tekst.find(deel, i + 1))
        ++n;
    return n;
}

// A box of 1440 x 720 twips at (1440, 720) in the window, x 0 ... 4 and y 2 ... 0:
// 360 twips a unit, y up.
OpnameTekenvlak vlak()
{
    OpnameTekenvlak v;
    v.verplaats(1440, 720, 1440, 720);
    v.zet_schaal(0, 2, 4, 0);
    v.zet_achtergrond(rgb(255, 255, 255));
    return v;
}

// The window area from (720, 360), 2880 x 1440 twips: the page is 144 x 72 points
// and the box lies 720 twips right of and 360 below its top left.
const Vak gebied{720, 360, 3600, 1800};

}  // namespace

TEST(PdfPagina, EenPaginaMetTekeningTekstEnVormen)
{
    OpnameTekenvlak v = vlak();
    v.lijn(0, 0, 1, 1, rood);  // a chain of two
    v.lijn(1, 1, 2, 0, rood);
    v.zet_lijndikte(2);
    v.lijn(0, 2, 4, 2, blauw);  // another pen
    v.zet_lijndikte(1);
    v.zet_vulkleur(blauw);
    v.zet_vol_vullen(true);
    v.cirkel(2, 1, 0.5, rood);
    v.cirkel(3, 1, 0.5, rood);  // the same form again
    v.zet_vol_vullen(false);
    v.cirkel(1, 1, 0.25, rood);  // a form of its own
    v.zet_tekstgrootte(12);
    v.tekst(1, 1, "3\u00d7 \u00e9\u00e9n (\u03be)", blauw);
    v.tekst(0, 0, "C\u2033 10\u207b\u2074\u00b7\u4e2d", blauw);
    v.rechthoek(0, 2, 1, 1, rood, 0.5);
    const std::string pdf = pdf_pagina({&v}, gebied);
    ASSERT_EQ(pdf.rfind("%PDF-1.4\n", 0), 0u);
    toets_verwijzingen(pdf);

    EXPECT_NE(pdf.find("/Type /Page /Parent 2 0 R /MediaBox [0 0 144 72]"), std::string::npos);
    EXPECT_EQ(tel(pdf, "/Type /Page "), 1);
    EXPECT_NE(pdf.find("/BaseFont /Helvetica /Encoding /WinAnsiEncoding"), std::string::npos);
    EXPECT_NE(pdf.find("/ExtGState << /G0 << /ca 0.5 >> >>"), std::string::npos);

    const std::string teken = stroom(pdf, 5);
    // Twips from the page's top left; the box clipped and filled white.
    EXPECT_EQ(teken.rfind("0.05 0 0 -0.05 0 72 cm 1 j\n", 0), 0u) << teken.substr(0, 40);
    EXPECT_NE(teken.find("q 720 360 1440 720 re W n 1 1 1 rg 720 360 1440 720 re f\n"), std::string::npos);
    // User (x, y) lands at (720 + 360 x, 360 + 360 (2 - y)).
    EXPECT_NE(teken.find("15 w 2 J 1 0 0 RG\n720 1080 m 1080 720 l\n1440 1080 l\nS\n"), std::string::npos) << teken;
    EXPECT_NE(teken.find("30 w 1 J 0 0 1 RG\n720 360 m 2160 360 l\nS\n"), std::string::npos);
    EXPECT_NE(teken.find("q 1 0 0 1 1440 720 cm /C0 Do Q\nq 1 0 0 1 1800 720 cm /C0 Do Q\n"), std::string::npos);
    EXPECT_NE(teken.find("q 1 0 0 1 1080 720 cm /C1 Do Q\n"), std::string::npos);
    // WinAnsi has the times sign, e acute and the middle dot, the Symbol font
    // the Greek letter and the double prime; a superscript is a raised digit.
    EXPECT_NE(teken.find("BT 0 0 1 rg 1 0 0 -1 1080 720 Tm /F1 180 Tf 0 Ts (3\xd7 \xe9\xe9n \\() Tj /F2 180 Tf 0 Ts "
                         "(x) Tj /F1 180 Tf 0 Ts (\\)) Tj ET\n"),
              std::string::npos)
        << teken;
    EXPECT_NE(teken.find("720 1080 Tm /F1 180 Tf 0 Ts (C) Tj /F2 180 Tf 0 Ts (\xb2) Tj /F1 180 Tf 0 Ts ( 10) Tj /F1 117 "
                         "Tf 68.4 Ts (-4) Tj /F1 180 Tf 0 Ts (\xb7?) Tj ET\n"),
              std::string::npos);
    EXPECT_NE(pdf.find("/Font << /F1 4 0 R /F2 7 0 R >>"), std::string::npos);
    EXPECT_NE(pdf.find("7 0 obj\n<< /Type /Font /Subtype /Type1 /BaseFont /Symbol >>"), std::string::npos);
    EXPECT_NE(teken.find("q /G0 gs 1 0 0 rg 720 360 360 360 re f Q\n"), std::string::npos);
    EXPECT_EQ(teken.substr(teken.size() - 2), "Q\n");

    // The forms: a filled circle of 180 twips, a hollow one of 90, each four arcs.
    const std::string vol = stroom(pdf, 8), hol = stroom(pdf, 9);
    EXPECT_EQ(tel(vol, " c\n"), 4);
    EXPECT_EQ(vol.rfind("15 w 2 J 1 0 0 RG\n0 0 1 rg\n180 0 m\n", 0), 0u) << vol;
    EXPECT_EQ(vol.substr(vol.size() - 4), "h\nB\n");
    EXPECT_NE(hol.find("90 0 m\n"), std::string::npos);
    EXPECT_EQ(hol.substr(hol.size() - 4), "h\nS\n");
    EXPECT_NE(pdf.find("/Subtype /Form /BBox [-195 -195 195 195]"), std::string::npos);
    EXPECT_EQ(tel(pdf, "/Subtype /Form"), 2);
}

TEST(PdfPagina, AlleenNaHetLaatsteWissenEnNietsZonderOppervlak)
{
    OpnameTekenvlak v = vlak();
    v.lijn(0, 0, 1, 1, rood);
    v.wis();
    v.lijn(0, 0, 2, 2, blauw);
    v.lijn(0, NAN, 2, 2, blauw);  // not drawn
    const std::string teken = stroom(pdf_pagina({&v, nullptr}, gebied), 5);
    EXPECT_EQ(tel(teken, " RG"), 1) << teken;
    EXPECT_NE(teken.find("0 0 1 RG\n720 1080 m 1440 360 l\nS\n"), std::string::npos) << teken;
    for (const Vak leeg : {Vak{0, 0, 0, 100}, Vak{0, 0, 100, -5}, Vak{0, 0, INFINITY, 100}})
        EXPECT_TRUE(pdf_pagina({&v}, leeg).empty());
}

TEST(PdfPagina, CirkelsVoorbijDeVormenZijnPaden)
{
    OpnameTekenvlak v = vlak();
    for (int i = 0; i <= 4096; ++i)
        v.cirkel(1, 1, 0.001 * (i + 1), rood);  // every one a radius of its own
    v.cirkel(1, 1, 0.001, rood);                // the first form again
    const std::string pdf = pdf_pagina({&v}, gebied);
    toets_verwijzingen(pdf);
    EXPECT_EQ(tel(pdf, "/Subtype /Form"), 4096);
    const std::string teken = stroom(pdf, 5);
    EXPECT_EQ(tel(teken, " Do Q\n"), 4097);
    // The last radius, 4.097 units of 360 twips, as a path of its own.
    EXPECT_NE(teken.find("q\n15 w 2 J 1 0 0 RG\n2554.92 720 m\n"), std::string::npos);
    EXPECT_EQ(tel(teken, " c\n"), 4);
    EXPECT_NE(teken.find("h\nS Q\nq 1 0 0 1 1080 720 cm /C0 Do Q\n"), std::string::npos);
}

TEST(PdfPagina, IngepakteTekeningHoudtDeVerwijzingenKloppend)
{
    OpnameTekenvlak v = vlak();
    v.lijn(0, 0, 1, 1, rood);
    std::string gekregen;
    const std::string pdf = pdf_pagina({&v}, gebied, [&gekregen](const std::string& in, std::string& uit) {
        gekregen = in;
        uit = "ingepakt";
        return true;
    });
    toets_verwijzingen(pdf);
    EXPECT_NE(gekregen.find("720 1080 m 1080 720 l\n"), std::string::npos);
    EXPECT_NE(pdf.find("/Length 8 /Filter /FlateDecode >>\nstream\ningepakt\nendstream"), std::string::npos);
    const std::string niet = pdf_pagina({&v}, gebied, [](const std::string&, std::string&) { return false; });
    EXPECT_EQ(niet.find("/Filter"), std::string::npos) << "left as it is";
    EXPECT_NE(stroom(niet, 5).find("720 1080 m"), std::string::npos);
}

TEST(PdfPagina, Getallen)
{
    const struct {
        double waarde;
        int decimalen;
        const char* tekst;
    } gevallen[] = {{12.5, 2, "12.5"}, {-3, 2, "-3"},     {-0.001, 2, "0"},   {100, 2, "100"},
                    {1.0 / 3, 2, "0.33"}, {2.0 / 3, 3, "0.667"}, {NAN, 2, "0"}, {1e12, 2, "1000000000000"}};
    for (const auto& g : gevallen) {
        std::string uit;
        pdf_tekst::getal(uit, g.waarde, g.decimalen);
        EXPECT_EQ(uit, g.tekst) << g.waarde;
    }
}
