#pragma once
#include <optional>
#include <string>

// The text of the status bar: where the mouse is on the canvas (with the
// curve parameter of the nearest curve point once there is a curve), and
// during a drag the value being dragged.
class StatusRegel {
public:
    // "x = 1234, y = 567" or "x = 1234, y = 567, t = 1.25". The
    // coordinates show as many decimals as a pixel needs: a pixel of
    // eenheid canvas units (at normal zoom 15) gets whole numbers.
    void muis(float x, float y, double eenheid, std::optional<double> t);
    // "knoop 4 = 2.500000": knot t(4) while it is dragged.
    void knoop(int index, double waarde);
    // "gewicht 2 = 1.4142": the weight of control point 2 while it is dragged.
    void gewicht(int index, double waarde);
    // The drag is over: the position shows again.
    void sleep_klaar() { sleep_.clear(); }
    // No curve is drawn: the position shows without a curve parameter.
    void geen_kromme() { parameter_.clear(); }
    void wis();

    std::string tekst() const { return sleep_.empty() ? positie_ + parameter_ : sleep_; }

private:
    std::string positie_;
    std::string parameter_;
    std::string sleep_;
};
