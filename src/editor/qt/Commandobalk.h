#pragma once
#include <functional>
#include <map>
#include <string>

#include "editor/Commandos.h"

class CommandoStatus;
class QAction;
class QMainWindow;
class QMenu;
class QToolBar;
class UitgeschakeldeHulp;

// The menu bar and the toolbar of the main window, built from the menu tree
// and toolbar data, and brought in line with the editor's command state.
// A menu item carries its shortcut; a toolbar button is an action of its own
// without one, so a key never belongs to two actions (a key that two items
// share goes to the one of them that is enabled).
class Commandobalk {
public:
    using MenuKeuze = std::function<void(Menu)>;
    using KnopKeuze = std::function<void(Knop)>;
    // bij_menu gets the chosen item, bij_knop the clicked button.
    Commandobalk(QMainWindow& venster, MenuKeuze bij_menu, KnopKeuze bij_knop);

    using MenuReden = std::function<std::string(Menu)>;
    using KnopReden = std::function<std::string(Knop)>;
    // Enabled states, check marks and pressed states from the editor. A
    // disabled item's status tip is its reason (an enabled one's its help
    // text), shown while the mouse is over it. Only what changed is set.
    void spiegel(const CommandoStatus& status, const MenuReden& menu_reden, const KnopReden& knop_reden);

    QAction* menu_actie(Menu naam) const;  // a menu: its menu action
    QMenu* menu(Menu naam) const;
    QAction* knop_actie(Knop sleutel) const;
    QToolBar* balk() const { return balk_; }

private:
    void maak_menus(QMainWindow& venster);
    void maak_knoppen(QMainWindow& venster);
    static void zet_markering(QAction& actie, bool aan);
    static void zet_tip(QAction& actie, const std::string& tip);
    // Enables or disables; true when the item changed (or was never mirrored).
    bool zet_aan(QAction& actie, bool aan);

    MenuKeuze bij_menu_;
    KnopKeuze bij_knop_;
    std::map<Menu, QMenu*> menus_;
    std::map<Menu, QAction*> menu_acties_;
    std::map<Knop, QAction*> knop_acties_;
    QToolBar* balk_ = nullptr;
    UitgeschakeldeHulp* hulp_ = nullptr;
    bool gespiegeld_ = false;  // once mirrored, only what changed is set
};
