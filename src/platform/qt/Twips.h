#pragma once
#include <QGuiApplication>
#include <QScreen>

// Window units are twips, 1/1440 inch. The one conversion to and from
// (logical) pixels, with the screen's logical DPI: 15 twips a pixel at 96 DPI.
namespace twips {

constexpr double per_inch = 1440.0;

inline double dpi_x()
{
    const QScreen* scherm = QGuiApplication::primaryScreen();
    const double dpi = scherm ? scherm->logicalDotsPerInchX() : 96.0;
    return dpi > 0 ? dpi : 96.0;
}

inline double dpi_y()
{
    const QScreen* scherm = QGuiApplication::primaryScreen();
    const double dpi = scherm ? scherm->logicalDotsPerInchY() : 96.0;
    return dpi > 0 ? dpi : 96.0;
}

inline double per_pixel_x() { return per_inch / dpi_x(); }
inline double per_pixel_y() { return per_inch / dpi_y(); }

// Unrounded pixel positions; callers round where a whole pixel is needed.
inline double naar_pixels_x(double tw) { return tw / per_pixel_x(); }
inline double naar_pixels_y(double tw) { return tw / per_pixel_y(); }
inline double van_pixels_x(double px) { return px * per_pixel_x(); }
inline double van_pixels_y(double px) { return px * per_pixel_y(); }

}  // namespace twips
