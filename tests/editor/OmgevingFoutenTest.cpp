// A whole editor in surroundings that fail it: folders it cannot write,
// version files changed behind its back, a second editor in the same folder
// and a full disk. The curve in memory is never lost, and the user is told.
#include <gtest/gtest.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "geometry/KnoopVector.h"
#include "geometry/coordinaten.h"
#include "platform/Muis.h"
#include "storage/Opslag.h"
#include "support/EditorOpstelling.h"
#include "support/ModelControle.h"
#include "weights/GewichtenForm.h"

namespace fs = std::filesystem;
using Soort = OpnameTekenvlak::Soort;

namespace {

const std::string einde = "Er is niets anders meer opgeslagen...";

// Sets an environment variable for the life of the object.
class Omgevingsvariabele {
public:
    Omgevingsvariabele(const char* naam, const std::string& waarde) : naam_(naam)
    {
        if (const char* oud = std::getenv(naam))
            oud_ = oud;
        ::setenv(naam, waarde.c_str(), 1);
    }
    ~Omgevingsvariabele()
    {
        if (oud_)
            ::setenv(naam_, oud_->c_str(), 1);
        else
            ::unsetenv(naam_);
    }

private:
    const char* naam_;
    std::optional<std::string> oud_;
};

void schrijf_leeg_bestand(const fs::path& pad) { std::ofstream(pad, std::ios::binary).put('x'); }

std::vector<unsigned char> lees_bytes(const fs::path& pad)
{
    std::ifstream in(pad, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::string klein(std::string tekst)
{
    for (char& c : tekst)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return tekst;
}

// The number of messages that hold deel, in capitals or not.
int meldingen_met(const NepDialogen& d, const std::string& deel)
{
    int n = 0;
    for (const auto& m : d.meldingen)
        n += klein(m.tekst).find(klein(deel)) != std::string::npos ? 1 : 0;
    return n;
}

// A few changes of every kind the editor stores: points, the order, a point
// drag, open-uniform knots, a knot drag and a weight drag.
void bewerk(EditorOpstelling& o)
{
    Tolvane& t = o.t();
    o.klik(1000, 1000);
    o.klik(3000, 4000);
    o.klik(5000, 1500);
    o.klik(7000, 4500);
    t.kies_menu(Menu::mntBewerkenKnopenZetOrde);
    o.sleep(3000, 4000, 3200, 5000);
    t.kies_menu(Menu::mntBewerkenKnopenOpenUniform);
    t.Knopen_MouseDown(muis::rechts, 4000, 700);
    t.Knopen_MouseMove(muis::rechts, 4300, 700);
    t.Knopen_MouseUp(muis::rechts, 4300, 700);
    t.kies_menu(Menu::mntBeeldGewichten);
    GewichtenForm& g = t.gewichten();
    g.herschaal();
    const Punt p = g.positie_gewicht(1);
    t.gewichten_MouseDown(muis::rechts, p.X, p.Y);
    t.gewichten_MouseUp(muis::rechts, p.X, p.Y - 400);
}

TEST(OmgevingFouten, ZonderSchrijfbareMapStartHetEnZegtHetEenmaal)
{
    // A path below a regular file cannot be made, not even by the superuser.
    TijdelijkeMap wortel;
    const fs::path blokkade = wortel.pad() / "geen-map";
    schrijf_leeg_bestand(blokkade);
    const Omgevingsvariabele xdg("XDG_DATA_HOME", (blokkade / "xdg").string());
    const Omgevingsvariabele thuis("HOME", (blokkade / "thuis").string());
    const ProgrammaMappen mappen = bepaal_mappen(blokkade / "bin");
    ASSERT_FALSE(mappen.schrijfbaar);

    EditorOpstelling o(false, mappen);
    o.start();
    Tolvane& t = o.t();
    bewerk(o);
    EXPECT_EQ(t.kromme().c.graad(), 3);
    EXPECT_EQ(t.kromme().c.orde, 4);
    EXPECT_EQ(t.kromme().c.punten(1).X, 3200);
    EXPECT_TRUE(fout_in_model(t).empty()) << fout_in_model(t);
    EXPECT_FALSE(o.Doek.na_laatste_wis(Soort::Lijn).empty());  // the curve is drawn

    t.kies_menu(Menu::mntBestandNieuw);
    o.klik(2000, 2000);
    EXPECT_EQ(meldingen_met(o.dialogen, "ongedaan"), 1) << "zegt het eenmaal";
    for (const auto& m : o.dialogen.meldingen)
        EXPECT_EQ(m.titel, "Tolvane");

    // Undo has nothing to go back to; the curve stays.
    buiten_het_menu(t, Menu::mntBewerkenUndo);
    EXPECT_EQ(o.dialogen.meldingen.back().tekst, einde);
    EXPECT_EQ(t.kromme().c.graad(), 0);

    // A file the user saves elsewhere is still written.
    TijdelijkeMap elders;
    o.dialogen.op_te_slaan.push_back((elders.pad() / "kromme.tvk").string());
    t.kies_menu(Menu::mntBestandOpslaan);
    EXPECT_TRUE(verschil_met_bestand(t, lees_bytes(elders.pad() / "kromme.tvk")).empty());
}

TEST(OmgevingFouten, EenEigenMapAlsDeProgrammamapNietTeSchrijvenIs)
{
    TijdelijkeMap wortel;
    const fs::path blokkade = wortel.pad() / "geen-map";
    schrijf_leeg_bestand(blokkade);
    const Omgevingsvariabele xdg("XDG_DATA_HOME", (wortel.pad() / "xdg").string());
    const ProgrammaMappen mappen = bepaal_mappen(blokkade / "bin");
    ASSERT_TRUE(mappen.schrijfbaar);
    EXPECT_EQ(mappen.schrijf, wortel.pad() / "xdg" / "tolvane");

    EditorOpstelling o(false, mappen);
    o.start();
    bewerk(o);
    EXPECT_EQ(meldingen_met(o.dialogen, "ongedaan"), 0);
    EXPECT_TRUE(fs::is_regular_file(mappen.schrijf / "undoredo" / "1.tvk"));
    const int versie = o.t().opslag().versie();
    o.t().kies_menu(Menu::mntBewerkenUndo);
    EXPECT_EQ(o.t().opslag().versie(), versie - 1);
    EXPECT_TRUE(verschil_met_bestand(o.t(), o.versie_bytes(versie - 1)).empty());
}

TEST(OmgevingFouten, BeschadigdeVersieWordtGeweigerdEnDeKrommeBlijft)
{
    struct Schade {
        const char* naam;
        std::function<void(const fs::path&)> doe;
    };
    const std::vector<Schade> gevallen = {
        {"verwijderd", [](const fs::path& p) { fs::remove(p); }},
        {"ingekort", [](const fs::path& p) { fs::resize_file(p, fs::file_size(p) - 6); }},
        {"leeg", [](const fs::path& p) { fs::resize_file(p, 0); }},
    };
    for (const Schade& s : gevallen) {
        SCOPED_TRACE(s.naam);
        EditorOpstelling o;
        o.start();
        Tolvane& t = o.t();
        bewerk(o);
        t.kies_menu(Menu::mntBeeldMengFuncties);  // the panel is redrawn after the refusal too
        const int versie = t.opslag().versie();
        s.doe(t.opslag().versiebestand(versie - 1));
        const ModelMoment voor = neem_moment(t);
        o.Doek.vergeet();

        ASSERT_TRUE(t.kies_menu(Menu::mntBewerkenUndo));
        ASSERT_EQ(o.dialogen.meldingen.size(), 1u);
        EXPECT_NE(o.dialogen.meldingen[0].tekst.find(t.opslag().versiebestand(versie - 1).string()), std::string::npos);
        EXPECT_EQ(neem_moment(t), voor);
        EXPECT_GE(o.Doek.aantal_wissen(), 1);  // the canvas is drawn again
        EXPECT_FALSE(o.Doek.na_laatste_wis(Soort::Cirkel).empty());
        EXPECT_TRUE(fout_in_model(t).empty());

        // The user goes on; the new change is stored and can be undone.
        o.klik(8000, 2000);
        EXPECT_EQ(t.opslag().versie(), versie + 1);
        t.kies_menu(Menu::mntBewerkenUndo);
        EXPECT_EQ(t.opslag().versie(), versie);
        // Back to the curve of before, as stored: weights and knots in single precision.
        EXPECT_EQ(neem_moment(t).punten, voor.punten);
        EXPECT_EQ(t.kromme().c.orde, voor.orde);
        EXPECT_EQ(verschil_met_bestand(t, o.versie_bytes(versie)), "");
    }
}

TEST(OmgevingFouten, TweeEditorsInEenMapHoudenHunGeschiedenisGescheiden)
{
    TijdelijkeMap gedeeld;
    ProgrammaMappen mappen;
    mappen.data = mappen.schrijf = gedeeld.pad();
    auto a = std::make_unique<EditorOpstelling>(true, mappen);
    EditorOpstelling b(true, mappen);
    a->start();
    b.start();
    EXPECT_EQ(a->t().opslag().versiemap(), gedeeld.pad() / "undoredo");
    EXPECT_EQ(b.t().opslag().versiemap(), gedeeld.pad() / "undoredo-2");

    for (int i = 0; i < 3; ++i) {
        a->klik(1000.0f + 1000 * i, 1000);
        b.klik(500, 2000.0f + 1000 * i);
    }
    a->t().kies_menu(Menu::mntBewerkenUndo);
    b.t().kies_menu(Menu::mntBewerkenUndo);
    b.t().kies_menu(Menu::mntBewerkenUndo);
    ASSERT_EQ(a->t().kromme().c.graad(), 1);
    ASSERT_EQ(b.t().kromme().c.graad(), 0);
    EXPECT_EQ(a->t().kromme().c.punten(1).X, 2000);
    EXPECT_EQ(b.t().kromme().c.punten(0).Y, 2000);
    b.t().kies_menu(Menu::mntBewerkenRedo);
    EXPECT_EQ(b.t().kromme().c.punten(1).Y, 3000);

    // The first editor ends and a third starts: it takes the free folder over
    // and starts its history again there; the second one is not disturbed.
    a.reset();
    EditorOpstelling c(true, mappen);
    c.start();
    EXPECT_EQ(c.t().opslag().versiemap(), gedeeld.pad() / "undoredo");
    c.klik(9000, 7000);
    b.t().kies_menu(Menu::mntBewerkenUndo);
    b.t().kies_menu(Menu::mntBewerkenRedo);
    b.t().kies_menu(Menu::mntBewerkenRedo);
    ASSERT_EQ(b.t().kromme().c.graad(), 2);
    EXPECT_EQ(b.t().kromme().c.punten(2).Y, 4000);
    c.t().kies_menu(Menu::mntBewerkenUndo);
    EXPECT_EQ(c.t().kromme().c.graad(), -1);
    EXPECT_TRUE(b.dialogen.meldingen.empty());
    EXPECT_TRUE(c.dialogen.meldingen.empty());
}

// With every numbered version folder taken by something that is no folder,
// two editors still never share one: undo in one never loads the other's curve.
TEST(OmgevingFouten, TweeEditorsZonderVrijeGenummerdeMapDelenNiets)
{
    TijdelijkeMap gedeeld;
    const ProgrammaMappen mappen = mappen_in(gedeeld);
    schrijf_leeg_bestand(gedeeld.pad() / "undoredo");
    for (int i = 2; i <= 100; ++i)
        schrijf_leeg_bestand(gedeeld.pad() / ("undoredo-" + std::to_string(i)));
    EditorOpstelling a(true, mappen), b(true, mappen);
    a.start();
    b.start();
    ASSERT_NE(a.t().opslag().versiemap(), b.t().opslag().versiemap());
    a.klik(1000, 1000);
    b.klik(5000, 5000);
    a.klik(2000, 2000);
    b.klik(6000, 6000);
    a.t().kies_menu(Menu::mntBewerkenUndo);
    ASSERT_EQ(a.t().kromme().c.graad(), 0);
    EXPECT_EQ(a.t().kromme().c.punten(0).X, 1000);
    a.t().kies_menu(Menu::mntBewerkenRedo);
    EXPECT_EQ(a.t().kromme().c.punten(1).X, 2000);
    b.t().kies_menu(Menu::mntBewerkenUndo);
    EXPECT_EQ(b.t().kromme().c.punten(0).X, 5000);
    EXPECT_TRUE(a.dialogen.meldingen.empty());
    EXPECT_TRUE(b.dialogen.meldingen.empty());
}

TEST(OmgevingFouten, VolleSchijfVerliestNietsInHetGeheugen)
{
    EditorOpstelling o;
    o.start();
    Tolvane& t = o.t();
    o.klik(500, 500);
    auto vol = [](int, const unsigned char*, std::size_t) -> long {
        errno = ENOSPC;
        return -1;
    };
    t.opslag_voor_test().zet_schrijffunctie(vol);
    const int bewaard = t.opslag().versie();

    bewerk(o);
    t.kies_menu(Menu::mntBewerkenSplineHelft);
    EXPECT_EQ(t.kromme().c.graad(), 5);  // five points of order 5: one segment, halved into two
    EXPECT_EQ(t.kromme().c.orde, 5);
    EXPECT_TRUE(fout_in_model(t).empty()) << fout_in_model(t);
    EXPECT_EQ(t.opslag().versie(), bewaard);
    EXPECT_EQ(meldingen_met(o.dialogen, "de schijf is vol"), 1);
    const ModelMoment in_geheugen = neem_moment(t);

    // Saving the curve as a file fails too, says so and changes nothing.
    TijdelijkeMap elders;
    const fs::path bestand = elders.pad() / "kromme.tvk";
    o.dialogen.op_te_slaan.push_back(bestand.string());
    t.kies_menu(Menu::mntBestandOpslaan);
    EXPECT_EQ(meldingen_met(o.dialogen, "de schijf is vol"), 2);
    EXPECT_FALSE(fs::exists(bestand));
    EXPECT_TRUE(fs::is_empty(elders.pad()));  // no half-written file left behind
    EXPECT_EQ(neem_moment(t), in_geheugen);

    // With room again the next change is stored and the curve saved whole.
    t.opslag_voor_test().zet_schrijffunctie(nullptr);
    o.klik(8500, 6000);
    EXPECT_EQ(t.opslag().versie(), bewaard + 1);
    EXPECT_TRUE(verschil_met_bestand(t, o.versie_bytes(t.opslag().versie())).empty());
    o.dialogen.op_te_slaan.push_back(bestand.string());
    t.kies_menu(Menu::mntBestandOpslaan);
    EXPECT_TRUE(verschil_met_bestand(t, lees_bytes(bestand)).empty());
    t.kies_menu(Menu::mntBewerkenUndo);
    EXPECT_EQ(t.opslag().versie(), bewaard);
    EXPECT_EQ(t.kromme().c.graad(), 0);  // the last version stored before the disk filled
}

}  // namespace
