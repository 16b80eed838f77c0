// The main window's size and place: the client area as designed, the frame
// remembered between runs, the basis-function window's dock beside it and
// the boxes drawn again on a screen of another pixel ratio.
#include "editor/qt/HoofdVenster.h"

#include <QDockWidget>
#include <QGuiApplication>
#include <QLayout>
#include <QMenuBar>
#include <QScreen>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "editor/Tolvane.h"
#include "editor/qt/Commandobalk.h"
#include "editor/qt/VensterPlaats.h"
#include "geometry/Afronding.h"
#include "platform/qt/Plaatje.h"
#include "platform/qt/Twips.h"

namespace {
// The client area as designed, in twips.
constexpr double ontwerp_breedte = 9210;
constexpr double ontwerp_hoogte = 7620;
// The basis-function window's least size, in pixels.
constexpr int basis_breedte = 380, basis_hoogte = 260;
constexpr int speelinterval_ms = 30;
}  // namespace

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

void HoofdVenster::zet_ontwerpgrootte()
{
    const QSize ontwerp(naar_int(twips::naar_pixels_x(ontwerp_breedte)),
                        naar_int(twips::naar_pixels_y(ontwerp_hoogte)));
    resize(ontwerp.width(), ontwerp.height() + menuBar()->sizeHint().height() + balk_->balk()->sizeHint().height() +
                                statusBar()->sizeHint().height());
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

double HoofdVenster::client_breedte() const { return twips::van_pixels_x(client_->width()); }

double HoofdVenster::client_hoogte() const { return twips::van_pixels_y(client_->height()); }

double HoofdVenster::buiten_breedte() const { return twips::van_pixels_x(frameGeometry().width()); }

double HoofdVenster::buiten_hoogte() const { return twips::van_pixels_y(frameGeometry().height()); }

void HoofdVenster::zet_buiten_breedte(double tw)
{
    const int rand = frameGeometry().width() - width();
    resize(std::max(1, naar_int(twips::naar_pixels_x(tw)) - rand), height());
}
