#pragma once
#include <string>
#include <vector>

#include "platform/Tekenvlak.h"

// A drawing surface that keeps a list of what was drawn on it, with the
// drawing settings in force at each operation. Used by tests and by runs
// without a window.
class OpnameTekenvlak : public Tekenvlak {
public:
    enum class Soort { Lijn, Cirkel, Wis, Tekst };
    struct Opname {
        Soort soort;
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // Cirkel: centre (x1, y1), radius x2
        Kleur kleur = 0;                        // line colour, outline, or background
        int lijndikte = 1;
        Kleur vulkleur = 0;
        bool vol = false;
        std::string tekst = {};                 // Tekst: the label at (x1, y1)
    };

    std::vector<Opname> opnamen;
    // Whether to keep the list at all (a surface only measured can switch it off).
    bool opnemen = true;

    void verplaats(double links, double boven, double breedte, double hoogte) override;
    double links() const override { return links_; }
    double boven() const override { return boven_; }
    double breedte() const override { return breedte_; }
    double hoogte() const override { return hoogte_; }

    void zet_schaal(double x1, double y1, double x2, double y2) override;
    void herstel_schaal() override { eigen_schaal_ = false; }
    double ScaleLeft() const override { return eigen_schaal_ ? schaal_[0] : 0; }
    double ScaleTop() const override { return eigen_schaal_ ? schaal_[1] : 0; }
    double ScaleWidth() const override { return eigen_schaal_ ? schaal_[2] : breedte_; }
    double ScaleHeight() const override { return eigen_schaal_ ? schaal_[3] : hoogte_; }

    void zet_achtergrond(Kleur kleur) override;
    Kleur achtergrond() const override { return achtergrond_; }
    void wis() override;

    void zet_lijndikte(int pixels) override { lijndikte_ = pixels; }
    int lijndikte() const override { return lijndikte_; }
    void zet_vulkleur(Kleur kleur) override { vulkleur_ = kleur; }
    Kleur vulkleur() const override { return vulkleur_; }
    void zet_vol_vullen(bool vol) override { vol_ = vol; }
    bool vol_vullen() const override { return vol_; }

    void lijn(double x1, double y1, double x2, double y2, Kleur kleur) override;
    void cirkel(double x, double y, double straal, Kleur rand) override;
    void tekst(double x, double y, const std::string& tekst, Kleur kleur) override;

    // Convenience for tests.
    std::vector<Opname> van_soort(Soort soort) const;
    // What was drawn of a kind since the box was last cleared.
    std::vector<Opname> na_laatste_wis(Soort soort) const;
    void vergeet() { opnamen.clear(); }
    int aantal_wissen() const;

private:
    void neem_op(Opname o);

    double links_ = 0, boven_ = 0, breedte_ = 0, hoogte_ = 0;
    bool eigen_schaal_ = false;
    double schaal_[4] = {0, 0, 0, 0};
    Kleur achtergrond_ = rgb(255, 255, 255);
    int lijndikte_ = 1;
    Kleur vulkleur_ = 0;
    bool vol_ = false;
};
