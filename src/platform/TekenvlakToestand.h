#pragma once
#include "platform/Tekenvlak.h"
#include "platform/TekstSchatting.h"

// The state every drawing surface keeps the same way: its placement, its
// user coordinate system and its drawing settings. The surfaces derive from
// it and add how they draw and clear.
class TekenvlakToestand : public Tekenvlak {
public:
    void verplaats(double links, double boven, double breedte, double hoogte) override
    {
        links_ = links;
        boven_ = boven;
        breedte_ = breedte;
        hoogte_ = hoogte;
    }
    double links() const override { return links_; }
    double boven() const override { return boven_; }
    double breedte() const override { return breedte_; }
    double hoogte() const override { return hoogte_; }

    void zet_schaal(double x1, double y1, double x2, double y2) override
    {
        eigen_schaal_ = true;
        schaal_[0] = x1;
        schaal_[1] = y1;
        schaal_[2] = x2 - x1;
        schaal_[3] = y2 - y1;
    }
    void herstel_schaal() override { eigen_schaal_ = false; }
    double ScaleLeft() const override { return eigen_schaal_ ? schaal_[0] : 0; }
    double ScaleTop() const override { return eigen_schaal_ ? schaal_[1] : 0; }
    double ScaleWidth() const override { return eigen_schaal_ ? schaal_[2] : breedte_; }
    double ScaleHeight() const override { return eigen_schaal_ ? schaal_[3] : hoogte_; }

    void zet_achtergrond(Kleur kleur) override
    {
        achtergrond_ = kleur;
        wis();
    }
    Kleur achtergrond() const override { return achtergrond_; }

    void zet_lijndikte(int pixels) override { lijndikte_ = pixels; }
    int lijndikte() const override { return lijndikte_; }
    void zet_vulkleur(Kleur kleur) override { vulkleur_ = kleur; }
    Kleur vulkleur() const override { return vulkleur_; }
    void zet_vol_vullen(bool vol) override { vol_ = vol; }
    bool vol_vullen() const override { return vol_; }
    // A size that is no positive number up to the largest gives the size the box starts with.
    void zet_tekstgrootte(double pixels) override
    {
        tekstgrootte_ = pixels > 0 && pixels <= grootste_tekstgrootte ? pixels : standaard_tekstgrootte;
    }
    double tekstgrootte() const override { return tekstgrootte_; }

    // Takes over the placement, the user coordinates and the drawing
    // settings of another box, so the same drawing lands in the same place.
    void neem_over(const Tekenvlak& bron)
    {
        verplaats(bron.links(), bron.boven(), bron.breedte(), bron.hoogte());
        const double L = bron.ScaleLeft(), T = bron.ScaleTop();
        zet_schaal(L, T, L + bron.ScaleWidth(), T + bron.ScaleHeight());
        achtergrond_ = bron.achtergrond();
        lijndikte_ = bron.lijndikte();
        vulkleur_ = bron.vulkleur();
        vol_ = bron.vol_vullen();
        tekstgrootte_ = bron.tekstgrootte();
    }

    // Estimated from the letters (tekst_schatting), with a pixel of 15 twips.
    Vak tekstvak(double x, double y, const std::string& tekst) const override
    {
        const double ux = breedte_ > 0 ? ScaleWidth() / (breedte_ / 15.0) : 0;
        const double uy = hoogte_ > 0 ? ScaleHeight() / (hoogte_ / 15.0) : 0;
        const double em = tekstgrootte_;
        return {x, y - tekst_schatting::boven * em * uy, x + tekst_schatting::breedte(tekst) * em * ux,
                y + tekst_schatting::onder * em * uy};
    }

    // The text size until another is set, and the largest a box takes.
    static constexpr double standaard_tekstgrootte = 11.0;
    static constexpr double grootste_tekstgrootte = 1000.0;

protected:
    double links_ = 0, boven_ = 0, breedte_ = 0, hoogte_ = 0;  // twips
    bool eigen_schaal_ = false;
    double schaal_[4] = {0, 0, 0, 0};  // left, top, width, height
    Kleur achtergrond_ = rgb(255, 255, 255);
    int lijndikte_ = 1;
    Kleur vulkleur_ = 0;
    bool vol_ = false;
    double tekstgrootte_ = standaard_tekstgrootte;
};
