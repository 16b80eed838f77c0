#include "platform/qt/NaastPlaatsing.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {

// Top of a window of height h next to the main window: level with it,
// pushed up or down to lie on the screen as far as it can.
int boven_naast(const QRect& hoofd, int h, const QRect& scherm)
{
    return std::max(scherm.top(), std::min(hoofd.top(), scherm.bottom() + 1 - h));
}

}  // namespace

QRect plaats_naast(const QRect& hoofd, int client_boven, QSize grootte, const QRect& scherm)
{
    const int w = grootte.width(), h = std::min(grootte.height(), scherm.height());
    const int rechts = scherm.right() - hoofd.right();  // free pixels right of the main window
    const int links = hoofd.left() - scherm.left();
    const int boven = boven_naast(hoofd, h, scherm);
    if (rechts >= w)
        return {hoofd.right() + 1, boven, w, h};
    if (links >= w)
        return {hoofd.left() - w, boven, w, h};
    if (std::max(rechts, links) >= smalste)
        return rechts >= links ? QRect(hoofd.right() + 1, boven, rechts, h) : QRect(scherm.left(), boven, links, h);
    // No room beside it: over the client area, at its right.
    const int breedte = std::min(w, scherm.width());
    const int x = std::max(scherm.left(), std::min(hoofd.right(), scherm.right()) + 1 - breedte);
    const int y = std::max(scherm.top(), client_boven);
    return {x, y, breedte, std::max(1, std::min(h, scherm.bottom() + 1 - y))};
}

void zet_naast(QWidget& venster, const QWidget& client)
{
    const QWidget* hoofd = client.window();
    const QScreen* scherm = hoofd->screen();
    if (!scherm)
        return;
    // A window that was never shown has no frame yet: take the main window's.
    const QRect hoofd_kader = hoofd->frameGeometry();
    const QMargins kader(hoofd->geometry().left() - hoofd_kader.left(), hoofd->geometry().top() - hoofd_kader.top(),
                         hoofd_kader.right() - hoofd->geometry().right(),
                         hoofd_kader.bottom() - hoofd->geometry().bottom());
    const QSize eigen = venster.size().grownBy(kader);
    const QRect plek =
        plaats_naast(hoofd_kader, client.mapToGlobal(QPoint(0, 0)).y(), eigen, scherm->availableGeometry());
    venster.resize(plek.size().shrunkBy(kader));
    venster.move(plek.topLeft());
}
