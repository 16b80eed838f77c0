#pragma once
#include <QObject>
#include <QPointer>

class QAction;
class QMenu;
class QWidget;

// Shows the status tip of a disabled menu item while the mouse is over it,
// as Qt shows that of an enabled one (some styles let no disabled item be
// hovered). The tip of a disabled item is the reason it is disabled; a
// disabled toolbar button shows its own through Qt already.
class UitgeschakeldeHulp : public QObject {
public:
    // venster gets the status tips (a main window puts them in its status bar).
    explicit UitgeschakeldeHulp(QWidget& venster);
    void volg(QMenu& menu);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void toon(QAction* actie);

    QWidget& venster_;
    QPointer<QAction> getoond_;  // the disabled item whose tip shows
};
