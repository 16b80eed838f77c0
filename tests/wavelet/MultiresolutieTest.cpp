#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "geometry/KnoopIndeling.h"
#include "support/EditorOpstelling.h"
#include "support/Krommen.h"
#include "support/ModelOpstelling.h"
#include "support/WaveletRekenen.h"
#include "wavelet/Multiresolutie.h"
#include "wavelet/Wavelet.h"

namespace fs = std::filesystem;
using namespace waveletrekenen;

namespace {

const fs::path waveletmap = fs::path(TOLVANE_DATA_DIR) / "Wavelet";

struct Stap {
    int niveau, orde;
    int segmenten() const { return 1 << niveau; }
    int fijn() const { return segmenten() + orde - 1; }
    int grof() const { return segmenten() / 2 + orde - 1; }
    std::string naam() const { return std::to_string(niveau) + "." + std::to_string(orde); }
};

std::vector<Stap> alle_stappen()
{
    std::vector<Stap> uit;
    for (int j = 1; j <= 6; ++j)
        for (int k = 2; k <= 12; ++k)
            uit.push_back({j, k});
    return uit;
}

const Tweeschaal& tweeschaal(const Stap& s)
{
    static std::map<std::string, Tweeschaal> gelezen;
    auto it = gelezen.find(s.naam());
    if (it == gelezen.end()) {
        auto t = Tweeschaal::lees(waveletmap, s.orde, s.segmenten());
        if (!t)
            throw std::runtime_error("geen tweeschaal " + s.naam());
        it = gelezen.emplace(s.naam(), std::move(*t)).first;
    }
    return it->second;
}

// Random points; rational curves get weights from 1/2 to 2 that vary
// smoothly along the polygon, with a random phase and rate. (Weights that
// jump from point to point make the step's coarse weights 0 or less at
// times, and the step refuses those.)
Kromme fijne_kromme(std::mt19937& toeval, const Stap& s, bool rationeel)
{
    std::uniform_real_distribution<double> fase(0, 6.3), snelheid(0.02, 0.25);
    const double f = fase(toeval), v = snelheid(toeval);
    std::vector<double> gewichten;
    for (int i = 0; i < s.fijn(); ++i)
        gewichten.push_back(rationeel ? std::exp2(std::sin(f + v * i)) : 1.0);
    return krommen::kromme(krommen::willekeurige_punten(toeval, s.fijn()), gewichten, s.orde,
                           open_uniforme_knopen(s.fijn() + s.orde, s.orde));
}

// The coarse curve as the editor's wavelet step makes it from the shipped files.
Kromme stap_van_het_programma(const Kromme& fijn, int segmenten)
{
    ModelOpstelling model;
    model.zet_kromme(fijn.punten, fijn.orde);
    model.zet_gewichten(fijn.gewichten);
    model.kromme.zet_open_uniform();
    const Krommeuitkomst stap = Wavelet(TOLVANE_DATA_DIR).geef_coordinaten(model.kromme, fijn.orde, segmenten);
    EXPECT_TRUE(stap.kromme) << stap.melding;
    if (stap.kromme)
        zet_uitkomst(stap, model.kromme);
    Kromme grof;
    grof.punten = model.c->alle_punten();
    for (int i = 0; i < model.gewichtentabel->aantal_gewichten(); ++i)
        grof.gewichten.push_back(model.gewichtentabel->gewicht(i));
    grof.orde = model.c->orde;
    grof.knopen = model.knopen();
    return grof;
}

// Row r of the shipped A on the fine curve in homogeneous coordinates,
// divided out and made whole: the coarse point of a rational curve.
Punt grof_punt(const LMatrix& a, const Kromme& fijn, std::size_t r)
{
    long double x = 0, y = 0, w = 0;
    for (std::size_t c = 0; c < fijn.punten.size(); ++c) {
        x += a[r][c] * fijn.gewichten[c] * fijn.punten[c].X;
        y += a[r][c] * fijn.gewichten[c] * fijn.punten[c].Y;
        w += a[r][c] * fijn.gewichten[c];
    }
    return Punt(static_cast<float>(std::nearbyint(static_cast<double>(x / w))),
                static_cast<float>(std::nearbyint(static_cast<double>(y / w))));
}

LMatrix homogeen(const Kromme& k)
{
    LMatrix h = nul(k.punten.size(), 3);
    for (std::size_t i = 0; i < k.punten.size(); ++i)
        h[i] = {k.gewichten[i] * k.punten[i].X, k.gewichten[i] * k.punten[i].Y, k.gewichten[i]};
    return h;
}

void verwacht_punten(const Kromme& uit, const Kromme& verwacht, double marge)
{
    ASSERT_EQ(uit.aantal_punten(), verwacht.aantal_punten());
    for (int i = 0; i < uit.aantal_punten(); ++i) {
        const auto j = static_cast<std::size_t>(i);
        EXPECT_NEAR(uit.punten[j].X, verwacht.punten[j].X, marge) << i;
        EXPECT_NEAR(uit.punten[j].Y, verwacht.punten[j].Y, marge) << i;
    }
}

}  // namespace

