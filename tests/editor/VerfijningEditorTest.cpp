// Raising the order, removing a knot on the strip and the faint previous
// curve, through the editor's menus and mouse handlers. Curves are compared
// by de Boor's algorithm written in the tests (support/Krommen.h).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "editor/VorigeKromme.h"
#include "geometry/coordinaten.h"
#include "platform/Muis.h"
#include "storage/Opslag.h"
#include "support/EditorOpstelling.h"
#include "support/Waveletbestanden.h"
#include "support/Krommen.h"
#include "support/ModelControle.h"

namespace {

using Soort = OpnameTekenvlak::Soort;

// A wavy polygon across the canvas.
std::vector<Punt> punten(int aantal)
{
    std::vector<Punt> p;
    for (int i = 0; i < aantal; ++i)
        p.emplace_back(800.f + 1100.f * i, i % 2 ? 1200.f + 300.f * i : 5200.f - 200.f * i);
    return p;
}

// Weights from 1/4 to 4 that vary along the polygon, found as the weights
// window would leave them.
void maak_rationeel(Tolvane& t)
{
    KrommeToestand& k = t.kromme_voor_test();
    for (int i = 0; i <= k.c.graad(); ++i)
        k.gewichten.zet_gewichten(i, std::exp2((i * 5 % 7) / 1.5 - 2));
    k.zoek_grootste_gewicht();
}

double grootste_gewicht_van(const Kromme& k) { return *std::max_element(k.gewichten.begin(), k.gewichten.end()); }

// One version more, holding the curve shown.
void verwacht_een_versie(EditorOpstelling& o, int versie_voor)
{
    EXPECT_EQ(o.t().opslag().versie(), versie_voor + 1);
    EXPECT_EQ(o.t().opslag().maxversie(), versie_voor + 1);
    EXPECT_EQ(verschil_met_bestand(o.t(), o.versie_bytes(o.t().opslag().versie())), "");
}

// The first knot index at which the knots differ from those before.
int nieuwe_knoop(const std::vector<double>& voor, const Kromme& na)
{
    return static_cast<int>(std::mismatch(voor.begin(), voor.end(), na.knopen.begin()).first - voor.begin());
}

}  // namespace

// The same curve of one order more: within 0.01 units on its domain, with
// every knot value once more, as one version, for plain and rational curves
// on both layouts.
TEST(VerfijningEditor, OrdeVerhogenHoudtDeKromme)
{
    for (int orde = 2; orde <= 5; ++orde)
        for (const bool rationeel : {false, true})
            for (const Menu indeling : {Menu::mntBewerkenKnopenOpenUniform, Menu::mntBewerkenKnopenZetuniform}) {
                SCOPED_TRACE("orde " + std::to_string(orde) + (rationeel ? ", rationeel " : " ") + menu_naam(indeling));
                EditorOpstelling o;
                o.start();
                ASSERT_TRUE(o.maak_kromme(orde, punten(7)));
                ASSERT_TRUE(o.t().kies_menu(indeling));
                if (rationeel)
                    maak_rationeel(o.t());
                const Kromme voor = kromme_van(o.t());
                const int versie = o.t().opslag().versie();
                EXPECT_TRUE(o.t().commandostatus().menu(Menu::mntBewerkenOrdeVerhogen).enabled);

                ASSERT_TRUE(o.t().kies_menu(Menu::mntBewerkenOrdeVerhogen));

                EXPECT_TRUE(o.dialogen.meldingen.empty());
                const Kromme na = kromme_van(o.t());
                ASSERT_EQ(na.orde, orde + 1);
                ASSERT_FALSE(na.gebrek()) << *na.gebrek();
                EXPECT_EQ(na.domein_begin(), voor.domein_begin());
                EXPECT_EQ(na.domein_einde(), voor.domein_einde());
                EXPECT_LE(krommen::afstand(voor, na), 0.01);
                for (int j = orde - 1; j <= voor.aantal_punten(); ++j) {  // the knots of the domain
                    const double v = voor.knopen[static_cast<std::size_t>(j)];
                    EXPECT_EQ(std::count(na.knopen.begin(), na.knopen.end(), v),
                              std::count(voor.knopen.begin(), voor.knopen.end(), v) + 1)
                        << v;
                }
                EXPECT_EQ(o.t().gewichten().get_grootste_gewicht(), grootste_gewicht_van(na));
                verwacht_een_versie(o, versie);
            }
}

