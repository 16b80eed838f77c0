#pragma once
#include <optional>
#include <string>
#include <vector>

#include "blossom/BlossomInvoegen.h"
#include "editor/Commando.h"
#include "editor/Figuur.h"
#include "editor/TolvaneToestand.h"
#include "geometry/Punt.h"
#include "platform/Dialogen.h"
#include "platform/Tekenvlak.h"

struct CurveGegevens;
struct Kromme;
class Opslag;
class Kleurtjes;
class LabelLaag;
class Tekenvlak;
class Venster;
class Uitzetredenen;
class Voorkeuren;

// The editor window: the handlers of every event and command over the
// document (the curve and its history), the drawing style and view flags
// it holds as TolvaneToestand.
// It composes the model objects, which read the curve and style it gives
// them; every change of the curve ends in one transaction (pas_toe), which
// stores one version through the document. A press on the canvas or the
// knot strip goes to the mode that takes it, and a drag it begins takes the
// moves and the release (Doekmodi). Groups with state of their own are
// small objects it holds and wires: the view (Zichtbediening), the
// presentation size, the export, the version folder, the lessons, de
// Boor's parameter. Free of any window system.
class Tolvane : public TolvaneToestand, private Leerinstrumenten::Editor {
public:
    explicit Tolvane(TolvaneOmgeving omgeving);
    ~Tolvane();

    static constexpr const char* caption = "Tolvane";

    // Why a command is disabled now, in Dutch, for the status bar while the
    // mouse is over it; empty while it is enabled or when there is no reason
    // to tell (Uitzetredenen). A button gives that of its
    // menu item.
    std::string waarom_uit(Menu menu) const { return waarom_uit(menu, commandostatus()); }
    std::string waarom_uit(Knop knop) const { return waarom_uit(knop, commandostatus()); }
    // The same in a command state computed already (the window's, after an event).
    std::string waarom_uit(Menu menu, const CommandoStatus& status) const;
    std::string waarom_uit(Knop knop, const CommandoStatus& status) const;

    // Window events.
    void Form_Initialize();
    void Form_Load();
    void Form_Resize();
    void Form_QueryUnload();

    // Drawing on the canvas.
    void teken_lijn(const Punt& P1, const Punt& P2, Kleur kleur);

    // The canvas. toetsen: the keys held (muis::shift, muis::ctrl).
    void Doek_MouseDown(int knop, float X, float Y, int toetsen = 0);
    // A double click, which comes instead of the second press: on a control
    // point it opens the point's dialog, taking back what its first click did.
    void Doek_DblClick(int knop, float X, float Y, int toetsen = 0);
    void Doek_MouseMove(int knop, float X, float Y);
    void Doek_MouseUp(int knop, float X, float Y);
    void Doek_Paint();
    // An arrow key (toets::links ... toets::omlaag) while the canvas has the
    // focus pans the view a tenth of its width or height; false for other keys.
    bool Doek_KeyDown(int toets);
    // The wheel turned stappen notches (> 0 away from the user) over canvas point (X, Y):
    // the view zooms in (out) about it, a notch a factor √2. A change of the view only.
    void Doek_MouseWheel(float X, float Y, double stappen);

