/*
 * Draws the first and second derivative of a curve at a parameter as arrows, with the osculating
 * circle, and puts the same values into words. The constructor samples the curve once to find its
 * size and the two arrow scales, which every later drawing uses. Both teken and statustekst let
 * kies decide whether to show one point or the two sides of a nearby knot, so they agree when
 * given the same catch distance. The rings at the joins are drawn separately, from the inner knots
 * found at construction.
 */
#include "editor/AfgeleidenBeeld.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <utility>

#include "analyse/Krommingskam.h"
#include "editor/DeBoor.h"
#include "editor/DoekMaat.h"
#include "editor/GetalTekst.h"
#include "editor/LabelLaag.h"
#include "geometry/TekenStijl.h"
#include "platform/Tekenvlak.h"

using analyse::Afgeleide;
using analyse::Kant;
using analyse::Vector2;

namespace {

// Samples for the scales, and the part of the curve's size an average arrow gets.
constexpr int schaalmonsters = 200;
// For a curve of size 8 whose first derivative averages length 4, the scale is worked out from 8 x
// 0.25 / 4 = 0.5.
constexpr double pijldeel = 0.25;
// In pixels at presentation size 1: the arrow heads, the rings of the joins.
constexpr double pijlkop = 10, naadstraal = 9;
// How near (pixels) the mouse's curve point must come to a knot's to show both sides.
constexpr double vangst_pixels = 14;
constexpr int pijldikte = 2;
// An osculating circle more than this many times the curve's size shows as a straight line: left out.
constexpr double cirkelgrens = 20;

double lengte(const Vector2& v) { return std::hypot(v[0], v[1]); }

}  // namespace

// Writes a scale plainly for powers of ten from -4 to 6 and as a mantissa with a superscript
// exponent beyond: 2e7 gives macht 7 and mantissa 2. Zero, negative, infinite and NaN values
// become "0".
std::string schaal_tekst(double waarde)
{
    if (!(waarde > 0) || !std::isfinite(waarde))
        return "0";
    // The small addition keeps an exact power of ten in its own decade when its logarithm comes
    // out just below the whole number; floor would otherwise go one too low.
    const int macht = static_cast<int>(std::floor(std::log10(waarde) + 1e-9));
    if (macht >= -4 && macht <= 6)
        return kort_getal(waarde, std::max(0, -macht));
    static const char* const cijfers[] = {"\u2070", "\u00b9", "\u00b2", "\u00b3", "\u2074",
                                          "\u2075", "\u2076", "\u2077", "\u2078", "\u2079"};
    std::string exponent = macht < 0 ? "\u207b" : "";
    for (char c : std::to_string(std::abs(macht)))
        exponent += cijfers[c - '0'];
    const double voor = waarde / std::pow(10.0, macht);
    return kort_getal(voor, 0) + "\u00b710" + exponent;
}

// The precision counts significant digits, not decimals: 1234.56 becomes 1235, and 123456 becomes
// 1.235e+05.
std::string vier_cijfers(double waarde)
{
    std::ostringstream uit;
    uit.precision(4);
    uit << waarde;
    return uit.str();
}

AfgeleidenBeeld::AfgeleidenBeeld(Kromme waarde, const TekenStijl& stijl) : kromme_(std::move(waarde)), stijl_(stijl)
{
    // From here on the member is read, since waarde has been moved from.
    const Kromme& kromme = kromme_;
    if (kromme.gebrek())
        return;
    // Must be set before the sampling below: afgeleide returns nothing while gaaf_ is false.
    gaaf_ = true;
    knopen_ = analyse::binnenknopen(kromme.knopen, kromme.orde, kromme.aantal_punten());
    // The box starts inside out, so the first sample found sets all four sides.
    double som1 = 0, som2 = 0, xmin = 1e300, xmax = -1e300, ymin = 1e300, ymax = -1e300;
    int aantal = 0;
    const double begin = kromme.domein_begin(), einde = kromme.domein_einde();
    for (int j = 0; j <= schaalmonsters; ++j) {
        const std::optional<Afgeleide> a = afgeleide(begin + (einde - begin) * j / schaalmonsters);
        if (!a)
            continue;
        som1 += lengte(a->eerste), som2 += lengte(a->tweede), ++aantal;
        xmin = std::min(xmin, a->punt[0]), xmax = std::max(xmax, a->punt[0]);
        ymin = std::min(ymin, a->punt[1]), ymax = std::max(ymax, a->punt[1]);
    }
    // Without a single sample the box is still inside out and the averages would divide by 0.
    if (aantal == 0)
        return;
    grootte_ = std::hypot(xmax - xmin, ymax - ymin);
    const double grootte = grootte_ * pijldeel;
    // A sum of 0 (every sampled derivative vanishes) has no average length to divide by, so that
    // scale keeps its initial value.
    if (som1 > 0)
        schalen_.eerste = analyse::rond_omlaag(grootte / (som1 / aantal));
    if (som2 > 0)
        schalen_.tweede = analyse::rond_omlaag(grootte / (som2 / aantal));
}

