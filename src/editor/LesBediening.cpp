#include "editor/LesBediening.h"

#include "editor/CommandoStatus.h"
#include "editor/KrommeDocument.h"

void LesBediening::borg(KrommeDocument& doc)
{
    if (!speler_ || speler_->geborgen)
        return;
    speler_->geborgen = true;
    doc.bewaar_apart(speler_->huidige().curve);
}

namespace {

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