// Every shipped order and level, polynomial and rational: the coarse curve is
// the one of the wavelet step, and the kept details build the fine curve
// again, its points within 0.01 and its weights exactly.
TEST(Multiresolutie, OntledenEnDanOpbouwenGeeftDeKrommeTerug)
{
    std::mt19937 toeval(1966);
    for (const Stap& stap : alle_stappen())
        for (const bool rationeel : {false, true}) {
            SCOPED_TRACE(stap.naam() + (rationeel ? " rationeel" : ""));
            const Tweeschaal& s = tweeschaal(stap);
            const Kromme fijn = fijne_kromme(toeval, stap, rationeel);

            const Ontledingsuitkomst o = ontleed(fijn, s);

            ASSERT_TRUE(o.ontleding) << o.melding;
            const Kromme& grof = o.ontleding->grof;
            EXPECT_EQ(o.ontleding->details.details.size(), static_cast<std::size_t>(stap.segmenten() / 2));
            if (!rationeel) {
                const Kromme stap_grof = stap_van_het_programma(fijn, stap.segmenten());
                verwacht_punten(grof, stap_grof, 0.0);
                EXPECT_EQ(grof.gewichten, stap_grof.gewichten);
                EXPECT_EQ(grof.knopen, stap_grof.knopen);
            } else {
                const auto a = lees_bestand("a." + stap.naam(), static_cast<std::size_t>(stap.grof()),
                                            static_cast<std::size_t>(stap.fijn()));
                ASSERT_TRUE(a);
                for (std::size_t r = 0; r < grof.punten.size(); ++r) {
                    EXPECT_EQ(grof.punten[r].X, grof_punt(*a, fijn, r).X) << r;
                    EXPECT_EQ(grof.punten[r].Y, grof_punt(*a, fijn, r).Y) << r;
                }
            }

            const Krommeuitkomst terug = zet_details_terug(grof, o.ontleding->details, s);

            ASSERT_TRUE(terug.kromme) << terug.melding;
            verwacht_punten(*terug.kromme, fijn, 0.01);
            EXPECT_EQ(terug.kromme->gewichten, fijn.gewichten);
            EXPECT_EQ(terug.kromme->knopen, fijn.knopen);
            EXPECT_EQ(terug.kromme->orde, fijn.orde);
        }
}