// The curve was checked once in the constructor; gaaf_ carries that result, so the check isn't
// repeated at every call.
std::optional<Afgeleide> AfgeleidenBeeld::afgeleide(double t, Kant kant) const
{
    return gaaf_ ? analyse::afgeleide_van_gave(kromme_, t, kant) : std::nullopt;
}

// Gives no sides when t has no derivative, one side at an ordinary point, and left then right near
// a knot. The callers rely on that order, and on knoop being set exactly when there are two sides.
// The first knot within reach wins, even if a later one is nearer.
AfgeleidenBeeld::Keuze AfgeleidenBeeld::kies(double t, double vangst) const
{
    Keuze keuze;
    const std::optional<Afgeleide> hier = afgeleide(t);
    if (!hier)
        return keuze;
    for (const analyse::Knoopverbinding& k : knopen_) {
        // From continuity 2 on, both derivatives agree on the two sides, so there is nothing to
        // show apart.
        if (k.continuiteit >= 2)
            continue;
        const std::optional<Afgeleide> links = afgeleide(k.waarde, Kant::links);
        const std::optional<Afgeleide> rechts = afgeleide(k.waarde, Kant::rechts);
        if (!links || !rechts)
            continue;
        auto bij = [&](const Afgeleide& a) {
            return std::hypot(a.punt[0] - hier->punt[0], a.punt[1] - hier->punt[1]) <= vangst;
        };
        // At a break in the curve the two sides end in different places, so being near either one
        // is enough.
        if (bij(*links) || bij(*rechts)) {
            keuze.kanten = {*links, *rechts};
            keuze.knoop = k;
            return keuze;
        }
    }
    keuze.kanten = {*hier};
    return keuze;
}

void AfgeleidenBeeld::teken_pijl(Tekenvlak& doek, LabelLaag& labels, const Vector2& van, const Vector2& v, Kleur kleur,
                                 const std::string& tekst) const
{
    const Vector2 tot = {van[0] + v[0], van[1] + v[1]};
    if (!std::isfinite(tot[0]) || !std::isfinite(tot[1]))
        return;
    doek.lijn(van[0], van[1], tot[0], tot[1], kleur);
    const DoekMaat maat(doek);
    // Both are divided by just below; the shaft is already drawn, but head and label are left out.
    if (maat.ux == 0 || maat.uy == 0)
        return;
    // The head in pixels, so it keeps its size at every zoom.
    const double px = v[0] / maat.ux, py = v[1] / maat.uy, l = std::hypot(px, py);
    // A zero vector has no direction for a head, yet its label is still written. The strokes turn
    // 2.7 radians, about 155 degrees, from the arrow's direction and so run back from the tip on
    // either side of the shaft.
    if (l > 0) {
        const double kop = pijlkop * stijl_.vergroting;
        for (double hoek : {2.7, -2.7}) {
            const double c = std::cos(hoek), s = std::sin(hoek);
            const double hx = (px * c - py * s) / l * kop, hy = (px * s + py * c) / l * kop;
            doek.lijn(tot[0], tot[1], tot[0] + hx * maat.ux, tot[1] + hy * maat.uy, kleur);
        }
    }
    labels.label(tot[0], tot[1], 0, LabelLaag::rechtsboven, tekst, kleur);
}

void AfgeleidenBeeld::teken_kant(Tekenvlak& doek, LabelLaag& labels, const Afgeleide& a, bool flauw) const
{
    // Flauw marks the left side of a knot: its colours are mixed with the canvas colour and its
    // labels get "(links)".
    auto tint = [&](Kleur k) { return flauw ? DeBoor::tint(k, stijl_.doekkleur, 0.45) : k; };
    if (const std::optional<Vector2> m = a.middelpunt()) {
        const double r = std::fabs(1 / a.kromming());
        if (r <= cirkelgrens * grootte_) {
            doek.zet_vol_vullen(false);
            doek.cirkel((*m)[0], (*m)[1], r, tint(cirkel_kleur));
            // The radius as a line from the curve point towards the centre, written
            // near the curve (a large circle's centre lies far off).
            const double deel = std::min(1.0, grootte_ / 6 / r);
            // The line is as long as the radius or a sixth of the curve's size, whichever is less.
            // With size 12 and r = 8, deel is 12 / 6 / 8 = 0.25 and the line is 2 long; with r = 1
            // it reaches the centre.
            const Vector2 label = {a.punt[0] + ((*m)[0] - a.punt[0]) * deel, a.punt[1] + ((*m)[1] - a.punt[1]) * deel};
            doek.lijn(a.punt[0], a.punt[1], label[0], label[1], tint(cirkel_kleur));
            labels.label(label[0], label[1], 0, LabelLaag::rechtsonder, "r = " + kort_getal(r, 0), tint(cirkel_kleur));
        }
    }
    const std::string zijde = flauw ? " (links)" : "";
    teken_pijl(doek, labels, a.punt, {a.eerste[0] * schalen_.eerste, a.eerste[1] * schalen_.eerste}, tint(eerste_kleur),
               "C\u2032 \u00d7 " + schaal_tekst(schalen_.eerste) + zijde);
    teken_pijl(doek, labels, a.punt, {a.tweede[0] * schalen_.tweede, a.tweede[1] * schalen_.tweede}, tint(tweede_kleur),
               "C\u2033 \u00d7 " + schaal_tekst(schalen_.tweede) + zijde);
}

