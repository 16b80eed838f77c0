#pragma once
#include <set>
#include <string>
#include <vector>

#include "platform/SvgLijnen.h"
#include "platform/TekenvlakToestand.h"

// A drawing surface that writes what is drawn on it as TikZ commands for
// LaTeX: lines that join, of one colour and width, one \draw path; every
// circle a \draw ... circle; every label a \node; every rectangle a \fill.
// Colours are named by \definecolor (tv and their hexadecimal RGB).
//
// The box becomes one scope whose x and y options scale its user
// coordinates to the size the box has in the window (one twip is 1/1440
// inch), y pointing the way the box shows it, so the commands keep the
// curve's own coordinates. TeX's arithmetic ends near 16000: a box whose
// visible user coordinates reach far beyond that (a view zoomed far out)
// writes them divided by a power of ten, with the scale multiplied by it,
// and a view whose origin lies far outside the box (zoomed far in on a
// distant part) writes them from its top-left corner; a comment says so. Lines are cut to the visible part with a wide
// margin (a quarter of its size), and what lies wholly outside it is left out, so no coordinate
// gets out of TeX's reach; the scope clips to the box as the window does.
class TikzTekenvlak : public TekenvlakToestand {
public:
    void wis() override;

    void lijn(double x1, double y1, double x2, double y2, Kleur kleur) override;
    void cirkel(double x, double y, double straal, Kleur rand) override;
    void tekst(double x, double y, const std::string& tekst, Kleur kleur) override;
    void rechthoek(double x1, double y1, double x2, double y2, Kleur kleur, double dekking) override;

    // What was drawn since the box was last cleared, one command a string.
    std::vector<std::string> commandos() const;
    // The colours the commands use, the background included.
    const std::set<Kleur>& kleuren() const { return kleuren_; }

    // The box as a scope of a picture whose origin is the window point
    // (links, boven) in twips: its background, then its commands. Empty for
    // a box without size or with a degenerate scale.
    std::string als_scope(double links, double boven) const;

    // One tikzpicture of the boxes, the first at the bottom, showing the
    // window area of breedte x hoogte twips from (links, boven).
    static std::string document(const std::vector<const TikzTekenvlak*>& vlakken, double links, double boven,
                                double breedte, double hoogte);

    // The name a colour has in the picture: "tv1f77b4".
    static std::string kleurnaam(Kleur kleur);
    // Text as TeX typesets it literally (see tex_letterlijk).
    static std::string tex_tekst(const std::string& tekst);

private:
    // How the current scale is written: the user rectangle whose content is
    // kept, the power of ten the coordinates are divided by, and the scope
    // options that place them in the box (centimetres from its top left).
    struct Bereik {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        double ox = 0, oy = 0, deler = 1;
        std::string opties;
        double x(double u) const { return (u - ox) / deler; }
        double y(double u) const { return (u - oy) / deler; }
    };
    // False when the scale is degenerate: nothing can be placed.
    bool bereik(Bereik& b) const;
    bool bereken_bereik(Bereik& b) const;
    // Commands drawn under one scale.
    struct Groep {
        std::string opties;
        std::vector<std::string> commandos;
        SvgLijnen lijnen;  // what is still open, above the commands
    };
    Groep& groep(const Bereik& b);
    std::string lijnstijl(Kleur kleur);

    // The last scale's Bereik and the last line style, worked out once for
    // the many lines drawn under them.
    struct Bereikgeheugen {
        bool gevuld = false, gelukt = false;
        double L = 0, T = 0, W = 0, H = 0, breedte = 0, hoogte = 0;
        Bereik b;
    };
    mutable Bereikgeheugen bereik_geheugen_;
    struct Stijlgeheugen {
        bool gevuld = false;
        Kleur kleur = 0;
        int dikte = 0;
        std::string stijl;
    };
    Stijlgeheugen stijl_geheugen_;

    std::vector<Groep> groepen_;
    std::set<Kleur> kleuren_;
};
