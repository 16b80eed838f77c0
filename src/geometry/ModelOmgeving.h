#pragma once

class coordinaten;
class KnoopVector;
class BlossomFunctie;
class GewichtenForm;
class Tekenvlak;
class Dialogen;
struct EditorVelden;

// What the model objects need of the editor window that owns them. The
// editor implements it and hands itself to every model object it makes, so
// the objects reach each other only through it and never keep references to
// one another (a new curve replaces them all).
class ModelOmgeving {
public:
    virtual ~ModelOmgeving() = default;

    virtual coordinaten& polygoon() = 0;         // c
    virtual KnoopVector& knoopvector() = 0;      // vec
    virtual BlossomFunctie& blossomfunctie() = 0; // b
    virtual GewichtenForm& gewichten() = 0;      // the weight table
    virtual EditorVelden& velden() = 0;          // colours, sizes, flags

    virtual Tekenvlak& doek() = 0;         // the canvas Doek
    virtual Tekenvlak& knopenstrook() = 0; // the knot strip Knopen
    virtual Tekenvlak& mengpaneel() = 0;   // the blending panel meng
    virtual Dialogen& dialogen() = 0;

    // ops.save: the whole current state as a new undo version.
    virtual void sla_versie_op() = 0;
    // Repaints the canvas at once (everything on it, in its fixed order).
    virtual void herteken_doek() = 0;
};
