// "&Afgeleiden", "K&rommingskam" and the continuity under the knots of the
// strip, in the editor: what they draw, what the status bar says, and that
// they store no version.
#include <algorithm>
#include <gtest/gtest.h>

#include <cmath>

#include "curve/KrommeWaarde.h"
#include "analyse/Krommingskam.h"
#include "editor/AfgeleidenBeeld.h"
#include "editor/BollenBeeld.h"
#include "editor/StrookContinuiteit.h"
#include "platform/Muis.h"
#include "storage/Opslag.h"
#include "support/EditorOpstelling.h"
#include "support/Krommen.h"

using Soort = OpnameTekenvlak::Soort;

namespace {

std::vector<OpnameTekenvlak::Opname> in_kleur(const OpnameTekenvlak& doek, Soort soort, Kleur kleur)
{
    std::vector<OpnameTekenvlak::Opname> uit;
    for (const auto& o : doek.na_laatste_wis(soort))
        if (o.kleur == kleur)
            uit.push_back(o);
    return uit;
}

// The lines of an arrow: those of its colour at the widest width (a label
// moved clear of another keeps a thinner line to its place).
std::vector<OpnameTekenvlak::Opname> pijllijnen(const OpnameTekenvlak& doek, Kleur kleur)
{
    std::vector<OpnameTekenvlak::Opname> lijnen = in_kleur(doek, Soort::Lijn, kleur), uit;
    int breedst = 0;
    for (const auto& l : lijnen)
        breedst = std::max(breedst, l.lijndikte);
    for (const auto& l : lijnen)
        if (l.lijndikte == breedst)
            uit.push_back(l);
    return uit;
}

bool heeft_tekst(const OpnameTekenvlak& doek, const std::string& begin)
{
    for (const auto& o : doek.na_laatste_wis(Soort::Tekst))
        if (o.tekst.rfind(begin, 0) == 0)
            return true;
    return false;
}

}  // namespace

class AnalyseEditorTest : public ::testing::Test {
protected:
    void SetUp() override { o.start(); }
    Tolvane& t() { return o.t(); }
    // Seven points of order 4, open uniform.
    void kromme()
    {
        ASSERT_TRUE(o.maak_kromme(4, {Punt(1500, 6000), Punt(2500, 1500), Punt(5000, 1200), Punt(6500, 4000),
                                      Punt(8000, 6500), Punt(10000, 5000), Punt(11000, 1500)}));
    }
    // The curve point at t, as the test evaluates it.
    leerboek::Punt2 punt(double u) { return krommen::punt_op(als_kromme(t().kromme()), u); }
    EditorOpstelling o;
};

