/*
 * Presses the shortcuts of the menu commands in a main window and checks that each reaches its
 * command. A table pairs a menu item with a starting state and a check; the parameterized test
 * opens a window per key, builds the state, notes a few values, presses the key and hands both to
 * the check. The tests after it guard the table's completeness, the sharing of Page Down and Page
 * Up between de Boor's levels and a lesson, and keys whose menu or item is disabled. The last one
 * keeps shortcuts off the toolbar buttons.
 */
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QDockWidget>
#include <QLabel>
#include <QMenu>
#include <functional>
#include <gtest/gtest.h>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "support/qt/VensterOpstelling.h"
#include "editor/MenuBoom.h"
#include "editor/qt/Commandobalk.h"
#include "editor/Tolvane.h"
#include "geometry/KnoopVector.h"
#include "geometry/coordinaten.h"
#include "platform/qt/Plaatje.h"
#include "storage/Opslag.h"

namespace {

// Starting states, built by bereid_voor. Some extend others: a change to Orde also reaches
// TweeSegmenten, DeBoor and DeBoorVast.
enum class Begin {
    Leeg,
    TweePunten,
    TweePuntenEenOngedaan,  // two points, the second undone
    Orde,                   // four points with order 4: one segment
    TweeSegmenten,          // five points with order 4, open uniform
    OrdeVraag,              // five points, the order dialog answered with 3
    DeBoor,                 // Orde, with "de Boor" on
    DeBoorVast,             // DeBoor, its parameter fixed with Shift + a click
    Les,                    // a lesson of three steps, at its first step
    LesStapTwee,            // the same lesson at its second step
};

// A lesson folder of three steps from the curve of four points: as it is,
// halved, and its order raised; views the line after each file name.
std::string maak_les(VensterOpstelling& o, const std::string& beelden)
{
    const QPoint punten[] = {{100, 300}, {200, 100}, {400, 100}, {500, 300}};
    for (QPoint p : punten)
        o.punt(p.x(), p.y());
    // F4 sets the order to the number of points: four points give order 4.
    o.toets("F4");
    const std::string map = o.map.filePath("les.les").toStdString();
    std::filesystem::create_directory(map);
    // Indexed by i - 1, while the loop skips the trigger at i = 1. The first entry is therefore
    // only a placeholder: step 2 takes index 1, the halving, and step 3 takes index 2, the raised
    // order.
    const Menu stappen[] = {Menu::mntBestandOpslaan, Menu::mntBewerkenSplineHelft, Menu::mntBewerkenOrdeVerhogen};
    std::ofstream tekst(map + "/les.txt");
    std::istringstream regels(beelden);
    for (int i = 1; i <= 3; ++i) {
        if (i > 1)
            o.menu(stappen[i - 1])->trigger();
        // The path has to be queued before the save command runs, because the scripted dialogs
        // hand it out in place of a real file dialog.
        o.dialogen.op_te_slaan.push_back(map + "/" + std::to_string(i) + ".tvk");
        o.menu(Menu::mntBestandOpslaan)->trigger();
        std::string woorden;
        // The string is new in each turn, so it stays empty once the lines have run out. With
        // "knopen\n\n" step 1 gets "knopen" and steps 2 and 3 get an empty field.
        std::getline(regels, woorden);
        tekst << i << ".tvk\t" << woorden << "\tStap " << i << "\n";
    }
    // Closing writes out the buffered text; the lesson is read from disk right after this.
    tekst.close();
    o.dialogen.mappen.push_back(map);
    o.menu(Menu::mntBestandLesOpenen)->trigger();
    return map;
}

// Builds a state with the same clicks, keys and commands a user would give, so that the stored
// versions and the enabled commands follow along. The de Boor states call this function again for
// their curve.
void bereid_voor(VensterOpstelling& o, Begin begin)
{
    const QPoint punten[] = {{100, 300}, {200, 100}, {400, 100}, {500, 300}, {550, 400}};
    switch (begin) {
        case Begin::Leeg:
            return;
        case Begin::TweePunten:
            o.punt(100, 100);
            o.punt(300, 200);
            return;
        case Begin::TweePuntenEenOngedaan:
            o.punt(100, 100);
            o.punt(300, 200);
            // F1 is Undo; taking back the second point leaves a version for Redo.
            o.toets("F1");
            return;
        case Begin::Orde:
        case Begin::TweeSegmenten:
            for (int i = 0; i < 4; ++i)
                o.punt(punten[i].x(), punten[i].y());
            o.toets("F4");
            // The fifth point comes after the order is fixed at 4, so it adds a segment and leaves
            // the order alone. Setting the order after five points would give order 5 and a single
            // segment.
            if (begin == Begin::TweeSegmenten) {
                o.punt(punten[4].x(), punten[4].y());
                o.toets("F6");
            }
            return;
        case Begin::OrdeVraag:
            for (QPoint p : punten)
                o.punt(p.x(), p.y());
            // Only queued here: the answer is used when the key under test asks for the order.
            o.dialogen.getallen.push_back(std::vector<double>{3});
            return;
        case Begin::Les:
        case Begin::LesStapTwee:
            maak_les(o, "knopen\n\n");
            if (begin == Begin::LesStapTwee)
                o.menu(Menu::mntBestandLesVolgende)->trigger();
            return;
        case Begin::DeBoor:
        case Begin::DeBoorVast:
            bereid_voor(o, Begin::Orde);
            o.menu(Menu::mntBeeldDeBoor)->trigger();
            // The click is at x = 300, the axis of symmetry of the four points: halfway between
            // 100 and 500, and between 200 and 400.
            if (begin == Begin::DeBoorVast)
                o.klik({300, 150}, Qt::LeftButton, Qt::ShiftModifier);
            return;
    }
}

// What the editor looked like before the key, to compare with afterwards.
struct Voor {
    // graad is the number of points minus one, so -1 for an empty curve. versie is the place in
    // the undo history: it starts at 1, a stored edit raises it and Undo lowers it.
    int graad, versie;
    bool knooppunten, knopenstat;
};

// One row of the table. The check also gets the values from before the key, so that it can ask for
// a change of one step and need not know the absolute numbers of the starting state.
struct Geval {
    Menu item;
    Begin begin;
    std::function<void(VensterOpstelling&, const Voor&)> controle;
};

// GoogleTest finds this function through the type's namespace and uses it to print the parameter;
// without it a failure would show the bytes of the struct.
void PrintTo(const Geval& g, std::ostream* os) { *os << g.item; }

// An item can have one row only, because the test names are made from the item and must be unique.
// The de Boor rows count levels at order 4: stepping back from an unfixed triangle leaves 3,
// stepping on from a fixed one gives 2.
const Geval gevallen[] = {
    // Ctrl+Shift+C copies the canvas; Ctrl+C stays Exit.
    {Menu::mntBestandKopieren, Begin::Orde,
     [](VensterOpstelling& o, const Voor&) {
         const QMimeData* gegevens = QGuiApplication::clipboard()->mimeData();
         // A fatal assertion returns from this lambda only, which is enough to keep the null
         // pointer from being used below.
         ASSERT_NE(gegevens, nullptr);
         EXPECT_TRUE(gegevens->hasImage());
         EXPECT_EQ(qvariant_cast<QImage>(gegevens->imageData()).size(), o.w().Doek().zichtbaar_beeld().size());
         EXPECT_TRUE(gegevens->data(QStringLiteral("image/svg+xml")).startsWith("<?xml"));
         EXPECT_FALSE(o.t().afgesloten());
     }},
    {Menu::mntBestandNieuw, Begin::TweePunten,
     [](VensterOpstelling& o, const Voor& v) {
         EXPECT_EQ(o.t().kromme().c.graad(), -1);
         // New is stored as a version like an edit; it does not reset the count.
         EXPECT_EQ(o.t().opslag().versie(), v.versie + 1);
     }},
    {Menu::mntBestandOpenen, Begin::TweePunten,
     [](VensterOpstelling& o, const Voor&) { EXPECT_EQ(o.dialogen.bestandsdialogen, 1); }},
    {Menu::mntBestandOpslaan, Begin::TweePunten,
     [](VensterOpstelling& o, const Voor&) { EXPECT_EQ(o.dialogen.bestandsdialogen, 1); }},
    {Menu::mntBeeldZoomInzoemen, Begin::Leeg,
     [](VensterOpstelling& o, const Voor&) { EXPECT_EQ(o.w().zoomtekst().text(), "zoom 200 %"); }},
    {Menu::mntBeeldZoomUitzoemen, Begin::Leeg,
     [](VensterOpstelling& o, const Voor&) { EXPECT_EQ(o.w().zoomtekst().text(), "zoom 50 %"); }},
    {Menu::mntBeeldZoomPassend, Begin::Orde,
     [](VensterOpstelling& o, const Voor&) { EXPECT_NE(o.w().zoomtekst().text(), "zoom 100 %"); }},
    {Menu::mntBestandExit, Begin::Leeg,
     [](VensterOpstelling& o, const Voor&) {
         EXPECT_TRUE(o.t().afgesloten());
         EXPECT_FALSE(o.w().isVisible());
     }},
    {Menu::mntBewerkenSplineHelft, Begin::Orde,
     [](VensterOpstelling& o, const Voor& v) {
         EXPECT_TRUE(o.t().segment());
         // Four points have graad 3; the two halves together need five points, graad 4.
         EXPECT_EQ(o.t().kromme().c.graad(), v.graad + 1);
     }},
    {Menu::mntBewerkenKnopenZetOrde, Begin::TweePunten,
     [](VensterOpstelling& o, const Voor&) { EXPECT_EQ(o.t().kromme().c.orde, 2); }},
    {Menu::mntBewerkenKnopenOrdeKiezen, Begin::OrdeVraag,
     [](VensterOpstelling& o, const Voor& v) {
         // Five points would give order 5 by the plain order command, so 3 can only be the answer
         // from the dialog.
         EXPECT_EQ(o.t().kromme().c.orde, 3);
         EXPECT_EQ(o.t().opslag().versie(), v.versie + 1);
     }},
    {Menu::mntBewerkenKnopenOpenUniform, Begin::Orde,
     [](VensterOpstelling& o, const Voor& v) {
         EXPECT_TRUE(o.t().kromme().vec.openuniform);
         EXPECT_EQ(o.t().opslag().versie(), v.versie + 1);
     }},
    {Menu::mntBewerkenKnopenZetuniform, Begin::Orde,
     [](VensterOpstelling& o, const Voor& v) {
         EXPECT_FALSE(o.t().kromme().vec.openuniform);
         EXPECT_EQ(o.t().opslag().versie(), v.versie + 1);
     }},
    {Menu::mntBewerkenWavelet, Begin::TweeSegmenten,
     [](VensterOpstelling& o, const Voor& v) {
         EXPECT_EQ(o.t().opslag().versie(), v.versie + 1);
         EXPECT_TRUE(o.dialogen.meldingen.empty()) << "coefficient files found";
     }},
    {Menu::mntBewerkenUndo, Begin::TweePunten,
     [](VensterOpstelling& o, const Voor& v) {
         // The versions are 1 for the empty curve, 2 and 3 for the points. Undo goes from 3 to 2
         // and graad from 1 to 0.
         EXPECT_EQ(o.t().kromme().c.graad(), v.graad - 1);
         EXPECT_EQ(o.t().opslag().versie(), v.versie - 1);
     }},
    {Menu::mntBewerkenRedo, Begin::TweePuntenEenOngedaan,
     [](VensterOpstelling& o, const Voor& v) { EXPECT_EQ(o.t().kromme().c.graad(), v.graad + 1); }},
    {Menu::mntBeeldGewichten, Begin::Leeg,
     [](VensterOpstelling& o, const Voor&) {
         // The scripted dialogs count the request and put no window on the screen.
         EXPECT_EQ(o.dialogen.gewichten_getoond, 1);
         EXPECT_TRUE(o.t().gewichtstat());
     }},
    {Menu::mntBeeldKnopenVector, Begin::Orde,
     [](VensterOpstelling& o, const Voor& v) {
         // The command toggles, so the result is compared with the state before the key and not
         // with a fixed value.
         EXPECT_NE(o.t().knopenstat(), v.knopenstat);
         EXPECT_GT(o.w().Knopen().height(), 0);
     }},
    {Menu::mntBeeldBezier, Begin::Orde, [](VensterOpstelling& o, const Voor&) { EXPECT_TRUE(o.t().bezierstat()); }},
    {Menu::mntBeeldKnooppunten, Begin::Leeg,
     [](VensterOpstelling& o, const Voor& v) { EXPECT_NE(o.t().stijl().knooppunten, v.knooppunten); }},
    {Menu::mntBeeldMengFuncties, Begin::Orde,
     [](VensterOpstelling& o, const Voor&) {
         EXPECT_TRUE(o.t().mengstat());
         EXPECT_DOUBLE_EQ(o.w().meng().breedte(), o.t().stijl().berngrootte);
     }},
    {Menu::mntBeeldBasisfuncties, Begin::Orde,
     [](VensterOpstelling& o, const Voor&) {
         EXPECT_TRUE(o.t().basisstat());
         EXPECT_TRUE(o.w().basisdok().isVisible());
     }},
    {Menu::mntBeeldDeBoorAfspelen, Begin::DeBoor,
     [](VensterOpstelling& o, const Voor&) { EXPECT_TRUE(o.t().deboor_stappen().speelt()); }},
    {Menu::mntBeeldDeBoorVerder, Begin::DeBoorVast,
     [](VensterOpstelling& o, const Voor&) { EXPECT_EQ(o.t().deboor_stappen().niveaus(4), 2); }},
    {Menu::mntBeeldDeBoorTerug, Begin::DeBoor,
     [](VensterOpstelling& o, const Voor&) { EXPECT_EQ(o.t().deboor_stappen().niveaus(4), 3); }},
    {Menu::mntBeeldDeBoorLoslaten, Begin::DeBoorVast,
     [](VensterOpstelling& o, const Voor&) { EXPECT_FALSE(o.t().deboor_stappen().vast()); }},
    {Menu::mntBestandLesVolgende, Begin::Les,
     [](VensterOpstelling& o, const Voor& v) {
         // Steps count from 0: the second of three is 1 and the last is 2.
         EXPECT_EQ(o.t().les()->stap(), 1);
         EXPECT_EQ(o.t().opslag().versie(), v.versie) << "playing stores no version";
     }},
    {Menu::mntBestandLesVorige, Begin::LesStapTwee,
     [](VensterOpstelling& o, const Voor&) { EXPECT_EQ(o.t().les()->stap(), 0); }},
    {Menu::mntBestandLesEerste, Begin::LesStapTwee,
     [](VensterOpstelling& o, const Voor&) { EXPECT_EQ(o.t().les()->stap(), 0); }},
    {Menu::mntBestandLesLaatste, Begin::Les,
     [](VensterOpstelling& o, const Voor&) { EXPECT_EQ(o.t().les()->stap(), 2); }},
    {Menu::mntBeeldControlperSegment, Begin::Orde,
     [](VensterOpstelling& o, const Voor&) { EXPECT_TRUE(o.t().controlestat()); }},
    {Menu::mntBeeldSegmentperControl, Begin::Orde,
     [](VensterOpstelling& o, const Voor&) { EXPECT_TRUE(o.t().segmentenstat()); }},
};

// The fixture holds no window, since one parameter covers several keys and each needs a fresh one.
class Sneltoets : public ::testing::TestWithParam<Geval> {};

}  // namespace

