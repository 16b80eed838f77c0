/*
 * Plays a user at the settings dialog with Qt mouse and key events and checks three places after
 * each step: the widgets, the drawing style v and the records in the settings file. The fixture
 * couples the logic to v with a callback that counts redraws, then shows the dialog on a fresh
 * temporary directory. The scripted dialogs hand out queued colours and collect the messages, so
 * no test waits for a person. Every test first waits for an active window, because keyboard focus
 * decides when a text box applies its value.
 */
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>

#include "geometry/TekenStijl.h"
#include "settings/Kleurtjes.h"
#include "settings/qt/KleurtjesDialoog.h"
#include "support/NepDialogen.h"

namespace {
// The dialog on a new settings file, with scripted colour answers.
class KleurtjesDialoogQtTest : public ::testing::Test {
protected:
    // Coupling comes before show, because showing the dialog makes the button patches take their
    // colours from v.
    KleurtjesDialoogQtTest()
    {
        logica.koppel(&v, [this] { ++hertekeningen; });
        dialoog.show();
    }

    // Finds a child by object name at any depth and gives null when the name or the type T does
    // not match. Tests that use the result unchecked rely on the names the first test asserts.
    template <class T>
    T* control(const char* naam)
    {
        return dialoog.findChild<T*>(QString::fromUtf8(naam));
    }
    // Throws when the file does not exist, so call it after a step that has written a record.
    std::uintmax_t grootte() const { return std::filesystem::file_size(logica.bestand); }
    // Gives false if the window does not become active in time. Without an active window no widget
    // gets focus, and the focus checks would fail for a reason outside the dialog.
    bool klaar() { return QTest::qWaitForWindowActive(&dialoog); }

