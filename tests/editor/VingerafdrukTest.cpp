// Fingerprints of everything the editor writes and draws: scripted sessions
// and the random user (fixed seeds) run through a whole editor, and after
// every step the files in the program folder (version files, saved curves,
// the settings file, an SVG export), the recorded drawings of the canvas,
// the knot strip, the blending panel and the weights window, the command
// state, the status texts and the messages are folded into one digest per
// kind. A change of structure must leave every digest as it is; a change of
// behaviour shows which kind it touched.
//
// TOLVANE_VINGERAFDRUK_TONEN=1 prints the digests as the table below, to
// record them anew after an intended change of behaviour.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "support/EditorOpstelling.h"
#include "editor/MenuBoom.h"
#include "platform/Muis.h"
#include "platform/Toetsen.h"
#include "settings/Kleurtjes.h"
#include "weights/GewichtenForm.h"
#include "support/WillekeurigeGebruiker.h"

namespace fs = std::filesystem;

namespace {

// What the fingerprints read of the editor, in one place.
std::vector<std::pair<std::string, ItemStatus>> commandotoestand(const Tolvane& t)
{
    std::vector<std::pair<std::string, ItemStatus>> uit;
    const CommandoStatus status = t.commandostatus();
    for (const MenuItem& m : menuboom())
        uit.emplace_back(m.naam, status.menu(m.id));
    for (const KnopItem& k : knoppenbalk())
        uit.emplace_back(k.sleutel, status.knop(k.id));
    return uit;
}

// A press, a move halfway and a release in the weights window, at the
// marker of weight i (or at x = 3000 when it has none).
void gewichten_slepen(Tolvane& t, int knop, int i, float y0, float y1)
{
    GewichtenForm& g = t.gewichten();
    float x = 3000;
    if (i < g.aantal_gewichten() && g.heeft_plaats(i))
        x = g.positie_gewicht(i).X;
    t.gewichten_MouseDown(knop, x, y0);
    t.gewichten_MouseMove(knop, x, (y0 + y1) / 2);
    t.gewichten_MouseUp(knop, x, y1);
}

// FNV-1a, 64 bits.
class Digest {
public:
    void voeg_toe(const void* data, std::size_t n)
    {
        const auto* b = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < n; ++i) {
            waarde_ ^= b[i];
            waarde_ *= 1099511628211ull;
        }
    }
    void voeg_toe(const std::string& tekst)
    {
        voeg_toe(tekst.data(), tekst.size());
        voeg_toe(std::uint8_t{0});
    }
    template <class T>
    void voeg_toe(const T& getal)
    {
        static_assert(std::is_arithmetic_v<T>);
        voeg_toe(&getal, sizeof getal);
    }
    std::uint64_t waarde() const { return waarde_; }

private:
    std::uint64_t waarde_ = 14695981039346656037ull;
};

