#pragma once
// The yardstick of the editor rows: the canvas's plain scene drawn as a plain
// program would draw it. The control polygon, its points, the curve three
// pixels wide and antialiased at the editor's sampling with the curve points
// at the knots, by one QPainter on an image of the canvas's size, every curve
// point by a plain de Boor (DeBoor.h) and nothing kept from one drawing to the
// next: a drag move costs a whole evaluation and a whole repaint.
#include <QImage>
#include <QPointF>

#include "curve/KrommeToestand.h"
#include "geometry/TekenStijl.h"

struct KaalBeeld {
    // The canvas's mapping from canvas units to pixels: p = (x - links) * sx.
    double links = 0, boven = 0, sx = 1, sy = 1;
    QImage beeld;

    // The curve, style and parameter step as the editor draws them.
    void teken(const KrommeToestand& kromme, const TekenStijl& stijl, float stap);
    // Milliseconds of processor time per drawing, the fastest of a few runs of about 50 ms.
    double meet_ms(const KrommeToestand& kromme, const TekenStijl& stijl, float stap);

private:
    QPointF pixel(double x, double y) const { return {(x - links) * sx, (y - boven) * sy}; }
};
