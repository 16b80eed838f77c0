/*
 * Connects the Qt window to the editor object, Tolvane. Mouse, key, menu and drop events are
 * handed to the editor while actief() holds, and na_gebeurtenis then copies its state back into
 * menus, toolbar, status bar and dock, starts the playback timer and closes the window once the
 * editor has ended. The constructor builds the widgets and then the editor that draws on them;
 * start() must follow before events get through. Handlers can run inside one another, since a
 * resize or a close made here raises new events, so a few members record what is already under
 * way.
 */
#include "editor/qt/HoofdVenster.h"

#include <QCloseEvent>
#include <QDockWidget>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QWheelEvent>
#include <algorithm>

#include "editor/Tolvane.h"
#include "editor/qt/Commandobalk.h"
#include "editor/qt/AfkortLabel.h"
#include "editor/qt/StatusVelden.h"
#include "editor/qt/VensterPlaats.h"
#include "geometry/Afronding.h"
#include "platform/Toetsen.h"
#include "platform/qt/Plaatje.h"
#include "platform/qt/QtAfbeeldingen.h"
#include "platform/qt/QtDialogen.h"
#include "platform/qt/QtVoorkeuren.h"
#include "platform/qt/Twips.h"
#include "platform/qt/Vectorregisters.h"
#include "settings/qt/KleurtjesDialoog.h"
#include "weights/qt/GewichtenVenster.h"

HoofdVenster::HoofdVenster(ProgrammaMappen mappen, Dialogen* dialogen)
{
    vectorregisters::bewaak_gebeurtenissen();
    setWindowTitle(QString::fromUtf8(Tolvane::caption));
    // Dialogs passed in stay the caller's and must outlive the editor; only the window's own set
    // is wired to the weights window and the settings dialog below.
    if (!dialogen) {
        eigen_dialogen_ = std::make_unique<QtDialogen>(this);
        dialogen = eigen_dialogen_.get();
    }
    dialogen_ = dialogen;
    voorkeuren_ = std::make_unique<QtVoorkeuren>();
    maak_client_gebied();
    status_ = std::make_unique<StatusVelden>(*statusBar());
    setAcceptDrops(true);

    // The weights window exists before the editor: the editor draws on its canvas.
    gewichten_ = new GewichtenVenster(this);
    gewichten_->setWindowFlag(Qt::Window, true);

    maak_basisdok();
    // The editor takes references to the boxes, so the client area, the weights window and the
    // dock must all have been made by now.
    tolvane_ = std::make_unique<Tolvane>(TolvaneOmgeving{*this, *Doek_, *Knopen_, *meng_, *dialogen_,
                                                         gewichten_->doek(), *gewichten_, std::move(mappen), basis_,
                                                         voorkeuren_.get(), &afbeeldingen_});
    if (eigen_dialogen_) {
        eigen_dialogen_->zet_gewichten_venster(gewichten_);
        eigen_dialogen_->zet_instellingen_maker(
            [this]() -> QDialog* { return new KleurtjesDialoog(tolvane_->instellingen(), this); });
    }

    balk_ = std::make_unique<Commandobalk>(
        *this,
        [this](Menu naam) {
            if (actief())
                tolvane_->kies_menu(naam);
            // Runs even when the editor took nothing: a checkable action has toggled itself at the
            // click, and its mark must be put back in line.
            na_gebeurtenis();
        },
        [this](Knop sleutel) {
            if (actief())
                tolvane_->Tb_ButtonClick(sleutel);
            na_gebeurtenis();
        });
    // The basis-function window's export is in its own context menu too.
    basis_->setContextMenuPolicy(Qt::ActionsContextMenu);
    basis_->addAction(balk_->menu_actie(Menu::mntBestandBasisExporteren));
    koppel_muis();
    koppel_verhouding();
    // Comes last, as it measures the menu bar, the toolbar and the status bar to find the window's
    // height.
    zet_ontwerpgrootte();
}

HoofdVenster::~HoofdVenster()
{
    // The settings dialog works on the editor's settings: it goes first.
    if (eigen_dialogen_)
        delete eigen_dialogen_->instellingen_dialoog();
    // The editor goes while the boxes it draws on still stand: they are children of the window,
    // deleted only after this body and the members.
    tolvane_.reset();
}

