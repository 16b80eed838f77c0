#pragma once
#include <memory>
#include <span>
#include <string>

#include "editor/Slepen.h"

class Tolvane;

// A press of a mouse button (muis::links ...) with the keys held
// (muis::shift, muis::ctrl), in canvas or strip units.
struct Muisdruk {
    int knop = 0;
    float X = 0, Y = 0;
    int toetsen = 0;
};

// A mode of the canvas or the knot strip: whether it takes a press, given
// the button, the keys and the editor's state; what the press does; what a
// double click does; and what the status bar says of it. The handler of a
// press asks the table for the first mode that takes it. A press that
// begins a drag returns it, and the moves and the release go to that drag
// and not to a mode: a mode switched while the button is held cannot take
// over half a drag. The modes hold no state of their own (the editor
// does), so each is one constant object.
class Doekmodus {
public:
    virtual ~Doekmodus() = default;
    // The mode as tests and the status bar name it.
    virtual const char* naam() const = 0;
    virtual bool neemt(const Tolvane& t, const Muisdruk& d) const = 0;
    // The press; a drag it begins (else null) follows the mouse until the release.
    virtual std::unique_ptr<Sleepgebaar> druk(Tolvane& t, const Muisdruk& d) const = 0;
    // A double click, which comes instead of the second press: false when
    // the mode leaves it to be one more press.
    virtual bool dubbelklik(Tolvane&, const Muisdruk&) const { return false; }
    // What the status bar says while the mode is on; empty when nothing.
    virtual std::string tekst(const Tolvane&) const { return {}; }
};

// The tables of the modes (src/editor/Doekmodi.cpp, Strookmodi.cpp) and
// their drags (Sleepgebaren.cpp): a friend of the editor.
struct Doekmodi {
    // The mode that takes press d on the canvas, and on the knot strip; the
    // last entry of each table takes every press and does nothing.
    static const Doekmodus& op_doek(const Tolvane& t, const Muisdruk& d);
    static const Doekmodus& op_strook(const Tolvane& t, const Muisdruk& d);
    // The mode a left click on the canvas is in now.
    static const Doekmodus& linkerklik(const Tolvane& t);
    // The status bar's text of the modes: the left click's, then the strip's
    // removal mode beside it.
    static std::string tekst(const Tolvane& t);
    // The status bar's text of de Boor's steps while the triangle shows.
    static std::string deboor_tekst(const Tolvane& t);
    // What a click does in mode naam (uitleg), or, when vraagt_kromme and
    // no curve is drawn, that it does nothing.
    static std::string klik_tekst(const Tolvane& t, const char* naam, const char* uitleg, bool vraagt_kromme);

    // The first mode of tabel that takes d; the last when none does.
    static const Doekmodus& eerste(std::span<const Doekmodus* const> tabel, const Tolvane& t, const Muisdruk& d);

    class Linkerklik;
    class Segmentkleuring;
    class Controlekleuring;
    class Knoopinvoegen;
    class Gegevenspunt;
    class Puntentoevoegen;
    class Zicht;
    class DeBoorVast;
    class PuntWeg;
    class Rechtsslepen;
    class Geen;
    class KnoopWeg;
    class Knoopkeuze;

    class Puntsleep;
    class Gegevenssleep;
    class Zichtsleep;
    class Knoopsleep;
    class Gewichtsleep;
    static std::unique_ptr<Sleepgebaar> begin_puntsleep(Tolvane& t, const Muisdruk& d);
    static std::unique_ptr<Sleepgebaar> begin_gegevenssleep(Tolvane& t, const Muisdruk& d);
    static std::unique_ptr<Sleepgebaar> begin_zichtsleep(const Muisdruk& d);
    static std::unique_ptr<Sleepgebaar> begin_knoopsleep();
    static std::unique_ptr<Sleepgebaar> begin_gewichtsleep();
};
