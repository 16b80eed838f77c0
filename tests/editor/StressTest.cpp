// Random user actions on a whole editor, from fixed seeds. After every action
// the model must be sound (finite values, knots that fit the polygon while an
// order is set, a weight per point), nothing drawn may be infinite, an action
// that may not change the curve has not, and the version the editor says it
// shows must hold exactly the curve in memory.
//
// TOLVANE_STRESS_ACTIES sets the number of actions (default 10 000, spread
// over the seeds); TOLVANE_STRESS_ZAAD, when set, is added to every seed, so
// that a long run can explore other sequences.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <string>

#include "geometry/coordinaten.h"
#include "platform/Muis.h"
#include "storage/CurveBestand.h"
#include "storage/Opslag.h"
#include "support/EditorOpstelling.h"
#include "support/ModelControle.h"
#include "support/WillekeurigeGebruiker.h"

namespace {

constexpr int standaard_acties = 10000;
constexpr int aantal_zaden = 4;

unsigned zaad_verschuiving()
{
    const char* tekst = std::getenv("TOLVANE_STRESS_ZAAD");
    return tekst && *tekst ? static_cast<unsigned>(std::strtoul(tekst, nullptr, 10)) : 0u;
}

int aantal_acties()
{
    if (const char* tekst = std::getenv("TOLVANE_STRESS_ACTIES"); tekst && *tekst)
        return std::max(1, std::atoi(tekst));
    return standaard_acties;
}

std::string eerste_niet_eindige_opname(const OpnameTekenvlak& vlak, const char* naam)
{
    for (const auto& o : vlak.opnamen)
        if (!std::isfinite(o.x1) || !std::isfinite(o.y1) || !std::isfinite(o.x2) || !std::isfinite(o.y2))
            return std::string("niet eindige tekening op ") + naam;
    return {};
}

std::string lezer_weigert(const std::vector<unsigned char>& bytes)
{
    CurveGegevens terug;
    return CurveBestand::ontleed(bytes, terug);
}

class Stress {
public:
    explicit Stress(unsigned zaad) : g_(zaad) {}

    // One random action and the checks after it; empty when all is well.
    std::string stap()
    {
        const ModelMoment voor = neem_moment(g_.t());
        const std::size_t meldingen_voor = g_.opstelling().dialogen.meldingen.size();
        try {
            g_.doe_actie();
        } catch (const std::exception& e) {
            return std::string("uitzondering: ") + e.what();
        }
        const ModelMoment na = neem_moment(g_.t());
        if (g_.moest_blijven() && !(na == voor))
            return "veranderd: " + voor.beschrijving() + " werd " + na.beschrijving();
        // A version was read or stored when the version shown is another one.
        // The highest version alone may change without it: a double click on a
        // control point takes its first click back, and the version that click
        // stored over the redo goes with it, so the version shown is the one
        // before, with the segment toggle still loose from it.
        const bool geopend = g_.koos_bestand() && g_.opstelling().dialogen.meldingen.size() == meldingen_voor;
        if (geopend || na.versie != voor.versie)
            g_.segment_los = false;
        return controleer();
    }

    const std::deque<std::string>& geschiedenis() const { return g_.geschiedenis(); }

    // What the run went through, to see that it reached the states it should.
    std::string samenvatting() const
    {
        std::string uit = "hoogste graad " + std::to_string(grootste_graad_) + ", hoogste orde " +
                          std::to_string(grootste_orde_) + ", " + std::to_string(met_orde_) + " keer met orde, " +
                          std::to_string(meldingen_) + " meldingen;";
        for (const auto& [soort, aantal] : g_.soorten())
            uit += " " + soort + " " + std::to_string(aantal);
        return uit;
    }

private:
    std::string controleer()
    {
        EditorOpstelling& o = g_.opstelling();
        Tolvane& t = g_.t();
        if (std::string fout = fout_in_model(t); !fout.empty())
            return fout;
        const std::pair<OpnameTekenvlak*, const char*> vlakken[] = {{&o.Doek, "het doek"},
                                                                    {&o.Knopen, "de knopenstrook"},
                                                                    {&o.meng, "het mengpaneel"},
                                                                    {&o.gewichten_doek, "het gewichtendoek"}};
        for (const auto& [vlak, naam] : vlakken) {
            if (std::string fout = eerste_niet_eindige_opname(*vlak, naam); !fout.empty())
                return fout;
            vlak->vergeet();
        }
        meldingen_ += o.dialogen.meldingen.size();
        o.dialogen.meldingen.clear();
        grootste_graad_ = std::max(grootste_graad_, t.kromme().c.graad());
        grootste_orde_ = std::max(grootste_orde_, t.kromme().c.orde);
        met_orde_ += t.kromme().c.orde > 0 ? 1 : 0;
        if (t.opslag().versie() < 1)
            return "geen versie na het starten";
        // Every version written is the one shown right after: the reader takes it back.
        if (std::string fout = lezer_weigert(o.versie_bytes(t.opslag().versie())); !fout.empty())
            return "versie " + std::to_string(t.opslag().versie()) + " wordt door de lezer geweigerd: " + fout;
        const std::string verschil =
            verschil_met_bestand(t, o.versie_bytes(t.opslag().versie()), {.segment = !g_.segment_los});
        if (!verschil.empty())
            return "versie " + std::to_string(t.opslag().versie()) + " is niet het model: " + verschil;
        return {};
    }

