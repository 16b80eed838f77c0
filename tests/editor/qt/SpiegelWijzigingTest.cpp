// After an event the shell sets only what changed: the command mirror
// touches exactly the actions whose state changed, and the status bar lays
// itself out only when a field other than the position changes.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QStatusBar>
#include <QTest>
#include <map>
#include <set>

#include "editor/CommandoStatus.h"
#include "editor/MenuHulp.h"
#include "editor/qt/AfkortLabel.h"
#include "editor/qt/Commandobalk.h"
#include "editor/qt/StatusVelden.h"

namespace {

// Counts the changed signals of every action of a window.
class Wijzigingen {
public:
    explicit Wijzigingen(QMainWindow& venster)
    {
        for (QAction* a : venster.findChildren<QAction*>())
            QObject::connect(a, &QAction::changed, a, [this, a] { ++tellingen_[a]; });
    }
    std::set<QAction*> veranderd() const
    {
        std::set<QAction*> uit;
        for (const auto& [actie, n] : tellingen_)
            if (n > 0)
                uit.insert(actie);
        return uit;
    }
    void vergeet() { tellingen_.clear(); }

private:
    std::map<QAction*, int> tellingen_;
};

struct Spiegel {
    QMainWindow venster;
    Commandobalk balk{venster, [](Menu) {}, [](Knop) {}};
    std::string reden = "geen kromme";

    void spiegel(const CommandoStatus& s)
    {
        balk.spiegel(
            s, [this](Menu) { return reden; }, [this](Knop) { return reden; });
    }
};

// Counts the layout requests a widget gets.
class Indelingen : public QObject {
public:
    explicit Indelingen(QWidget& w) { w.installEventFilter(this); }
    int aantal = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::LayoutRequest)
            ++aantal;
        return false;
    }
};

void handel_af()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

}  // namespace

TEST(SpiegelWijziging, AlleenDeVeranderdeActiesWordenGezet)
{
    Spiegel o;
    CommandoStatus s;
    s.menu(Menu::mntBewerkenUndo).enabled = false;
    o.spiegel(s);
    Wijzigingen w(o.venster);

    o.spiegel(s);
    EXPECT_TRUE(w.veranderd().empty()) << "the same state again touches nothing";

    // One item enabled, one marked, one button disabled: those three change.
    s.menu(Menu::mntBewerkenUndo).enabled = true;
    s.menu(Menu::mntBeeldBezier).checked = true;
    s.knop(Knop::Helft).enabled = false;
    o.spiegel(s);
    const std::set<QAction*> verwacht{o.balk.menu_actie(Menu::mntBewerkenUndo),
                                      o.balk.menu_actie(Menu::mntBeeldBezier), o.balk.knop_actie(Knop::Helft)};
    EXPECT_EQ(w.veranderd(), verwacht);
    EXPECT_TRUE(o.balk.menu_actie(Menu::mntBewerkenUndo)->isEnabled());
    EXPECT_EQ(o.balk.menu_actie(Menu::mntBewerkenUndo)->statusTip().toStdString(), menu_hulp(Menu::mntBewerkenUndo))
        << "enabled again: its help text in place of its reason";
    EXPECT_TRUE(o.balk.menu_actie(Menu::mntBeeldBezier)->isChecked());
    EXPECT_FALSE(o.balk.knop_actie(Knop::Helft)->isEnabled());
    EXPECT_EQ(o.balk.knop_actie(Knop::Helft)->statusTip().toStdString(), "geen kromme");

    // A disabled item's reason may change while it stays disabled: only its tip follows.
    w.vergeet();
    o.reden = "eerst een orde";
    o.spiegel(s);
    EXPECT_EQ(w.veranderd(), std::set<QAction*>{o.balk.knop_actie(Knop::Helft)});
    EXPECT_EQ(o.balk.knop_actie(Knop::Helft)->statusTip().toStdString(), "eerst een orde");

    // A menu disabled with its items: the menu's action follows, and its reason.
    w.vergeet();
    s.menu(Menu::mntBewerken).enabled = false;
    o.spiegel(s);
    EXPECT_FALSE(o.balk.menu(Menu::mntBewerken)->isEnabled());
    EXPECT_FALSE(o.balk.menu(Menu::mntBewerken)->menuAction()->isEnabled());
    EXPECT_EQ(o.balk.menu(Menu::mntBewerken)->menuAction()->statusTip().toStdString(), "eerst een orde");
    s.menu(Menu::mntBewerken).enabled = true;
    o.spiegel(s);
    EXPECT_TRUE(o.balk.menu(Menu::mntBewerken)->menuAction()->isEnabled());
    EXPECT_TRUE(o.balk.menu(Menu::mntBewerken)->menuAction()->statusTip().isEmpty());
}

TEST(SpiegelWijziging, EenNieuwePositieDeeltDeStatusbalkNietOpnieuwIn)
{
    QMainWindow venster;
    StatusVelden velden(*venster.statusBar());
    venster.resize(800, 300);
    venster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&venster));
    StatusVelden::Teksten teksten{"x = 1, y = 2", "klik: punt erbij", "zoom 100%", "orde 4, 6 punten"};
    velden.toon(teksten, 1);
    handel_af();
    Indelingen balk(*venster.statusBar());

    for (const char* positie : {"x = 10, y = 20", "x = 1000, y = 2000, t = 0.5", "x = 3, y = 4"}) {
        teksten.positie = positie;
        velden.toon(teksten, 1);
        handel_af();
        EXPECT_EQ(velden.positie().text(), positie);
    }
    EXPECT_EQ(balk.aantal, 0) << "a position repaints its field alone";

    // The curve field keeps its whole text: a longer one lays the bar out anew.
    teksten.kromme = "orde 4, 6 punten, domein [0, 3], 3 segmenten";
    velden.toon(teksten, 1);
    handel_af();
    EXPECT_GT(balk.aantal, 0);
    EXPECT_GE(velden.kromme().contentsRect().width(),
              velden.kromme().fontMetrics().horizontalAdvance(velden.kromme().text()));
    // The position field fills what the others leave, beside them.
    const QRect plek(velden.positie().mapTo(venster.statusBar(), QPoint(0, 0)), velden.positie().size());
    EXPECT_GT(plek.width(), 100);
    EXPECT_LE(plek.right(), velden.modus().geometry().left());
}
