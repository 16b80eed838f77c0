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

namespace {
// The client area as designed, in twips.
constexpr double ontwerp_breedte = 9210;
constexpr double ontwerp_hoogte = 7620;
}  // namespace

HoofdVenster::HoofdVenster(ProgrammaMappen mappen, Dialogen* dialogen)
{
    vectorregisters::bewaak_gebeurtenissen();
    setWindowTitle(QString::fromUtf8(Tolvane::caption));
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
    tolvane_ = std::make_unique<Tolvane>(TolvaneOmgeving{*this, *Doek_, *Knopen_, *meng_, *dialogen_,
                                                         gewichten_->doek(), *gewichten_,
                                                         std::move(mappen), basis_, voorkeuren_.get(),
                                                         &afbeeldingen_});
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
    zet_ontwerpgrootte();
}

// Boxes that moved to a screen of another device pixel ratio are drawn
// again, once for all of them.
void HoofdVenster::koppel_verhouding()
{
    auto herteken = [this] {
        if (hertekenen_gepland_)
            return;
        hertekenen_gepland_ = true;
        QTimer::singleShot(0, this, [this] {
            hertekenen_gepland_ = false;
            if (!actief())
                return;
            client_vergroot();
            tolvane_->basis_Paint();
        });
    };
    for (Plaatje* vak : {Doek_, Knopen_, meng_, basis_})
        vak->bij_andere_verhouding = herteken;
}

HoofdVenster::~HoofdVenster()
{
    // The settings dialog works on the editor's settings: it goes first.
    if (eigen_dialogen_)
        delete eigen_dialogen_->instellingen_dialoog();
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

namespace {
// The basis-function window's least size, in pixels.
constexpr int basis_breedte = 380, basis_hoogte = 260;
constexpr int speelinterval_ms = 30;
}  // namespace

void HoofdVenster::maak_basisdok()
{
    basisdok_ = new QDockWidget(QStringLiteral("Basisfuncties"), this);
    basisdok_->setObjectName(QStringLiteral("basisdok"));
    basisdok_->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable |
                           QDockWidget::DockWidgetFloatable);
    basis_houder_ = new QWidget(basisdok_);
    basis_houder_->setMinimumSize(basis_breedte, basis_hoogte);
    basis_houder_->installEventFilter(this);
    basis_ = new Plaatje(basis_houder_);
    basis_->setObjectName(QStringLiteral("basis"));
    basisdok_->setWidget(basis_houder_);
    basisdok_->installEventFilter(this);
    addDockWidget(Qt::RightDockWidgetArea, basisdok_);
    basisdok_->hide();
    basis_->bij_muis = [this](int soort, int knop, float x, float y) {
        if (soort == Plaatje::Beweeg && actief())
            tolvane_->basis_MouseMove(knop, x, y);
        na_gebeurtenis();
    };
    speler_ = new QTimer(this);
    speler_->setInterval(speelinterval_ms);
    connect(speler_, &QTimer::timeout, this, [this] { speel_deboor(); });
}

// The dock shows while the editor's window is on; the editor hears when the
// window system closes it. Docked beside the client area, it makes the
// window wider by its own width as far as the screen allows (moving it left
// where the screen ends on its right), so the canvas keeps its size, and
// narrower again when it goes. What the canvas must give up still is made
// good by the editor, which fits the view when a point would leave it.
void HoofdVenster::volg_basisdok()
{
    const bool aan = tolvane_->basisstat();
    if (aan == basis_getoond_)
        return;
    basis_getoond_ = aan;  // first: the resizes below come back here
    const bool vrij = isMaximized() || isFullScreen() || basisdok_->isFloating();
    if (!aan) {
        basisdok_->hide();
        if (!vrij && dok_verbreding_ > 0)
            resize(width() - dok_verbreding_, height());
        dok_verbreding_ = 0;
        return;
    }
    basisdok_->show();
    const int breedte = basisdok_->minimumSizeHint().width();
    dok_verbreding_ = 0;
    if (!vrij && screen()) {
        // Where the screen ends on the right, the window first moves left as far as it can.
        const QRect scherm = screen()->availableGeometry();
        const int rechts = scherm.right() - frameGeometry().right();
        const int naar_links = std::clamp(breedte - rechts, 0, std::max(frameGeometry().left() - scherm.left(), 0));
        if (naar_links > 0)
            move(pos() - QPoint(naar_links, 0));
        dok_verbreding_ = std::clamp(rechts + naar_links, 0, breedte);
        resize(width() + dok_verbreding_, height());
    }
    resizeDocks({basisdok_}, {breedte}, Qt::Horizontal);
}

void HoofdVenster::speel_deboor()
{
    const double seconden = klok_.restart() / 1000.0;
    if (!actief() || !tolvane_->deboor_tik(seconden))
        speler_->stop();
    na_gebeurtenis();
}

