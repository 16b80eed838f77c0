// The teaching instruments through the window: the order typed in the
// real dialog, the dialog that refuses a value and says why, the canvas
// following a knot drag before the release, a level of de Boor's triangle
// with Page Down, double clicks and Ctrl + right clicks on the canvas, the
// basis-function window as a dock, and the menu's status-bar help.
#include <QApplication>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "editor/DeBoor.h"
#include "editor/MenuHulp.h"
#include "editor/Tolvane.h"
#include "platform/qt/GetalDialoog.h"
#include "platform/qt/Plaatje.h"
#include "storage/Opslag.h"
#include "support/qt/VensterOpstelling.h"

namespace {

const QPoint punten[] = {{100, 300}, {200, 100}, {400, 100}, {500, 300}, {550, 400}};

void vijf_punten(VensterOpstelling& o)
{
    for (QPoint p : punten)
        o.punt(p.x(), p.y());
}

// Five points with order 3 (F4 gives 5; the typed order through the fake dialog).
void kromme(VensterOpstelling& o)
{
    vijf_punten(o);
    o.dialogen.getallen.push_back(std::vector<double>{3});
    o.toets("Shift+F4");
    ASSERT_EQ(o.t().kromme().c.orde, 3);
}

// Runs doe on the modal dialog as soon as it shows and has the keyboard
// (keys sent before that go to the window below it).
void bij_dialoog(std::function<void(QWidget&)> doe)
{
    auto* wacht = new QTimer;
    QObject::connect(wacht, &QTimer::timeout, wacht, [wacht, doe] {
        QWidget* d = QApplication::activeModalWidget();
        if (d && QApplication::focusWidget() && d->isAncestorOf(QApplication::focusWidget())) {
            wacht->stop();
            wacht->deleteLater();
            doe(*d);
        }
    });
    wacht->start(10);
}

QPoint op_doek(VensterOpstelling& o, const Punt& p) { return o.w().Doek().naar_pixels(p.X, p.Y).toPoint(); }

}  // namespace

TEST(InstrumentenQt, ShiftF4MetEenGetypteOrdeInDeEchteDialoog)
{
    VensterOpstelling o(true, nullptr, true);
    vijf_punten(o);
    const int versie = o.t().opslag().versie();
    bool veld_had_focus = false;
    QStringList meldingen;
    bij_dialoog([&](QWidget& d) {
        auto* veld = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        veld_had_focus = veld && veld->window() == &d && veld->selectedText() == "4";
        auto* melding = d.findChild<QLabel*>(QStringLiteral("melding"));
        // Not a number, and numbers outside the range: said, and the dialog stays open.
        for (const char* fout : {"abc", "150", "1", "2.5"}) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
            QTest::keyClicks(QApplication::focusWidget(), fout);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
            meldingen << (d.isVisible() && melding ? melding->text() : QString());
        }
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), "3");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    });
    o.toets("Shift+F4");
    EXPECT_TRUE(veld_had_focus) << "the order's field, its value selected";
    const QString bereik = "De orde is een geheel getal van 2 tot 5, het aantal punten.";
    EXPECT_EQ(meldingen, (QStringList{"Bij Orde staat geen getal. " + bereik, bereik, bereik, bereik}));
    EXPECT_EQ(o.t().kromme().c.orde, 3);
    EXPECT_EQ(o.t().kromme().vec.knopenlengte(), 8);
    EXPECT_EQ(o.t().opslag().versie(), versie + 1);
    EXPECT_EQ(o.w().krommetekst().text(), "orde 3, 5 punten, domein [0, 3], 3 segmenten");
}

TEST(InstrumentenQt, DeDialoogZegtWaaromEnBlijftOpen)
{
    GetalVraag vraag;
    vraag.titel = "Knoop 4";
    vraag.velden.push_back({"Waarde", 2});
    vraag.weigering = [](const std::vector<double>& a) {
        return a[0] >= 1 && a[0] <= 3 ? std::string() : std::string("De waarde moet tussen 1 en 3 liggen.");
    };
    GetalDialoog d(vraag, nullptr);
    d.show();
    auto* regel = qobject_cast<QLineEdit*>(d.veld(0));
    ASSERT_NE(regel, nullptr);
    EXPECT_EQ(regel->text(), "2");
    regel->setText("3,5");
    d.accept();
    EXPECT_TRUE(d.isVisible());
    EXPECT_EQ(d.melding(), "De waarde moet tussen 1 en 3 liggen.");
    regel->setText("twee");
    d.accept();
    EXPECT_EQ(d.melding(), "Bij Waarde staat geen getal. De waarde moet tussen 1 en 3 liggen.");
    regel->setText("2,5");
    d.accept();
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.waarden(), std::vector<double>{2.5});
}

