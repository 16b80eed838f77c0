// Lessons: recording the versions of a session as the steps of a lesson,
// and playing a lesson step by step in class.
#include <algorithm>
#include <filesystem>

#include "editor/LesBijschrift.h"
#include "editor/Tolvane.h"
#include "storage/KrommeGegevens.h"
#include "storage/Opslag.h"

namespace fs = std::filesystem;

// The views as the menus mark them; de Boor's triangle at its parameter.
Beelden Tolvane::huidige_beeld() const
{
    Beelden beeld;
    for (const Beeldwoord& b : beeldwoorden)
        if (status.menu(b.item).checked)
            beeld.aan.push_back(b.item);
    if (!doc_.vorige().kromme())  // the step before is what a lesson shows faintly
        std::erase(beeld.aan, Menu::mntBeeldVorigeKromme);
    if (beeld_.deboor && kromme_getekend())
        beeld.deboor = deboor_parameter();
    return beeld;
}

// Every view through its own command, so that menus and windows follow.
void Tolvane::zet_beeld(const Beelden& beeld, const LesStap* vorige_stap)
{
    if (beeld.heeft(Menu::mntBeeldVorigeKromme) && vorige_stap) {
        KrommeToestand vorige;
        zet_curve(vorige_stap->curve, vorige);
        doc_.vorige().zet(vorige);
    }
    for (const Beeldwoord& b : beeldwoorden)
        if (beeld.heeft(b.item) != status.menu(b.item).checked)
            kies_menu(b.item);
    if (beeld.deboor.has_value() != beeld_.deboor)
        kies_menu(Menu::mntBeeldDeBoor);
    if (beeld.deboor && beeld_.deboor && kromme_getekend()) {
        const int k = kromme_.c.orde;
        const double t = std::clamp(*beeld.deboor, kromme_.vec.knoop(k - 1), kromme_.vec.knoop(kromme_.c.graad() + 1));
        deboor_stappen_.zet_vast(t);
    }
}

void Tolvane::toon_lesstap(int stap)
{
    les_->ga_naar(stap);
    toon_curve(les_->huidige().curve);
    doc_.vergeet_details();
    // The step's curve goes through no data points of interpolation.
    instrumenten_.gegevens.punten.clear();
    instrumenten_.slepen = {};
    les_->geborgen = false;
    Doek_Paint();  // the commands' states follow the step's curve before its views are set
    zet_beeld(les_->huidige().beeld, les_->vorige());
    Doek_Paint();
}

// Before the first change in class the step's curve is kept as a version of its own.
void Tolvane::borg_lesstap()
{
    if (!les_ || les_->geborgen)
        return;
    les_->geborgen = true;
    const CurveGegevens& curve = les_->huidige().curve;
    doc_.bewaar_apart(curve);
}

void Tolvane::neem_lesstap_op()
{
    opname_->volg_beeld(huidige_beeld());
    opname_->neem_op(doc_.als_curve(), huidige_beeld());
}

bool Tolvane::open_les(const std::string& pad)
{
    if (opname_) {
        meld("Er wordt een les opgenomen. Zet \"Les opnemen\" eerst uit; daarna kan een les geopend worden.");
        return false;
    }
    Les les;
    if (const std::string fout = lees_les(pad, les); !fout.empty()) {
        meld(fout);
        return false;
    }
    les_.emplace(std::move(les));
    toon_lesstap(0);
    return true;
}

void Tolvane::mntBestandLesOpenen_Click()
{
    if (opname_)
        return;  // a lesson is opened once the one being recorded is written
    if (const auto pad = omgeving_.dialogen.kies_map(les_keuze_); pad && !pad->empty())
        open_les(*pad);
}

void Tolvane::mntBestandLesVolgende_Click()
{
    if (les_)
        toon_lesstap(les_->stap() + 1);
}

void Tolvane::mntBestandLesVorige_Click()
{
    if (les_)
        toon_lesstap(les_->stap() - 1);
}

void Tolvane::mntBestandLesEerste_Click()
{
    if (les_)
        toon_lesstap(0);
}

void Tolvane::mntBestandLesLaatste_Click()
{
    if (les_)
        toon_lesstap(les_->aantal() - 1);
}

void Tolvane::mntBestandLesSluiten_Click()
{
    les_.reset();
    Doek_Paint();
}

// On: the curve there is (when it has a point) is the first step. Off: the
// lesson is written; while that does not happen the recording goes on.
void Tolvane::mntBestandLesOpnemen_Click()
{
    if (les_)
        return;  // a lesson played is not recorded again
    if (!opname_) {
        opname_.emplace();
        if (kromme_.c.graad() >= 0)
            opname_->neem_op(doc_.als_curve(), huidige_beeld());
    } else if (schrijf_opname())
        opname_.reset();
    Doek_Paint();
}

