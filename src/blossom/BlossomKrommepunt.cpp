#include "blossom/BlossomKrommepunt.h"

#include <cmath>

#include "geometry/Afronding.h"
#include "geometry/coordinaten.h"
#include "weights/GewichtenForm.h"

void BlossomKrommepunt::bereid_voor(const coordinaten& c, const GewichtenForm& gewichten)
{
    orde_ = c.orde;
    graad_ = c.graad();
    punten_ = c.alle_punten().data();
    gewichten_.resize(static_cast<std::size_t>(graad_ + 1));
    for (int j = 0; j <= graad_; ++j)
        gewichten_[static_cast<std::size_t>(j)] = gewichten.gewicht(j);
}

std::optional<Punt> BlossomKrommepunt::punt(const double* verhoudingen, int beginindex) const
{
    double sx = 0, sy = 0, sw = 0;
    for (int i = 0; i < orde_; ++i) {
        const int j = i + beginindex;
        if (j > graad_ || j < 0)
            continue;
        const auto jj = static_cast<std::size_t>(j);
        const double c = naar_float(gewichten_[jj] * verhoudingen[i]);
        sx += punten_[jj].X * c;
        sy += punten_[jj].Y * c;
        sw += c;
    }
    if (sw == 0)
        return std::nullopt;
#if defined(__GNUC__)
    // Both divisions at once, each exactly as on its own.
    typedef double twee __attribute__((vector_size(16)));
    const twee q = twee{sx, sy} / twee{sw, sw};
    const double x = rond_even(q[0]);
    const double y = rond_even(q[1]);
#else
    const double x = rond_even(sx / sw);
    const double y = rond_even(sy / sw);
#endif
    if (!std::isfinite(x) || !std::isfinite(y))
        return std::nullopt;
    return Punt(naar_float(x), naar_float(y));
}
