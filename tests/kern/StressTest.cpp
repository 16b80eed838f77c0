// Random user actions on a whole editor, from fixed seeds: clicks in every
// mode, drags of points, knots and weights, every reachable menu and toolbar
// command (open and save of its own files included, sometimes cancelled),
// zooming past the limits, settings, and handlers called in states the menus
// would not allow. After every action the model must be sound and the
// version it says it shows must hold exactly that curve.
//
// TOLVANE_STRESS_ACTIES sets the number of actions (default 10 000, spread
// over the seeds); TOLVANE_STRESS_ZAAD, when set, is added to every seed, so
// that a long run can explore other sequences.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "editor/MenuBoom.h"
#include "geometry/coordinaten.h"
#include "platform/Tekenvlak.h"
#include "settings/Kleurtjes.h"
#include "storage/Opslag.h"
#include "support/EditorOpstelling.h"
#include "support/ModelControle.h"
#include "weights/GewichtenForm.h"

namespace fs = std::filesystem;

namespace {

constexpr int standaard_acties = 10000;
constexpr int aantal_zaden = 4;
// Beyond these sizes the actions that grow the curve are passed by, so that a
// run stays quick; the editor itself has no such limits.
constexpr int grootste_graad = 48;
constexpr int grootste_graad_voor_orde = 20;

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

std::vector<unsigned char> lees_bytes(const fs::path& pad)
{
    std::ifstream in(pad, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Commands that never change the curve or the version counters.
bool verandert_niets(const std::string& naam)
{
    return naam.rfind("mntBeeld", 0) == 0 || naam == "mntbeeldsleepdetail" ||
           naam == "mntBestandOpslaan" || naam == "mntBewerkenSplinePunt";
}

// Commands that, in the state named, have nothing to work on: a menu refuses
// them there, and a direct call must leave everything as it was.
bool heeft_niets_te_doen(const std::string& naam, Tolvane& t)
{
    if (naam == "mntBewerkenUndo")
        return t.ops->versie <= 1;
    if (naam == "mntBewerkenRedo")
        return t.ops->versie >= t.ops->maxversie;
    if (naam == "mntBewerkenSplineHelft" || naam == "mntBewerkenKnopenOpenUniform" ||
        naam == "mntBewerkenKnopenZetuniform")
        return t.c->orde <= 0;
    if (naam == "mntBewerkenKnopenZetOrde")
        return t.c->graad() < 1;
    return false;
}

// The menu item a toolbar button stands for.
std::string menu_van_knop(const std::string& sleutel)
{
    static const std::pair<const char*, const char*> paren[] = {
        {"Nieuw", "mntBestandNieuw"},        {"Openen", "mntBestandOpenen"},
        {"Opslaan", "mntBestandOpslaan"},    {"Exit", "mntBestandExit"},
        {"Undo", "mntBewerkenUndo"},         {"Redo", "mntBewerkenRedo"},
        {"Mengfuncties", "mntBeeldMengFuncties"}, {"ZetOrde", "mntBewerkenKnopenZetOrde"},
        {"Gewicht", "mntBeeldGewichten"},    {"OpenUniform", "mntBewerkenKnopenOpenUniform"},
        {"Uniform", "mntBewerkenKnopenZetuniform"}, {"Helft", "mntBewerkenSplineHelft"},
        {"Spline", "mntBewerkenSplinePunt"}, {"Inzoemen", "mntBeeldZoomInzoemen"},
        {"Uitzoemen", "mntBeeldZoomUitzoemen"}, {"Normaal", "mntBeeldZoomNormaal"}};
    for (const auto& [knop, menu] : paren)
        if (sleutel == knop)
            return menu;
    return {};
}

std::string eerste_niet_eindige_opname(const OpnameTekenvlak& vlak, const char* naam)
{
    for (const auto& o : vlak.opnamen)
        if (!std::isfinite(o.x1) || !std::isfinite(o.y1) || !std::isfinite(o.x2) || !std::isfinite(o.y2))
            return std::string("niet eindige tekening op ") + naam;
    return {};
}

class Stress {
public:
    explicit Stress(unsigned zaad) : kans_(zaad)
    {
        mappen_.data = TOLVANE_DATA_DIR;  // the Wavelet files the build made
        mappen_.schrijf = map_.pad();
        start();
    }

    // One random action and the checks after it; empty when all is well.
    std::string stap()
    {
        const ModelMoment voor = neem_moment(t());
        const std::size_t meldingen_voor = o_->dialogen.meldingen.size();
        moet_blijven_ = false;
        geopend_ = false;
        try {
            doe_actie();
        } catch (const std::exception& e) {
            return std::string("uitzondering: ") + e.what();
        }
        geopend_ = geopend_ && o_->dialogen.te_openen.empty();  // the answer was taken
        o_->dialogen.te_openen.clear();
        o_->dialogen.op_te_slaan.clear();
        o_->dialogen.kleuren.clear();
        if (moet_blijven_ && !(neem_moment(t()) == voor))
            return "veranderd: " + voor.beschrijving() + " werd " + neem_moment(t()).beschrijving();
        if (geopend_ && o_->dialogen.meldingen.size() == meldingen_voor)
            gewichten_los_ = segment_los_ = false;
        const ModelMoment na = neem_moment(t());
        if (na.versie != voor.versie || na.maxversie != voor.maxversie)
            gewichten_los_ = segment_los_ = false;
        return controleer();
    }

    const std::deque<std::string>& geschiedenis() const { return geschiedenis_; }

    // What the run went through, to see that it reached the states it should.
    std::string samenvatting() const
    {
        std::string uit = "hoogste graad " + std::to_string(grootste_graad_) + ", hoogste orde " +
                          std::to_string(grootste_orde_) + ", " + std::to_string(met_orde_) +
                          " keer met orde, " + std::to_string(meldingen_) + " meldingen;";
        for (const auto& [soort, aantal] : soorten_)
            uit += " " + soort + " " + std::to_string(aantal);
        return uit;
    }

private:
    Tolvane& t() { return o_->t(); }

    void start()
    {
        o_.reset();  // releases the version folder before the next editor takes one
        o_ = std::make_unique<EditorOpstelling>(true, mappen_);
        o_->start();
        gewichten_los_ = segment_los_ = false;
    }

    void noteer(std::string wat)
    {
        ++soorten_[wat.substr(0, wat.find(' '))];
        geschiedenis_.push_back(std::move(wat));
        if (geschiedenis_.size() > 25)
            geschiedenis_.pop_front();
    }

    int getal(int van, int tot) { return std::uniform_int_distribution<int>(van, tot)(kans_); }
    bool kans(double p) { return std::bernoulli_distribution(p)(kans_); }
    float in_beeld(double begin, double breedte)
    {
        const double marge = 0.2 * std::fabs(breedte);
        return static_cast<float>(std::uniform_real_distribution<double>(begin - marge,
                                                                          begin + breedte + marge)(kans_));
    }
    float x_op_doek() { return in_beeld(o_->Doek.ScaleLeft(), o_->Doek.ScaleWidth()); }
    float y_op_doek() { return in_beeld(o_->Doek.ScaleTop(), o_->Doek.ScaleHeight()); }

    void doe_actie()
    {
        const int keuze = getal(0, 99);
        if (keuze < 22)
            klik();
        else if (keuze < 32)
            sleep_punt();
        else if (keuze < 40)
            sleep_knoop();
        else if (keuze < 64)
            kies_menu(menu_met_handler());
        else if (keuze < 76)
            klik_knop();
        else if (keuze < 83)
            gewicht();
        else if (keuze < 88)
            undo_en_redo();
        else if (keuze < 91)
            zoom_reeks();
        else if (keuze < 95)
            instelling();
        else if (keuze < 97)
            verander_venster();
        else
            ongeldige_aanroep();
    }

    bool mag_groeien() const { return o_->t().c->graad() < grootste_graad; }

    void klik()
    {
        const bool voegt_toe = !t().segment && !t().segmentenstat() && !t().controlestat();
        if (!mag_groeien() && (voegt_toe || t().segment))
            return;
        const float x = x_op_doek(), y = y_op_doek();
        noteer("klik " + std::to_string(x) + "," + std::to_string(y));
        o_->klik(x, y);
    }

    void sleep_punt()
    {
        float x = x_op_doek(), y = y_op_doek();
        if (t().c->graad() >= 0 && kans(0.8)) {
            const Punt& p = t().c->punten(getal(0, t().c->graad()));
            x = p.X;
            y = p.Y;
        }
        noteer("sleep punt vanaf " + std::to_string(x) + "," + std::to_string(y));
        o_->sleep(x, y, x_op_doek(), y_op_doek(), getal(1, 4));
    }

    void sleep_knoop()
    {
        const float breedte = static_cast<float>(o_->venster.client_b);
        const int knop = kans(0.85) ? 2 : 1;
        const float x0 = in_beeld(0, breedte);
        noteer("sleep knoop met knop " + std::to_string(knop) + " vanaf " + std::to_string(x0));
        t().Knopen_MouseDown(knop, x0, 700);
        for (int i = getal(0, 4); i > 0; --i)
            t().Knopen_MouseMove(knop, in_beeld(0, breedte), 700);
        t().Knopen_MouseUp(knop, in_beeld(0, breedte), 700);
    }

    std::string menu_met_handler()
    {
        std::vector<const MenuItem*> items;
        for (const MenuItem& m : menuboom())
            if (m.handler)
                items.push_back(&m);
        return items[static_cast<std::size_t>(getal(0, static_cast<int>(items.size()) - 1))]->naam;
    }

    // Whether the command may run in this run: Exit restarts the editor, and
    // the commands that grow the curve wait while it is large.
    bool uitvoerbaar(const std::string& naam)
    {
        if (naam == "mntBestandExit") {
            if (!kans(0.2))  // a restart now and then, or the curve never grows
                return false;
            noteer("exit en opnieuw starten");
            start();
            return false;
        }
        if (naam == "mntBewerkenSplineHelft" && !mag_groeien())
            return false;
        if (naam == "mntBewerkenKnopenZetOrde" && t().c->graad() > grootste_graad_voor_orde)
            return false;
        if (naam == "mntBestandOpenen")
            kies_te_openen();
        if (naam == "mntBestandOpslaan")
            kies_op_te_slaan();
        return true;
    }

    void kies_menu(const std::string& naam)
    {
        if (!uitvoerbaar(naam))
            return;
        moet_blijven_ = verandert_niets(naam);
        segment_los_ = segment_los_ || naam == "mntBewerkenSplinePunt";
        if (t().kies_menu(naam)) {
            noteer("menu " + naam);
            na_opslaan(naam);
            return;
        }
        // Refused by the menus: the handler itself, as a shortcut might reach it.
        if (!kans(0.3))
            return;
        noteer("handler " + naam + " buiten het menu");
        moet_blijven_ = moet_blijven_ || heeft_niets_te_doen(naam, t());
        (t().*zoek_menuitem(naam)->handler)();
        na_opslaan(naam);
    }

    void klik_knop()
    {
        std::vector<std::string> sleutels;
        for (const KnopItem& k : knoppenbalk())
            if (!k.scheiding)
                sleutels.push_back(k.sleutel);
        const std::string sleutel = sleutels[static_cast<std::size_t>(getal(0, static_cast<int>(sleutels.size()) - 1))];
        const std::string naam = menu_van_knop(sleutel);
        if (!t().status.knop(sleutel).enabled) {
            noteer("uitgeschakelde knop " + sleutel);
            moet_blijven_ = true;
            t().Tb_ButtonClick(sleutel);
            return;
        }
        if (!uitvoerbaar(naam))
            return;
        noteer("knop " + sleutel);
        moet_blijven_ = verandert_niets(naam);
        segment_los_ = segment_los_ || sleutel == "Spline";
        t().Tb_ButtonClick(sleutel);
        na_opslaan(naam);
    }

    void kies_te_openen()
    {
        const int keuze = getal(0, 9);
        std::optional<std::string> pad;
        if (keuze < 4 && !opgeslagen_.empty())
            pad = opgeslagen_[static_cast<std::size_t>(getal(0, static_cast<int>(opgeslagen_.size()) - 1))].string();
        else if (keuze < 6 && t().ops->versie >= 1)
            pad = t().ops->versiebestand(getal(1, t().ops->versie)).string();
        else if (keuze < 8) {
            std::vector<fs::path> vaste;
            for (const auto& e : fs::directory_iterator(TOLVANE_FIXTURES))
                vaste.push_back(e.path());
            if (!vaste.empty())
                pad = vaste[static_cast<std::size_t>(getal(0, static_cast<int>(vaste.size()) - 1))].string();
        } else if (keuze < 9)
            pad = (map_.pad() / "bestaat-niet.tvk").string();
        noteer("te openen: " + pad.value_or("(geannuleerd)"));
        o_->dialogen.te_openen.push_back(pad);
        geopend_ = pad.has_value();
    }

    void kies_op_te_slaan()
    {
        std::optional<std::string> pad;
        if (kans(0.85))
            pad = (map_.pad() / ("eigen-" + std::to_string(getal(1, 4)) + ".tvk")).string();
        noteer("op te slaan: " + pad.value_or("(geannuleerd)"));
        o_->dialogen.op_te_slaan.push_back(pad);
        laatst_opgeslagen_ = pad;
    }

    // A saved file holds the curve as it is in memory, and can be opened later.
    void na_opslaan(const std::string& naam)
    {
        if (naam != "mntBestandOpslaan" || !laatst_opgeslagen_)
            return;
        const fs::path pad = *laatst_opgeslagen_;
        laatst_opgeslagen_.reset();
        const std::string verschil = verschil_met_bestand(t(), lees_bytes(pad));
        if (!verschil.empty())
            throw std::runtime_error("opgeslagen bestand: " + verschil);
        if (std::find(opgeslagen_.begin(), opgeslagen_.end(), pad) == opgeslagen_.end())
            opgeslagen_.push_back(pad);
    }

    void gewicht()
    {
        if (!t().gewichtstat)
            t().kies_menu("mntBeeldGewichten");
        GewichtenForm& g = t().gewichten();
        g.herschaal();
        if (kans(0.15)) {
            noteer("klik in het gewichtenvenster: alle gewichten 1");
            g.Doek_MouseDown(1, 1000, 1000);
            g.Doek_MouseUp(1, 1000, 1000);
            gewichten_los_ = true;
            return;
        }
        float x = 3000, y = 2000;
        if (g.aantal_gewichten() > 0) {
            const int i = getal(0, g.aantal_gewichten() - 1);
            if (g.heeft_plaats(i)) {
                x = g.positie_gewicht(i).X;
                y = g.positie_gewicht(i).Y;
            }
        }
        const float naar = in_beeld(0, 4000);
        noteer("sleep gewicht vanaf " + std::to_string(x) + "," + std::to_string(y) + " naar " + std::to_string(naar));
        g.Doek_MouseDown(2, x, y);
        g.Doek_MouseMove(2, x, (y + naar) / 2);
        g.Doek_MouseUp(2, x, naar);
    }

    // Undo then redo comes back to the same version: writing the curve then
    // gives that version file's bytes exactly.
    void undo_en_redo()
    {
        if (t().ops->versie <= 1)
            return;
        noteer("undo en redo");
        t().kies_menu("mntBewerkenUndo");
        t().kies_menu("mntBewerkenRedo");
        const fs::path kopie = map_.pad() / "terug.tvk";
        const std::string fout = t().ops->opslaan(kopie);
        if (!fout.empty())
            throw std::runtime_error(fout);
        if (lees_bytes(kopie) != o_->versie_bytes(t().ops->versie))
            throw std::runtime_error("undo en redo gaven niet de bytes van versie " +
                                     std::to_string(t().ops->versie));
    }

    void zoom_reeks()
    {
        const char* naam = kans(0.5) ? "mntBeeldZoomInzoemen" : "mntBeeldZoomUitzoemen";
        const int aantal = getal(10, 22);
        noteer(std::string("zoom ") + std::to_string(aantal) + " keer " + naam);
        moet_blijven_ = true;
        for (int i = 0; i < aantal; ++i)
            t().kies_menu(naam);
        if (kans(0.5))
            t().kies_menu("mntBeeldZoomNormaal");
    }

    void instelling()
    {
        Kleurtjes& k = t().instellingen();
        moet_blijven_ = true;
        static const char* const teksten[] = {" 60", "12abc", "abc", "-5", "0", "2.5", "1e9", " 250", "3000", "-1e40"};
        const std::string tekst = teksten[getal(0, 9)];
        const int keuze = getal(0, 2);
        noteer("instelling " + std::to_string(keuze) + ": " + tekst);
        if (keuze == 0) {
            k.Straal_Text = tekst;
            k.Straal_KeyPress(13);
        } else if (keuze == 1) {
            k.bern_Text = tekst;
            k.bern_Validate();
        } else {
            static const char* const knoppen[] = {"Datakleur", "Kromme", "Control", "DKKleur", "Lijn",
                                                  "beeldkleur", "Bezierkleur", "Reeel", "virtueel"};
            if (kans(0.8))
                o_->dialogen.kleuren.push_back(rgb(getal(0, 255), getal(0, 255), getal(0, 255)));
            k.kleurknop_Click(knoppen[getal(0, 8)]);
        }
    }

    void verander_venster()
    {
        o_->venster.client_b = getal(1500, 20000);
        o_->venster.client_h = getal(1500, 15000);
        noteer("venster " + std::to_string(o_->venster.client_b) + " x " + std::to_string(o_->venster.client_h));
        moet_blijven_ = true;
        t().Form_Resize();
        t().Doek_Paint();
    }

    // Events that the window system would not send in this order: a move and
    // a release without a press, a release of another button.
    void ongeldige_aanroep()
    {
        noteer("losse muisgebeurtenissen");
        moet_blijven_ = true;
        t().Doek_MouseMove(2, x_op_doek(), y_op_doek());
        t().Doek_MouseUp(2, x_op_doek(), y_op_doek());
        t().Knopen_MouseMove(2, 3000, 700);
        t().Knopen_MouseUp(2, 3000, 700);
        t().Doek_MouseUp(4, x_op_doek(), y_op_doek());
    }

    std::string controleer()
    {
        if (std::string fout = fout_in_model(t()); !fout.empty())
            return fout;
        const std::pair<OpnameTekenvlak*, const char*> vlakken[] = {
            {&o_->Doek, "het doek"},
            {&o_->Knopen, "de knopenstrook"},
            {&o_->meng, "het mengpaneel"},
            {&o_->gewichten_doek, "het gewichtendoek"}};
        for (const auto& [vlak, naam] : vlakken) {
            if (std::string fout = eerste_niet_eindige_opname(*vlak, naam); !fout.empty())
                return fout;
            vlak->vergeet();
        }
        meldingen_ += o_->dialogen.meldingen.size();
        o_->dialogen.meldingen.clear();
        grootste_graad_ = std::max(grootste_graad_, t().c->graad());
        grootste_orde_ = std::max(grootste_orde_, t().c->orde);
        met_orde_ += t().c->orde > 0 ? 1 : 0;
        if (t().ops->versie < 1)
            return "geen versie na het starten";
        const std::string verschil = verschil_met_bestand(
            t(), o_->versie_bytes(t().ops->versie), {.gewichten = !gewichten_los_, .segment = !segment_los_});
        if (!verschil.empty())
            return "versie " + std::to_string(t().ops->versie) + " is niet het model: " + verschil;
        return {};
    }

    TijdelijkeMap map_;  // the program folder, kept over restarts of the editor
    ProgrammaMappen mappen_;
    std::unique_ptr<EditorOpstelling> o_;
    std::mt19937 kans_;
    std::vector<fs::path> opgeslagen_;
    std::optional<std::string> laatst_opgeslagen_;
    std::deque<std::string> geschiedenis_;
    std::map<std::string, int> soorten_;
    int grootste_graad_ = -1, grootste_orde_ = -1, met_orde_ = 0;
    std::size_t meldingen_ = 0;
    bool moet_blijven_ = false;  // the action may not change the curve or the versions
    bool geopend_ = false;
    // Changes that store no version: a reset of all weights, the segment toggle.
    bool gewichten_los_ = false, segment_los_ = false;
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
    t.kies_menu("mntBewerkenKnopenZetOrde");
    t.kies_menu("mntBewerkenSplineHelft");
    for (int i = 0; i < 5; ++i)  // back to four points without an order
        t.kies_menu("mntBewerkenUndo");
    ASSERT_EQ(t.c->graad(), 3);
    ASSERT_LE(t.c->orde, 0);
    t.kies_menu("mntBewerkenKnopenZetOrde");
    t.kies_menu("mntBeeldBezier");
    t.kies_menu("mntBewerkenSplineHelft");
    t.kies_menu("mntBewerkenSplineHelft");
    EXPECT_EQ(t.c->orde, 4);
    EXPECT_EQ(t.c->graad(), 6);  // one segment halved twice: four segments
    EXPECT_EQ(fout_in_model(t), "");
    EXPECT_EQ(verschil_met_bestand(t, o.versie_bytes(t.ops->versie)), "");
}

}  // namespace
