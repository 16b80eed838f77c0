/*
 * Checks a curve and carries it to homogeneous control points and back. An operation can call
 * gebrek first, since homogeen indexes the weights by point without checking sizes. On the way
 * back uit_homogeen tests each weight and point but takes order and knots as given.
 */
#include "geometry/Kromme.h"

#include <cmath>

#include "geometry/Afronding.h"

std::optional<std::string> Kromme::gebrek() const
{
    const std::size_t n = punten.size();
    // Testing orde < 2 first keeps a negative order from wrapping in the cast.
    if (orde < 2 || static_cast<std::size_t>(orde) > n)
        return "de kromme heeft geen orde of minder punten dan haar orde";
    if (gewichten.size() != n || knopen.size() != n + static_cast<std::size_t>(orde))
        return "de knopen of gewichten passen niet bij de punten";
    for (const Punt& p : punten)
        if (!std::isfinite(p.X) || !std::isfinite(p.Y))
            return "een punt heeft geen eindige coördinaten";
    for (const double w : gewichten)
        if (!(w > 0) || !std::isfinite(w))
            return "een gewicht is 0 of kleiner";
    // Equal neighbours pass, so multiple knots are allowed.
    for (std::size_t i = 0; i < knopen.size(); ++i)
        if (!std::isfinite(knopen[i]) || (i > 0 && knopen[i] < knopen[i - 1]))
            return "de knopen nemen af";
    return std::nullopt;
}

bool Kromme::is_polynomiaal() const
{
    // Compares exactly, without tolerance; no weights at all count as polynomial.
    for (const double w : gewichten)
        if (w != gewichten.front())
            return false;
    return true;
}

std::vector<Homogeen> Kromme::homogeen() const
{
    std::vector<Homogeen> h;
    for (std::size_t i = 0; i < punten.size(); ++i)
        h.push_back(Homogeen::van(punten[i], gewichten[i]));
    return h;
}

std::optional<Kromme> uit_homogeen(const std::vector<Homogeen>& h, int orde, std::vector<double> knopen,
                                   std::optional<double> vast_gewicht, bool alleen_positief)
{
    Kromme k;
    k.orde = orde;
    k.knopen = std::move(knopen);
    for (const Homogeen& p : h) {
        // Must precede the division by p.w.
        if (p.w == 0 || !std::isfinite(p.w) || (alleen_positief && !(p.w > 0)))
            return std::nullopt;
        const Punt punt(naar_float(p.wx / p.w), naar_float(p.wy / p.w));
        if (!std::isfinite(punt.X) || !std::isfinite(punt.Y))
            return std::nullopt;
        k.punten.push_back(punt);
        // The point is still divided by its own p.w; only the stored weight is replaced.
        k.gewichten.push_back(vast_gewicht ? *vast_gewicht : p.w);
    }
    return k;
}
