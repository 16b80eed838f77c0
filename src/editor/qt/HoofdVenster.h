#pragma once
#include <QMainWindow>
#include <memory>

#include "editor/ProgrammaMappen.h"
#include "platform/Venster.h"

class Commandobalk;
class Dialogen;
class GewichtenVenster;
class Plaatje;
class QtDialogen;
class Tolvane;

// The program's main window: menu bar, toolbar and a client area holding the
// canvas Doek, the knot strip Knopen and the blending panel meng. It owns the
// widgets and the editor, hands every event to the editor and copies the
// editor's command state into its menus and toolbar afterwards.
class HoofdVenster : public QMainWindow, public Venster {
    Q_OBJECT
public:
    // Without dialogs of its own choosing the window shows Qt's.
    explicit HoofdVenster(ProgrammaMappen mappen, Dialogen* dialogen = nullptr);
    ~HoofdVenster() override;

    // The program's start: the editor's initialisation and loading, then the
    // window is shown and gets its first resize and repaint.
    void start();

    Tolvane& editor() { return *tolvane_; }
    Plaatje& Doek() { return *Doek_; }
    Plaatje& Knopen() { return *Knopen_; }
    Plaatje& meng() { return *meng_; }
    GewichtenVenster& gewichten_venster() { return *gewichten_; }
    Commandobalk& commandos() { return *balk_; }

    // Venster: sizes in twips.
    double client_breedte() const override;
    double client_hoogte() const override;
    double buiten_breedte() const override;
    double buiten_hoogte() const override;
    void zet_buiten_breedte(double twips) override;
    bool gemaximaliseerd() const override { return isMaximized(); }
    void sluit() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    void maak_client_gebied();
    void zet_ontwerpgrootte();
    void koppel_muis();
    bool actief() const;
    // After every event handed to the editor.
    void na_gebeurtenis();
    void client_vergroot();

    std::unique_ptr<QtDialogen> eigen_dialogen_;
    Dialogen* dialogen_ = nullptr;
    QWidget* client_ = nullptr;
    Plaatje* Doek_ = nullptr;
    Plaatje* Knopen_ = nullptr;
    Plaatje* meng_ = nullptr;
    GewichtenVenster* gewichten_ = nullptr;
    std::unique_ptr<Commandobalk> balk_;
    std::unique_ptr<Tolvane> tolvane_;
    QSize client_gemeld_;  // the client size the editor last heard of
    bool gestart_ = false;
    bool sluitend_ = false;
};