void HoofdVenster::maak_client_gebied()
{
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    setCentralWidget(client_);
    client_->installEventFilter(this);
    Doek_ = new Plaatje(client_);
    Doek_->setObjectName(QStringLiteral("Doek"));
    // The canvas takes the keyboard at a click and at the start, for the arrow keys.
    Doek_->setFocusPolicy(Qt::ClickFocus);
    Doek_->installEventFilter(this);
    Knopen_ = new Plaatje(client_);
    Knopen_->setObjectName(QStringLiteral("Knopen"));
    meng_ = new Plaatje(client_);
    meng_->setObjectName(QStringLiteral("meng"));
    // The strip and the panel lie over the canvas.
    Knopen_->raise();
    meng_->raise();
}

void HoofdVenster::speel_deboor()
{
    // The time since the last tick, in seconds, so the playback follows the clock and not the
    // number of ticks: a tick that comes after 45 ms passes 0.045. na_gebeurtenis starts the clock
    // together with the timer, which makes the first value valid.
    const double seconden = klok_.restart() / 1000.0;
    if (!actief() || !tolvane_->deboor_tik(seconden))
        speler_->stop();
    na_gebeurtenis();
}

void HoofdVenster::koppel_muis()
{
    // A press on the canvas also hears the keys held (Shift, Ctrl).
    Doek_->bij_muis = [this](int soort, int knop, float x, float y) {
        if (actief()) {
            if (soort == Plaatje::Druk)
                tolvane_->Doek_MouseDown(knop, x, y, Doek_->toetsen());
            else if (soort == Plaatje::Beweeg)
                tolvane_->Doek_MouseMove(knop, x, y);
            else
                tolvane_->Doek_MouseUp(knop, x, y);
        }
        na_gebeurtenis();
    };
    Doek_->bij_dubbelklik = [this](int knop, float x, float y) {
        if (actief())
            tolvane_->Doek_DblClick(knop, x, y, Doek_->toetsen());
        na_gebeurtenis();
    };
    Knopen_->bij_dubbelklik = [this](int knop, float x, float y) {
        if (actief())
            tolvane_->Knopen_DblClick(knop, x, y);
        na_gebeurtenis();
    };
    Knopen_->bij_muis = [this](int soort, int knop, float x, float y) {
        // These handlers take no held keys, unlike the canvas's press, so all three share one
        // signature and can go through geef_muis.
        geef_muis({&Tolvane::Knopen_MouseDown, &Tolvane::Knopen_MouseMove, &Tolvane::Knopen_MouseUp}, soort, knop, x,
                  y);
        na_gebeurtenis();
    };
}

// The weights window's mouse goes to the editor too, which keeps the curve;
// the weights window tells the main window afterwards.
void HoofdVenster::gewichten_muis(int soort, int knop, float x, float y)
{
    geef_muis({&Tolvane::gewichten_MouseDown, &Tolvane::gewichten_MouseMove, &Tolvane::gewichten_MouseUp}, soort, knop,
              x, y);
}

void HoofdVenster::geef_muis(const Muishandlers& h, int soort, int knop, float x, float y)
{
    if (!actief())
        return;
    // Whatever is neither a press nor a move counts as a release.
    const auto handler = soort == Plaatje::Druk ? h.druk : soort == Plaatje::Beweeg ? h.beweeg : h.los;
    (tolvane_.get()->*handler)(knop, x, y);
}

bool HoofdVenster::open_bestand(const QString& pad)
{
    // False stands both for a window that is not active and for a file the editor did not open.
    if (!actief())
        return false;
    // A folder is a lesson (NAAM.les), anything else a curve file.
    const QFileInfo bestand(pad);
    // A relative path is resolved here against the current folder, so the editor gets a full one.
    const std::string volledig = bestand.absoluteFilePath().toStdString();
    // isDir is also false for a path that does not exist, which therefore goes to the editor as a
    // curve file.
    const bool geopend = bestand.isDir() ? tolvane_->open_les(volledig) : tolvane_->open_bestand(volledig);
    na_gebeurtenis();
    return geopend;
}

