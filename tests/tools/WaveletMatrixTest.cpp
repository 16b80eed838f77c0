#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tools/CoefficientBestand.h"
#include "tools/GaussLegendre.h"
#include "tools/WaveletMatrix.h"
#include "wavelet/GetalVelden.h"

namespace {

using Matrix = WaveletMatrix::Matrix;

struct Geval {
    int niveau;
    int orde;
    int segmenten() const { return 1 << niveau; }
};

// Every level and order a coefficient file is made for.
std::vector<Geval> alle_bestanden()
{
    std::vector<Geval> uit;
    for (int j = WaveletMatrix::laagste_niveau; j <= WaveletMatrix::hoogste_niveau; ++j)
        for (int k = WaveletMatrix::laagste_orde; k <= WaveletMatrix::hoogste_orde; ++k)
            uit.push_back({j, k});
    return uit;
}

double grootste_afwijking_van_eenheid(const Matrix& a, const Matrix& p)
{
    double grootste = 0.0;
    for (std::size_t r = 0; r < a.size(); ++r)
        for (std::size_t q = 0; q < p[0].size(); ++q) {
            double som = r == q ? -1.0 : 0.0;
            for (std::size_t c = 0; c < p.size(); ++c)
                som += a[r][c] * p[c][q];
            grootste = std::fmax(grootste, std::fabs(som));
        }
    return grootste;
}

std::string lees_bestand(const Geval& g)
{
    const std::string pad = std::string(TOLVANE_DATA_DIR) + "/Wavelet/" + CoefficientBestand::naam(g.niveau, g.orde);
    std::ifstream in(pad, std::ios::binary);
    EXPECT_TRUE(in.good()) << pad;
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

TEST(GaussLegendre, IsExactTotGraadTweeNMinEen)
{
    const long double a = 0.25L, b = 0.75L;
    for (int n = 1; n <= 12; ++n) {
        const GaussLegendre regel(n);
        const auto x = regel.knopen(a, b);
        const auto w = regel.gewichten(a, b);
        for (int m = 0; m <= 2 * n - 1; ++m) {
            long double som = 0.0L;
            for (std::size_t i = 0; i < x.size(); ++i)
                som += w[i] * std::pow(x[i], m);
            const long double exact = (std::pow(b, m + 1) - std::pow(a, m + 1)) / (m + 1);
            EXPECT_NEAR(static_cast<double>(som / exact), 1.0, 1e-15) << "n=" << n << " m=" << m;
        }
    }
}

// Values derived by hand: order 2 on 2 spans (hats at 0, 1/2, 1) projected
// onto the straight lines, and order 1, where the projection is the pairwise average.
TEST(WaveletMatrix, KleineGevallenGelijkAanDeMetDeHandAfgeleideProjectie)
{
    struct Handgeval {
        int orde, segmenten;
        Matrix a;
    };
    const std::vector<Handgeval> gevallen = {
        {2, 2, {{0.75, 0.5, -0.25}, {-0.25, 0.5, 0.75}}},
        {1, 4, {{0.5, 0.5, 0, 0}, {0, 0, 0.5, 0.5}}},
        {1, 2, {{0.5, 0.5}}},
    };
    for (const auto& g : gevallen) {
        const Matrix a = WaveletMatrix::analyse(g.orde, g.segmenten);
        ASSERT_EQ(a.size(), g.a.size());
        for (std::size_t r = 0; r < a.size(); ++r) {
            ASSERT_EQ(a[r].size(), g.a[r].size());
            for (std::size_t c = 0; c < a[r].size(); ++c)
                EXPECT_NEAR(a[r][c], g.a[r][c], 1e-15)
                    << "orde " << g.orde << " S " << g.segmenten << " (" << r << "," << c << ")";
        }
    }
    // The Gram matrix of the hats on spans of 1/2.
    const Matrix gram = WaveletMatrix::gram(2, 2);
    const Matrix verwacht = {{1.0 / 6, 1.0 / 12, 0}, {1.0 / 12, 1.0 / 3, 1.0 / 12}, {0, 1.0 / 12, 1.0 / 6}};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            EXPECT_NEAR(gram[i][j], verwacht[i][j], 1e-16);
}

// A P = I holds for any full-rank P, so P is checked on its own: every coarse
// B-spline must equal the fine combination P describes, at points inside the spans.
TEST(WaveletMatrix, VerfijningGeeftDeGroveBSplinesTerug)
{
    auto gevallen = alle_bestanden();
    gevallen.push_back({3, 1});
    for (const Geval& g : gevallen) {
        const Matrix p = WaveletMatrix::verfijning(g.orde, g.segmenten());
        for (int s = 0; s <= 4 * g.segmenten(); ++s) {
            const double x = (s + 0.37 * (s < 4 * g.segmenten())) / (4.0 * g.segmenten());
            const auto fijn = WaveletMatrix::basis(g.orde, g.segmenten(), x);
            const auto grof = WaveletMatrix::basis(g.orde, g.segmenten() / 2, x);
            for (std::size_t r = 0; r < grof.size(); ++r) {
                double som = 0.0;
                for (std::size_t c = 0; c < fijn.size(); ++c)
                    som += p[c][r] * fijn[c];
                ASSERT_NEAR(som, grof[r], 1e-13) << "j=" << g.niveau << " k=" << g.orde << " x=" << x << " r=" << r;
            }
        }
    }
}

// Row i of G sums to the integral of B_i, (t_(i+k) - t_i) / k, and G is symmetric.
TEST(WaveletMatrix, GramrijenTellenOpTotDeIntegralenVanDeBSplines)
{
    for (const Geval& g : alle_bestanden()) {
        const Matrix gram = WaveletMatrix::gram(g.orde, g.segmenten());
        const auto t = WaveletMatrix::knopen(g.orde, g.segmenten());
        for (std::size_t i = 0; i < gram.size(); ++i) {
            double som = 0.0;
            for (std::size_t j = 0; j < gram.size(); ++j) {
                som += gram[i][j];
                ASSERT_NEAR(gram[i][j], gram[j][i], 1e-16);
            }
            const double integraal = static_cast<double>((t[i + g.orde] - t[i]) / g.orde);
            EXPECT_NEAR(som, integraal, 1e-15) << "j=" << g.niveau << " k=" << g.orde << " i=" << i;
        }
    }
}

TEST(WaveletMatrix, AnalyseMaalVerfijningIsDeEenheid)
{
    for (const Geval& g : alle_bestanden()) {
        const Matrix a = WaveletMatrix::analyse(g.orde, g.segmenten());
        const Matrix p = WaveletMatrix::verfijning(g.orde, g.segmenten());
        ASSERT_EQ(a.size(), static_cast<std::size_t>(g.segmenten() / 2 + g.orde - 1));
        ASSERT_EQ(a[0].size(), static_cast<std::size_t>(g.segmenten() + g.orde - 1));
        EXPECT_LE(grootste_afwijking_van_eenheid(a, p), 1e-9) << "j=" << g.niveau << " k=" << g.orde;
    }
}

// The files written at build time, read with the program's reading rule.
TEST(CoefficientBestand, GebouwdeBestandenLezenTerugAlsDeBerekendeMatrix)
{
    for (const Geval& g : alle_bestanden()) {
        SCOPED_TRACE(CoefficientBestand::naam(g.niveau, g.orde));
        const Matrix a = WaveletMatrix::analyse(g.orde, g.segmenten());
        const std::size_t rijen = a.size(), kolommen = a[0].size();
        ASSERT_LE(kolommen, 135u);
        ASSERT_LE(rijen, 71u);

        const std::string tekst = lees_bestand(g);
        const GelezenVelden gelezen = lees_getal_velden(tekst);
        EXPECT_FALSE(gelezen.afgebroken);
        ASSERT_EQ(gelezen.getallen.size(), rijen * kolommen);
        Matrix terug(rijen, std::vector<double>(kolommen));
        for (std::size_t r = 0; r < rijen; ++r)
            for (std::size_t c = 0; c < kolommen; ++c) {
                terug[r][c] = gelezen.getallen[r * kolommen + c];
                EXPECT_NEAR(terug[r][c], a[r][c], 1e-10 * std::fabs(a[r][c]) + 1e-11) << "(" << r << "," << c << ")";
            }
        EXPECT_LE(grootste_afwijking_van_eenheid(terug, WaveletMatrix::verfijning(g.orde, g.segmenten())), 1e-9);
        // The last field is complete: the text ends in a blank-padded field and a newline.
        ASSERT_GE(tekst.size(), 17u);
        EXPECT_EQ(tekst.back(), '\n');
        EXPECT_EQ(tekst[tekst.size() - 2], ' ');
    }
}

// Every field is 16 characters, starts with a character the reader accepts,
// carries no plus sign, ends in a blank, and reads back to 10 significant
// digits (11 from 0.01 up); rounding noise is written as 0.
TEST(CoefficientBestand, VeldenLezenTerugOpTienSignificanteCijfers)
{
    std::vector<double> waarden = {0.0,
                                   0.5,
                                   -0.0625,
                                   13.377,
                                   -5.329184678e-4,
                                   1e-14,
                                   -1e-14,
                                   -1.23456789012345e-13,
                                   9.99999999999999e-3,
                                   -0.0999999999999999,
                                   1.0 / 3,
                                   -2.0 / 3,
                                   123.456789012345678};
    std::mt19937 toeval(20240611);
    std::uniform_real_distribution<double> mantisse(1.0, 10.0), exponent(-14.0, 2.0);
    for (int i = 0; i < 5000; ++i)
        waarden.push_back((i % 2 ? -1 : 1) * mantisse(toeval) * std::pow(10.0, std::floor(exponent(toeval))));
    for (const double x : waarden) {
        const std::string veld = CoefficientBestand::veld(x);
        ASSERT_EQ(veld.size(), 16u) << x;
        EXPECT_TRUE(is_veldbegin(veld[0])) << veld;
        EXPECT_EQ(veld.find('+'), std::string::npos) << veld;
        EXPECT_EQ(veld.back(), ' ') << veld;
        const double terug = lees_getal_velden(veld).getallen.at(0);
        const double relatief = std::fabs(x) >= 0.01 ? 5.0001e-11 : 5.0001e-10;
        EXPECT_NEAR(terug, x, relatief * std::fabs(x)) << veld;
    }
    for (const double ruis : {1e-17, -9.9e-15, 0.0})
        EXPECT_EQ(CoefficientBestand::getaltekst(ruis), "0");
}

TEST(VeldLezer, ZetEenVeldOmZoalsHetProgramma)
{
    const std::vector<std::pair<std::string, double>> gevallen = {
        {"0,5", 0.0}, {"-1.5E-3", -0.0015}, {"1 2.5", 12.5},     {"7E2", 700.0},  {"1E", 1.0}, {".5", 0.5},
        {"-", 0.0},   {"2.5.3", 2.5},       {"-0.25   ", -0.25}, {"3e-2x", 0.03}, {"/4", 0.0}, {"- 2", -2.0},
    };
    for (const auto& [veld, waarde] : gevallen)
        EXPECT_DOUBLE_EQ(lees_getal_veld(veld), waarde) << '"' << veld << '"';
}

TEST(VeldLezer, SplitstTekstInVeldenVanZestienTekens)
{
    // A plus sign is skipped like a separator; the field then starts at the digit.
    const auto plus = lees_getal_velden("+1.5            \n");
    EXPECT_EQ(plus.getallen, std::vector<double>{1.5});
    EXPECT_FALSE(plus.afgebroken);
    // Numbers closer than 16 characters run into one field: "1.5 2.5" reads as 1.52.
    const auto te_dicht = lees_getal_velden("1.5 2.5         ");
    EXPECT_EQ(te_dicht.getallen, std::vector<double>{1.52});
    // A text that ends inside a field keeps the complete fields only.
    const auto afgebroken = lees_getal_velden("0.25            -0.5");
    EXPECT_EQ(afgebroken.getallen, std::vector<double>{0.25});
    EXPECT_TRUE(afgebroken.afgebroken);
    const auto leeg = lees_getal_velden("  \n ");
    EXPECT_TRUE(leeg.getallen.empty());
    EXPECT_FALSE(leeg.afgebroken);
}
