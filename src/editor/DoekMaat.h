#pragma once
#include "platform/Tekenvlak.h"

// Sizes in screen pixels on a box in any user coordinates: labels and marks
// keep their size when the canvas is zoomed. A pixel is 15 twips (96 DPI).
struct DoekMaat {
    double ux = 0;                   // user units of one pixel along x
    double uy = 0;                   // and along y (negative when y runs up)
    double breedte = 0, hoogte = 0;  // the box in pixels

    explicit DoekMaat(const Tekenvlak& vlak)
    {
        constexpr double twips_per_pixel = 15.0;
        breedte = vlak.breedte() / twips_per_pixel;
        hoogte = vlak.hoogte() / twips_per_pixel;
        if (breedte > 0)
            ux = vlak.ScaleWidth() / breedte;
        if (hoogte > 0)
            uy = vlak.ScaleHeight() / hoogte;
    }
};
