// Lessons: recording the versions of a session as the steps of a lesson,
// and playing a lesson step by step in class.
#include <algorithm>

#include "editor/LesBijschrift.h"
#include "editor/Tolvane.h"
#include "storage/KrommeGegevens.h"
#include "storage/Opslag.h"

// The views as the menus mark them; de Boor's triangle at its parameter.
Beelden Tolvane::huidige_beeld() const
{
    Beelden beeld;
    const CommandoStatus status = commandostatus();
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
        if (beeld.heeft(b.item) != commandostatus().menu(b.item).checked)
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
    LesSpeler& les = *lessen_.speler();
    les.ga_naar(stap);
    toon_curve(les.huidige().curve);
    doc_.vergeet_details();
    // The step's curve goes through no data points of interpolation.
    instrumenten_.gegevens.punten.clear();
    if (slepen_.rechts && slepen_.rechts->sleept_gegeven())
        slepen_.rechts.reset();
    les.geborgen = false;
    Doek_Paint();  // the commands' states follow the step's curve before its views are set
    zet_beeld(les.huidige().beeld, les.vorige());
    Doek_Paint();
}

void Tolvane::neem_lesstap_op()
{
    lessen_.opname()->volg_beeld(huidige_beeld());
    lessen_.opname()->neem_op(doc_.als_curve(), huidige_beeld());
}

bool Tolvane::open_les(const std::string& pad)
{
    if (const std::string fout = lessen_.open(pad); !fout.empty()) {
        meld(fout);
        return false;
    }
    toon_lesstap(0);
    return true;
}

void Tolvane::mntBestandLesOpenen_Click()
{
    if (lessen_.opname())
        return;  // a lesson is opened once the one being recorded is written
    if (const auto pad = omgeving_.dialogen.kies_map(lessen_.keuze); pad && !pad->empty())
        open_les(*pad);
}

void Tolvane::mntBestandLesVolgende_Click()
{
    if (lessen_.speler())
        toon_lesstap(lessen_.speler()->stap() + 1);
}

void Tolvane::mntBestandLesVorige_Click()
{
    if (lessen_.speler())
        toon_lesstap(lessen_.speler()->stap() - 1);
}

void Tolvane::mntBestandLesEerste_Click()
{
    if (lessen_.speler())
        toon_lesstap(0);
}

void Tolvane::mntBestandLesLaatste_Click()
{
    if (lessen_.speler())
        toon_lesstap(lessen_.speler()->aantal() - 1);
}

void Tolvane::mntBestandLesSluiten_Click()
{
    lessen_.sluit_speler(commandostatus());
    Doek_Paint();
}

// On: the curve there is (when it has a point) is the first step. Off: the
// lesson is written; while that does not happen the recording goes on.
void Tolvane::mntBestandLesOpnemen_Click()
{
    if (lessen_.speler())
        return;  // a lesson played is not recorded again
    if (!lessen_.opname()) {
        lessen_.neem_op();
        if (kromme_.c.graad() >= 0)
            lessen_.opname()->neem_op(doc_.als_curve(), huidige_beeld());
    } else if (std::string fout; lessen_.schrijf_opname(omgeving_.dialogen, huidige_beeld(), caption, fout))
        lessen_.sluit_opname();
    else if (!fout.empty())
        meld(fout);
    Doek_Paint();
}

void Tolvane::mntBestandLesBijschrift_Click()
{
    if (lessen_.vraag_bijschrift(omgeving_.dialogen))
        Doek_Paint();
}

void Tolvane::zet_les_menus(CommandoStatus& status) const
{
    const int k = kromme_.c.orde;
    const bool vast = lessen_.speler() && beeld_.deboor && kromme_getekend() && deboor_stappen_.vast().has_value();
    lessen_.zet_menus(status, vast && deboor_stappen_.niveaus(k) < k, vast && deboor_stappen_.niveaus(k) > 1);
}

// The caption covers the top of the canvas: the view keeps the drawing clear of it.
void Tolvane::teken_lesbijschrift()
{
    const bool venster = doek_ == &omgeving_.Doek;  // an export draws elsewhere
    if (!lessen_.bijschrift_zichtbaar()) {
        if (venster)
            lessen_.bijschrift_vak = {};
        return;
    }
    const Omvang bedekt = teken_bijschrift(doek(), stijl_, lessen_.speler()->huidige().bijschrift,
                                           bedekking().vrije_vlakken().front().breedte());
    if (venster)
        lessen_.bijschrift_vak = bedekt;
}
