#pragma once
#include <QLabel>

// A label of the status bar that gives way: it asks for its whole text's
// width, but may be made as narrow as an ellipsis, and then shows as much of
// its text as fits, ending in "…". text() stays the whole text.
class AfkortLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;

    // What shows at the label's present width.
    QString getoond() const;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};
