#pragma once
#include <memory>
#include <optional>
#include <string>

#include "editor/CommandoStatus.h"
#include "editor/DoekZicht.h"
#include "editor/ProgrammaMappen.h"
#include "editor/StatusRegel.h"
#include "geometry/EditorVelden.h"
#include "geometry/ModelOmgeving.h"
#include "geometry/Punt.h"
#include "platform/Dialogen.h"

class coordinaten;
class KnoopVector;
class BlossomFunctie;
class Beeld;
class Opslag;
class Wavelet;
class GewichtenForm;
class Kleurtjes;
class Tekenvlak;
class Venster;
class VersieSlot;

// What the window shell gives the editor: its window, the three picture
// boxes, the dialogs, the weights window's canvas and the program's folders.
struct TolvaneOmgeving {
    Venster& venster;
    Tekenvlak& Doek;
    Tekenvlak& Knopen;
    Tekenvlak& meng;
    Dialogen& dialogen;
    Tekenvlak& gewichten_doek;
    Venster& gewichten_venster;
    ProgrammaMappen mappen;
};

// The editor window: owner of the model, the colours, sizes and view flags,
// and the handlers of every event and command. Free of any window system.
class Tolvane : public EditorVelden, public ModelOmgeving {
public:
    explicit Tolvane(TolvaneOmgeving omgeving);
    ~Tolvane() override;

    static constexpr const char* caption = "Tolvane";

    // The model.
    std::unique_ptr<coordinaten> c;
    std::unique_ptr<BlossomFunctie> b;
    std::unique_ptr<KnoopVector> vec;
    std::unique_ptr<Beeld> be;
    std::unique_ptr<Opslag> ops;

    CommandoStatus status;

    // Window events.
    void Form_Initialize();
    void Form_Load();
    void Form_Resize();
    void Form_QueryUnload();

    // Drawing methods used by the model.
    void teken_lijn(const Punt& P1, const Punt& P2, Kleur kleur);
    void teken_punt(int i, bool Data);

    // The canvas.
    void Doek_MouseDown(int knop, float X, float Y);
    void Doek_MouseMove(int knop, float X, float Y);
    void Doek_MouseUp(int knop, float X, float Y);
    void Doek_Paint();

    // The knot strip and the blending panel.
    void toon_knopenvector();
    void Knopen_MouseDown(int knop, float X, float Y);
    void Knopen_MouseMove(int knop, float X, float Y);
    void Knopen_MouseUp(int knop, float X, float Y);
    void toon_meng();
    void meng_Paint();

    // Commands: menu items.
    void mntBestandNieuw_Click();
    void mntBestandOpenen_Click();
    // Opens the newest version of the most recent run that has ended.
    void mntBestandVorigeSessie_Click();
    void mntBestandOpslaan_Click();
    void mntBestandExporteren_Click();
    void mntBestandExit_Click();
    void mntBewerkenSplinePunt_Click();
    void mntBewerkenSplineHelft_Click();
    void mntBewerkenKnopenZetOrde_Click();
    void mntBewerkenKnopenOpenUniform_Click();
    void mntBewerkenKnopenZetuniform_Click();
    void mntBewerkenWavelet_Click();
    void mntBewerkenUndo_Click();
    void mntBewerkenRedo_Click();
    void mntBeeldZoomInzoemen_Click();
    void mntBeeldZoomNormaal_Click();
    void mntBeeldZoomUitzoemen_Click();
    void mntBeeldGewichten_Click();
    void mntBeeldKnopenVector_Click();
    void mntBeeldBezier_Click();
    void mntBeeldKnooppunten_Click();
    void mntBeeldMengFuncties_Click();
    void mntBeeldPoolvormen_Click();
    void mntBeeldDeBoor_Click();
    void mntBeeldControlperSegment_Click();
    void mntBeeldSegmentperControl_Click();
    void mntBeeldDetailLow_Click();
    void mntBeeldDetailNormaal_Click();
    void mntBeeldDetailHigh_Click();
    void mntbeeldsleepdetail_Click();
    void mntBeeldKleuren_Click();

    // A chosen menu item by name: runs only when it is reachable (enabled,
    // with every menu above it). Returns whether it ran.
    bool kies_menu(const std::string& naam);
    // The toolbar's click, by button key.
    void Tb_ButtonClick(const std::string& sleutel);

    void zet_menus();
    void zet_knoppen();
    // Enabling and marks of the items beyond the original menus.
    void zet_extra_menus();
    void zet_modi();