TEST(InstrumentenQt, EenKnoopSlepenTekentDeKrommeVoorHetLoslaten)
{
    VensterOpstelling o;
    kromme(o);
    ASSERT_TRUE(o.t().knopenstat());
    Plaatje& strook = o.w().Knopen();
    const QImage voor = o.w().Doek().beeld();
    const int versie = o.t().opslag().versie();
    const QPoint midden(strook.width() / 2, strook.height() / 2);
    QTest::mousePress(o.w().windowHandle(), Qt::RightButton, {}, o.in_venster(strook, midden));
    QTest::mouseMove(o.w().windowHandle(), o.in_venster(strook, midden + QPoint(15, 0)));
    EXPECT_NE(o.w().Doek().beeld(), voor) << "the canvas follows the knot";
    EXPECT_EQ(o.t().opslag().versie(), versie);
    QTest::mouseRelease(o.w().windowHandle(), Qt::RightButton, {}, o.in_venster(strook, midden + QPoint(15, 0)));
    EXPECT_EQ(o.t().opslag().versie(), versie + 1);
}

TEST(InstrumentenQt, PageDownToontEenNiveauMeer)
{
    VensterOpstelling o;
    kromme(o);
    o.menu(Menu::mntBeeldDeBoor)->trigger();
    const std::optional<DeBoor::Driehoek> d = DeBoor(o.t().kromme(), o.t().stijl()).driehoek(1.3);
    ASSERT_TRUE(d);
    o.klik(op_doek(o, d->niveaus.back()[0].plek), Qt::LeftButton, Qt::ShiftModifier);
    ASSERT_TRUE(o.t().deboor_stappen().vast());
    EXPECT_EQ(o.t().kromme().c.graad(), 4) << "Shift + a click adds no point";
    EXPECT_EQ(o.t().deboor_stappen().niveaus(3), 1);
    const QImage een = o.w().Doek().beeld();
    o.toets("PgDown");
    EXPECT_EQ(o.t().deboor_stappen().niveaus(3), 2);
    EXPECT_NE(o.w().Doek().beeld(), een);
    o.toets("Esc");
    EXPECT_FALSE(o.t().deboor_stappen().vast());
}

TEST(InstrumentenQt, DubbelklikEnCtrlRechtsklikOpEenPunt)
{
    VensterOpstelling o;
    kromme(o);
    const int versie = o.t().opslag().versie();
    QTest::mouseDClick(o.w().windowHandle(), Qt::LeftButton, {}, o.in_venster(o.w().Doek(), punten[2]));
    ASSERT_EQ(o.dialogen.vragen.size(), 2u);
    EXPECT_EQ(o.dialogen.vragen[1].titel, "Controlepunt 2");
    EXPECT_EQ(o.t().kromme().c.graad(), 4) << "no point added by the double click";
    EXPECT_EQ(o.t().opslag().versie(), versie);

    o.klik(punten[1], Qt::RightButton, Qt::ControlModifier);
    EXPECT_EQ(o.t().kromme().c.graad(), 3);
    EXPECT_EQ(o.t().opslag().versie(), versie + 1);
}

TEST(InstrumentenQt, BasisfunctiesAlsDokNaastHetDoek)
{
    VensterOpstelling o;
    kromme(o);
    const int breedte = o.w().width();
    const QSize doek = o.w().Doek().size();
    o.toets("Ctrl+F3");
    QTest::qWait(20);  // the window's layout takes the dock in
    ASSERT_TRUE(o.t().basisstat());
    QDockWidget& dok = o.w().basisdok();
    EXPECT_TRUE(dok.isVisible());
    // The window grows by the dock as far as the screen allows; the canvas
    // gives up only what the window could not grow.
    const int gegroeid = o.w().width() - breedte;
    EXPECT_GT(gegroeid, 0);
    EXPECT_NEAR(o.w().Doek().width() + dok.width() - gegroeid, doek.width(), 12);
    EXPECT_EQ(o.w().Doek().height(), doek.height());
    EXPECT_GT(o.w().basis().width(), 0);

    dok.close();  // as its close button does
    EXPECT_FALSE(o.t().basisstat());
    EXPECT_FALSE(o.menu(Menu::mntBeeldBasisfuncties)->isChecked());
}

TEST(InstrumentenQt, HetMenuItemZegtInDeStatusbalkWatHetDoet)
{
    VensterOpstelling o;
    o.punt(100, 300);
    o.punt(200, 100);
    o.toets("F4");  // enabled: a disabled item says why instead (RedenQtTest)
    QAction* actie = o.menu(Menu::mntBeeldBasisfuncties);
    ASSERT_TRUE(actie->isEnabled());
    ASSERT_FALSE(menu_hulp(Menu::mntBeeldBasisfuncties).empty());
    EXPECT_EQ(actie->statusTip().toStdString(), menu_hulp(Menu::mntBeeldBasisfuncties));
    actie->showStatusText(&o.w());
    EXPECT_EQ(o.w().statustekst().text(), actie->statusTip()) << "in the first field, in place of the position";
    QStatusTipEvent leeg{QString()};
    QApplication::sendEvent(&o.w(), &leeg);
    EXPECT_NE(o.w().statustekst().text(), actie->statusTip()) << "the position again";
}