    // The knot strip and the blending panel.
    void Knopen_MouseDown(int knop, float X, float Y);
    void Knopen_MouseMove(int knop, float X, float Y);
    void Knopen_MouseUp(int knop, float X, float Y);
    // On a knot: a dialog to type its value.
    void Knopen_DblClick(int knop, float X, float Y);
    void toon_meng();
    void toon_meng(Tekenvlak& kromme_op);

private:
    // Commands: menu items. They run through the command table (kies_menu,
    // Tb_ButtonClick), which checks them against the command state.
    void mntBestandNieuw_Click();
    void mntBestandOpenen_Click();
    // Opens the newest version of the most recent run that has ended.
    void mntBestandVorigeSessie_Click();
    void mntBestandOpslaan_Click();
    void mntBestandExporteren_Click();
    // The basis-function window's picture; the canvas on the clipboard.
    void mntBestandBasisExporteren_Click();
    void mntBestandKopieren_Click();
    void mntBestandExit_Click();
    // Lessons (TolvaneLes): recording one, its captions, and playing one.
    void mntBestandLesOpnemen_Click();
    void mntBestandLesBijschrift_Click();
    void mntBestandLesOpenen_Click();
    void mntBestandLesVolgende_Click();
    void mntBestandLesVorige_Click();
    void mntBestandLesEerste_Click();
    void mntBestandLesLaatste_Click();
    void mntBestandLesSluiten_Click();
    void mntBewerkenSplinePunt_Click();
    void mntBewerkenSplineHelft_Click();
    void mntBewerkenKnopenZetOrde_Click();
    void mntBewerkenKnopenOrdeKiezen_Click();
    void mntBewerkenKnopenKnoopTypen_Click();
    void mntBewerkenPuntWijzigen_Click();
    void mntBewerkenPuntVerwijderen_Click();
    void mntBewerkenKnopenOpenUniform_Click();
    void mntBewerkenKnopenZetuniform_Click();
    void mntBewerkenWavelet_Click();
    // The finer curve from the coarse one and the details the wavelet step kept.
    void mntBewerkenDetails_Click();
    void mntBewerkenOrdeVerhogen_Click();
    // The mode in which a right click on a knot of the strip removes it.
    void mntBewerkenKnoopVerwijderen_Click();
    void mntBewerkenInterpoleren_Click();
    void mntBewerkenParametersUniform_Click();
    void mntBewerkenParametersKoordlengte_Click();
    void mntBewerkenParametersCentripetaal_Click();
    void mntBewerkenUndo_Click();
    void mntBewerkenRedo_Click();
    void mntBeeldZoomInzoemen_Click();
    void mntBeeldZoomNormaal_Click();
    void mntBeeldZoomUitzoemen_Click();
    // The view that shows every control point and the whole curve.
    void mntBeeldZoomPassend_Click();
    void mntBeeldGewichten_Click();
    void mntBeeldKnopenVector_Click();
    void mntBeeldBezier_Click();
    void mntBeeldKnooppunten_Click();
    void mntBeeldMengFuncties_Click();
    void mntBeeldPoolvormen_Click();
    void mntBeeldDeBoor_Click();
    void mntBeeldVorigeKromme_Click();
    void mntBeeldAfgeleiden_Click();
    void mntBeeldKrommingskam_Click();
    void mntBeeldGewichtsbollen_Click();
    void mntBeeldDeBoorAfspelen_Click();
    void mntBeeldDeBoorVerder_Click();
    void mntBeeldDeBoorTerug_Click();
    void mntBeeldDeBoorLoslaten_Click();
    void mntBeeldBasisfuncties_Click();
    void mntBeeldLiveSlepen_Click();
    void mntBeeldControlperSegment_Click();
    void mntBeeldSegmentperControl_Click();
    void mntBeeldDetailLow_Click();
    void mntBeeldDetailNormaal_Click();
    void mntBeeldDetailHigh_Click();
    void mntbeeldsleepdetail_Click();
    void mntBeeldKleuren_Click();
    // The presentation size on or off, and its factor (which switches it on).
    void mntBeeldPresentatie_Click();
    void mntBeeldPresentatieAnderhalf_Click();
    void mntBeeldPresentatieTwee_Click();
    void mntBeeldPresentatieDrie_Click();

public:
    // A chosen menu item: runs its command (Commandos.h) only when it is
    // reachable in the command state (enabled, with every menu above it).
    // Returns whether it ran.
    bool kies_menu(Menu naam);
    // The toolbar's click: an enabled button runs its menu item's command.
    void Tb_ButtonClick(Knop sleutel);
    // The command state as it follows from the editor's state now: the
    // menus, the toolbar, the items beyond the original menus, the modes and
    // the teaching instruments (src/editor/TolvaneStatus.cpp). It changes
    // nothing; the window mirrors it after every event.
    CommandoStatus commandostatus() const;
    // The command of an item whatever the command state says, as a stale
    // menu or a shortcut might reach it; tests only, the shell never does.
    void voer_uit_voor_test(Menu naam);

    // Opens a curve file as "&Openen" does once the name is chosen (from
    // the command line or a file dropped on the window): a file it refuses
    // is reported and the curve stays. Returns whether it was opened.
    bool open_bestand(const std::string& pad);
    // Opens a lesson folder as "Les o&penen..." does once it is chosen, at
    // its first step; a lesson it refuses is reported. Whether it was opened.
    bool open_les(const std::string& pad);
    // What the canvas shows written to pad, of the kind its extension names
    // (png, svg, pdf, tex). Empty on success, else the Dutch reason.
    std::string exporteer(const std::string& pad);

