#pragma once
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/TekenvlakToestand.h"

// A drawing surface that keeps a list of what was drawn on it, with the
// drawing settings in force at each operation. Used by tests and by runs
// without a window.
class OpnameTekenvlak : public TekenvlakToestand {
public:
    enum class Soort { Lijn, Cirkel, Wis, Tekst, Rechthoek };
    struct Opname {
        Soort soort;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // Cirkel: centre (x1, y1), radius x2
        Kleur kleur = 0;                        // line colour, outline, or background
        int lijndikte = 1;
        Kleur vulkleur = 0;
        bool vol = false;
        std::string tekst = {};   // Tekst: the label at (x1, y1)
        double tekstgrootte = 0;  // Tekst: its size in pixels
        double dekking = 1;       // Rechthoek: from (x1, y1) to (x2, y2), filled with kleur
    };

    std::vector<Opname> opnamen;
    // Whether to keep the list at all (a surface only measured can switch it off).
    bool opnemen = true;

    void wis() override;

    void lijn(double x1, double y1, double x2, double y2, Kleur kleur) override;
    void cirkel(double x, double y, double straal, Kleur rand) override;
    void tekst(double x, double y, const std::string& tekst, Kleur kleur) override;
    // The layer is what was drawn since the box was last cleared; showing it
    // again records a clearing and those operations once more.
    bool bewaar_laag() override { return bewaar_laag_nummer(0); }
    bool herstel_laag() override { return herstel_delen(0, {}); }
    // Layers of any number; a list of operations cannot be drawn in parts.
    bool bewaar_laag_nummer(int nummer) override;
    bool herstel_delen(int nummer, const std::vector<Vak>& delen) override;
    void rechthoek(double x1, double y1, double x2, double y2, Kleur kleur, double dekking) override;

    // Convenience for tests.
    std::vector<Opname> van_soort(Soort soort) const;
    // What was drawn of a kind since the box was last cleared.
    std::vector<Opname> na_laatste_wis(Soort soort) const;
    void vergeet() { opnamen.clear(); }
    int aantal_wissen() const;

private:
    void neem_op(Opname o);

    struct Laag {
        std::vector<Opname> opnamen;
        double breedte = 0, hoogte = 0;  // the box's size when it was kept
    };
    std::map<int, Laag> lagen_;
};