void HoofdVenster::open_argumenten(const QStringList& argumenten)
{
    if (!argumenten.isEmpty() && !argumenten.front().isEmpty())
        open_bestand(argumenten.front());
}

namespace {

// The first local file of a drag, or nothing.
QString lokaal_bestand(const QMimeData* gegevens)
{
    if (!gegevens || !gegevens->hasUrls())
        return {};
    // Web addresses are skipped, and files after the first local one are ignored. A folder counts
    // as a local file too, so a lesson can be dropped.
    for (const QUrl& url : gegevens->urls())
        if (url.isLocalFile())
            return url.toLocalFile();
    return {};
}

}  // namespace

void HoofdVenster::dragEnterEvent(QDragEnterEvent* event)
{
    // Without this acceptance Qt sends no drop, so a drag that holds no local file is turned away
    // at the edge.
    if (actief() && !lokaal_bestand(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void HoofdVenster::dropEvent(QDropEvent* event)
{
    const QString pad = lokaal_bestand(event->mimeData());
    // Asked again, as the editor may have ended since the drag came in.
    if (pad.isEmpty() || !actief())
        return;
    event->acceptProposedAction();
    open_bestand(pad);
}

// False until start() has shown the window, and again once the editor has ended. The pointer is
// tested before it is used, so the handlers may call this at any stage.
bool HoofdVenster::actief() const { return gestart_ && tolvane_ && !tolvane_->afgesloten(); }

void HoofdVenster::start()
{
    tolvane_->Form_Initialize();
    // The weight table needs the model, which the initialisation makes.
    gewichten_->koppel(
        tolvane_->gewichten(), [this](int soort, int knop, float x, float y) { gewichten_muis(soort, knop, x, y); },
        [this] { na_gebeurtenis(); });
    // Loading comes after the weights window is connected. It may also end the program: then the
    // window is never shown and gestart_ stays false.
    tolvane_->Form_Load();
    spiegel_commandos();
    if (tolvane_->afgesloten())
        return;
    show();
    Doek_->setFocus(Qt::OtherFocusReason);
    // Set only after show(), so the resize events of showing do not reach the editor;
    // client_vergroot then reports the size once.
    gestart_ = true;
    client_vergroot();
}

void HoofdVenster::client_vergroot()
{
    // Noted before the editor is told: what follows may resize the window and come back through
    // eventFilter, which skips a size already reported.
    client_gemeld_ = client_->size();
    tolvane_->Form_Resize();
    // A resized canvas shows new area: it is repainted, as on exposure.
    tolvane_->Doek_Paint();
    na_gebeurtenis();
}

namespace {

// The editor's code of an arrow key pressed without Shift, Ctrl or Alt; 0 for any other key.
int pijltoets(const QKeyEvent& event)
{
    // The keypad flag is let through because it only tells where the key sits; Shift with Left
    // gives 0.
    if (event.modifiers() & ~Qt::KeypadModifier)
        return 0;
    switch (event.key()) {
        case Qt::Key_Left:
            return toets::links;
        case Qt::Key_Right:
            return toets::rechts;
        case Qt::Key_Up:
            return toets::omhoog;
        case Qt::Key_Down:
            return toets::omlaag;
        default:
            return 0;
    }
}

}  // namespace

bool HoofdVenster::eventFilter(QObject* object, QEvent* event)
{
    if (object == Doek_ && event->type() == QEvent::KeyPress && actief()) {
        const int code = pijltoets(*static_cast<QKeyEvent*>(event));
        // Only a key the editor used is swallowed; others go on to the canvas as usual.
        if (code != 0 && tolvane_->Doek_KeyDown(code)) {
            na_gebeurtenis();
            return true;
        }
    }
    if (object == Doek_ && event->type() == QEvent::Wheel && actief()) {
        const auto* wiel = static_cast<QWheelEvent*>(event);
        const QPointF plek = Doek_->naar_gebruiker(wiel->position());
        // Qt counts 120 for one notch of a common wheel, so a notch gives 1.0 and a fine step of
        // 60 gives 0.5; the sign tells the direction.
        tolvane_->Doek_MouseWheel(static_cast<float>(plek.x()), static_cast<float>(plek.y()),
                                  wiel->angleDelta().y() / 120.0);
        na_gebeurtenis();
        return true;
    }
    if (object == client_ && event->type() == QEvent::Resize && actief() && client_->size() != client_gemeld_)
        client_vergroot();
    // The box fills its holder at every size, also before the start; only the drawing needs an
    // active editor.
    if (object == basis_houder_ && event->type() == QEvent::Resize) {
        basis_->verplaats(0, 0, twips::van_pixels_x(basis_houder_->width()),
                          twips::van_pixels_y(basis_houder_->height()));
        if (actief())
            tolvane_->basis_Paint();
    }
    // Hiding the dock from volg_basisdok sends no close event, so the editor hears only of a real
    // closing. The event then goes on to the dock itself.
    if (object == basisdok_ && event->type() == QEvent::Close && actief()) {
        tolvane_->basis_gesloten();
        na_gebeurtenis();
    }
    return QMainWindow::eventFilter(object, event);
}

void HoofdVenster::spiegel_commandos()
{
    const Tolvane& t = *tolvane_;
    // Taken once, so that the states shown and the reasons given come from the same moment. The
    // lambdas may hold it by reference because spiegel calls them only while it runs.
    const CommandoStatus status = t.commandostatus();
    balk_->spiegel(
        status, [&](Menu menu) { return t.waarom_uit(menu, status); },
        [&](Knop knop) { return t.waarom_uit(knop, status); });
}

void HoofdVenster::na_gebeurtenis()
{
    // Widgets exist before the editor does, so an event during construction ends here.
    if (!tolvane_)
        return;
    spiegel_commandos();
    toon_status();
    volg_basisdok();
    // A timer already running is left alone: starting the clock again would lose the time since
    // its last tick.
    if (tolvane_->deboor_stappen().speelt() && !speler_->isActive()) {
        klok_.start();
        speler_->start();
    }
    // Last, as the steps above still read the editor. A window already hidden is not closed a
    // second time.
    if (tolvane_->afgesloten() && isVisible())
        sluit();
}

void HoofdVenster::toon_status()
{
    if (!tolvane_ || !status_)
        return;
    // The dock's least width follows the presentation size on the same occasion as the status
    // text.
    volg_vergroting();
    status_->toon({QString::fromStdString(tolvane_->statustekst()), QString::fromStdString(tolvane_->modustekst()),
                   QString::fromStdString(tolvane_->zoomtekst()), QString::fromStdString(tolvane_->krommetekst())},
                  tolvane_->stijl().vergroting);
}

QLabel& HoofdVenster::statustekst() { return status_->positie(); }
QLabel& HoofdVenster::modustekst() { return status_->modus(); }
QLabel& HoofdVenster::krommetekst() { return status_->kromme(); }
QLabel& HoofdVenster::zoomtekst() { return status_->zoom(); }

bool HoofdVenster::event(QEvent* event)
{
    if (event->type() == QEvent::StatusTip && status_) {
        status_->zet_tip(static_cast<QStatusTipEvent*>(event)->tip());
        // Taking the event keeps QMainWindow from showing the tip as a message across the whole
        // status bar.
        return true;
    }
    return QMainWindow::event(event);
}

void HoofdVenster::closeEvent(QCloseEvent* event)
{
    // Before the editor is asked, while the frame and the dock's added width are still as the user
    // sees them.
    bewaar_plaats_bij_sluiten();
    // With sluitend_ set, a call of sluit() from within Form_QueryUnload returns at once and does
    // not close the window inside its own closing.
    if (tolvane_ && !tolvane_->afgesloten() && !sluitend_) {
        sluitend_ = true;
        tolvane_->Form_QueryUnload();
        sluitend_ = false;
    }
    // Accepted in every case: the closing goes through whatever the editor did.
    event->accept();
}

void HoofdVenster::sluit()
{
    if (sluitend_)
        return;
    // close() runs closeEvent before it returns; the flag tells it that the closing came from
    // here, so Form_QueryUnload is not called.
    sluitend_ = true;
    close();
    sluitend_ = false;
}
