#pragma once
#include <cstddef>
#include <deque>
#include <string>
#include <vector>

// Joins the lines of an SVG drawing into polylines, so a curve drawn as a
// thousand short lines becomes one element. A line extends an open
// polyline of the same stroke when one of its ends is an end of that
// polyline, exactly as written. Several polylines stay open at once (the
// blending functions are drawn a step of each in turn); the one made or
// extended last is the current one.
//
// The order of the drawing is kept where things overlap: a circle drawn
// after the current polyline waits. When the next line extends that
// polyline, the circle goes beneath it, as the points of a polygon lie
// beneath the lines drawn after them; otherwise the polylines are fixed and
// the circle goes above them.
class SvgLijnen {
public:
    struct Plek {
        double x, y;
        bool operator==(const Plek&) const = default;
    };
    // How a polyline of two or more points is written as one element; stijl
    // is what its lines were drawn with.
    using Schrijver = std::string (*)(const std::string& stijl, const std::deque<Plek>& punten);
    // An SVG <line> for two points, else a <polyline>.
    static std::string svg_element(const std::string& stijl, const std::deque<Plek>& punten);

    explicit SvgLijnen(Schrijver schrijver = svg_element) : schrijver_(schrijver) {}

    // A line from (x1, y1) to (x2, y2); stijl holds its stroke attributes.
    // Whatever is fixed on the way goes into uit.
    void lijn(double x1, double y1, double x2, double y2, const std::string& stijl, std::vector<std::string>& uit);
    // A circle as an element, into uit at once when no polyline is open.
    void cirkel(std::string element, std::vector<std::string>& uit);

    // Moves the open polylines, in the order they were begun, and then the
    // waiting circles into uit.
    void sluit(std::vector<std::string>& uit);
    // Appends the same to uit, leaving everything open.
    void schrijf(std::vector<std::string>& uit) const;
    void wis();

    // More open polylines than this fix the oldest, so a drawing of many
    // loose lines stays quick to build.
    static constexpr std::size_t meeste_open = 256;

private:
    struct Polylijn {
        std::string stijl;
        std::deque<Plek> punten;
        bool verleng(Plek a, Plek b);
    };
    std::string element(const Polylijn& p) const { return schrijver_(p.stijl, p.punten); }
    bool verleng_huidige(Plek a, Plek b, const std::string& stijl);
    void sluit_behalve_huidige(std::vector<std::string>& uit);

    std::vector<Polylijn> open_;
    std::ptrdiff_t huidige_ = -1;        // index in open_, or -1
    std::vector<std::string> wachtend_;  // circles drawn after the current polyline
    Schrijver schrijver_;
};