    // The status bar's text, and what the weights window tells of a drag in it.
    std::string statustekst() const { return statusregel_.tekst(); }
    // While a mode decides what a left click on the canvas does, what it does;
    // while de Boor's triangle shows, its level and how to step through it.
    std::string modustekst() const;
    // The zoom in per cent of normal: "zoom 200 %".
    std::string zoomtekst() const;
    // The weights window's mouse, which the window hands to the editor:
    // the table changes there, the version and the repaint here.
    void gewichten_MouseDown(int knop, float x, float y);
    void gewichten_MouseMove(int knop, float x, float y);
    void gewichten_MouseUp(int knop, float x, float y);

    // The basis-function window: its repaint (also when the window system
    // resized it), the mouse over it, and its closing by the window system.
    void basis_Paint();
    void basis_MouseMove(int knop, float x, float y);
    void basis_gesloten();
    // De Boor's triangle at t, as with the mouse over the curve point at t.
    void toon_deboor_bij(double t);
    // The playback of de Boor's algorithm: seconden passed since the last
    // call. False once it has ended (or was never on).
    bool deboor_tik(double seconden);
    // The curve drawn, for the status bar: "orde 4, 7 punten, domein [0, 4],
    // 4 segmenten"; empty while no curve is drawn.
    std::string krommetekst() const;