void HoofdVenster::zet_ontwerpgrootte()
{
    const QSize ontwerp(naar_int(twips::naar_pixels_x(ontwerp_breedte)),
                        naar_int(twips::naar_pixels_y(ontwerp_hoogte)));
    resize(ontwerp.width(), ontwerp.height() + menuBar()->sizeHint().height() +
                                balk_->balk()->sizeHint().height() + statusBar()->sizeHint().height());
    layout()->activate();
    // Correct by what the bars really take, so the client area is as designed.
    resize(size() + (ontwerp - client_->size()));
    layout()->invalidate();  // a hidden window is laid out again only when asked
    layout()->activate();
    // On a screen too small for the design (a projector, a large scale
    // factor) the window, frame and all, is no larger than the free area.
    if (const QScreen* scherm = screen()) {
        const QRect ruimte = scherm->availableGeometry();
        const QMargins rand = kaderrand();
        const QSize past = eerste_grootte(size(), rand, ruimte);
        if (past != size())
            setGeometry(QRect(ruimte.topLeft() + QPoint(rand.left(), rand.top()), past));
    }
}

QMargins HoofdVenster::kaderrand() const
{
    if (isVisible() && !isMaximized() && !isFullScreen()) {
        const QRect kader = frameGeometry(), binnen = geometry();
        return {binnen.left() - kader.left(), binnen.top() - kader.top(), kader.right() - binnen.right(),
                kader.bottom() - binnen.bottom()};
    }
    if (!bekende_rand_.isNull())
        return bekende_rand_;
    const int kant = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    return {kant, kant + style()->pixelMetric(QStyle::PM_TitleBarHeight), kant, kant};
}

void HoofdVenster::onthoud_plaats(QSettings& instellingen)
{
    plaatsgeheugen_ = &instellingen;
    const std::optional<VensterPlaats> plaats = lees_plaats(instellingen);
    if (!plaats)
        return;
    bekende_rand_ = plaats->rand;
    QList<QRect> schermen;
    for (const QScreen* scherm : QGuiApplication::screens())
        schermen.push_back(scherm->availableGeometry());
    const QRect kader = op_scherm(plaats->geometrie.marginsAdded(plaats->rand), schermen);
    setGeometry(kader.marginsRemoved(plaats->rand));
    if (plaats->gemaximaliseerd)
        setWindowState(windowState() | Qt::WindowMaximized);
}

// The window as the user made it: without the width the docked basis
// window added, which the next run does not show at the start.
void HoofdVenster::bewaar_plaats_bij_sluiten()
{
    if (!plaatsgeheugen_)
        return;
    const bool maximaal = isMaximized();
    QRect normaal = normalGeometry();
    if (!maximaal && !isFullScreen() && dok_verbreding_ > 0)
        normaal.setWidth(std::max(1, normaal.width() - dok_verbreding_));
    bewaar_plaats(*plaatsgeheugen_, {normaal, kaderrand(), maximaal});
    plaatsgeheugen_->sync();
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
        geef_muis({&Tolvane::Knopen_MouseDown, &Tolvane::Knopen_MouseMove, &Tolvane::Knopen_MouseUp}, soort,
                  knop, x, y);
        na_gebeurtenis();
    };
}

// The weights window's mouse goes to the editor too, which keeps the curve;
// the weights window tells the main window afterwards.
void HoofdVenster::gewichten_muis(int soort, int knop, float x, float y)
{
    geef_muis({&Tolvane::gewichten_MouseDown, &Tolvane::gewichten_MouseMove, &Tolvane::gewichten_MouseUp},
              soort, knop, x, y);
}

void HoofdVenster::geef_muis(const Muishandlers& h, int soort, int knop, float x, float y)
{
    if (!actief())
        return;
    const auto handler = soort == Plaatje::Druk ? h.druk : soort == Plaatje::Beweeg ? h.beweeg : h.los;
    (tolvane_.get()->*handler)(knop, x, y);
}

bool HoofdVenster::open_bestand(const QString& pad)
{
    if (!actief())
        return false;
    // A folder is a lesson (NAAM.les), anything else a curve file.
    const QFileInfo bestand(pad);
    const std::string volledig = bestand.absoluteFilePath().toStdString();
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
    for (const QUrl& url : gegevens->urls())
        if (url.isLocalFile())
            return url.toLocalFile();
    return {};
}

}  // namespace