// Every key of the item, its own and those of desktop programs, each in a window of its own.
TEST_P(Sneltoets, ToetsBereiktZijnOpdracht)
{
    const Geval& g = GetParam();
    const MenuItem* item = &menuitem(g.item);
    // Without this a row for an item that has no keys would pass, as the loop below would not run
    // at all.
    ASSERT_FALSE(sneltoetsen(*item).empty());
    for (const std::string& toets : sneltoetsen(*item)) {
        // Adds the key to the message of a failure, also of one inside the row's check.
        SCOPED_TRACE(toets);
        // Made inside the loop: a second key in the same window would switch a toggle back to
        // where it began.
        VensterOpstelling o;
        bereid_voor(o, g.begin);
        QAction* actie = o.menu(g.item);
        ASSERT_NE(actie, nullptr);
        EXPECT_TRUE(actie->shortcuts().contains(QKeySequence(QString::fromStdString(toets))));
        // shortcut() is the first of the action's list and the one Qt shows in the menu, so the
        // order of sneltoetsen matters: the item's own key has to be in front.
        EXPECT_EQ(actie->shortcut(), QKeySequence(QString::fromStdString(sneltoetsen(*item).front())))
            << "the menu shows the item's own key";
        // Qt ignores the shortcut of a disabled action. Stopping here tells a wrong starting state
        // apart from a key that fails to arrive.
        ASSERT_TRUE(actie->isEnabled()) << "the command is available in this state";

        // Taken after the preparation and right before the key. The values go by position, and
        // swapping the two ints or the two bools would still compile.
        const Voor voor{o.t().kromme().c.graad(), o.t().opslag().versie(), o.t().stijl().knooppunten,
                        o.t().knopenstat()};
        o.toets(toets);
        g.controle(o, voor);
    }
}