TEST_F(AnalyseEditorTest, AfgeleidenVolgenDeMuisZonderVersie)
{
    EXPECT_FALSE(t().commandostatus().menu(Menu::mntBeeldAfgeleiden).enabled);
    kromme();
    const int versie = t().opslag().versie();
    ASSERT_TRUE(t().kies_menu(Menu::mntBeeldAfgeleiden));
    EXPECT_TRUE(t().commandostatus().menu(Menu::mntBeeldAfgeleiden).checked);

    const double u = 1.3;
    const leerboek::Punt2 p = punt(u);
    t().Doek_MouseMove(muis::geen, static_cast<float>(p[0]), static_cast<float>(p[1]));
    EXPECT_NE(t().statustekst().find("|C\u2032| = "), std::string::npos) << t().statustekst();
    EXPECT_NE(t().statustekst().find("\u03ba = "), std::string::npos);

    // The shaft of C' from the curve point along the tangent (central differences here).
    const auto schachten = pijllijnen(o.Doek, AfgeleidenBeeld::eerste_kleur);
    ASSERT_EQ(schachten.size(), 3u) << "the shaft and two strokes of its head";
    const double tp = t().instrumentparameter();
    const leerboek::Punt2 voor = punt(tp - 1e-5), na = punt(tp + 1e-5), hier = punt(tp);
    EXPECT_NEAR(schachten[0].x1, hier[0], 0.5);
    EXPECT_NEAR(schachten[0].y1, hier[1], 0.5);
    const double dx = schachten[0].x2 - schachten[0].x1, dy = schachten[0].y2 - schachten[0].y1;
    const double tx = na[0] - voor[0], ty = na[1] - voor[1];
    EXPECT_NEAR((dx * ty - dy * tx) / std::hypot(dx, dy) / std::hypot(tx, ty), 0, 1e-4);
    EXPECT_GT(dx * tx + dy * ty, 0);
    EXPECT_EQ(pijllijnen(o.Doek, AfgeleidenBeeld::tweede_kleur).size(), 3u);
    EXPECT_EQ(in_kleur(o.Doek, Soort::Cirkel, AfgeleidenBeeld::cirkel_kleur).size(), 1u);
    EXPECT_TRUE(heeft_tekst(o.Doek, "C\u2032 \u00d7 "));
    EXPECT_TRUE(heeft_tekst(o.Doek, "C\u2033 \u00d7 "));
    EXPECT_TRUE(heeft_tekst(o.Doek, "r = "));
    EXPECT_EQ(t().opslag().versie(), versie);

    t().kies_menu(Menu::mntBeeldAfgeleiden);
    EXPECT_TRUE(in_kleur(o.Doek, Soort::Lijn, AfgeleidenBeeld::eerste_kleur).empty());
    EXPECT_EQ(t().statustekst().find("C\u2032"), std::string::npos);
    EXPECT_EQ(t().opslag().versie(), versie);
}

// A triple knot of a cubic is C0: its join is ringed from both sides, and
// with the mouse there both one-sided derivatives are drawn.
TEST_F(AnalyseEditorTest, EenHoekToontBeideKanten)
{
    kromme();
    KnoopVector& vec = t().kromme_voor_test().vec;
    ASSERT_EQ(vec.knopenlengte(), 11);
    vec.zet_knoop(4, 2), vec.zet_knoop(5, 2), vec.zet_knoop(6, 2);
    t().kies_menu(Menu::mntBeeldAfgeleiden);
    EXPECT_EQ(in_kleur(o.Doek, Soort::Cirkel, AfgeleidenBeeld::naad_kleur).size(), 2u);
    EXPECT_TRUE(heeft_tekst(o.Doek, "C0"));

    const leerboek::Punt2 p = punt(2.0);
    t().Doek_MouseMove(muis::geen, static_cast<float>(p[0]), static_cast<float>(p[1]));
    const std::string status = t().statustekst();
    EXPECT_NE(status.find("(C0): links"), std::string::npos) << status;
    EXPECT_NE(status.find("; rechts"), std::string::npos) << status;
    // The left side in a paler shade, the right one in the arrow's colour.
    EXPECT_EQ(pijllijnen(o.Doek, AfgeleidenBeeld::eerste_kleur).size(), 3u);
    EXPECT_TRUE(heeft_tekst(o.Doek, "C\u2032 \u00d7 ") && heeft_tekst(o.Doek, "C\u2032"));
    int links = 0;
    for (const auto& o : o.Doek.na_laatste_wis(Soort::Tekst))
        links += o.tekst.find("(links)") != std::string::npos;
    EXPECT_EQ(links, 2);
}

TEST_F(AnalyseEditorTest, KrommingskamMetZijnSchaal)
{
    kromme();
    const std::size_t zonder = o.Doek.na_laatste_wis(Soort::Lijn).size();
    ASSERT_TRUE(t().kies_menu(Menu::mntBeeldKrommingskam));
    EXPECT_TRUE(t().commandostatus().menu(Menu::mntBeeldKrommingskam).checked);
    EXPECT_TRUE(heeft_tekst(o.Doek, "krommingskam \u00d7 "));
    // Four intervals of a quarter of the teeth each, one row: a line a tooth and one between two tops.
    EXPECT_EQ(o.Doek.na_laatste_wis(Soort::Lijn).size() - zonder, 2u * analyse::kam_monsters - 1);
    for (const auto& tekst : o.Doek.na_laatste_wis(Soort::Tekst))
        if (tekst.tekst.rfind("krommingskam", 0) == 0) {
            const Vak vak = o.Doek.tekstvak(tekst.x1, tekst.y1, tekst.tekst);
            EXPECT_GE(vak.x1, o.Doek.ScaleLeft());
            EXPECT_LE(vak.x2, o.Doek.ScaleLeft() + o.Doek.ScaleWidth() + 1);
        }
    // A point drag repaints it all, so the comb follows.
    o.sleep(5000, 1200, 5200, 1800);
    EXPECT_TRUE(heeft_tekst(o.Doek, "krommingskam \u00d7 "));
    t().kies_menu(Menu::mntBeeldKrommingskam);
    EXPECT_FALSE(heeft_tekst(o.Doek, "krommingskam \u00d7 "));
}

