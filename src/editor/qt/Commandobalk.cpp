/*
 * Turns the menu tree and the toolbar data into Qt menus and actions once, at construction, and
 * keeps them by id in maps. A choice goes out through two callbacks, one for menu items and one
 * for buttons. The other way, spiegel copies the editor's command state into the same actions and
 * sets only what differs; a flag marks its first pass, in which everything counts as changed.
 * Lookups give null for an id without a menu or action.
 */
#include "editor/qt/Commandobalk.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "editor/CommandoStatus.h"
#include "editor/MenuBoom.h"
#include "editor/MenuHulp.h"
#include "editor/qt/KnopIconen.h"
#include "editor/qt/UitgeschakeldeHulp.h"

namespace {
const char* const beschrijving_eerste_knop = "Niewe kromme";
}

// The help object is made in the initialiser list, as maak_menus hands it the menus it makes.
Commandobalk::Commandobalk(QMainWindow& venster, MenuKeuze bij_menu, KnopKeuze bij_knop)
    : bij_menu_(std::move(bij_menu)), bij_knop_(std::move(bij_knop)), hulp_(new UitgeschakeldeHulp(venster))
{
    maak_menus(venster);
    maak_knoppen(venster);
}

void Commandobalk::maak_menus(QMainWindow& venster)
{
    // A parent must come before its children in the tree: menu() finds only menus made earlier in
    // this loop. With a parent not made yet, a submenu would land on the menu bar and an item
    // would be left out.
    for (const MenuItem& m : menuboom()) {
        const QString caption = QString::fromStdString(m.caption);
        QMenu* ouder = m.ouder ? menu(*m.ouder) : nullptr;
        if (m.is_menu) {
            QMenu* nieuw = ouder ? ouder->addMenu(caption) : venster.menuBar()->addMenu(caption);
            nieuw->setObjectName(QString::fromStdString(m.naam));
            menus_[m.id] = nieuw;
            hulp_->volg(*nieuw);
            continue;
        }
        if (!ouder)
            continue;
        // A separator gets a name but does not enter menu_acties_, so spiegel passes it by.
        if (m.caption == "-") {
            ouder->addSeparator()->setObjectName(QString::fromStdString(m.naam));
            continue;
        }
        QAction* actie = ouder->addAction(caption);
        actie->setObjectName(QString::fromStdString(m.naam));
        QList<QKeySequence> toetsen;
        for (const std::string& toets : sneltoetsen(m))
            toetsen.push_back(QKeySequence(QString::fromStdString(toets)));
        actie->setShortcuts(toetsen);
        zet_tip(*actie, menu_hulp(m.id));
        const Menu naam = m.id;
        // The action is the connection's context, so the connection ends with it. The lambda reads
        // this object, which must live as long as an item can be chosen.
        QObject::connect(actie, &QAction::triggered, actie, [this, naam] { bij_menu_(naam); });
        menu_acties_[m.id] = actie;
    }
}

void Commandobalk::maak_knoppen(QMainWindow& venster)
{
    balk_ = venster.addToolBar(QStringLiteral("Tb"));
    balk_->setObjectName(QStringLiteral("Tb"));
    balk_->setMovable(false);
    balk_->setFloatable(false);
    balk_->setIconSize(QSize(24, 24));
    balk_->setToolButtonStyle(Qt::ToolButtonIconOnly);
    balk_->toggleViewAction()->setEnabled(false);  // the toolbar stays
    for (const KnopItem& k : knoppenbalk()) {
        if (k.scheiding) {
            balk_->addSeparator();
            continue;
        }
        QAction* actie = balk_->addAction(knop_icoon(k.sleutel), QString::fromStdString(k.tooltip));
        actie->setObjectName(QString::fromStdString("Tb" + k.sleutel));
        actie->setToolTip(QString::fromStdString(knop_tooltip(k)));
        const Knop sleutel = k.id;
        QObject::connect(actie, &QAction::triggered, actie, [this, sleutel] { bij_knop_(sleutel); });
        // The map is empty only until the first button is stored, so that one alone gets the
        // description; a separator before it does not count.
        if (knop_acties_.empty())
            if (QWidget* knop = balk_->widgetForAction(actie))
                knop->setAccessibleDescription(QString::fromUtf8(beschrijving_eerste_knop));
        knop_acties_[k.id] = actie;
    }
}