    WillekeurigeGebruiker g_;
    int grootste_graad_ = -1, grootste_orde_ = -1, met_orde_ = 0;
    std::size_t meldingen_ = 0;
};

class StressTest : public ::testing::TestWithParam<unsigned> {};

TEST_P(StressTest, WillekeurigeActiesHoudenHetModelGezond)
{
    const unsigned zaad = GetParam() + zaad_verschuiving();
    const int acties = std::max(1, aantal_acties() / aantal_zaden);
    Stress s(zaad);
    for (int i = 0; i < acties; ++i) {
        const std::string fout = s.stap();
        if (fout.empty())
            continue;
        std::string verloop;
        for (const std::string& a : s.geschiedenis())
            verloop += "\n  " + a;
        FAIL() << "zaad " << zaad << ", actie " << i << ": " << fout << "\nlaatste acties:" << verloop;
    }
    std::cout << "zaad " << zaad << ", " << acties << " acties: " << s.samenvatting() << "\n";
}

INSTANTIATE_TEST_SUITE_P(Zaden, StressTest, ::testing::Values(20261218u, 7u, 1234567u, 99991u));

// Found by a long run: the blossom's scratch tables, grown for a curve of
// order 7, were reused for order 4 with too few slots for their sizes.
TEST(StressVondst, KleinereOrdeNaHalverenVanEenGroteOrde)
{
    EditorOpstelling o;
    o.start();
    Tolvane& t = o.t();
    for (int i = 0; i < 7; ++i)
        o.klik(500.0f + 700 * i, 1000.0f + (i % 3) * 1500);
    t.kies_menu(Menu::mntBewerkenKnopenZetOrde);
    t.kies_menu(Menu::mntBewerkenSplineHelft);
    for (int i = 0; i < 5; ++i)  // back to four points without an order
        t.kies_menu(Menu::mntBewerkenUndo);
    ASSERT_EQ(t.kromme().c.graad(), 3);
    ASSERT_LE(t.kromme().c.orde, 0);
    t.kies_menu(Menu::mntBewerkenKnopenZetOrde);
    t.kies_menu(Menu::mntBeeldBezier);
    t.kies_menu(Menu::mntBewerkenSplineHelft);
    t.kies_menu(Menu::mntBewerkenSplineHelft);
    EXPECT_EQ(t.kromme().c.orde, 4);
    EXPECT_EQ(t.kromme().c.graad(), 6);  // one segment halved twice: four segments
    EXPECT_EQ(fout_in_model(t), "");
    EXPECT_EQ(verschil_met_bestand(t, o.versie_bytes(t.opslag().versie())), "");
}

// Found by a long run (seed 20262218, action 46 599): with a version to redo
// and the segment toggle changed since the version shown, a double click on
// a control point stores its first click over the redo and takes it back.
// The version shown is the one before again, and the toggle is as it was,
// still not in its file: the editor is right, the test's model cleared its
// note of the loose toggle when only the highest version changed.
TEST(StressVondst, DubbelklikNaUndoHoudtDeLosseSegmentvlag)
{
    EditorOpstelling o;
    o.start();
    Tolvane& t = o.t();
    for (int i = 0; i < 4; ++i)
        o.klik(1000.0f + 1500 * i, 2000.0f + 1000 * (i % 2));
    t.kies_menu(Menu::mntBewerkenKnopenZetOrde);
    ASSERT_TRUE(t.kies_menu(Menu::mntBewerkenSplineHelft));  // stores the toggle on
    ASSERT_TRUE(t.segment());
    const Punt p = t.kromme().c.punten(1);
    o.sleep(p.X, p.Y, p.X + 300, p.Y + 200);
    ASSERT_TRUE(t.kies_menu(Menu::mntBewerkenUndo));
    const int versie = t.opslag().versie();
    ASSERT_EQ(t.opslag().maxversie(), versie + 1);
    ASSERT_TRUE(t.kies_menu(Menu::mntBewerkenSplinePunt));  // off, no version
    ASSERT_FALSE(t.segment());
    const int punten = t.kromme().c.graad();

    o.dialogen.getallen.push_back(std::nullopt);  // the point's dialog is cancelled
    o.klik(p.X, p.Y);
    t.Doek_DblClick(muis::links, p.X, p.Y);
    t.Doek_MouseUp(muis::links, p.X, p.Y);

    EXPECT_EQ(t.kromme().c.graad(), punten) << "the first click is taken back";
    EXPECT_EQ(t.opslag().versie(), versie);
    EXPECT_EQ(t.opslag().maxversie(), versie) << "the redo was written over";
    EXPECT_FALSE(t.segment()) << "the toggle as it was before the double click";
    EXPECT_EQ(verschil_met_bestand(t, o.versie_bytes(versie), {.segment = false}), "");
    EXPECT_EQ(verschil_met_bestand(t, o.versie_bytes(versie)), "de segmentvlag verschilt");
}

}  // namespace