// GoogleTest accepts only letters, digits and underscores in these names, so menu_naam must give
// nothing else.
INSTANTIATE_TEST_SUITE_P(Menuboom, Sneltoets, ::testing::ValuesIn(gevallen),
                         [](const auto& info) { return std::string(menu_naam(info.param.item)); });

// Walks the menu tree and fails for an item that has keys but no row in gevallen. A new shortcut
// in the menu therefore asks for a new row in the table.
TEST(Sneltoetsen, ElkeSneltoetsVanDeMenuboomWordtGeprobeerd)
{
    std::set<Menu> geprobeerd;
    for (const Geval& g : gevallen)
        geprobeerd.insert(g.item);
    for (const MenuItem& m : menuboom()) {
        if (!sneltoetsen(m).empty()) {
            EXPECT_TRUE(geprobeerd.count(m.id)) << m.naam << " " << sneltoetsen(m).front();
        }
    }
}

// Page Down belongs to de Boor's levels while a fixed parameter has more of
// them to show, and to the lesson otherwise; Page Up likewise.
TEST(Sneltoetsen, PageDownStaptDoorDeBoorEnDanDoorDeLes)
{
    VensterOpstelling o;
    maak_les(o, "deboor=0.5\nknopen\n\n");
    Tolvane& t = o.t();
    ASSERT_NE(t.les(), nullptr);
    // Opening the lesson has applied the view of its first step, which fixes the parameter without
    // a click.
    ASSERT_EQ(t.deboor_stappen().vast(), 0.5);
    const int k = t.kromme().c.orde;
    // The order is 4 and one level shows already, so three presses bring levels 2, 3 and 4 while
    // the lesson stays at its first step.
    for (int niveau = 2; niveau <= k; ++niveau) {
        o.toets("PgDown");
        EXPECT_EQ(t.deboor_stappen().niveaus(k), niveau);
        EXPECT_EQ(t.les()->stap(), 0);
    }
    // No level is left to show, so this press goes to the lesson. The view of the second step,
    // "knopen", turns the knot vector on.
    o.toets("PgDown");
    EXPECT_EQ(t.les()->stap(), 1);
    EXPECT_TRUE(t.knopenstat());
    // The view of the second step has no deboor in it, so Page Up goes straight to the lesson.
    o.toets("PgUp");
    EXPECT_EQ(t.les()->stap(), 0);
    EXPECT_EQ(t.deboor_stappen().niveaus(k), 1) << "the step shows its first level again";
    o.toets("PgDown");
    EXPECT_EQ(t.deboor_stappen().niveaus(k), 2);
    // Two levels show again, so Page Up takes one away and leaves the lesson where it is.
    o.toets("PgUp");
    EXPECT_EQ(t.deboor_stappen().niveaus(k), 1);
    EXPECT_EQ(t.les()->stap(), 0);
}