// The labels name the multiplicity counted here and the continuity k - 1 - m,
// lie apart and inside the strip at every presentation size.
TEST_F(AnalyseEditorTest, ContinuiteitOnderDeKnopen)
{
    kromme();
    t().kies_menu(Menu::mntBeeldKnopenVector);
    KnoopVector& vec = t().kromme_voor_test().vec;
    vec.zet_knoop(5, 2), vec.zet_knoop(6, 2);  // knots 0 0 0 0 1 2 2 4 4 4 4 after moving
    vec.zet_knoop(4, 1);
    t().Doek_Paint();
    auto multipliciteit = [&](double v) {
        int m = 0;
        for (int i = 0; i < vec.knopenlengte(); ++i)
            m += vec.knoop(i) == v;
        return m;
    };
    for (Menu factor : {Menu::mntBeeldPresentatie, Menu::mntBeeldPresentatieAnderhalf, Menu::mntBeeldPresentatieTwee,
                        Menu::mntBeeldPresentatieDrie}) {
        if (factor != Menu::mntBeeldPresentatie)
            t().kies_menu(factor);
        const auto labels = continuiteit_labels(o.Knopen, t().kromme(), t().strook(), t().stijl());
        ASSERT_FALSE(labels.empty());
        std::vector<Vak> vakken;
        for (const StrookLabel& l : labels) {
            const Vak vak = o.Knopen.tekstvak(l.x, l.y, l.tekst);
            for (const Vak& ander : vakken)
                EXPECT_TRUE(vak.x1 >= ander.x2 || vak.x2 <= ander.x1) << l.tekst;
            EXPECT_LE(vak.x2, o.Knopen.ScaleLeft() + o.Knopen.ScaleWidth());
            vakken.push_back(vak);
        }
        if (factor == Menu::mntBeeldPresentatie) {
            ASSERT_EQ(labels.size(), 2u);
            EXPECT_EQ(labels[0].tekst, std::to_string(multipliciteit(1)) + "\u00d7 C2");
            EXPECT_EQ(labels[1].tekst, " C1") << "beside the strip's own 2×";
            EXPECT_EQ(multipliciteit(2), 2);
        }
    }
    // With more knots than the strip has room for, some are left out, none overprinted.
    t().kies_menu(Menu::mntBeeldPresentatie);
    ASSERT_FALSE(t().presentatie());
    for (int i = 0; i < 200; ++i)
        o.klik(3000.f + i, 3000.f);
    t().Doek_Paint();
    const auto veel = continuiteit_labels(o.Knopen, t().kromme(), t().strook(), t().stijl());
    EXPECT_LT(veel.size(), 200u);
    EXPECT_FALSE(veel.empty());
}

