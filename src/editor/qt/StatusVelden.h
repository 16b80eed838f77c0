#pragma once
#include <QFont>
#include <QObject>
#include <QString>

class AfkortLabel;
class QLabel;
class QStatusBar;
class QWidget;

// The fields of the main window's status bar, from left to right: the
// position under the mouse (or the help of the menu item under it), what a
// click does in the mode that is on, the zoom, and the curve drawn. The
// curve and the zoom keep their whole text; the other two give way and end
// in an ellipsis where the bar is too narrow (and only a bar too narrow for
// the zoom and the curve alone shortens those, the zoom first). The letters
// grow with the presentation size.
class StatusVelden : public QObject {
public:
    explicit StatusVelden(QStatusBar& balk);

    struct Teksten {
        QString positie, modus, zoom, kromme;
    };
    // The texts as the editor has them, at letters vergroting times as large.
    void toon(const Teksten& teksten, double vergroting);
    // The help of a menu item while the mouse is over it, in place of the
    // position; an empty tip brings the position back.
    void zet_tip(const QString& tip);

    AfkortLabel& positie() { return *positie_; }
    AfkortLabel& modus() { return *modus_; }
    AfkortLabel& zoom() { return *zoom_; }
    AfkortLabel& kromme() { return *kromme_; }

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void toon_positie();
    // The least widths of the zoom and the curve: their whole text where the bar has room.
    void verdeel();

    QStatusBar& balk_;
    QFont letter_;  // the bar's letters at normal size
    double vergroting_ = 1;
    QWidget* houder_ = nullptr;  // of the position, which changes at every move
    AfkortLabel* positie_ = nullptr;
    AfkortLabel* modus_ = nullptr;
    AfkortLabel* zoom_ = nullptr;
    AfkortLabel* kromme_ = nullptr;
    QString positie_tekst_, tip_;
};