TEST(Sneltoetsen, EenSneltoetsWerktNietZolangZijnMenuUitgeschakeldIs)
{
    VensterOpstelling o;
    o.punt(100, 100);
    // One point: the submenu "Knopenvector" is disabled, its order item is not.
    ASSERT_FALSE(o.t().commandostatus().menu(Menu::mntBewerkenKnopen).enabled);
    EXPECT_FALSE(o.w().commandos().menu(Menu::mntBewerkenKnopen)->isEnabled());
    EXPECT_TRUE(o.menu(Menu::mntBewerkenKnopenZetOrde)->isEnabled());
    // The item is enabled but the submenu that holds it is not, and that must be enough to stop
    // the key. The order stays -1, the value of a curve that has none yet.
    o.toets("F4");
    EXPECT_EQ(o.t().kromme().c.orde, -1);

    // The second point enables the submenu; the same key now sets order 2, the number of points.
    o.punt(300, 200);
    EXPECT_TRUE(o.w().commandos().menu(Menu::mntBewerkenKnopen)->isEnabled());
    o.toets("F4");
    EXPECT_EQ(o.t().kromme().c.orde, 2);
}

// Version 1 is the first, with nothing before it. The key must then have no effect at all: no
// change of version, no message and no closed window.
TEST(Sneltoetsen, UitgeschakeldeUndoBijDeEersteVersieDoetNiets)
{
    VensterOpstelling o;
    EXPECT_FALSE(o.menu(Menu::mntBewerkenUndo)->isEnabled());
    o.toets("F1");
    EXPECT_EQ(o.t().opslag().versie(), 1);
    EXPECT_TRUE(o.dialogen.meldingen.empty());
    EXPECT_FALSE(o.t().afgesloten());
}

// Qt triggers neither of two actions that share a key in one window, because the shortcut is
// ambiguous. A shortcut on a button as well as on its menu item would thus silence both.
TEST(Sneltoetsen, WerkbalkknoppenHebbenGeenSneltoetsen)
{
    VensterOpstelling o;
    for (const KnopItem& k : knoppenbalk()) {
        if (k.scheiding)
            continue;
        ASSERT_NE(o.knop(k.id), nullptr) << k.sleutel;
        EXPECT_TRUE(o.knop(k.id)->shortcut().isEmpty()) << k.sleutel;
    }
}