std::vector<unsigned char> lees(const fs::path& pad)
{
    std::ifstream in(pad, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string vervang_alle(std::string tekst, const std::string& wat, const std::string& door)
{
    if (wat.empty())
        return tekst;
    for (std::size_t p = tekst.find(wat); p != std::string::npos; p = tekst.find(wat, p + door.size()))
        tekst.replace(p, wat.size(), door);
    return tekst;
}

// The digests of one session, one per kind of output.
class Afdruk {
public:
    explicit Afdruk(fs::path map) : map_(std::move(map)) {}

    // Everything that changed since the last step.
    void stap(EditorOpstelling& o)
    {
        bestanden();
        vlak("doek", o.Doek);
        vlak("knopen", o.Knopen);
        vlak("meng", o.meng);
        vlak("gewichten", o.gewichten_doek);
        toestand(o);
        meldingen(o);
    }

    // A new editor (a restart) starts its message list afresh.
    void nieuwe_opstelling() { meldingen_gezien_ = 0; }

    const std::map<std::string, Digest>& digests() const { return digests_; }

private:
    // Every file of the program folder whose content is new, by its name
    // relative to the folder. Version files are small, so all are read.
    void bestanden()
    {
        std::vector<fs::path> paden;
        for (const auto& e : fs::recursive_directory_iterator(map_))
            if (e.is_regular_file())
                paden.push_back(e.path());
        std::sort(paden.begin(), paden.end());
        for (const fs::path& pad : paden) {
            std::vector<unsigned char> inhoud = lees(pad);
            const std::string naam = vaste_naam(fs::relative(pad, map_).generic_string());
            auto gezien = inhoud_.find(naam);
            if (gezien != inhoud_.end() && gezien->second == inhoud)
                continue;
            Digest& d = digests_[naam.size() > 4 && naam.substr(naam.size() - 4) == ".svg" ? "svg" : "bestanden"];
            d.voeg_toe(naam);
            d.voeg_toe(inhoud.size());
            d.voeg_toe(inhoud.data(), inhoud.size());
            inhoud_[naam] = std::move(inhoud);
        }
    }

    // The folders of earlier runs are named by the time they were kept: here
    // by their order, the same in every run.
    std::string vaste_naam(const std::string& naam)
    {
        static const std::regex gedateerd(
            R"(sessie-[0-9]{4}-[0-9]{2}-[0-9]{2}-[0-9]{2}\.[0-9]{2}\.[0-9]{2}(-[0-9]+)?)");
        std::string uit;
        std::smatch m;
        std::string rest = naam;
        while (std::regex_search(rest, m, gedateerd)) {
            const auto plek = sessies_.emplace(m.str(), sessies_.size() + 1).first;
            uit += m.prefix().str() + "sessie-" + std::to_string(plek->second);
            rest = m.suffix().str();
        }
        return uit + rest;
    }

    void vlak(const std::string& soort, OpnameTekenvlak& v)
    {
        Digest& d = digests_[soort];
        for (double getal : {v.links(), v.boven(), v.breedte(), v.hoogte(), v.ScaleLeft(), v.ScaleTop(), v.ScaleWidth(),
                             v.ScaleHeight()})
            d.voeg_toe(getal);
        d.voeg_toe(v.achtergrond());
        for (const OpnameTekenvlak::Opname& o : v.opnamen) {
            d.voeg_toe(static_cast<int>(o.soort));
            for (double getal : {o.x1, o.y1, o.x2, o.y2})
                d.voeg_toe(getal);
            d.voeg_toe(o.kleur);
            d.voeg_toe(o.lijndikte);
            d.voeg_toe(o.vulkleur);
            d.voeg_toe(o.vol);
            d.voeg_toe(o.tekst);
            d.voeg_toe(o.tekstgrootte);
            d.voeg_toe(o.dekking);
        }
        v.vergeet();
    }

    void toestand(EditorOpstelling& o)
    {
        Digest& d = digests_["toestand"];
        for (const auto& [naam, status] : commandotoestand(o.t())) {
            d.voeg_toe(naam);
            d.voeg_toe(status.enabled);
            d.voeg_toe(status.checked);
        }
        d.voeg_toe(o.t().statustekst());
        d.voeg_toe(o.t().modustekst());
        const NepDialogen& n = o.dialogen;
        for (int teller : {n.instellingen_getoond, n.instellingen_modaal, n.instellingen_gesloten, n.gewichten_getoond,
                           n.gewichten_gesloten, n.bestandsdialogen, n.kleurdialogen, o.venster.gesloten})
            d.voeg_toe(teller);
    }

    // Messages name folders; those of this run are written as a fixed word.
    void meldingen(EditorOpstelling& o)
    {
        Digest& d = digests_["meldingen"];
        const auto& lijst = o.dialogen.meldingen;
        for (; meldingen_gezien_ < lijst.size(); ++meldingen_gezien_) {
            std::string tekst = lijst[meldingen_gezien_].tekst;
            tekst = vervang_alle(tekst, map_.string(), "<map>");
            tekst = vervang_alle(tekst, TOLVANE_FIXTURES, "<fixtures>");
            tekst = vervang_alle(tekst, TOLVANE_DATA_DIR, "<data>");
            tekst = vaste_naam(tekst);
            d.voeg_toe(tekst);
            d.voeg_toe(lijst[meldingen_gezien_].titel);
        }
    }

    fs::path map_;
    std::map<std::string, std::vector<unsigned char>> inhoud_;
    std::map<std::string, Digest> digests_;
    std::map<std::string, std::size_t> sessies_;
    std::size_t meldingen_gezien_ = 0;
};

using Verwacht = std::map<std::string, std::uint64_t>;
extern const std::map<std::string, Verwacht> verwacht;

bool tonen()
{
    const char* tekst = std::getenv("TOLVANE_VINGERAFDRUK_TONEN");
    return tekst && *tekst && std::string(tekst) != "0";
}

void vergelijk(const std::string& sessie, const Afdruk& afdruk)
{
    if (tonen()) {
        std::cout << "    {\"" << sessie << "\",\n     {";
        const char* tussen = "";
        for (const auto& [soort, d] : afdruk.digests()) {
            std::cout << tussen << "{\"" << soort << "\", 0x" << std::hex << d.waarde() << std::dec << "ull}";
            tussen = ",\n      ";
        }
        std::cout << "}},\n";
    }
    const auto gevonden = verwacht.find(sessie);
    ASSERT_NE(gevonden, verwacht.end()) << "geen vingerafdruk van " << sessie;
    for (const auto& [soort, waarde] : gevonden->second) {
        const auto digest = afdruk.digests().find(soort);
        ASSERT_NE(digest, afdruk.digests().end()) << sessie << ": niets van soort " << soort;
        EXPECT_EQ(digest->second.waarde(), waarde) << sessie << ": " << soort << " is anders";
    }
    EXPECT_EQ(afdruk.digests().size(), gevonden->second.size()) << sessie << ": andere soorten uitvoer";
}

// The scripted session: every command and every mouse action of the
// canvas, the strip and the weights window at least once, on a curve that
// grows, is refined, made rational, stored, exported, replaced and opened again.
class Sessie {
public:
    Sessie() : o_(true, mappen()), afdruk_(map_.pad()) {}

    void doe(const std::function<void(Tolvane&)>& actie)
    {
        actie(o_.t());
        afdruk_.stap(o_);
    }
    void menu(Menu naam)
    {
        doe([naam](Tolvane& t) { t.kies_menu(naam); });
    }
    void knop(Knop sleutel)
    {
        doe([sleutel](Tolvane& t) { t.Tb_ButtonClick(sleutel); });
    }
    void klik(float x, float y, int knop = muis::links)
    {
        o_.klik(x, y, knop);
        afdruk_.stap(o_);
    }
    void sleep(float x0, float y0, float x1, float y1)
    {
        o_.sleep(x0, y0, x1, y1);
        afdruk_.stap(o_);
    }
    void beweeg(float x, float y)
    {
        doe([x, y](Tolvane& t) { t.Doek_MouseMove(muis::geen, x, y); });
    }
    void sleep_knoop(float x0, float x1)
    {
        doe([x0, x1](Tolvane& t) {
            t.Knopen_MouseDown(muis::rechts, x0, 700);
            t.Knopen_MouseMove(muis::rechts, (x0 + x1) / 2, 700);
            t.Knopen_MouseMove(muis::rechts, x1, 700);
            t.Knopen_MouseUp(muis::rechts, x1, 700);
        });
    }
    void gewichten_muis(int knop, int i, float y0, float y1)
    {
        doe([knop, i, y0, y1](Tolvane& t) { gewichten_slepen(t, knop, i, y0, y1); });
    }

    EditorOpstelling& opstelling() { return o_; }
    const fs::path& map() const { return map_.pad(); }
    const Afdruk& afdruk() const { return afdruk_; }
    void begin()
    {
        o_.start();
        afdruk_.stap(o_);
    }

private:
    ProgrammaMappen mappen()
    {
        ProgrammaMappen m;
        m.data = TOLVANE_DATA_DIR;
        m.schrijf = map_.pad();
        return m;
    }

    TijdelijkeMap map_;
    EditorOpstelling o_;
    Afdruk afdruk_;
};

// The multiresolution and refinement commands on a curve of their own: a
// wavelet step with the previous curve shown, a sweep edit and the details
// built back, the order raised, a knot inserted and removed again, a knot
// that cannot go, and undo and redo over the kept details.
void speel_verfijning(Sessie& s)
{
    s.knop(Knop::Nieuw);
    for (const auto& [x, y] : {std::pair{1000.f, 1000.f}, {2500.f, 4000.f}, {4500.f, 4500.f}, {6000.f, 1500.f}})
        s.klik(x, y);
    s.menu(Menu::mntBewerkenKnopenZetOrde);
    s.klik(8000, 3000);
    s.menu(Menu::mntBewerkenKnopenOpenUniform);
    s.menu(Menu::mntBewerkenSplineHelft);
    s.menu(Menu::mntBeeldVorigeKromme);
    s.menu(Menu::mntBewerkenWavelet);
    s.sleep(4500, 4500, 5200, 5000);
    s.menu(Menu::mntBewerkenDetails);
    s.menu(Menu::mntBewerkenUndo);
    s.menu(Menu::mntBewerkenRedo);
    s.menu(Menu::mntBewerkenOrdeVerhogen);
    const std::vector<double> knopen = s.opstelling().t().kromme().vec.waarden();
    s.klik(3000, 3600);  // halving switched the insertion mode on
    s.menu(Menu::mntBewerkenSplinePunt);
    s.menu(Menu::mntBewerkenKnoopVerwijderen);
    EditorOpstelling& o = s.opstelling();
    const auto nieuw = std::mismatch(knopen.begin(), knopen.end(), o.t().kromme().vec.waarden().begin());
    const int ingevoegd = static_cast<int>(nieuw.first - knopen.begin());
    s.doe([&o, ingevoegd](Tolvane&) { o.rechtsklik_op_knoop(ingevoegd); });
    // A knot of the curve before halving, twice after raising the order: one cannot go.
    s.doe([&o](Tolvane& t) { o.rechtsklik_op_knoop((t.kromme().vec.knopenlengte() - 1) / 2); });
    s.menu(Menu::mntBewerkenKnoopVerwijderen);
    s.menu(Menu::mntBeeldVorigeKromme);
}

void speel_sessie(Sessie& s)
{
    s.begin();
    s.klik(1000, 1000);
    s.klik(3000, 4000);
    s.klik(5000, 1500);
    s.menu(Menu::mntBewerkenKnopenZetOrde);
    s.klik(7000, 4500);
    s.sleep(3000, 4000, 3500, 5200);
    s.menu(Menu::mntbeeldsleepdetail);
    s.sleep(7000, 4500, 7600, 3900);
    s.menu(Menu::mntbeeldsleepdetail);
    s.sleep_knoop(4500, 5200);
    s.menu(Menu::mntBewerkenKnopenOpenUniform);
    s.sleep(1000, 1000, 1200, 900);
    s.menu(Menu::mntBewerkenKnopenZetuniform);
    s.menu(Menu::mntBewerkenSplinePunt);
    s.klik(3200, 3300);
    s.klik(6000, 3000);
    s.menu(Menu::mntBewerkenSplinePunt);
    s.menu(Menu::mntBewerkenSplineHelft);
    s.menu(Menu::mntBewerkenWavelet);
    s.menu(Menu::mntBeeldBezier);
    s.menu(Menu::mntBeeldPoolvormen);
    s.menu(Menu::mntBeeldDeBoor);
    s.beweeg(3000, 3000);
    s.beweeg(5200, 2500);
    s.menu(Menu::mntBeeldBezier);
    s.menu(Menu::mntBeeldDeBoor);
    s.menu(Menu::mntBeeldControlperSegment);
    s.klik(4000, 3000);
    s.menu(Menu::mntBeeldSegmentperControl);
    s.klik(5000, 1500);
    s.menu(Menu::mntBeeldSegmentperControl);
    s.menu(Menu::mntBeeldPresentatie);
    s.menu(Menu::mntBeeldMengFuncties);
    s.sleep(5000, 1500, 5600, 1000);
    s.menu(Menu::mntBeeldGewichten);
    s.gewichten_muis(2, 0, 1000, 300);
    s.gewichten_muis(2, 2, 2000, 3500);
    s.menu(Menu::mntBeeldKnooppunten);
    s.menu(Menu::mntBeeldZoomInzoemen);
    s.menu(Menu::mntBeeldZoomInzoemen);
    s.menu(Menu::mntBeeldZoomUitzoemen);
    s.menu(Menu::mntBeeldZoomPassend);
    s.doe([](Tolvane& t) {
        t.Doek_MouseDown(muis::midden, 3000, 3000);
        t.Doek_MouseMove(muis::midden, 2500, 3400);
        t.Doek_MouseUp(muis::midden, 2500, 3400);
        t.Doek_KeyDown(toets::rechts);
    });
    s.menu(Menu::mntBeeldDetailLow);
    s.sleep_knoop(3000, 2000);
    s.menu(Menu::mntBeeldPresentatieDrie);
    s.menu(Menu::mntBeeldPresentatieAnderhalf);
    s.menu(Menu::mntBeeldPresentatieTwee);
    s.menu(Menu::mntBeeldPresentatie);
    s.menu(Menu::mntBeeldZoomNormaal);
    s.menu(Menu::mntBeeldDetailNormaal);
    s.menu(Menu::mntBestandExporteren);  // cancelled: no answer in the script
    s.doe([&s](Tolvane& t) {
        s.opstelling().dialogen.te_exporteren.push_back((s.map() / "beeld.svg").string());
        t.kies_menu(Menu::mntBestandExporteren);
    });
    s.doe([&s](Tolvane& t) {
        s.opstelling().dialogen.te_exporteren.push_back((s.map() / "beeld.bmp").string());
        t.kies_menu(Menu::mntBestandExporteren);
    });
    s.menu(Menu::mntBewerkenUndo);
    s.menu(Menu::mntBewerkenUndo);
    s.menu(Menu::mntBewerkenRedo);
    s.gewichten_muis(1, 0, 100, 100);  // all weights back to 1
    s.menu(Menu::mntBeeldMengFuncties);
    s.menu(Menu::mntBeeldKnooppunten);
    s.menu(Menu::mntBeeldDetailHigh);
    s.doe([&s](Tolvane& t) {
        s.opstelling().dialogen.op_te_slaan.push_back((s.map() / "kromme.tvk").string());
        t.kies_menu(Menu::mntBestandOpslaan);
    });
    s.knop(Knop::Nieuw);
    s.klik(2000, 2000);
    s.doe([&s](Tolvane& t) {
        s.opstelling().dialogen.te_openen.push_back((s.map() / "kromme.tvk").string());
        t.kies_menu(Menu::mntBestandOpenen);
    });
    s.doe([](Tolvane& t) { t.open_bestand(std::string(TOLVANE_FIXTURES) + "/vier_punten_orde3.tvk"); });
    s.doe([](Tolvane& t) { t.open_bestand(std::string(TOLVANE_FIXTURES) + "/knopen_nemen_af.tvk"); });
    s.knop(Knop::Mengfuncties);
    s.knop(Knop::Helft);
    s.knop(Knop::Spline);
    s.klik(2500, 2500);
    s.knop(Knop::Spline);
    s.knop(Knop::Uniform);
    s.knop(Knop::OpenUniform);
    s.knop(Knop::Inzoemen);
    s.knop(Knop::Uitzoemen);
    s.knop(Knop::Normaal);
    s.knop(Knop::Mengfuncties);
    for (int i = 0; i < 12; ++i)
        s.knop(Knop::Undo);
    s.knop(Knop::Redo);
    s.doe([&s](Tolvane& t) {
        s.opstelling().venster.client_b = 12000;
        s.opstelling().venster.client_h = 6000;
        t.Form_Resize();
        t.Doek_Paint();
    });
    s.menu(Menu::mntBeeldKnopenVector);
    s.menu(Menu::mntBeeldKnopenVector);
    s.doe([&s](Tolvane& t) {
        s.opstelling().dialogen.kleuren.push_back(rgb(12, 34, 56));
        t.instellingen().kleurknop_Click("Kromme");
        t.instellingen().Straal_Text = " 90";
        t.instellingen().Straal_KeyPress(13);
    });
    s.menu(Menu::mntBeeldKleuren);
    s.klik(1500, 6000, muis::midden);
    speel_verfijning(s);
    s.knop(Knop::Nieuw);
    s.menu(Menu::mntBestandExit);
}

void speel_willekeurig(unsigned zaad, int acties)
{
    WillekeurigeGebruiker g(zaad);
    Afdruk afdruk(g.programmamap());
    int starts = g.aantal_starts();
    afdruk.stap(g.opstelling());
    for (int i = 0; i < acties; ++i) {
        g.doe_actie();
        if (g.aantal_starts() != starts) {
            starts = g.aantal_starts();
            afdruk.nieuwe_opstelling();
        }
        afdruk.stap(g.opstelling());
    }
    vergelijk("willekeurig " + std::to_string(zaad), afdruk);
}

// Recorded with TOLVANE_VINGERAFDRUK_TONEN=1.
const std::map<std::string, Verwacht> verwacht = {
    {"sessie",
     {{"bestanden", 0x37a2b770139d394cull},
      {"doek", 0xd0076661c6dd70aull},
      {"gewichten", 0xf78544ceef9a0459ull},
      {"knopen", 0x18f564cfaee288ceull},
      {"meldingen", 0xdc24c4a1c89c9a97ull},
      {"meng", 0x6fd79159fe6cd7cdull},
      {"svg", 0x63abfe2ad7d74a6dull},
      {"toestand", 0xa6c337ad1ceaaa70ull}}},
    {"willekeurig 69",
     {{"bestanden", 0xb1b2cd1f8e52fad2ull},
      {"doek", 0x174730e680a04dc2ull},
      {"gewichten", 0x94d7293d43eee32aull},
      {"knopen", 0x6b5d037ac4e91209ull},
      {"meldingen", 0x1c67a625aa7d7b9full},
      {"meng", 0x417506dd9ad95a09ull},
      {"toestand", 0xaf086700c8e3fe59ull}}},
    {"willekeurig 81",
     {{"bestanden", 0xcfef9ba85390accull},
      {"doek", 0x6614603941da987cull},
      {"gewichten", 0x156987413d5ec24bull},
      {"knopen", 0xd333a0e49a2932a1ull},
      {"meldingen", 0xd18ddd49fd26efe2ull},
      {"meng", 0x4ef44435c2ff4d8cull},
      {"toestand", 0xdfd07b730f06bf6bull}}},
    {"willekeurig 106",
     {{"bestanden", 0x412c6a9c1ad41dceull},
      {"doek", 0x4dcb87d4258a1a92ull},
      {"gewichten", 0x84b91f5c4f302c50ull},
      {"knopen", 0xc50546fc04502aadull},
      {"meldingen", 0x6bc8bde9902bc3c8ull},
      {"meng", 0xac713dd96da50dcbull},
      {"toestand", 0xb4f7f9c380f77e5eull}}},
};

}  // namespace

TEST(Vingerafdruk, GeschrevenSessie)
{
    Sessie s;
    speel_sessie(s);
    vergelijk("sessie", s.afdruk());
}

TEST(Vingerafdruk, WillekeurigeGebruikers)
{
    // Seeds whose runs set an order early and then reach the strip, the
    // blending panel, the wavelet details and the previous curve.
    for (unsigned zaad : {69u, 81u, 106u})
        speel_willekeurig(zaad, 400);
}
