#pragma once
#include <string>

// A point of the canvas: control points, mouse positions, curve points and
// Bezier points. Holders keep their own copy.
class Punt {
public:
    float X = 0;
    float Y = 0;

    Punt() = default;
    Punt(float x, float y) : X(x), Y(y) {}

    Punt som(const Punt& P1) const;
    // This point becomes p scaled by factor, rounded to whole numbers.
    void produkt(const Punt& p, double factor);
    double produktX(double factor) const { return static_cast<double>(X) * factor; }
    double produktY(double factor) const { return static_cast<double>(Y) * factor; }
    void vulpunt(float Xco, float Yco)
    {
        X = Xco;
        Y = Yco;
    }
    // The text printpunt shows: "Punt: (1000,2000)".
    std::string printtekst() const;
    bool isgelijkaan(const Punt& p) const { return p.X == X && p.Y == Y; }
};

// Decimal text of a coordinate: whole numbers without a decimal part.
std::string getal_als_tekst(double waarde);
