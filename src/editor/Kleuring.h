#pragma once

// The colouring that a left click on the canvas makes, at most one at a
// time: the segments that a control point influences (segmentenstat), or the
// control points that shape a segment (controlestat), with what was picked
// last, which the repaint colours again.
class Kleuring {
public:
    enum class Soort { geen, segmenten_per_controlepunt, controlepunten_per_segment };

    // Switches soort on (the other one off), or off when it is on. True when
    // it went off.
    bool wissel(Soort soort)
    {
        const bool uit = soort_ == soort;
        soort_ = uit ? Soort::geen : soort;
        return uit;
    }
    void zet_uit() { soort_ = Soort::geen; }
    bool segmentenstat() const { return soort_ == Soort::segmenten_per_controlepunt; }
    bool controlestat() const { return soort_ == Soort::controlepunten_per_segment; }

    int gekozen_punt = 0;  // the control point whose segments are coloured
    double gekozen_t = 0;  // the parameter whose segment is coloured
private:
    Soort soort_ = Soort::geen;
};