// Far from the origin, where single precision cannot hold the raised curve
// within 0.01 units, the order stays: a message says how far the curve
// would move, and the curve, the version counters and every version file
// stay as they were.
TEST(VerfijningEditor, OrdeVerhogenDatNietKanVeranderdNiets)
{
    EditorOpstelling o;
    o.start();
    std::vector<Punt> ver = punten(7);
    for (Punt& p : ver)
        p.X += 3.0e7f;
    ASSERT_TRUE(o.maak_kromme(4, ver));
    const ModelMoment voor = neem_moment(o.t());
    const auto bestanden = o.versiebestanden();

    ASSERT_TRUE(o.t().kies_menu(Menu::mntBewerkenOrdeVerhogen));

    ASSERT_EQ(o.dialogen.meldingen.size(), 1u);
    EXPECT_TRUE(std::regex_match(o.dialogen.meldingen[0].tekst,
                                 std::regex(R"(De orde kan niet worden verhoogd: de kromme zou [0-9]+\.[0-9]{2})"
                                            R"( eenheden verschuiven, meer dan 0\.01\.)")))
        << o.dialogen.meldingen[0].tekst;
    EXPECT_EQ(neem_moment(o.t()), voor);
    EXPECT_EQ(o.versiebestanden(), bestanden);
    EXPECT_EQ(o.t().vorige_kromme().kromme(), nullptr);
}

// A knot inserted with a click on the curve and removed with a right click
// on the strip gives the curve before back: the same knots, the points within
// 0.01 units, each step one version.
TEST(VerfijningEditor, EenIngevoegdeKnoopGaatWeer)
{
    for (const int orde : {3, 4})
        for (const bool rationeel : {false, true}) {
            SCOPED_TRACE("orde " + std::to_string(orde) + (rationeel ? ", rationeel" : ""));
            EditorOpstelling o;
            o.start();
            ASSERT_TRUE(o.maak_kromme(orde, punten(7)));
            if (rationeel)
                maak_rationeel(o.t());
            const Kromme voor = kromme_van(o.t());
            const auto punt = krommen::punt_op(voor, 0.37 * voor.domein_begin() + 0.63 * voor.domein_einde());
            ASSERT_TRUE(o.t().kies_menu(Menu::mntBewerkenSplinePunt));
            o.klik(static_cast<float>(punt[0]), static_cast<float>(punt[1]));
            const Kromme ingevoegd = kromme_van(o.t());
            ASSERT_EQ(ingevoegd.aantal_punten(), voor.aantal_punten() + 1);
            const int versie = o.t().opslag().versie();

            ASSERT_TRUE(o.t().kies_menu(Menu::mntBewerkenKnoopVerwijderen));
            o.rechtsklik_op_knoop(nieuwe_knoop(voor.knopen, ingevoegd));

            EXPECT_TRUE(o.dialogen.meldingen.empty()) << o.dialogen.meldingen.front().tekst;
            const Kromme na = kromme_van(o.t());
            EXPECT_EQ(na.knopen, voor.knopen);
            ASSERT_EQ(na.aantal_punten(), voor.aantal_punten());
            for (std::size_t i = 0; i < voor.punten.size(); ++i) {
                EXPECT_NEAR(na.punten[i].X, voor.punten[i].X, 0.01) << i;
                EXPECT_NEAR(na.punten[i].Y, voor.punten[i].Y, 0.01) << i;
                EXPECT_NEAR(na.gewichten[i], voor.gewichten[i], 1e-6 * voor.gewichten[i]) << i;
            }
            EXPECT_LE(krommen::afstand(voor, na), 0.01);
            verwacht_een_versie(o, versie);
        }
}

