#pragma once
#include <optional>
#include <string>

class KnoopVector;

// The text of the status bar: where the mouse is on the canvas (with the
// curve parameter of the nearest curve point once there is a curve), and
// during a drag the value being dragged.
class StatusRegel {
public:
    // "x = 1234, y = 567" or "x = 1234, y = 567, t = 1.25". The
    // coordinates show as many decimals as a pixel needs: a pixel of
    // eenheid canvas units (at normal zoom 15) gets whole numbers.
    void muis(float x, float y, double eenheid, std::optional<double> t);
    // Knot values show as knoop_getal gives them at the scale schaal of
    // their knot vector.
    // "knoop 4 = 2.5": knot t(4) while it is dragged.
    void knoop(int index, double waarde, double schaal);
    // The knots t(eerste) ... t(laatste) under the mouse on the knot strip,
    // "knoop 4 = 2.5" or for a stack "knopen 2 t/m 4 = 0 (3×)" (with both
    // ends when they show apart, "0 … 0.01"); shown until the mouse moves
    // on the canvas.
    void strook(int eerste, int laatste, double van, double tot, double schaal);
    // The control point under the mouse on the canvas: ", punt 3" after the position.
    void punt(std::optional<int> index) { punt_ = index ? ", punt " + std::to_string(*index) : std::string(); }
    // With "&Afgeleiden" on, the speed and curvature there, after the parameter.
    void afgeleide(const std::string& tekst) { afgeleide_ = tekst.empty() ? tekst : "; " + tekst; }
    // The mouse is on the strip but at no knot.
    void strook_leeg() { strook_ = std::string(); }
    // "gewicht 2 = 1.4142": the weight of control point 2 while it is dragged.
    void gewicht(int index, double waarde);
    // The drag is over: the position shows again (or what the strip names
    // under the mouse, once it says so again).
    void sleep_klaar()
    {
        sleep_.clear();
        strook_.reset();
    }
    // No curve is drawn: the position shows without a curve parameter.
    void geen_kromme()
    {
        parameter_.clear();
        afgeleide_.clear();
    }
    void wis();

    std::string tekst() const
    {
        if (!sleep_.empty())
            return sleep_;
        return strook_ ? *strook_ : positie_ + parameter_ + afgeleide_ + punt_;
    }

    // "orde 4, 7 punten, domein [0, 4], 4 segmenten": the curve drawn, of
    // order orde over the knots vec. Segments count where the domain's
    // knots lie apart; the empty ones between equal knots are named apart,
    // "4 segmenten (3 leeg)".
    static std::string kromme(int orde, int punten, const KnoopVector& vec);

private:
    std::string positie_;
    std::string parameter_;
    std::string punt_;
    std::string afgeleide_;
    std::string sleep_;
    std::optional<std::string> strook_;  // set while the mouse is on the knot strip
};
