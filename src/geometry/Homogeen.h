#pragma once

// A control point of a rational curve in homogeneous coordinates
// (w x, w y, w): the curve is the ordinary B-spline combination of these,
// divided by its last coordinate.
struct Homogeen {
    double wx = 0, wy = 0, w = 0;
};

inline Homogeen operator+(const Homogeen& a, const Homogeen& b) { return {a.wx + b.wx, a.wy + b.wy, a.w + b.w}; }

inline Homogeen operator-(const Homogeen& a, const Homogeen& b) { return {a.wx - b.wx, a.wy - b.wy, a.w - b.w}; }

inline Homogeen operator*(double f, const Homogeen& a) { return {f * a.wx, f * a.wy, f * a.w}; }

inline Homogeen& operator+=(Homogeen& a, const Homogeen& b) { return a = a + b; }
