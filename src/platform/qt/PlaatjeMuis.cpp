// The picture box's mouse: Qt's buttons and keys as the program's codes, and
// the pixel as canvas coordinates, handed to what the window connected.
#include <QMouseEvent>

#include "geometry/Afronding.h"
#include "platform/Muis.h"
#include "platform/qt/Plaatje.h"

namespace {

// These are the same bits knoppen_van adds up, so a press and a move name a button alike. Another
// button gives 0 and is still reported.
int knop_van(Qt::MouseButton knop)
{
    switch (knop) {
        case Qt::LeftButton:
            return 1;
        case Qt::RightButton:
            return 2;
        case Qt::MiddleButton:
            return 4;
        default:
            return 0;
    }
}

int toetsen_van(Qt::KeyboardModifiers toetsen)
{
    return (toetsen & Qt::ShiftModifier ? muis::shift : 0) | (toetsen & Qt::ControlModifier ? muis::ctrl : 0) |
           (toetsen & Qt::AltModifier ? muis::alt : 0);
}

// A sum, as several buttons can be held at once: left with right gives 1 + 2 = 3, none gives 0.
int knoppen_van(Qt::MouseButtons knoppen)
{
    return (knoppen & Qt::LeftButton ? 1 : 0) + (knoppen & Qt::RightButton ? 2 : 0) +
           (knoppen & Qt::MiddleButton ? 4 : 0);
}

}  // namespace

void Plaatje::meld_muis(int soort, int knop, const QMouseEvent& event)
{
    // Stored before the handler runs, so that it finds the keys of this very event.
    toetsen_ = toetsen_van(event.modifiers());
    const QPointF u = naar_gebruiker(event.position());
    // Dubbel needs bij_dubbelklik to be set, as it is called here without a test.
    if (soort == Dubbel)
        bij_dubbelklik(knop, naar_float(u.x()), naar_float(u.y()));
    else if (bij_muis)
        bij_muis(soort, knop, naar_float(u.x()), naar_float(u.y()));
}

void Plaatje::mousePressEvent(QMouseEvent* event) { meld_muis(Druk, knop_van(event->button()), *event); }

// A move has no button of its own in Qt, so the held ones are passed.
void Plaatje::mouseMoveEvent(QMouseEvent* event) { meld_muis(Beweeg, knoppen_van(event->buttons()), *event); }

void Plaatje::mouseReleaseEvent(QMouseEvent* event) { meld_muis(Los, knop_van(event->button()), *event); }

void Plaatje::mouseDoubleClickEvent(QMouseEvent* event)
{
    // Qt sends this event in place of the second press, so without a handler it counts as Druk.
    meld_muis(bij_dubbelklik ? Dubbel : Druk, knop_van(event->button()), *event);
}
