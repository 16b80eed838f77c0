/*
 * Watches menus through an event filter and sends the window the status tip of the disabled item
 * under the mouse. Moves, leaving and hiding all end in toon, which acts only when the item
 * changes.
 */
#include "editor/qt/UitgeschakeldeHulp.h"

#include <QAction>
#include <QEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QStatusTipEvent>
#include <QCoreApplication>

UitgeschakeldeHulp::UitgeschakeldeHulp(QWidget& venster) : QObject(&venster), venster_(venster) {}

void UitgeschakeldeHulp::volg(QMenu& menu)
{
    // Without tracking, a widget gets moves only while a button is pressed.
    menu.setMouseTracking(true);
    menu.installEventFilter(this);
}

void UitgeschakeldeHulp::toon(QAction* actie)
{
    if (actie == getoond_)
        return;
    // Between two disabled items no clearing is needed, as the new tip replaces the old.
    if (getoond_ && !actie) {  // the mouse left the disabled item
        QStatusTipEvent leeg{QString()};
        QCoreApplication::sendEvent(&venster_, &leeg);
    }
    getoond_ = actie;
    if (actie)
        actie->showStatusText(&venster_);
}

bool UitgeschakeldeHulp::eventFilter(QObject* object, QEvent* event)
{
    auto* menu = qobject_cast<QMenu*>(object);
    if (!menu)
        return false;
    if (event->type() == QEvent::MouseMove) {
        QAction* actie = menu->actionAt(static_cast<QMouseEvent*>(event)->position().toPoint());
        const bool uit = actie && !actie->isEnabled() && !actie->isSeparator() && !actie->statusTip().isEmpty();
        toon(uit ? actie : nullptr);
    } else if (event->type() == QEvent::Leave || event->type() == QEvent::Hide) {
        toon(nullptr);
    }
    // The menu still handles the event itself, after this filter.
    return false;
}