void HoofdVenster::dragEnterEvent(QDragEnterEvent* event)
{
    if (actief() && !lokaal_bestand(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void HoofdVenster::dropEvent(QDropEvent* event)
{
    const QString pad = lokaal_bestand(event->mimeData());
    if (pad.isEmpty() || !actief())
        return;
    event->acceptProposedAction();
    open_bestand(pad);
}

bool HoofdVenster::actief() const { return gestart_ && tolvane_ && !tolvane_->afgesloten(); }

void HoofdVenster::start()
{
    tolvane_->Form_Initialize();
    // The weight table needs the model, which the initialisation makes.
    gewichten_->koppel(
        tolvane_->gewichten(), [this](int soort, int knop, float x, float y) { gewichten_muis(soort, knop, x, y); },
        [this] { na_gebeurtenis(); });
    tolvane_->Form_Load();
    spiegel_commandos();
    if (tolvane_->afgesloten())
        return;
    show();
    Doek_->setFocus(Qt::OtherFocusReason);
    gestart_ = true;
    client_vergroot();
}

void HoofdVenster::client_vergroot()
{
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
    if (event.modifiers() & ~Qt::KeypadModifier)
        return 0;
    switch (event.key()) {
    case Qt::Key_Left: return toets::links;
    case Qt::Key_Right: return toets::rechts;
    case Qt::Key_Up: return toets::omhoog;
    case Qt::Key_Down: return toets::omlaag;
    default: return 0;
    }
}

}  // namespace

bool HoofdVenster::eventFilter(QObject* object, QEvent* event)
{
    if (object == Doek_ && event->type() == QEvent::KeyPress && actief()) {
        const int code = pijltoets(*static_cast<QKeyEvent*>(event));
        if (code != 0 && tolvane_->Doek_KeyDown(code)) {
            na_gebeurtenis();
            return true;
        }
    }
    if (object == Doek_ && event->type() == QEvent::Wheel && actief()) {
        const auto* wiel = static_cast<QWheelEvent*>(event);
        const QPointF plek = Doek_->naar_gebruiker(wiel->position());
        tolvane_->Doek_MouseWheel(static_cast<float>(plek.x()), static_cast<float>(plek.y()),
                                  wiel->angleDelta().y() / 120.0);
        na_gebeurtenis();
        return true;
    }
    if (object == client_ && event->type() == QEvent::Resize && actief() &&
        client_->size() != client_gemeld_)
        client_vergroot();
    if (object == basis_houder_ && event->type() == QEvent::Resize) {
        basis_->verplaats(0, 0, twips::van_pixels_x(basis_houder_->width()),
                          twips::van_pixels_y(basis_houder_->height()));
        if (actief())
            tolvane_->basis_Paint();
    }
    if (object == basisdok_ && event->type() == QEvent::Close && actief()) {
        tolvane_->basis_gesloten();
        na_gebeurtenis();
    }
    return QMainWindow::eventFilter(object, event);
}

void HoofdVenster::spiegel_commandos()
{
    const Tolvane& t = *tolvane_;
    balk_->spiegel(
        t.status, [&t](Menu menu) { return t.waarom_uit(menu); }, [&t](Knop knop) { return t.waarom_uit(knop); });
}

void HoofdVenster::na_gebeurtenis()
{
    if (!tolvane_)
        return;
    spiegel_commandos();
    toon_status();
    volg_basisdok();
    if (tolvane_->deboor_stappen().speelt() && !speler_->isActive()) {
        klok_.start();
        speler_->start();
    }
    if (tolvane_->afgesloten() && isVisible())
        sluit();
}

// At a presentation size the docked basis window grows with its letters, as
// far as a third of the screen.
void HoofdVenster::volg_vergroting()
{
    const double f = tolvane_->stijl().vergroting;
    if (f == basis_vergroting_)
        return;
    basis_vergroting_ = f;
    const int derde = screen() ? screen()->availableGeometry().width() / 3 : 0;
    const int breedte = std::clamp(naar_int(basis_breedte * f), basis_breedte, std::max(basis_breedte, derde));
    basis_houder_->setMinimumWidth(breedte);
    if (basis_getoond_ && !basisdok_->isFloating())
        resizeDocks({basisdok_}, {basisdok_->minimumSizeHint().width()}, Qt::Horizontal);
}

void HoofdVenster::toon_status()
{
    if (!tolvane_ || !status_)
        return;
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
        return true;
    }
    return QMainWindow::event(event);
}

void HoofdVenster::closeEvent(QCloseEvent* event)
{
    bewaar_plaats_bij_sluiten();
    if (tolvane_ && !tolvane_->afgesloten() && !sluitend_) {
        sluitend_ = true;
        tolvane_->Form_QueryUnload();
        sluitend_ = false;
    }
    event->accept();
}

void HoofdVenster::sluit()
{
    if (sluitend_)
        return;
    sluitend_ = true;
    close();
    sluitend_ = false;
}

double HoofdVenster::client_breedte() const { return twips::van_pixels_x(client_->width()); }

double HoofdVenster::client_hoogte() const { return twips::van_pixels_y(client_->height()); }

double HoofdVenster::buiten_breedte() const { return twips::van_pixels_x(frameGeometry().width()); }

double HoofdVenster::buiten_hoogte() const { return twips::van_pixels_y(frameGeometry().height()); }

void HoofdVenster::zet_buiten_breedte(double tw)
{
    const int rand = frameGeometry().width() - width();
    resize(std::max(1, naar_int(twips::naar_pixels_x(tw)) - rand), height());
}
