#pragma once
#include <vector>

#include "geometry/Punt.h"
#include "platform/Kleur.h"

#include "weights/GewichtenTabel.h"

class Tekenvlak;
class Venster;
struct TekenStijl;

// What a mouse event in the weights window did to the weight table, so that
// the editor repaints its canvas and stores a version.
enum class GewichtenUitkomst {
    niets,     // the table is as it was, or only the window followed a drag
    herteken,  // a click that changed nothing: the canvas is drawn again
    versie,    // the table changed: a version is stored, then the canvas drawn
};

// The logic of the weights window, working on the weight table it is given:
// one column per control point on a logarithmic scale from 1/32 to 32, with
// a marker per weight that a right drag moves.
class GewichtenForm {
public:
    GewichtenForm(GewichtenTabel& tabel, const TekenStijl& stijl, Tekenvlak& doek, Venster& venster);

    // Whether the window is open; it is then laid out on activation and
    // follows the table.
    bool gewichtstat = false;

    const GewichtenTabel& tabel() const { return tabel_; }
    double gewicht(int i) const { return tabel_.gewicht(i); }
    double get_grootste_gewicht() const { return tabel_.get_grootste_gewicht(); }
    // The table's weights become 1 and the window shows them.
    void zet_niet_rationeel();
    void herschaal();
    int aantal_gewichten() const { return tabel_.aantal_gewichten(); }

    // The window's events. The canvas keeps what is drawn on it, so its
    // paint handler clears it before drawing the scale and the markers.
    void Form_Load();
    void Form_Activate();
    void Form_Resize() { herschaal(); }
    void Form_QueryUnload();
    void Doek_Paint();
    GewichtenUitkomst Doek_MouseDown(int knop, float x, float y);
    void Doek_MouseMove(int knop, float x, float y);
    GewichtenUitkomst Doek_MouseUp(int knop, float x, float y);
    // While the window is open it follows the curve: when the table differs
    // from what the canvas shows (a point added, a knot inserted, an undo),
    // it is laid out and drawn again.
    void volg_tabel();

    // The scale, for the window and its tests.
    float rand() const { return rand_; }
    float eenheid() const { return eenheid_; }
    float kolombreedte() const { return kolombreedte_; }
    // Where the marker of weight i lies; only a positive weight has a place
    // on the logarithmic scale (heeft_plaats).
    Punt positie_gewicht(int i) const;
    bool heeft_plaats(int i) const;
    double gewicht_van_hoogte(float y) const;
    // The nearest marker (lowest index on a tie); -1 for an empty table.
    int zoek_gewicht(const Punt& p) const;
    // The weight a right drag changes; -1 when the drag began on an empty table.
    int gekozen_gewicht() const { return gekozen_gewicht_; }

    static constexpr Kleur lijn_kleur = rgb(225, 0, 0);  // the line at weight 1
    static constexpr Kleur schaal_kleur = rgb(0, 0, 0);  // the canvas's foreground

private:
    void bereken_schaal();
    void teken_schaal();
    void teken_gewichten();
    bool zet_gesleept_gewicht(float y);
    GewichtenTabel& tabel_;
    const TekenStijl& stijl_;
    Tekenvlak& doek_;
    Venster& venster_;
    float doekbreedte_ = 0, doekhoogte_ = 0, rand_ = 0, eenheid_ = 0, kolombreedte_ = 0;
    int gekozen_gewicht_ = 0;
    bool slepen_ = false;           // a right drag began with a press on this canvas
    std::vector<double> getekend_;  // the weights as the canvas last showed them
};