// Moving a coarse point and building the fine curve again changes it by the
// refinement of that move alone: compared with a synthesis worked out here,
// with a wavelet basis of our own (the null space of the shipped A) and a
// refinement matrix found by interpolation.
TEST(Multiresolutie, EenVeegbewerkingHoudtDeDetails)
{
    std::mt19937 toeval(1995);
    for (const Stap& stap : alle_stappen())
        for (const bool rationeel : {false, true}) {
            SCOPED_TRACE(stap.naam() + (rationeel ? " rationeel" : ""));
            const Kromme fijn = fijne_kromme(toeval, stap, rationeel);
            const Ontledingsuitkomst o = ontleed(fijn, tweeschaal(stap));
            ASSERT_TRUE(o.ontleding) << o.melding;
            Kromme bewerkt = o.ontleding->grof;
            const std::size_t i = bewerkt.punten.size() / 2;
            const float dx = 350, dy = -220;
            bewerkt.punten[i] = Punt(bewerkt.punten[i].X + dx, bewerkt.punten[i].Y + dy);

            const Krommeuitkomst terug = zet_details_terug(bewerkt, o.ontleding->details, tweeschaal(stap));

            const auto g = static_cast<std::size_t>(stap.grof()), n = static_cast<std::size_t>(stap.fijn());
            const auto a = lees_bestand("a." + stap.naam(), g, n);
            ASSERT_TRUE(a);
            const LMatrix p = verfijning(stap.orde, stap.segmenten()), q = nulruimte(*a);
            const LMatrix ontbonden = los_op(naast_elkaar(p, q), homogeen(fijn));
            LMatrix c(ontbonden.begin(), ontbonden.begin() + static_cast<std::ptrdiff_t>(g));
            const LMatrix d(ontbonden.begin() + static_cast<std::ptrdiff_t>(g), ontbonden.end());
            c[i][0] += c[i][2] * dx;
            c[i][1] += c[i][2] * dy;
            LMatrix verwacht = product(p, c);
            const LMatrix qd = product(q, d);
            ASSERT_TRUE(terug.kromme) << terug.melding;
            bool bewogen = false;
            for (std::size_t r = 0; r < n; ++r) {
                const long double w = verwacht[r][2] + qd[r][2];
                EXPECT_NEAR(terug.kromme->punten[r].X, static_cast<double>((verwacht[r][0] + qd[r][0]) / w), 0.01) << r;
                EXPECT_NEAR(terug.kromme->punten[r].Y, static_cast<double>((verwacht[r][1] + qd[r][1]) / w), 0.01) << r;
                EXPECT_NEAR(terug.kromme->gewichten[r], static_cast<double>(w), 1e-9 * static_cast<double>(w)) << r;
                const bool geraakt = p[r][i] != 0.0L;
                bewogen = bewogen || geraakt;
                if (!geraakt) {
                    EXPECT_NEAR(terug.kromme->punten[r].X, fijn.punten[r].X, 0.01) << r;
                    EXPECT_NEAR(terug.kromme->punten[r].Y, fijn.punten[r].Y, 0.01) << r;
                }
            }
            EXPECT_TRUE(bewogen);
            EXPECT_EQ(terug.kromme->gewichten, fijn.gewichten);
        }
}

// Two steps in a row keep two levels; taking them off the stack in turn
// gives each finer curve back.
TEST(Multiresolutie, NiveausKomenOpHunBeurtVanDeStapelTerug)
{
    std::mt19937 toeval(3);
    const Stap fijnste{4, 4}, midden{3, 4};
    const Kromme fijn = fijne_kromme(toeval, fijnste, true);
    DetailStapel stapel;
    const Ontledingsuitkomst eerste = ontleed(fijn, tweeschaal(fijnste));
    ASSERT_TRUE(eerste.ontleding);
    stapel.leg_op(eerste.ontleding->details);
    const Ontledingsuitkomst tweede = ontleed(eerste.ontleding->grof, tweeschaal(midden));
    ASSERT_TRUE(tweede.ontleding);
    stapel.leg_op(tweede.ontleding->details);
    ASSERT_EQ(stapel.hoogte(), 2);
    EXPECT_EQ(stapel.bovenste()->segmenten, 8);

    const auto boven = stapel.neem_af();
    const Krommeuitkomst acht = zet_details_terug(tweede.ontleding->grof, *boven, tweeschaal(midden));
    ASSERT_TRUE(acht.kromme) << acht.melding;
    verwacht_punten(*acht.kromme, eerste.ontleding->grof, 0.01);
    const Krommeuitkomst zestien = zet_details_terug(*acht.kromme, *stapel.neem_af(), tweeschaal(fijnste));
    ASSERT_TRUE(zestien.kromme) << zestien.melding;
    verwacht_punten(*zestien.kromme, fijn, 0.01);
    EXPECT_EQ(zestien.kromme->gewichten, fijn.gewichten);
    EXPECT_TRUE(stapel.leeg());
    EXPECT_FALSE(stapel.neem_af());
}