// A knot the curve needs, or one outside the domain, stays: the message says
// why (how far the curve would move), and the curve, the version counters
// and every version file stay as they were. A right drag in the mode moves
// nothing either.
TEST(VerfijningEditor, EenKnoopDieNietKanGaanBlijft)
{
    struct Geval {
        int index;
        const char* reden;  // a regular expression
    };
    const Geval gevallen[] = {
        {4, R"(de kromme zou ([0-9]+\.[0-9]{2}) eenheden verschuiven, meer dan 0\.50)"},
        {0, "hij ligt buiten het domein van de kromme"},
    };
    for (const Geval& g : gevallen) {
        SCOPED_TRACE(g.index);
        EditorOpstelling o;
        o.start();
        ASSERT_TRUE(o.maak_kromme(3, punten(6)));
        ASSERT_TRUE(o.t().kies_menu(Menu::mntBewerkenKnopenZetuniform));
        ASSERT_TRUE(o.t().kies_menu(Menu::mntBewerkenKnoopVerwijderen));
        const ModelMoment voor = neem_moment(o.t());
        const auto bestanden = o.versiebestanden();
        const double waarde = o.t().kromme().vec.knoop(g.index);
        const float x = o.strookpositie(g.index);

        o.t().Knopen_MouseDown(muis::rechts, x, 700);
        o.t().Knopen_MouseMove(muis::rechts, x + 600, 700);
        o.t().Knopen_MouseUp(muis::rechts, x + 600, 700);

        ASSERT_EQ(o.dialogen.meldingen.size(), 1u);
        const std::string& tekst = o.dialogen.meldingen[0].tekst;
        std::smatch m;
        EXPECT_TRUE(std::regex_match(
            tekst, m,
            std::regex("Knoop " + std::to_string(g.index) + " \\(" + std::to_string(static_cast<int>(waarde)) +
                       "\\) kan niet worden verwijderd: " + g.reden + "\\. De kromme is niet veranderd\\.")))
            << tekst;
        if (m.size() > 1) {
            EXPECT_GT(std::stod(m[1]), 0.5);
        }
        EXPECT_EQ(o.dialogen.meldingen[0].titel, "Tolvane");
        EXPECT_EQ(neem_moment(o.t()), voor);
        EXPECT_EQ(o.versiebestanden(), bestanden);
        EXPECT_EQ(o.t().vorige_kromme().kromme(), nullptr);
    }
}

// The removal mode is a check item that shows the knot strip and says in the
// status bar what a right click there does, beside a canvas mode; switched
// off, a right drag on the strip moves the knot again.
TEST(VerfijningEditor, DeVerwijdermodus)
{
    EditorOpstelling o;
    o.start();
    Tolvane& t = o.t();
    EXPECT_FALSE(t.commandostatus().menu(Menu::mntBewerkenKnoopVerwijderen).enabled) << "no curve yet";
    ASSERT_TRUE(o.maak_kromme(3, punten(6)));
    ASSERT_FALSE(t.knopenstat());  // setting the order hides the strip

    ASSERT_TRUE(t.kies_menu(Menu::mntBewerkenKnoopVerwijderen));
    EXPECT_TRUE(t.verwijdermodus());
    EXPECT_TRUE(t.commandostatus().menu(Menu::mntBewerkenKnoopVerwijderen).checked);
    EXPECT_TRUE(t.knopenstat());
    EXPECT_TRUE(t.commandostatus().menu(Menu::mntBeeldKnopenVector).checked);
    EXPECT_GT(o.Knopen.hoogte(), 0);
    EXPECT_EQ(t.modustekst(), "Rechtsklik op een knoop in de strook verwijdert hem");
    ASSERT_TRUE(t.kies_menu(Menu::mntBewerkenSplinePunt));
    EXPECT_EQ(t.modustekst(),
              "Klik op de kromme voegt een knoop in; Rechtsklik op een knoop in de strook verwijdert hem");
    ASSERT_TRUE(t.kies_menu(Menu::mntBewerkenSplinePunt));

    // Back to before the order: the mode has nothing to work on, and can be switched off.
    while (t.kromme().c.orde > 0)
        ASSERT_TRUE(t.kies_menu(Menu::mntBewerkenUndo));
    EXPECT_EQ(t.modustekst(), "Knoop verwijderen: zonder kromme doet een klik niets");
    EXPECT_TRUE(t.commandostatus().menu(Menu::mntBewerkenKnoopVerwijderen).enabled);
    while (t.kromme().c.orde <= 0)
        ASSERT_TRUE(t.kies_menu(Menu::mntBewerkenRedo));
    ASSERT_TRUE(t.kies_menu(Menu::mntBewerkenKnoopVerwijderen));
    EXPECT_FALSE(t.verwijdermodus());
    EXPECT_FALSE(t.commandostatus().menu(Menu::mntBewerkenKnoopVerwijderen).checked);
    EXPECT_EQ(t.modustekst(), "");

    const int versie = t.opslag().versie();
    const double knoop = t.kromme().vec.knoop(4);
    const float x = o.strookpositie(4);
    t.Knopen_MouseDown(muis::rechts, x, 700);
    t.Knopen_MouseMove(muis::rechts, x + 300, 700);
    t.Knopen_MouseUp(muis::rechts, x + 300, 700);
    EXPECT_GT(t.kromme().vec.knoop(4), knoop);
    EXPECT_EQ(t.opslag().versie(), versie + 1);
    EXPECT_TRUE(o.dialogen.meldingen.empty());
}

