#pragma once
#include <functional>
#include <map>
#include <string>

class CommandoStatus;
class QAction;
class QMainWindow;
class QMenu;
class QToolBar;

// The menu bar and the toolbar of the main window, built from the menu tree
// and toolbar data, and brought in line with the editor's command state.
// A menu item carries its shortcut; a toolbar button is an action of its own
// without one, so a key never belongs to two actions.
class Commandobalk {
public:
    using Keuze = std::function<void(const std::string&)>;
    // bij_menu gets the chosen item's name, bij_knop the clicked button's key.
    Commandobalk(QMainWindow& venster, Keuze bij_menu, Keuze bij_knop);

    // Enabled states, check marks and pressed states from the editor.
    void spiegel(const CommandoStatus& status);

    QAction* menu_actie(const std::string& naam) const;  // a menu: its menu action
    QMenu* menu(const std::string& naam) const;
    QAction* knop_actie(const std::string& sleutel) const;
    QToolBar* balk() const { return balk_; }

private:
    void maak_menus(QMainWindow& venster);
    void maak_knoppen(QMainWindow& venster);
    static void zet_markering(QAction& actie, bool aan);

    Keuze bij_menu_, bij_knop_;
    std::map<std::string, QMenu*> menus_;
    std::map<std::string, QAction*> menu_acties_;
    std::map<std::string, QAction*> knop_acties_;
    QToolBar* balk_ = nullptr;
};
