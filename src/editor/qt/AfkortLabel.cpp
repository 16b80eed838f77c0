/*
 * Paints a label's text cut to its present width, measured afresh at every paint, while the stored
 * text stays whole.
 */
#include "editor/qt/AfkortLabel.h"

#include <QPainter>
#include <QStyle>

QString AfkortLabel::getoond() const
{
    return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

QSize AfkortLabel::minimumSizeHint() const
{
    // The ellipsis must fit inside the margins, as contentsRect leaves them out.
    const QMargins rand = contentsMargins();
    return {fontMetrics().horizontalAdvance(QStringLiteral("\u2026")) + rand.left() + rand.right(),
            QLabel::minimumSizeHint().height()};
}

void AfkortLabel::paintEvent(QPaintEvent*)
{
    QPainter schilder(this);
    style()->drawItemText(&schilder, contentsRect(), Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(),
                          getoond(), foregroundRole());
}