// The faint lines of the last drawing of the canvas: the polygon edges in
// the faint line colour, and how many lines the faint curve colour has and
// how far their ends lie from the curve before.
struct VageLijnen {
    std::vector<std::pair<Punt, Punt>> randen;
    int krommelijnen = 0;
    double verste = 0;
};

VageLijnen vage_lijnen(EditorOpstelling& o, const Kromme& voor)
{
    const TekenStijl& s = o.t().stijl();
    const Kleur lijn = VorigeKromme::vervaagd(s.lijnkleur, s.doekkleur);
    const Kleur kromme = VorigeKromme::vervaagd(s.krommekleur, s.doekkleur);
    std::vector<leerboek::Punt2> op_de_kromme;
    const double van = voor.domein_begin(), tot = voor.domein_einde();
    for (int i = 0; i <= 4000; ++i)
        op_de_kromme.push_back(krommen::punt_op(voor, i == 4000 ? tot : van + (tot - van) * i / 4000));
    VageLijnen uit;
    for (const auto& l : o.Doek.na_laatste_wis(Soort::Lijn)) {
        if (l.kleur == lijn)
            uit.randen.push_back({Punt(static_cast<float>(l.x1), static_cast<float>(l.y1)),
                                  Punt(static_cast<float>(l.x2), static_cast<float>(l.y2))});
        if (l.kleur != kromme)
            continue;
        ++uit.krommelijnen;
        double dichtst = INFINITY;
        for (const auto& q : op_de_kromme)
            dichtst = std::min(dichtst, std::hypot(q[0] - l.x2, q[1] - l.y2));
        uit.verste = std::max(uit.verste, dichtst);
    }
    return uit;
}