// Turns the catch distance from pixels into curve units, the measure in which kies compares
// points; fabs keeps it positive when the horizontal axis has a negative scale.
double AfgeleidenBeeld::vangst(const Tekenvlak& doek) const
{
    return vangst_pixels * stijl_.vergroting * std::fabs(DoekMaat(doek).ux);
}

// Line width and filling are put back at the end, because teken_kant switches filling off and the
// arrows set their own width.
void AfgeleidenBeeld::teken(Tekenvlak& doek, LabelLaag& labels, double t) const
{
    const Keuze keuze = kies(t, vangst(doek));
    const int dikte = doek.lijndikte();
    const bool vol = doek.vol_vullen();
    doek.zet_lijndikte(stijl_.dikte(pijldikte));
    for (const Afgeleide& a : keuze.kanten)
        labels.punt(a.punt[0], a.punt[1], 0);
    // With two sides the left one is faint and drawn first, so the right one lies on top where
    // they coincide.
    for (std::size_t i = 0; i < keuze.kanten.size(); ++i)
        teken_kant(doek, labels, keuze.kanten[i], keuze.kanten.size() > 1 && i == 0);
    doek.zet_lijndikte(dikte);
    doek.zet_vol_vullen(vol);
}

void AfgeleidenBeeld::teken_naden(Tekenvlak& doek, LabelLaag& labels) const
{
    const DoekMaat maat(doek);
    const double straal = naadstraal * stijl_.vergroting * std::fabs(maat.ux);
    const bool vol = doek.vol_vullen();
    doek.zet_vol_vullen(false);
    for (const analyse::Knoopverbinding& k : knopen_) {
        // Only joins where the first derivative may jump get a ring; a jump in the second alone
        // shows in kies but not here.
        if (k.continuiteit >= 1)
            continue;
        for (Kant kant : {Kant::links, Kant::rechts}) {
            const std::optional<Afgeleide> a = afgeleide(k.waarde, kant);
            if (!a)
                continue;
            doek.cirkel(a->punt[0], a->punt[1], straal, naad_kleur);
            labels.punt(a->punt[0], a->punt[1], straal);
            // One text per knot is enough; the rings of both sides coincide unless the curve
            // breaks there.
            if (kant == Kant::rechts)
                labels.label(a->punt[0], a->punt[1], straal, LabelLaag::rechtsboven,
                             analyse::continuiteit_tekst(k.continuiteit), naad_kleur);
        }
    }
    doek.zet_vol_vullen(vol);
}

// To describe what teken shows, the caller must pass the distance that vangst gives for the same
// canvas. The text is empty when t has no derivative.
std::string AfgeleidenBeeld::statustekst(double t, double vangst) const
{
    const Keuze keuze = kies(t, vangst);
    if (keuze.kanten.empty())
        return {};
    auto waarden = [](const Afgeleide& a) {
        const double kappa = a.kromming();
        std::string tekst = "|C\u2032| = " + vier_cijfers(a.snelheid()) +
                            ", \u03ba = " + (std::isfinite(kappa) ? vier_cijfers(kappa) : std::string("onbepaald"));
        // The radius is 1 / |kappa|, so a curvature of -0.5 gives r = 2; a curvature of 0 has no
        // finite radius and gets none.
        if (std::isfinite(kappa) && kappa != 0)
            tekst += " (r = " + vier_cijfers(std::fabs(1 / kappa)) + ")";
        return tekst;
    };
    if (keuze.kanten.size() == 1)
        return waarden(keuze.kanten[0]);
    // Two sides mean that kies has set knoop, so reading it here is allowed.
    return "knoop " + kort_getal(keuze.knoop->waarde) + " (" + analyse::continuiteit_tekst(keuze.knoop->continuiteit) +
           "): links " + waarden(keuze.kanten[0]) + "; rechts " + waarden(keuze.kanten[1]);
}