bool Tolvane::schrijf_opname()
{
    opname_->volg_beeld(huidige_beeld());
    if (opname_->aantal() == 0)
        return true;
    const auto naam = omgeving_.dialogen.kies_op_te_slaan(les_keuze_);
    if (!naam || naam->empty())
        return false;
    fs::path map = *naam;
    if (map.extension() != Les::extensie)
        map += Les::extensie;
    std::error_code fout;
    if (fs::exists(fs::symlink_status(map, fout)) &&
        !omgeving_.dialogen.vraag_ja_nee("\"" + map.string() + "\" bestaat al. Wilt u die les vervangen?", caption))
        return false;
    if (const std::string fout = schrijf_les(map, opname_->les()); !fout.empty()) {
        meld(fout);
        return false;
    }
    return true;
}

void Tolvane::mntBestandLesBijschrift_Click()
{
    LesStap* stap = opname_ ? opname_->laatste() : nullptr;
    if (!stap)
        return;
    const std::string uitleg = "Het bijschrift van stap " + std::to_string(opname_->aantal()) + ":";
    if (const auto tekst = omgeving_.dialogen.vraag_tekst("Bijschrift", uitleg, stap->bijschrift))
        stap->bijschrift = *tekst;
    Doek_Paint();
}

// Page Down and Page Up step through de Boor's levels while there are
// levels to show at a fixed parameter, and through the lesson otherwise.
void Tolvane::zet_les_menus()
{
    const bool speelt = les_.has_value();
    const bool neemt_op = opname_.has_value();
    auto zet = [this](Menu m, bool aan) { status.menu(m).enabled = aan; };
    zet(Menu::mntBestandLesOpnemen, !speelt);
    status.menu(Menu::mntBestandLesOpnemen).checked = neemt_op;
    zet(Menu::mntBestandLesBijschrift, neemt_op && opname_->aantal() > 0);
    zet(Menu::mntBestandLesOpenen, !neemt_op);
    zet(Menu::mntBestandLesSluiten, speelt);
    zet(Menu::mntBestandLesStappen, speelt);
    if (!speelt)
        return;
    const int k = kromme_.c.orde;
    const bool vast = beeld_.deboor && kromme_getekend() && deboor_stappen_.vast().has_value();
    const bool niveau_verder = vast && deboor_stappen_.niveaus(k) < k;
    const bool niveau_terug = vast && deboor_stappen_.niveaus(k) > 1;
    zet(Menu::mntBeeldDeBoorVerder, niveau_verder);
    zet(Menu::mntBeeldDeBoorTerug, niveau_terug);
    const int stap = les_->stap(), laatste = les_->aantal() - 1;
    zet(Menu::mntBestandLesVolgende, stap < laatste && !niveau_verder);
    zet(Menu::mntBestandLesVorige, stap > 0 && !niveau_terug);
    zet(Menu::mntBestandLesEerste, stap > 0);
    zet(Menu::mntBestandLesLaatste, stap < laatste);
}

std::string Tolvane::lestekst() const
{
    if (les_)
        return "stap " + std::to_string(les_->stap() + 1) + " van " + std::to_string(les_->aantal());
    if (opname_)
        return "les opnemen: " + std::to_string(opname_->aantal()) + (opname_->aantal() == 1 ? " stap" : " stappen");
    return {};
}

// The caption covers the top of the canvas: the view keeps the drawing clear of it.
void Tolvane::teken_lesbijschrift()
{
    const bool venster = doek_ == &omgeving_.Doek;  // an export draws elsewhere
    if (!les_ || les_->huidige().bijschrift.empty()) {
        if (venster)
            bijschrift_vak_ = {};
        return;
    }
    const Omvang bedekt =
        teken_bijschrift(doek(), stijl_, les_->huidige().bijschrift, vrije_doekvlakken().front().breedte());
    if (venster)
        bijschrift_vak_ = bedekt;
}

std::string Tolvane::waarom_geen_lesstap(Menu menu) const
{
    if (menu == Menu::mntBestandLesOpnemen)
        return les_ ? "Een les die wordt afgespeeld, wordt niet opgenomen: sluit eerst de les (Les sluiten)." : "";
    if (menu == Menu::mntBestandLesBijschrift)
        return opname_ ? "De les heeft nog geen stap: klik eerst een punt." : "Zet eerst \"Les opnemen\" aan.";
    if (menu == Menu::mntBestandLesOpenen)
        return opname_ ? "Er wordt een les opgenomen: zet eerst \"Les opnemen\" uit." : "";
    if (!les_)
        return "Er wordt geen les afgespeeld: open er een met \"Les openen...\".";
    const bool eerste = les_->stap() == 0, laatste = les_->stap() + 1 == les_->aantal();
    switch (menu) {
        case Menu::mntBestandLesVolgende:
            return laatste ? "Dit is de laatste stap van de les."
                           : "Page Down toont eerst de volgende niveaus van de driehoek van de Boor.";
        case Menu::mntBestandLesVorige:
            return eerste ? "Dit is de eerste stap van de les." : "Page Up neemt eerst niveaus van de driehoek weg.";
        case Menu::mntBestandLesEerste:
            return "Dit is de eerste stap van de les.";
        case Menu::mntBestandLesLaatste:
            return "Dit is de laatste stap van de les.";
        default:
            return {};
    }
}
