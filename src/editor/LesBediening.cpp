/*
 * Keeps playing a lesson apart from recording one, and turns that state into menu states, status
 * text and reasons for disabled items. Two optionals carry it: speler_ while a lesson plays,
 * opname_ while one is recorded; open refuses while opname_ is set, and zet_menus disables
 * recording while speler_ is set. schrijf_opname writes the recording but leaves it in place, so
 * ending it takes a separate sluit_opname. sluit_speler saves how the step items looked before it
 * drops the player, and zet_menus shows them that way until another lesson plays.
 */
#include "editor/LesBediening.h"

#include <filesystem>

#include "editor/CommandoStatus.h"
#include "editor/KrommeDocument.h"

namespace fs = std::filesystem;

std::string LesBediening::open(const std::string& pad)
{
    if (opname_)
        return "Er wordt een les opgenomen. Zet \"Les opnemen\" eerst uit; daarna kan een les geopend worden.";
    Les les;
    // Read into a local first, so a refused folder leaves a lesson that is already playing at its
    // step.
    if (std::string fout = lees_les(pad, les); !fout.empty())
        return fout;
    speel(std::move(les));
    return {};
}

bool LesBediening::schrijf_opname(Dialogen& dialogen, const Beelden& beeld, const std::string& titel, std::string& fout)
{
    // The views may have changed since the last step's curve was stored, so they are brought up to
    // date before les() is written below.
    opname_->volg_beeld(beeld);
    if (opname_->aantal() == 0)
        return true;
    const auto naam = dialogen.kies_op_te_slaan(keuze);
    if (!naam || naam->empty())
        return false;
    fs::path map = *naam;
    // Appended, not substituted: a name such as week.2 keeps its .2 and gets the extension after
    // it.
    if (map.extension() != Les::extensie)
        map += Les::extensie;
    std::error_code bestaat_fout;
    // symlink_status does not follow links, so a link whose target is gone still counts as
    // existing and brings up the question. A no returns false with fout untouched, as a cancel
    // does; only a fout that was empty on entry tells these from a failed write.
    if (fs::exists(fs::symlink_status(map, bestaat_fout)) &&
        !dialogen.vraag_ja_nee("\"" + map.string() + "\" bestaat al. Wilt u die les vervangen?", titel))
        return false;
    fout = schrijf_les(map, opname_->les());
    return fout.empty();
}

bool LesBediening::vraag_bijschrift(Dialogen& dialogen)
{
    LesStap* stap = opname_ ? opname_->laatste() : nullptr;
    if (!stap)
        return false;
    const std::string uitleg = "Het bijschrift van stap " + std::to_string(opname_->aantal()) + ":";
    // Without a text from the dialog the caption stays as it was and the result is still true: it
    // tells that there was a step, not that something was typed.
    if (const auto tekst = dialogen.vraag_tekst("Bijschrift", uitleg, stap->bijschrift))
        stap->bijschrift = *tekst;
    return true;
}

void LesBediening::borg(KrommeDocument& doc)
{
    if (!speler_ || speler_->geborgen)
        return;
    speler_->geborgen = true;
    doc.bewaar_apart(speler_->huidige().curve);
}

namespace {

// stappen_na_les_ is indexed by position in this list, so both must keep the same order and
// length.
constexpr std::array<Menu, 4> stap_items{Menu::mntBestandLesVolgende, Menu::mntBestandLesVorige,
                                         Menu::mntBestandLesEerste, Menu::mntBestandLesLaatste};

}  // namespace

void LesBediening::sluit_speler(const CommandoStatus& status)
{
    for (std::size_t i = 0; i < stap_items.size(); ++i)
        stappen_na_les_[i] = status.menu(stap_items[i]).enabled;
    speler_.reset();
}

void LesBediening::zet_menus(CommandoStatus& status, bool niveau_verder, bool niveau_terug) const
{
    const bool speelt = speler_.has_value();
    const bool neemt_op = opname_.has_value();
    auto zet = [&status](Menu m, bool aan) { status.menu(m).enabled = aan; };
    zet(Menu::mntBestandLesOpnemen, !speelt);
    status.menu(Menu::mntBestandLesOpnemen).checked = neemt_op;
    zet(Menu::mntBestandLesBijschrift, neemt_op && opname_->aantal() > 0);
    zet(Menu::mntBestandLesOpenen, !neemt_op);
    zet(Menu::mntBestandLesSluiten, speelt);
    zet(Menu::mntBestandLesStappen, speelt);
    if (!speelt) {
        for (std::size_t i = 0; i < stap_items.size(); ++i)
            zet(stap_items[i], stappen_na_les_[i]);
        return;
    }
    zet(Menu::mntBeeldDeBoorVerder, niveau_verder);
    zet(Menu::mntBeeldDeBoorTerug, niveau_terug);
    const int stap = speler_->stap(), laatste = speler_->aantal() - 1;
    // Page Down goes to de Boor's levels first. At step 0 of 3 (laatste = 2) with niveau_verder
    // true, the next item is off while the last item stays on, as it does not share that key.
    zet(Menu::mntBestandLesVolgende, stap < laatste && !niveau_verder);
    zet(Menu::mntBestandLesVorige, stap > 0 && !niveau_terug);
    zet(Menu::mntBestandLesEerste, stap > 0);
    zet(Menu::mntBestandLesLaatste, stap < laatste);
}

std::string LesBediening::tekst() const
{
    if (speler_)
        return "stap " + std::to_string(speler_->stap() + 1) + " van " + std::to_string(speler_->aantal());
    if (opname_)
        return "les opnemen: " + std::to_string(opname_->aantal()) + (opname_->aantal() == 1 ? " stap" : " stappen");
    return {};
}

std::string LesBediening::waarom_uit(Menu menu) const
{
    // Recording, caption and opening are answered before the speler_ test, because they can be
    // disabled while no lesson plays and need a reason of their own.
    if (menu == Menu::mntBestandLesOpnemen)
        return speler_ ? "Een les die wordt afgespeeld, wordt niet opgenomen: sluit eerst de les (Les sluiten)." : "";
    if (menu == Menu::mntBestandLesBijschrift)
        return opname_ ? "De les heeft nog geen stap: klik eerst een punt." : "Zet eerst \"Les opnemen\" aan.";
    if (menu == Menu::mntBestandLesOpenen)
        return opname_ ? "Er wordt een les opgenomen: zet eerst \"Les opnemen\" uit." : "";
    if (!speler_)
        return "Er wordt geen les afgespeeld: open er een met \"Les openen...\".";
    const bool eerste = speler_->stap() == 0, laatste = speler_->stap() + 1 == speler_->aantal();
    switch (menu) {
        case Menu::mntBestandLesVolgende:
            // zet_menus disables this item for two causes only, so when the step is not the last
            // one the levels must be the cause.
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