    // The declaration order matters: logica needs the path of map and the scripted dialogs, and
    // dialoog needs logica. Destruction runs backwards, so the dialog goes first and the directory
    // last.
    QTemporaryDir map;
    NepDialogen dialogen;
    Kleurtjes logica{map.path().toStdString(), dialogen, "Tolvane"};
    TekenStijl v;
    int hertekeningen = 0;
    KleurtjesDialoog dialoog{logica, nullptr};
};

TEST_F(KleurtjesDialoogQtTest, AlleBedieningselementenMetHunTeksten)
{
    ASSERT_TRUE(klaar());
    EXPECT_EQ(dialoog.windowTitle(), "Form1");
    // Pairs of object name and caption. Captions are compared exactly, including the blank at the
    // end of "AchterGrond ".
    const std::pair<const char*, const char*> knoppen[] = {
        {"Datakleur", "Segmentpunten"},
        {"Kromme", "Kromme"},
        {"Control", "ControlePunten"},
        {"DKKleur", "AchterGrond "},
        {"Lijn", "Lijn"},
        {"beeldkleur", "Beeldkleur"},
        {"Bezierkleur", "Béziernotatie"},
        {"Reeel", "Reëel KP"},
        {"virtueel", "Virtueel KP"},
        {"Exit", "Exit"},
    };
    for (const auto& [naam, caption] : knoppen) {
        auto* knop = control<QPushButton>(naam);
        ASSERT_NE(knop, nullptr) << naam;
        EXPECT_EQ(knop->text(), QString::fromUtf8(caption)) << naam;
        // An auto-default button would react to Enter typed in a text box, which must only apply
        // that box.
        EXPECT_FALSE(knop->autoDefault()) << naam;
    }
    const std::pair<const char*, const char*> labels[] = {
        {"Label1", "Kleuren Instellen:"},
        {"Label2", "Straal Instellen:"},
        {"Label3", "Straal:"},
        {"Label4", "Grootte Mengfuncties               Instellen:"},
        {"Label5", "Grootte"},
    };
    for (const auto& [naam, caption] : labels) {
        auto* label = control<QLabel>(naam);
        ASSERT_NE(label, nullptr) << naam;
        EXPECT_EQ(label->text(), QString::fromUtf8(caption)) << naam;
    }
    ASSERT_NE(control<QLineEdit>("Straal"), nullptr);
    ASSERT_NE(control<QLineEdit>("bern"), nullptr);
    // The blank in front of the number is part of the displayed text.
    EXPECT_EQ(control<QLineEdit>("Straal")->text(), " 60");
    EXPECT_EQ(control<QLineEdit>("bern")->text(), " 3000");
    EXPECT_EQ(QApplication::focusWidget(), control<QPushButton>("Datakleur"));
}

TEST_F(KleurtjesDialoogQtTest, AlleenDeBezierkleurSchrijftAlleenRecord10)
{
    ASSERT_TRUE(klaar());
    // One queued answer serves the first colour dialog; the second finds the queue empty and
    // counts as cancelled.
    dialogen.kleuren.push_back(rgb(1, 2, 3));
    QTest::mouseClick(control<QPushButton>("Bezierkleur"), Qt::LeftButton);
    EXPECT_EQ(v.Bezierkleur, rgb(1, 2, 3));
    // Twelve records of 4 bytes make 48, although one colour was changed.
    EXPECT_EQ(grootte(), 48u);  // the new file holds every record
    for (int r = 1; r <= 12; ++r)
        if (r != 10) {
            EXPECT_EQ(logica.lees_record(r), Kleurtjes::standaardwaarde(r)) << r;
        }
    EXPECT_EQ(logica.lees_record(10), rgb(1, 2, 3));

    QTest::mouseClick(control<QPushButton>("Kromme"), Qt::LeftButton);  // cancelled
    // Both clicks opened a colour dialog, but the cancelled one wrote no record and asked for no
    // redraw.
    EXPECT_EQ(dialogen.kleurdialogen, 2);
    EXPECT_EQ(logica.lees_record(2), Kleurtjes::standaardwaarde(2));
    EXPECT_EQ(grootte(), 48u);
    EXPECT_EQ(hertekeningen, 1);
}

TEST_F(KleurtjesDialoogQtTest, KleurknoppenTonenHunKleur)
{
    ASSERT_TRUE(klaar());
    // The colour in the middle of a button's patch.
    auto getoond = [&](const char* naam) {
        const QPushButton* knop = control<QPushButton>(naam);
        // Renders the icon as the button would show it and samples its centre, so an edge around
        // the patch has no influence.
        const QImage vlak = knop->icon().pixmap(knop->iconSize()).toImage();
        // A button without an icon gives an invalid QColor, which equals none of the expected
        // colours, so the check fails instead of reading a pixel that is not there.
        return vlak.isNull() ? QColor() : vlak.pixelColor(vlak.width() / 2, vlak.height() / 2);
    };
    // The colours are copied from v before any click. Button and field names can differ:
    // beeldkleur shows v.segmentkleur.
    const std::pair<const char*, Kleur> knoppen[] = {
        {"Datakleur", v.Datakleur},     {"Kromme", v.krommekleur}, {"Control", v.controlkleur},
        {"DKKleur", v.doekkleur},       {"Lijn", v.lijnkleur},     {"beeldkleur", v.segmentkleur},
        {"Bezierkleur", v.Bezierkleur}, {"Reeel", v.Reeel},        {"virtueel", v.virtueel},
    };
    for (const auto& [naam, kleur] : knoppen)
        EXPECT_EQ(getoond(naam), QColor(rood_van(kleur), groen_van(kleur), blauw_van(kleur))) << naam;
    EXPECT_EQ(control<QPushButton>("Kromme")->text(), "Kromme") << "the caption stays";

    dialogen.kleuren.push_back(rgb(10, 200, 30));
    QTest::mouseClick(control<QPushButton>("Kromme"), Qt::LeftButton);
    EXPECT_EQ(getoond("Kromme"), QColor(10, 200, 30));
    // The queue is empty again, so the patch must keep the colour accepted just before.
    QTest::mouseClick(control<QPushButton>("Kromme"), Qt::LeftButton);  // cancelled
    EXPECT_EQ(getoond("Kromme"), QColor(10, 200, 30));

    // A colour changed elsewhere shows when the dialog is shown again.
    v.lijnkleur = rgb(7, 8, 9);
    dialoog.hide();
    dialoog.show();
    EXPECT_EQ(getoond("Lijn"), QColor(7, 8, 9));
}

TEST_F(KleurtjesDialoogQtTest, EnterEnVerlatenPassenDeVakkenToe)
{
    ASSERT_TRUE(klaar());
    QLineEdit* straal = control<QLineEdit>("Straal");
    QLineEdit* bern = control<QLineEdit>("bern");
    QTest::mouseClick(straal, Qt::LeftButton);
    ASSERT_TRUE(straal->hasFocus());
    straal->selectAll();
    QTest::keyClicks(straal, "12");
    EXPECT_EQ(logica.lees_record(6), 60);  // typing alone applies nothing
    QTest::keyClick(straal, Qt::Key_Return);
    EXPECT_EQ(v.ControleStraal, 12);
    EXPECT_EQ(logica.lees_record(6), 12);
    EXPECT_TRUE(dialoog.isVisible());  // Enter presses no button

    // Into bern and out again without an edit: its value is applied all the same.
    QTest::mouseClick(bern, Qt::LeftButton);
    ASSERT_TRUE(bern->hasFocus());
    // Changing v behind the dialog's back makes the next step visible: if leaving the box did
    // nothing, the value would stay 1.
    v.berngrootte = 1;                                                     // the box still shows 3000
    // The click takes the focus away from bern, and that applies the box.
    QTest::mouseClick(control<QPushButton>("Datakleur"), Qt::LeftButton);  // colour cancelled
    EXPECT_EQ(v.berngrootte, 3000);
    EXPECT_EQ(logica.lees_record(7), 3000);

    QTest::mouseClick(straal, Qt::LeftButton);
    straal->selectAll();
    QTest::keyClicks(straal, "3.5");
    QTest::mouseClick(control<QPushButton>("Exit"), Qt::LeftButton);
    // 3.5 is stored as the whole number 4, so it is rounded and not cut off to 3. The click on
    // Exit applied it by taking the focus from the box.
    EXPECT_EQ(v.ControleStraal, 4);
    EXPECT_EQ(logica.lees_record(6), 4);
    EXPECT_EQ(dialogen.instellingen_gesloten, 1);
    EXPECT_FALSE(dialoog.isVisible());
}

// "abc" in Straal and Tab made every point vanish and wrote radius 0: now it
// is refused with the range, the box shows the radius again and the setting
// and its record keep it; so with Enter, and with a number out of range.
TEST_F(KleurtjesDialoogQtTest, GeenGetalInHetBereikWordtGeweigerd)
{
    ASSERT_TRUE(klaar());
    // Empties the list so that the counts and indexes below concern this test's messages alone.
    dialogen.meldingen.clear();
    QLineEdit* straal = control<QLineEdit>("Straal");
    QLineEdit* bern = control<QLineEdit>("bern");
    QTest::mouseClick(straal, Qt::LeftButton);
    ASSERT_TRUE(straal->hasFocus());
    straal->selectAll();
    QTest::keyClicks(straal, "abc");
    QTest::keyClick(straal, Qt::Key_Tab);
    EXPECT_TRUE(bern->hasFocus());
    EXPECT_EQ(straal->text(), " 60");
    EXPECT_EQ(v.ControleStraal, 60);
    EXPECT_EQ(logica.lees_record(6), 60);
    ASSERT_EQ(dialogen.meldingen.size(), 1u);
    EXPECT_EQ(dialogen.meldingen[0].tekst,
              "Straal: \"abc\" is geen getal van 1 tot en met 10000 (twips). "
              "De straal blijft 60.");
    // A refused value changes nothing in the drawing, so no redraw is asked for.
    EXPECT_EQ(hertekeningen, 0);

    // 5 is a number but lies below the lower limit of 100, so it takes the same road as text that
    // is no number.
    bern->selectAll();
    QTest::keyClicks(bern, "5");
    QTest::keyClick(bern, Qt::Key_Return);
    EXPECT_EQ(bern->text(), " 3000");
    EXPECT_EQ(v.berngrootte, 3000);
    ASSERT_EQ(dialogen.meldingen.size(), 2u);
    EXPECT_EQ(dialogen.meldingen[1].tekst,
              "Grootte: \"5\" is geen getal van 100 tot en met 100000 (twips). "
              "De grootte van de mengfuncties blijft 3000.");

    // Leaving bern through Exit applies " 3000", leading blank included, without a third message.
    QTest::mouseClick(control<QPushButton>("Exit"), Qt::LeftButton);
    EXPECT_EQ(v.ControleStraal, 60);
    EXPECT_EQ(v.berngrootte, 3000);
    EXPECT_EQ(logica.lees_record(6), 60);
    EXPECT_EQ(logica.lees_record(7), 3000);
    EXPECT_EQ(dialogen.meldingen.size(), 2u) << "what the boxes show is taken";
}
}  // namespace
