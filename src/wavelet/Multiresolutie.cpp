/*
 * Splits a fine curve into a coarser one plus details, and joins them again. ontleed applies A,
 * rounds the resulting points and then asks details_bij what that coarse curve lacks: the wavelet
 * coefficients and a small remainder for each coarse point. zet_details_terug adds the remainders
 * to the coarse curve as it now stands and multiplies by P and Q. Curves are tested for their
 * shape before their points are indexed, and a failure comes back as an empty result.
 */
#include "wavelet/Multiresolutie.h"

#include <cmath>

#include "geometry/Afronding.h"
#include "geometry/KnoopIndeling.h"

namespace {

const std::string niet_bewaard = "De details van de wavelettransformatie kunnen niet worden bewaard: ";
const std::string niet_teruggezet = "De details kunnen niet worden teruggezet: ";

bool heeft_vorm(const Kromme& k, int orde, int punten)
{
    return k.orde == orde && k.aantal_punten() == punten && !k.gebrek();
}

std::string vorm(int orde, int punten)
{
    return "orde " + std::to_string(orde) + " met " + std::to_string(punten) + " punten";
}

// Row r of A applied to the fine curve as the step sums it: the points and
// weights of a polynomial curve each on their own, a rational curve in
// homogeneous coordinates.
Homogeen stapsom(const Kromme& fijn, const Tweeschaal& s, int r, bool rationeel)
{
    double x = 0, y = 0, w = 0;
    for (int c = 0; c < s.fijn(); ++c) {
        const double a = s.a(r, c), g = fijn.gewichten[static_cast<std::size_t>(c)];
        const Punt& p = fijn.punten[static_cast<std::size_t>(c)];
        x += a * (rationeel ? g * p.X : static_cast<double>(p.X));
        y += a * (rationeel ? g * p.Y : static_cast<double>(p.Y));
        w += a * g;
    }
    // The wx and wy of this result hold plain coordinates, not weighted ones. A rational w of 0
    // spoils the division, but grove_kromme then refuses the weight.
    return rationeel ? Homogeen{x / w, y / w, w} : Homogeen{x, y, w};
}

// The coarse curve of the wavelet step; nothing when a weight would be 0 or
// less or a point would not fit a coordinate.
std::optional<Kromme> grove_kromme(const Kromme& fijn, const Tweeschaal& s)
{
    Kromme grof;
    grof.orde = s.orde();
    const bool rationeel = !fijn.is_polynomiaal();
    for (int r = 0; r < s.grof(); ++r) {
        const Homogeen h = stapsom(fijn, s, r, rationeel);
        const Punt p(naar_float(rond_even(h.wx)), naar_float(rond_even(h.wy)));
        // The coordinates are tested as they will be stored, after rounding and conversion.
        // Writing !(h.w > 0) refuses a NaN weight too.
        if (!std::isfinite(p.X) || !std::isfinite(p.Y) || !(h.w > 0) || !std::isfinite(h.w))
            return std::nullopt;
        grof.punten.push_back(p);
        grof.gewichten.push_back(h.w);
    }
    grof.knopen = open_uniforme_knopen(s.grof() + s.orde(), s.orde());
    return grof;
}

}  // namespace

Ontledingsuitkomst ontleed(const Kromme& fijn, const Tweeschaal& s)
{
    if (!heeft_vorm(fijn, s.orde(), s.fijn()))
        return {std::nullopt,
                niet_bewaard + "de kromme heeft niet de vorm van deze stap (" + vorm(s.orde(), s.fijn()) + ")."};
    std::optional<Kromme> grof = grove_kromme(fijn, s);
    if (!grof)
        return {
            std::nullopt,
            niet_bewaard + "de grovere kromme zou een gewicht van 0 of kleiner krijgen of een punt buiten het bereik."};
    // Must come after the rounding, since the remainders are measured against the coarse curve
    // that is really kept.
    std::optional<NiveauDetails> details = details_bij(fijn, *grof, s);
    if (!details)
        return {std::nullopt, niet_bewaard + "de grovere kromme zou een gewicht van 0 of kleiner krijgen."};
    return {Ontleding{std::move(*grof), std::move(*details)}, {}};
}

