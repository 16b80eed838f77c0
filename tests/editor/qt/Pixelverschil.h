#pragma once
#include <QImage>

// The pixels that differ between two pictures of one size; -1 for pictures of different sizes.
inline int verschillen(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return -1;
    int uit = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            uit += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
    return uit;
}
