// The random user's commands: menus and toolbar buttons (also where the
// menus refuse them), the files it opens and saves, and undo with redo.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "editor/MenuBoom.h"
#include "storage/KrommeGegevens.h"
#include "storage/Opslag.h"
#include "support/ModelControle.h"
#include "support/WillekeurigeGebruiker.h"

namespace fs = std::filesystem;

namespace {

// Beyond these sizes the actions that grow the curve are passed by, so that a
// run stays quick; the editor itself has no such limits.
constexpr int grootste_graad_voor_orde = 20;
constexpr int grootste_orde_om_te_verhogen = 12;

std::vector<unsigned char> lees_bytes(const fs::path& pad)
{
    std::ifstream in(pad, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Commands that never change the curve or the version counters.
bool verandert_niets(Menu naam)
{
    return menuitem(naam).naam.rfind("mntBeeld", 0) == 0 || naam == Menu::mntbeeldsleepdetail ||
           naam == Menu::mntBestandOpslaan || naam == Menu::mntBewerkenSplinePunt ||
           naam == Menu::mntBewerkenKnoopVerwijderen;
}

// Commands that, in the state named, have nothing to work on: a menu refuses
// them there, and a direct call must leave everything as it was.
bool heeft_niets_te_doen(Menu naam, Tolvane& t)
{
    if (naam == Menu::mntBewerkenUndo)
        return t.opslag().versie() <= 1;
    if (naam == Menu::mntBewerkenRedo)
        return t.opslag().versie() >= t.opslag().maxversie();
    if (naam == Menu::mntBewerkenSplineHelft || naam == Menu::mntBewerkenKnopenOpenUniform ||
        naam == Menu::mntBewerkenKnopenZetuniform)
        return t.kromme().c.orde <= 0;
    if (naam == Menu::mntBewerkenKnopenZetOrde)
        return t.kromme().c.graad() < 1;
    if (naam == Menu::mntBewerkenOrdeVerhogen)
        return t.kromme().c.orde <= 0 || !t.kromme().kromme_bepaald();
    if (naam == Menu::mntBewerkenDetails)
        return !t.details().bovenste(t.kromme().c.orde, t.kromme().c.graad() + 1);
    return false;
}

}  // namespace

Menu WillekeurigeGebruiker::menu_met_handler()
{
    std::vector<const MenuItem*> items;
    for (const MenuItem& m : menuboom())
        if (m.is_commando)
            items.push_back(&m);
    return items[static_cast<std::size_t>(getal(0, static_cast<int>(items.size()) - 1))]->id;
}

// Whether the command may run in this run: Exit restarts the editor, and
// the commands that grow the curve wait while it is large.
bool WillekeurigeGebruiker::uitvoerbaar(Menu naam)
{
    if (naam == Menu::mntBestandExit) {
        if (!kans(0.2))  // a restart now and then, or the curve never grows
            return false;
        noteer("exit en opnieuw starten");
        start();
        return false;
    }
    if (naam == Menu::mntBewerkenSplineHelft && !mag_groeien())
        return false;
    if (naam == Menu::mntBewerkenOrdeVerhogen &&
        (!mag_groeien() || t().kromme().c.orde >= grootste_orde_om_te_verhogen))
        return false;
    if (naam == Menu::mntBewerkenKnopenZetOrde && t().kromme().c.graad() > grootste_graad_voor_orde)
        return false;
    if (naam == Menu::mntBestandOpenen)
        kies_te_openen();
    if (naam == Menu::mntBestandOpslaan)
        kies_op_te_slaan();
    if (naam == Menu::mntBewerkenKnopenOrdeKiezen)
        o_->dialogen.getallen.push_back(std::vector<double>{static_cast<double>(getal(1, 9))});
    if (naam == Menu::mntBewerkenKnopenKnoopTypen)
        typ_antwoord(1);
    if (naam == Menu::mntBewerkenPuntWijzigen)
        typ_antwoord(3);
    return true;
}

void WillekeurigeGebruiker::kies_menu(Menu naam)
{
    if (!uitvoerbaar(naam))
        return;
    moet_blijven_ = verandert_niets(naam);
    segment_los = segment_los || naam == Menu::mntBewerkenSplinePunt;
    if (t().kies_menu(naam)) {
        noteer(std::string("menu ") + menu_naam(naam));
        na_opslaan(naam);
        return;
    }
    // Refused by the menus: the handler itself, as a shortcut might reach it.
    if (!kans(0.3))
        return;
    noteer(std::string("handler ") + menu_naam(naam) + " buiten het menu");
    moet_blijven_ = moet_blijven_ || heeft_niets_te_doen(naam, t());
    buiten_het_menu(t(), naam);
    na_opslaan(naam);
}

void WillekeurigeGebruiker::klik_knop()
{
    std::vector<const KnopItem*> knoppen;
    for (const KnopItem& k : knoppenbalk())
        if (!k.scheiding)
            knoppen.push_back(&k);
    const KnopItem& knop = *knoppen[static_cast<std::size_t>(getal(0, static_cast<int>(knoppen.size()) - 1))];
    const Knop sleutel = knop.id;
    const Menu naam = *knop.menuitem;
    if (!t().commandostatus().knop(sleutel).enabled) {
        noteer("uitgeschakelde knop " + knop.sleutel);
        moet_blijven_ = true;
        t().Tb_ButtonClick(sleutel);
        return;
    }
    if (!uitvoerbaar(naam))
        return;
    noteer("knop " + knop.sleutel);
    moet_blijven_ = verandert_niets(naam);
    segment_los = segment_los || sleutel == Knop::Spline;
    t().Tb_ButtonClick(sleutel);
    na_opslaan(naam);
}

void WillekeurigeGebruiker::kies_te_openen()
{
    const int keuze = getal(0, 9);
    std::optional<std::string> pad;
    if (keuze < 4 && !opgeslagen_.empty())
        pad = opgeslagen_[static_cast<std::size_t>(getal(0, static_cast<int>(opgeslagen_.size()) - 1))].string();
    else if (keuze < 6 && t().opslag().versie() >= 1)
        pad = t().opslag().versiebestand(getal(1, t().opslag().versie())).string();
    else if (keuze < 8) {
        std::vector<fs::path> vaste;
        for (const auto& e : fs::directory_iterator(TOLVANE_FIXTURES))
            vaste.push_back(e.path());
        std::sort(vaste.begin(), vaste.end());  // the same sequence on every file system
        if (!vaste.empty())
            pad = vaste[static_cast<std::size_t>(getal(0, static_cast<int>(vaste.size()) - 1))].string();
    } else if (keuze < 9)
        pad = (map_.pad() / "bestaat-niet.tvk").string();
    noteer("te openen: " + pad.value_or("(geannuleerd)"));
    o_->dialogen.te_openen.push_back(pad);
    geopend_ = pad.has_value();
}

void WillekeurigeGebruiker::kies_op_te_slaan()
{
    std::optional<std::string> pad;
    if (kans(0.85))
        pad = (map_.pad() / ("eigen-" + std::to_string(getal(1, 4)) + ".tvk")).string();
    noteer("op te slaan: " + pad.value_or("(geannuleerd)"));
    o_->dialogen.op_te_slaan.push_back(pad);
    laatst_opgeslagen_ = pad;
}

// A saved file holds the curve as it is in memory, and can be opened later.
void WillekeurigeGebruiker::na_opslaan(Menu naam)
{
    if (naam != Menu::mntBestandOpslaan || !laatst_opgeslagen_)
        return;
    const fs::path pad = *laatst_opgeslagen_;
    laatst_opgeslagen_.reset();
    const std::string verschil = verschil_met_bestand(t(), lees_bytes(pad));
    if (!verschil.empty())
        throw std::runtime_error("opgeslagen bestand: " + verschil);
    if (std::find(opgeslagen_.begin(), opgeslagen_.end(), pad) == opgeslagen_.end())
        opgeslagen_.push_back(pad);
}

// Undo then redo comes back to the same version: writing the curve then
// gives that version file's bytes exactly.
void WillekeurigeGebruiker::undo_en_redo()
{
    if (t().opslag().versie() <= 1)
        return;
    noteer("undo en redo");
    t().kies_menu(Menu::mntBewerkenUndo);
    t().kies_menu(Menu::mntBewerkenRedo);
    const fs::path kopie = map_.pad() / "terug.tvk";
    const std::string fout = t().opslag_voor_test().opslaan(kopie, huidige_curve(t().kromme(), t().segment()));
    if (!fout.empty())
        throw std::runtime_error(fout);
    if (lees_bytes(kopie) != o_->versie_bytes(t().opslag().versie()))
        throw std::runtime_error("undo en redo gaven niet de bytes van versie " +
                                 std::to_string(t().opslag().versie()));
}