// The disks' areas are the shares of the basis functions (rational here),
// summing to the area of the whole disk; the basis window writes them.
TEST_F(AnalyseEditorTest, GewichtsbollenMetHunAandelen)
{
    kromme();
    t().kromme_voor_test().gewichten.zet_gewichten(3, 4.0);
    t().kromme_voor_test().zoek_grootste_gewicht();
    t().kies_menu(Menu::mntBeeldBasisfuncties);
    ASSERT_TRUE(t().kies_menu(Menu::mntBeeldGewichtsbollen));
    const double u = 2.4;
    const leerboek::Punt2 p = punt(u);
    t().Doek_MouseMove(muis::geen, static_cast<float>(p[0]), static_cast<float>(p[1]));
    const double tp = t().instrumentparameter();
    const Kromme k = als_kromme(t().kromme());
    const int l = leerboek::interval(k.knopen, k.orde, tp);
    double noemer = 0;
    for (int i = 0; i < k.aantal_punten(); ++i)
        noemer += k.gewichten[i] * leerboek::basis(k.knopen, k.orde, i, l, tp);
    const double totaal = BollenBeeld::totale_straal(o.Doek, t().stijl());
    int schijven = 0;
    double oppervlak = 0;
    for (const auto& c : o.Doek.na_laatste_wis(Soort::Cirkel)) {
        if (!c.vol || c.x2 == t().stijl().controle_straal())
            continue;  // the control points themselves
        for (int i = 0; i < k.aantal_punten(); ++i)
            if (c.x1 == k.punten[i].X && c.y1 == k.punten[i].Y) {
                const double aandeel = k.gewichten[i] * leerboek::basis(k.knopen, k.orde, i, l, tp) / noemer;
                EXPECT_NEAR(c.x2 * c.x2 / (totaal * totaal), aandeel, 1e-9) << "point " << i;
                ++schijven;
                oppervlak += c.x2 * c.x2;
            }
    }
    EXPECT_EQ(schijven, k.orde) << "the k points of the segment";
    EXPECT_NEAR(oppervlak, totaal * totaal, 1e-6 * totaal * totaal);
    int regels = 0;
    for (const auto& tekst : o.basis.na_laatste_wis(Soort::Tekst))
        regels += tekst.tekst.rfind("P", 0) == 0 && tekst.tekst.find(": ") != std::string::npos;
    EXPECT_EQ(regels, k.orde);
}

TEST(SchaalTekst, RondeGetallenLeesbaar)
{
    EXPECT_EQ(schaal_tekst(0.05), "0.05");
    EXPECT_EQ(schaal_tekst(2000), "2000");
    EXPECT_EQ(schaal_tekst(5e6), "5000000");
    EXPECT_EQ(schaal_tekst(2e7), "2\u00b710\u2077");
    EXPECT_EQ(schaal_tekst(1e-7), "1\u00b710\u207b\u2077");
    EXPECT_EQ(schaal_tekst(5e12), "5\u00b710\u00b9\u00b2");
    EXPECT_EQ(schaal_tekst(0), "0");
}

// Curves no user makes by hand but a file can hold: every knot at one place
// inside, points on top of each other, coordinates far out, extreme weights.
// Every view of smoothness draws them without failing and the model stays.
TEST_F(AnalyseEditorTest, VreemdeKrommenBrekenNiets)
{
    kromme();
    for (Menu m : {Menu::mntBeeldAfgeleiden, Menu::mntBeeldKrommingskam, Menu::mntBeeldGewichtsbollen,
                   Menu::mntBeeldKnopenVector, Menu::mntBeeldBasisfuncties})
        ASSERT_TRUE(t().kies_menu(m));
    const std::vector<std::vector<double>> knopen = {
        {0, 0, 0, 0, 2, 2, 2, 4, 4, 4, 4}, {0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 1}, {-1e20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1e20}};
    for (const auto& t_knopen : knopen)
        for (float schaal : {0.0f, 1.0f, 1e15f}) {
            KrommeToestand& k = t().kromme_voor_test();
            for (int i = 0; i <= k.c.graad(); ++i)
                k.c.zet_punt(i, Punt(schaal * (i % 3), schaal * (i % 2)));
            for (int i = 0; i < static_cast<int>(t_knopen.size()); ++i)
                k.vec.zet_knoop(i, t_knopen[i]);
            k.gewichten.zet_gewichten(2, 32), k.gewichten.zet_gewichten(3, 1.0 / 32);
            k.zoek_grootste_gewicht();
            t().Doek_Paint();
            t().Doek_MouseMove(muis::geen, 100, 100);
            t().Doek_MouseMove(muis::geen, 5000, 3000);
            EXPECT_EQ(t().kromme().c.graad(), 6);
        }
}