    Kleurtjes& instellingen();

private:
    friend struct Doekmodi;
    // The knot strip; its place and size as the window and the presentation size ask (false while off).
    void toon_knopenvector();
    bool plaats_knopenstrook();
    void meng_Paint();
    // The panel with the curve's walk drawing on kromme_op (the canvas, or a
    // surface that draws nothing when the canvas has it already).
    void meng_Paint(Tekenvlak& kromme_op);
    // The command table (TolvaneCommandotabel) and the rules of the command
    // state beyond it (TolvaneStatus).
    static const Commando& commando(Menu naam);
    static Commandotabel commandotabel();
    static void zet_regels_kromme(Commandotabel& tabel);
    static void zet_regels_verfijning(Commandotabel& tabel);
    static void zet_regels_beeld(Commandotabel& tabel);
    static void zet_regels_uitleg(Commandotabel& tabel);
    void zet_knoppen(CommandoStatus& status) const;
    // Knopenmenu follows the curve shown; every change of it calls this.
    void volg_knopenmenu();
    // The one transaction of a change of the curve by the command wat: its
    // melding is told; a new curve that keeps the program's limits (Grenzen)
    // and the reader's rules becomes the curve, stored as one version (with
    // the curve before it as previous curve when met_vorige), and true is
    // returned. A refusal, or a curve past the limits (the user is told
    // which), changes nothing. A curve changed in place already
    // (Wijziging::in_plaats) is stored as it is. The only place that stores
    // a version of the curve shown.
    bool pas_toe(const std::string& wat, Wijziging wijziging, bool met_vorige = false);
    // Whether a plain curve (interpolation's) keeps the limits and the
    // reader's rules; if not, the user is told (when melden).
    bool binnen_grenzen(const Kromme& nieuw, const std::string& wat, bool melden = true);
    std::filesystem::path waveletmap() const;
    // Why "&Details terugzetten" cannot build the finer curve now, or empty.
    std::string waarom_geen_details() const;
    // The reasons of the disabled commands, over the state now.
    Uitzetredenen redenen() const;
    // A curve read from a file or a version becomes the curve shown; the
    // weights window follows a curve the document shows.
    void toon_curve(const CurveGegevens& curve);
    void volg_curve();
    // A curve read from a file becomes the curve shown, as the next version.
    void neem_geopend(const CurveGegevens& curve);
    void maak_opslag();
    void herbegin();
    void maak_undoredo_map();
    void plaats_doek();
    // The end of a repaint: the highlight of the basis-function window over
    // the rest, then the other boxes but the knot strip; with laag the canvas kept a layer of
    // everything but the highlight just before it.
    void teken_markering_en_rest(bool laag);
    // Only the highlight changed: over the kept layer, or a whole repaint.
    void toon_markering();
    std::vector<double> doeksleutel() const;
    std::vector<double> mengsleutel() const;
    // What the canvas's view reads of the editor, and the parts of a drawing
    // of the canvas that the editor draws (TolvaneMarkering).
    Doekstand doekstand() const;
    Doeklagen doeklagen();
    void sluit_af();
    // A point drag that draws only what the point moves (TolvaneSlepen).
    bool kan_snel_slepen() const;
    void begin_snel_slepen();
    bool teken_snel_slepen();
    bool begin_sleeplaag_uit_beeld();
    void los_snel_slepen();
    std::optional<std::vector<Vak>> weggelaten(const Sleepdeel& deel);
    Sleepdeel punt_deel() const;
    // A live drag of weight i in the weights window, of the knot being dragged on the strip.
    void teken_gewicht_slepen(int i);
    void teken_knoop_slepen();
    void teken_over_sleeplaag(const Sleepdeel& deel);
    void zet_detail(Menu item, float stap);
    // A layout of the knots (uniform, open uniform) as a change of the curve.
    void zet_indeling(void (KrommeToestand::*indeling)());
    void wissel_kleuring(Kleuring::Soort soort);
    // The canvas shows the view (Zichtbediening) as it is now.
    void toon_zicht();
    // The view moved dx, dy canvas units; a change of the view only.
    void verschuif_zicht(double dx, double dy);
    // The control points and the ends of the curve's lines as drawn; none on an empty canvas.
    std::vector<Punt> getekende_punten();
    // After a repaint (TolvaneInZicht): a point that showed and that a new size of the canvas,
    // strip or panel hides now makes the view fit once, as "&Passend" does.
    void bewaak_zicht();
    // The canvas and what lies over it now: the strip, the panel while it shows, a lesson's caption.
    DoekBedekking bedekking() const;
    // The status bar shows the knot or weight being dragged.
    void toon_knoop();
    void toon_gewicht();
    void pas_gewichten_toe(GewichtenUitkomst uitkomst);
    bool kromme_getekend() const;
    void meld(const std::string& tekst) override;
    // The instruments of smoothness and interpolation (Leerinstrumenten,
    // TolvaneAnalyse, TolvaneInterpolatie): the curve through the data
    // points taken and stored; the parameter under the mouse (true when the
    // canvas must be repainted for it); the views and the data points drawn;
    // the disks' shares beside the basis-function window's cursor.
    bool neem_interpolant(const Kromme& kromme, bool melden) override;
    void bewaar_interpolant() override;
    bool volg_instrumenten(std::optional<double> onder_muis);
    void teken_instrumenten();
    // In the plot's scale when one is given (the basis window's kept layer's).
    void schrijf_aandelen(Tekenvlak& vlak, const BasisPlot::Schaal* schaal = nullptr) const;
    // The status and the de Boor parameter follow the mouse; true when the
    // triangle moved and the canvas must be repainted.
    bool volg_muis(float X, float Y);
    // A move over the canvas: the status bar, de Boor's triangle and the
    // highlight follow it, and the canvas is drawn as much as that needs;
    // gesleept: a control point moved with it.
    void volg_doek(float X, float Y, bool gesleept);
    void teken_uitleg();
    // The labels of a drawing of the canvas, to be placed clear of the strip
    // and the panel (which lie over it) and of the control points.
    LabelLaag labellaag() const;
    // What a picture of the canvas, or of the basis-function window, shows (Beeldexport).
    Figuurbron doekbron();
    Figuurbron basisbron();
    void teken_basis(Tekenvlak& vlak);
    void zet_uitleg_terug();

    // The instruments (TolvaneInvoer, TolvanePunten, TolvaneBasis, TolvaneDeBoor).
    // The dialog's answer once its own check takes it; a refused one is told.
    std::optional<std::vector<double>> vraag(const GetalVraag& vraag);
    // A change of the curve made by a command: one version, then the repaint.
    void na_verandering();
    // The control point within reach of (X, Y) on polygon c.
    std::optional<int> punt_bij(const coordinaten& c, float X, float Y);
    void verwijder_punt(int index);
    void wijzig_punt(int index);
    void typ_knoop(const KnoopStapel& stapel);
    // De Boor's parameter shown (DeBoorVolger), the fixed one first.
    double deboor_parameter() const;
    void volg_aanwijzing(float X, float Y);
    void volg_strook(float X);
    // The presentation size (Presentatiegrootte) drawn at, and shown.
    void volg_presentatie();
    // Lessons (TolvaneLes).
    Beelden huidige_beeld() const;
    void zet_beeld(const Beelden& beeld, const LesStap* vorige_stap);
    void toon_lesstap(int stap);
    void neem_lesstap_op();
    void zet_les_menus(CommandoStatus& status) const;
    void teken_lesbijschrift();
};
