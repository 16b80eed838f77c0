#pragma once
#include <QFont>
#include <QString>

class AfkortLabel;
class QLabel;
class QStatusBar;

// The fields of the main window's status bar, from left to right: the
// position under the mouse (or the help of the menu item under it), what a
// click does in the mode that is on, the zoom, and the curve drawn. The
// curve and the zoom keep their whole text; the other two give way and end
// in an ellipsis where the bar is too narrow. The letters grow with the
// presentation size.
class StatusVelden {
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
    QLabel& zoom() { return *zoom_; }
    QLabel& kromme() { return *kromme_; }

private:
    void toon_positie();

    QStatusBar& balk_;
    QFont letter_;  // the bar's letters at normal size
    double vergroting_ = 1;
    AfkortLabel* positie_ = nullptr;
    AfkortLabel* modus_ = nullptr;
    QLabel* zoom_ = nullptr;
    QLabel* kromme_ = nullptr;
    QString positie_tekst_, tip_;
};