    // Opens a curve file as "&Openen" does once the name is chosen (from
    // the command line or a file dropped on the window): a file it refuses
    // is reported and the curve stays. Returns whether it was opened.
    bool open_bestand(const std::string& pad);

    // The status bar's text, and what the weights window tells of a drag in it.
    std::string statustekst() const { return statusregel_.tekst(); }
    // While a mode decides what a left click on the canvas does, what it does.
    std::string modustekst() const;
    void volg_gewicht_slepen();
    void einde_gewicht_slepen();

    // State the shell and tests read.
    bool afgesloten() const { return afgesloten_; }
    bool knopenstat() const { return knopenstat_; }
    bool bezierstat() const { return bezierstat_; }
    bool segmentenstat() const { return segmentenstat_; }
    bool controlestat() const { return controlestat_; }
    bool sleepdetail() const { return sleepdetail_; }
    bool poolvormstat() const { return poolvormstat_; }
    bool deboorstat() const { return deboorstat_; }
    // The parameter of the de Boor triangle: the last one under the mouse.
    std::optional<double> deboor_t() const { return deboor_t_; }
    const ProgrammaMappen& mappen() const { return omgeving_.mappen; }
    GewichtenForm& gewichten() override;
    Kleurtjes& instellingen();
    BestandsKeuze& bestandskeuze() { return CD_; }
    BestandsKeuze& exportkeuze() { return export_keuze_; }

    // ModelOmgeving.
    coordinaten& polygoon() override { return *c; }
    KnoopVector& knoopvector() override { return *vec; }
    BlossomFunctie& blossomfunctie() override { return *b; }
    EditorVelden& velden() override { return *this; }
    // The canvas and the panel: the window's boxes, except while a picture
    // of them is drawn elsewhere (an export).
    Tekenvlak& doek() override { return *doek_; }
    Tekenvlak& knopenstrook() override { return omgeving_.Knopen; }
    Tekenvlak& mengpaneel() override { return *meng_; }
    Dialogen& dialogen() override { return omgeving_.dialogen; }
    void sla_versie_op() override;
    void herteken_doek() override { Doek_Paint(); }

private:
    void maak_model();
    void herbegin();
    void lees_instellingen();
    void maak_undoredo_map();
    void plaats_doek();
    void sluit_af();
    void teken_polygoon();
    void teken_overlays();
    void kies_controlepunt(float X, float Y);
    void kies_segment(double t);
    void zet_detail(const char* item, float stap);
    void teken_knopen_in_meng();
    double mengpaneel_zijde() const;
    void teken_assen();
    bool kromme_getekend() const;
    void meld(const std::string& tekst);
    // The status and the de Boor parameter follow the mouse; true when the
    // triangle moved and the canvas must be repainted.
    bool volg_muis(float X, float Y);
    void teken_uitleg();
    // What the canvas shows (with the blending panel when it is on) as a
    // picture; false when the file cannot be written.
    bool exporteer_png(const std::string& pad);
    bool exporteer_svg(const std::string& pad);
    void zet_uitleg_terug();

    TolvaneOmgeving omgeving_;
    std::unique_ptr<Wavelet> wav;
    std::unique_ptr<GewichtenForm> gewichten_;
    std::unique_ptr<Kleurtjes> instellingen_;
    std::unique_ptr<VersieSlot> versieslot_;
    BestandsKeuze CD_;
    BestandsKeuze export_keuze_;
    Tekenvlak* doek_ = nullptr;
    Tekenvlak* meng_ = nullptr;
    // Finds the curve parameter under the mouse with picking samples of its
    // own, so a mere move leaves the engine b as it is.
    std::unique_ptr<BlossomFunctie> zoeker_;
    StatusRegel statusregel_;
    DoekZicht zicht_;
    bool poolvormstat_ = false;
    bool deboorstat_ = false;
    std::optional<double> deboor_t_;

    bool segmentenstat_ = false;
    bool controlestat_ = false;
    bool bezierstat_ = false;
    bool knopenstat_ = false;
    double oude_stap_ = 0;
    bool sleepdetail_ = true;
    int gekozen_punt_ = 0;
    double gekozen_t_ = 0;

    bool slepen_ = false;        // a right drag of a control point is under way
    bool knoop_slepen_ = false;  // a right drag on the knot strip is under way
    bool afgesloten_ = false;
};