void Commandobalk::zet_markering(QAction& actie, bool aan)
{
    // Only a marked item is checkable: an unmarked one shows nothing, as a
    // plain menu item or a raised button. A checkable action toggles itself
    // when chosen, so the mark is always compared here with the state afterwards.
    if (actie.isCheckable() != aan)
        actie.setCheckable(aan);
    if (actie.isChecked() != aan)
        actie.setChecked(aan);
}

void Commandobalk::zet_tip(QAction& actie, const std::string& tip)
{
    const QString tekst = QString::fromStdString(tip);
    if (actie.statusTip() != tekst)
        actie.setStatusTip(tekst);
}

// Only what differs from what the actions show is set: after most events
// nothing. An enabled item's help text stays as long as it stays enabled; a
// disabled item's reason is asked again, as it may change while it stays so.
bool Commandobalk::zet_aan(QAction& actie, bool aan)
{
    // Compared before setEnabled, which would make both sides equal. On the first pass the answer
    // is true even for an action that already agrees.
    const bool veranderd = !gespiegeld_ || actie.isEnabled() != aan;
    if (actie.isEnabled() != aan)
        actie.setEnabled(aan);
    return veranderd;
}

void Commandobalk::spiegel(const CommandoStatus& status, const MenuReden& menu_reden, const KnopReden& knop_reden)
{
    for (const auto& [naam, m] : menus_) {
        const bool aan = status.menu(naam).enabled;
        // A menu enables its menu action with it: both are compared first.
        const bool veranderd = m->isEnabled() != aan;
        if (veranderd)
            m->setEnabled(aan);
        // zet_aan stands first because || stops at the first true: placed later, it would be
        // skipped for a menu that changed.
        if (zet_aan(*m->menuAction(), aan) || veranderd || !aan)
            zet_tip(*m->menuAction(), aan ? std::string() : menu_reden(naam));
    }
    for (const auto& [naam, actie] : menu_acties_) {
        const ItemStatus& s = status.menu(naam);
        const bool veranderd = zet_aan(*actie, s.enabled);
        // setShortcut replaces the whole list given in maak_menus, so from the first pass on an
        // item that shares its key carries one key or none.
        if (veranderd && deelt_sneltoets(naam))  // the key goes to the one of its items that is enabled
            actie->setShortcut(s.enabled ? QKeySequence(QString::fromStdString(menuitem(naam).sneltoets))
                                         : QKeySequence());
        zet_markering(*actie, s.checked);
        if (veranderd || !s.enabled)
            zet_tip(*actie, s.enabled ? menu_hulp(naam) : menu_reden(naam));
    }
    for (const auto& [sleutel, actie] : knop_acties_) {
        const ItemStatus& s = status.knop(sleutel);
        const bool veranderd = zet_aan(*actie, s.enabled);
        zet_markering(*actie, s.checked);
        // An enabled button has an empty status tip; its help is the tooltip set in maak_knoppen.
        if (veranderd || !s.enabled)
            zet_tip(*actie, s.enabled ? std::string() : knop_reden(sleutel));
    }
    // Set after all three loops, as zet_aan reads it in each of them.
    gespiegeld_ = true;
}

QAction* Commandobalk::menu_actie(Menu naam) const
{
    // Items are looked up before menus; an id found in neither map gives null.
    if (auto it = menu_acties_.find(naam); it != menu_acties_.end())
        return it->second;
    if (QMenu* m = menu(naam))
        return m->menuAction();
    return nullptr;
}

QMenu* Commandobalk::menu(Menu naam) const
{
    auto it = menus_.find(naam);
    return it == menus_.end() ? nullptr : it->second;
}

QAction* Commandobalk::knop_actie(Knop sleutel) const
{
    auto it = knop_acties_.find(sleutel);
    return it == knop_acties_.end() ? nullptr : it->second;
}
