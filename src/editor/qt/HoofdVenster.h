#pragma once
#include <QElapsedTimer>
#include <QMainWindow>
#include <QMargins>
#include <QStringList>
#include <memory>

#include "editor/ProgrammaMappen.h"
#include "platform/qt/QtAfbeeldingen.h"
#include "platform/Venster.h"

class Commandobalk;
class Dialogen;
class GewichtenVenster;
class Plaatje;
class QDockWidget;
class QLabel;
class QSettings;
class QTimer;
class QtDialogen;
class StatusVelden;
class QtVoorkeuren;
class Tolvane;

// The program's main window: menu bar, toolbar, a client area holding the
// canvas Doek, the knot strip Knopen and the blending panel meng, and a
// status bar below the client area (the position under the mouse, and at its
// right what a click does while a mode is on). It owns the widgets and the editor,
// hands every event to the editor and copies the editor's command state into
// its menus and toolbar and its status text into the status bar afterwards.
// A curve file dropped on the window is opened. The basis-function window is
// a dock beside the client area (or floating), shown while the editor says
// so; a timer drives the playback of de Boor's algorithm. The first window
// has the design size, or less where the screen is smaller; with a place
// to remember it in, the window opens where and as it was last closed.
class HoofdVenster : public QMainWindow, public Venster {
    Q_OBJECT
public:
    // Without dialogs of its own choosing the window shows Qt's.
    explicit HoofdVenster(ProgrammaMappen mappen, Dialogen* dialogen = nullptr);
    ~HoofdVenster() override;

    // The program's start: the editor's initialisation and loading, then the
    // window is shown and gets its first resize and repaint.
    void start();
    // Keeps the window's place in instellingen, which outlive the window:
    // the place kept there is taken now (brought onto a screen when it lies
    // off them), and the place at closing is kept. Before the start.
    void onthoud_plaats(QSettings& instellingen);

    // Opens a curve file as "&Openen" does after its dialog; a file that is
    // refused is reported and the curve stays. Only after the start.
    bool open_bestand(const QString& pad);
    // The program's arguments after its name: the first one is a curve file
    // to open (relative to the current folder).
    void open_argumenten(const QStringList& argumenten);

    Tolvane& editor() { return *tolvane_; }
    Plaatje& Doek() { return *Doek_; }
    Plaatje& Knopen() { return *Knopen_; }
    Plaatje& meng() { return *meng_; }
    Plaatje& basis() { return *basis_; }
    QDockWidget& basisdok() { return *basisdok_; }
    GewichtenVenster& gewichten_venster() { return *gewichten_; }
    Commandobalk& commandos() { return *balk_; }
    QLabel& statustekst();
    QLabel& modustekst();
    QLabel& krommetekst();
    QLabel& zoomtekst();

    // Venster: sizes in twips.
    double client_breedte() const override;
    double client_hoogte() const override;
    double buiten_breedte() const override;
    double buiten_hoogte() const override;
    void zet_buiten_breedte(double twips) override;
    bool gemaximaliseerd() const override { return isMaximized(); }
    void sluit() override;

protected:
    // The help of a menu item goes to the status bar's first field, which shortens it to fit.
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* object, QEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void maak_client_gebied();
    void maak_basisdok();
    void volg_basisdok();
    void volg_vergroting();
    void speel_deboor();
    void zet_ontwerpgrootte();
    // The frame the window system draws around the client area: as it is once
    // the window is shown, before that as kept, or the style's title bar and border.
    QMargins kaderrand() const;
    void bewaar_plaats_bij_sluiten();
    void koppel_muis();
    void koppel_verhouding();
    void gewichten_muis(int soort, int knop, float x, float y);
    // A box's press, move and release handlers of the editor.
    struct Muishandlers {
        void (Tolvane::*druk)(int, float, float);
        void (Tolvane::*beweeg)(int, float, float);
        void (Tolvane::*los)(int, float, float);
    };
    void geef_muis(const Muishandlers& handlers, int soort, int knop, float x, float y);
    void toon_status();
    bool actief() const;
    // After every event handed to the editor.
    void na_gebeurtenis();
    // The editor's command state, with the reasons of what is disabled, into menus and toolbar.
    void spiegel_commandos();
    void client_vergroot();

    std::unique_ptr<QtDialogen> eigen_dialogen_;
    std::unique_ptr<QtVoorkeuren> voorkeuren_;
    QtAfbeeldingen afbeeldingen_;
    Dialogen* dialogen_ = nullptr;
    QWidget* client_ = nullptr;
    Plaatje* Doek_ = nullptr;
    Plaatje* Knopen_ = nullptr;
    Plaatje* meng_ = nullptr;
    QDockWidget* basisdok_ = nullptr;
    QWidget* basis_houder_ = nullptr;
    Plaatje* basis_ = nullptr;
    QTimer* speler_ = nullptr;
    QElapsedTimer klok_;
    bool basis_getoond_ = false;
    int dok_verbreding_ = 0;       // how much wider the docked basis window made the main window
    double basis_vergroting_ = 1;  // the presentation size the basis window was sized for
    GewichtenVenster* gewichten_ = nullptr;
    std::unique_ptr<StatusVelden> status_;
    std::unique_ptr<Commandobalk> balk_;
    std::unique_ptr<Tolvane> tolvane_;
    QSize client_gemeld_;  // the client size the editor last heard of
    QSettings* plaatsgeheugen_ = nullptr;
    QMargins bekende_rand_;  // the frame of the last run, while none is shown
    bool gestart_ = false;
    bool sluitend_ = false;
    bool hertekenen_gepland_ = false;
};