// After each refinement command, with "V&orige kromme" on, the curve before
// it is drawn under the new one: its polygon edge by edge and its curve, in
// faint shades of their colours. Switched off it is kept but not drawn. The
// next change of the curve (a point dragged) takes it away, and so does an undo.
TEST(VerfijningEditor, DeVorigeKrommeTotDeVolgendeWijziging)
{
    struct Geval {
        const char* naam;
        int orde, punten;
        std::optional<Menu> voorbereiding;
        std::function<void(EditorOpstelling&)> commando;
    };
    auto menu = [](Menu m) { return [m](EditorOpstelling& o) { ASSERT_TRUE(o.t().kies_menu(m)); }; };
    const Geval gevallen[] = {
        {"invoegen", 3, 5, std::nullopt,
         [](EditorOpstelling& o) {
             const Kromme k = kromme_van(o.t());
             const auto p = krommen::punt_op(k, (k.domein_begin() + 2 * k.domein_einde()) / 3);
             ASSERT_TRUE(o.t().kies_menu(Menu::mntBewerkenSplinePunt));
             o.klik(static_cast<float>(p[0]), static_cast<float>(p[1]));
         }},
        {"helft", 3, 5, std::nullopt, menu(Menu::mntBewerkenSplineHelft)},
        {"wavelet", 3, 4, std::nullopt, menu(Menu::mntBewerkenWavelet)},
        {"details", 3, 4, Menu::mntBewerkenWavelet, menu(Menu::mntBewerkenDetails)},
        {"orde", 4, 6, std::nullopt, menu(Menu::mntBewerkenOrdeVerhogen)},
        {"verwijderen", 3, 5, Menu::mntBewerkenSplineHelft,
         [](EditorOpstelling& o) {  // the first knot halving put in goes again
             ASSERT_TRUE(o.t().kies_menu(Menu::mntBewerkenKnoopVerwijderen));
             o.rechtsklik_op_knoop(o.t().kromme().c.orde);
         }},
    };
    for (const Geval& g : gevallen)
        for (const bool met_undo : {false, true}) {
            SCOPED_TRACE(std::string(g.naam) + (met_undo ? ", undo" : ", slepen"));
            EditorOpstelling o;
            start_met_waveletbestanden(o);
            Tolvane& t = o.t();
            ASSERT_TRUE(o.maak_kromme(g.orde, punten(g.punten)));
            if (g.voorbereiding) {
                ASSERT_TRUE(t.kies_menu(*g.voorbereiding));
            }
            ASSERT_TRUE(t.kies_menu(Menu::mntBeeldVorigeKromme));
            EXPECT_TRUE(t.commandostatus().menu(Menu::mntBeeldVorigeKromme).checked);
            const Kromme voor = kromme_van(t);
            const int versie = t.opslag().versie();

            ASSERT_NO_FATAL_FAILURE(g.commando(o));

            EXPECT_TRUE(o.dialogen.meldingen.empty());
            EXPECT_EQ(t.opslag().versie(), versie + 1);
            ASSERT_NE(t.vorige_kromme().kromme(), nullptr);
            const VageLijnen vaag = vage_lijnen(o, voor);
            ASSERT_EQ(vaag.randen.size(), voor.punten.size() - 1);
            for (std::size_t i = 0; i + 1 < voor.punten.size(); ++i) {
                EXPECT_TRUE(vaag.randen[i].first.isgelijkaan(voor.punten[i])) << i;
                EXPECT_TRUE(vaag.randen[i].second.isgelijkaan(voor.punten[i + 1])) << i;
            }
            EXPECT_GT(vaag.krommelijnen, 10);
            EXPECT_LT(vaag.verste, 5.0);

            ASSERT_TRUE(t.kies_menu(Menu::mntBeeldVorigeKromme));
            EXPECT_EQ(vage_lijnen(o, voor).krommelijnen, 0);
            EXPECT_NE(t.vorige_kromme().kromme(), nullptr);
            ASSERT_TRUE(t.kies_menu(Menu::mntBeeldVorigeKromme));
            EXPECT_GT(vage_lijnen(o, voor).krommelijnen, 10);

            if (met_undo)
                ASSERT_TRUE(t.kies_menu(Menu::mntBewerkenUndo));
            else
                o.sleep(t.kromme().c.punten(1).X, t.kromme().c.punten(1).Y, 3000, 6000);
            EXPECT_EQ(t.vorige_kromme().kromme(), nullptr);
            EXPECT_EQ(vage_lijnen(o, voor).krommelijnen, 0);
            EXPECT_TRUE(vage_lijnen(o, voor).randen.empty());
        }
}

// A faint shade lies between the background and the colour, channel by channel.
TEST(VerfijningEditor, VervaagdeKleuren)
{
    const Kleur achter = rgb(255, 255, 240);
    for (const Kleur kleur : {rgb(0, 0, 200), rgb(90, 90, 90), rgb(255, 255, 255), rgb(0, 0, 0)}) {
        const Kleur v = VorigeKromme::vervaagd(kleur, achter);
        for (int (*kanaal)(Kleur) : {rood_van, groen_van, blauw_van}) {
            EXPECT_GE(kanaal(v), std::min(kanaal(kleur), kanaal(achter)));
            EXPECT_LE(kanaal(v), std::max(kanaal(kleur), kanaal(achter)));
            EXPECT_LE(std::abs(kanaal(v) - kanaal(achter)), std::abs(kanaal(kleur) - kanaal(achter)) / 2);
        }
    }
    EXPECT_EQ(VorigeKromme::vervaagd(rgb(0, 0, 200), achter), rgb(191, 191, 230));
}