// Details that no longer fit the coarse curve, or a result with a weight of 0
// or less: refused with the reason, no curve.
TEST(Multiresolutie, WeigertDetailsDieNietPassen)
{
    std::mt19937 toeval(8);
    const Stap stap{3, 4};
    const Tweeschaal& s = tweeschaal(stap);
    const Kromme fijn = fijne_kromme(toeval, stap, true);
    const Ontledingsuitkomst o = ontleed(fijn, s);
    ASSERT_TRUE(o.ontleding) << o.melding;

    Kromme meer = o.ontleding->grof;
    meer.punten.push_back(Punt(0, 0));
    meer.gewichten.push_back(1);
    meer.knopen.push_back(meer.knopen.back() + 1);
    const Krommeuitkomst te_veel = zet_details_terug(meer, o.ontleding->details, s);
    EXPECT_FALSE(te_veel.kromme);
    EXPECT_EQ(te_veel.melding,
              "De details kunnen niet worden teruggezet: ze horen bij een kromme van orde 4 met 7 punten.");

    Kromme licht = o.ontleding->grof;
    for (std::size_t i = 0; i < licht.gewichten.size(); ++i)
        licht.gewichten[i] = i == 3 ? 1.0 : 1e-3;
    const Krommeuitkomst negatief = zet_details_terug(licht, o.ontleding->details, s);
    EXPECT_FALSE(negatief.kromme);
    EXPECT_NE(negatief.melding.find("een gewicht van 0 of kleiner"), std::string::npos) << negatief.melding;

    const Krommeuitkomst andere_stap = zet_details_terug(o.ontleding->grof, o.ontleding->details, tweeschaal({3, 5}));
    EXPECT_FALSE(andere_stap.kromme);

    Kromme kort = fijn;
    kort.punten.pop_back();
    kort.gewichten.pop_back();
    kort.knopen.pop_back();
    const Ontledingsuitkomst fout = ontleed(kort, s);
    EXPECT_FALSE(fout.ontleding);
    EXPECT_EQ(fout.melding,
              "De details van de wavelettransformatie kunnen niet worden bewaard: de kromme heeft niet "
              "de vorm van deze stap (orde 4 met 11 punten).");
}

// The files of one step are read as a pair that must fit together: a missing
// or short wavelet file, or one whose wavelets are not orthogonal to the
// coarse space, gives no two-scale relation.
TEST(Multiresolutie, LeestAlleenBijElkaarPassendeBestandsparen)
{
    TijdelijkeMap map;
    const fs::path eigen = map.pad() / "Wavelet";
    fs::create_directories(eigen);
    fs::copy_file(waveletmap / "a.3.4", eigen / "a.3.4");
    EXPECT_FALSE(Tweeschaal::lees(eigen, 4, 8));  // no q.3.4
    fs::copy_file(waveletmap / "q.3.5", eigen / "q.3.4");
    EXPECT_FALSE(Tweeschaal::lees(eigen, 4, 8));  // rows of another length
    {
        std::ofstream q(eigen / "q.3.4", std::ios::trunc);
        for (int i = 0; i < 4 * 11; ++i)
            q << (i % 5 == 0 ? "1               " : "0.25            ") << (i % 11 == 10 ? "\n" : "");
    }
    EXPECT_FALSE(Tweeschaal::lees(eigen, 4, 8));  // not orthogonal
    fs::copy_file(waveletmap / "q.3.4", eigen / "q.3.4", fs::copy_options::overwrite_existing);
    EXPECT_TRUE(Tweeschaal::lees(eigen, 4, 8));
    EXPECT_FALSE(Tweeschaal::lees(eigen, 4, 6));  // no level of 6 segments
}