std::optional<NiveauDetails> details_bij(const Kromme& fijn, const Kromme& grof, const Tweeschaal& s)
{
    if (!heeft_vorm(fijn, s.orde(), s.fijn()) || !heeft_vorm(grof, s.orde(), s.grof()))
        return std::nullopt;
    Tweeschaal::Ontbonden o = s.ontbind(fijn.homogeen());
    NiveauDetails d;
    d.orde = s.orde();
    d.segmenten = s.segmenten();
    d.details = std::move(o.details);
    for (int r = 0; r < s.grof(); ++r) {
        const Homogeen& h = o.grof[static_cast<std::size_t>(r)];
        // The division below needs a positive weight; NaN fails this test as well.
        if (!(h.w > 0))
            return std::nullopt;
        const Punt& p = grof.punten[static_cast<std::size_t>(r)];
        // With h = (20.8, 0, 2) and a stored point (10, 0) of weight 2, the remainder is 20.8 / 2
        // - 10 = 0.4 in x and 0 in y and weight.
        d.grof_rest.push_back({h.wx / h.w - p.X, h.wy / h.w - p.Y, h.w - grof.gewichten[static_cast<std::size_t>(r)]});
    }
    d.fijne_gewichten = fijn.gewichten;
    return d;
}

Krommeuitkomst zet_details_terug(const Kromme& grof, const NiveauDetails& d, const Tweeschaal& s)
{
    // bouw and the loops below index these vectors by the sizes of s without bounds checks, so the
    // lengths are compared first.
    if (d.orde != s.orde() || d.segmenten != s.segmenten() ||
        d.details.size() != static_cast<std::size_t>(s.aantal_details()) ||
        d.grof_rest.size() != static_cast<std::size_t>(s.grof()) ||
        d.fijne_gewichten.size() != static_cast<std::size_t>(s.fijn()))
        return {std::nullopt, niet_teruggezet + "ze horen niet bij deze stap."};
    if (!heeft_vorm(grof, d.orde, d.grof_aantal()))
        return {std::nullopt, niet_teruggezet + "ze horen bij een kromme van " + vorm(d.orde, d.grof_aantal()) + "."};
    std::vector<Homogeen> c;
    for (int r = 0; r < s.grof(); ++r) {
        const auto i = static_cast<std::size_t>(r);
        const NiveauDetails::Rest& rest = d.grof_rest[i];
        const double w = grof.gewichten[i] + rest.gewicht;
        // The remainder goes back in before weighting: point 10, rest 0.4 and weight 2 give 2 *
        // 10.4 = 20.8, the value the decomposition found. Had the point been moved to 15, this
        // would be 30.8, so the edit adds 2 * 5 and nothing else.
        c.push_back({w * (grof.punten[i].X + rest.x), w * (grof.punten[i].Y + rest.y), w});
    }
    std::optional<Kromme> fijn =
        uit_homogeen(s.bouw(c, d.details), s.orde(), open_uniforme_knopen(s.fijn() + s.orde(), s.orde()), std::nullopt);
    if (!fijn)
        return {std::nullopt,
                niet_teruggezet +
                    "de fijnere kromme zou een gewicht van 0 of kleiner krijgen of een punt buiten het bereik."};
    // The coarse weights may have been through a curve file (an undo and a
    // redo), which keeps them in single precision: a fine weight within a
    // millionth of the kept one is that weight.
    for (std::size_t i = 0; i < fijn->gewichten.size(); ++i) {
        const double oud = d.fijne_gewichten[i];
        // For a kept weight of 2 the margin is 2e-6: 2.0000001 becomes 2 again, while 2.001 counts
        // as an edit and stays.
        if (std::fabs(fijn->gewichten[i] - oud) <= 1e-6 * std::fabs(oud))
            fijn->gewichten[i] = oud;
    }
    return {std::move(fijn), {}};
}
