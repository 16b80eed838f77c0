/*
 * Builds de Boor's triangle for one parameter and draws it. driehoek picks the segment, loads its
 * k weighted control points and blends neighbours level by level until one point is left; teken
 * asks it for the triangle and draws lines, points and labels at the projected places. Nothing is
 * kept between calls, so each drawing follows the curve as it is then.
 */
#include "editor/DeBoor.h"

#include <algorithm>
#include <cmath>

#include "editor/DoekMaat.h"
#include "editor/LabelLaag.h"
#include "curve/KrommeToestand.h"
#include "geometry/Afronding.h"
#include "geometry/Homogeen.h"
#include "geometry/TekenStijl.h"
#include "platform/Tekenvlak.h"

namespace {

Punt geprojecteerd(const Homogeen& h)
{
    // NaN marks a point without a place in the plane; teken skips it through eindig.
    const float nan = std::nanf("");
    if (h.w == 0 || !std::isfinite(h.w))
        return Punt(nan, nan);
    return Punt(static_cast<float>(h.wx / h.w), static_cast<float>(h.wy / h.w));
}

bool eindig(const Punt& p) { return std::isfinite(p.X) && std::isfinite(p.Y); }

// In pixels at presentation size 1: the width of the levels' lines, the
// radii of the rings round the segment's control points, of the cut points
// and of the curve point.
constexpr int niveaudikte = 2;
constexpr int ringstraal = 8, snijstraal = 6, puntstraal = 7;

}  // namespace

std::optional<DeBoor::Driehoek> DeBoor::driehoek(double t) const
{
    const coordinaten& c = kromme_.c;
    if (c.orde < 2 || !kromme_.kromme_bepaald())
        return std::nullopt;
    const KnoopVector& vec = kromme_.vec;
    const GewichtenTabel& gewichten = kromme_.gewichten;
    const int k = c.orde;
    // Segment s uses points s ... s + k - 1, so in the last one s + k - 1 equals c.graad().
    const int laatste_segment = c.graad() + 1 - k;
    auto knoop = [&](int i) { return vec.knoop(i); };

    Driehoek d;
    // std::clamp would pass NaN on, so that case starts at the domain's begin. The std::max keeps
    // the upper bound from falling below the lower, which std::clamp requires.
    d.t = std::isnan(t) ? knoop(k - 1)
                        : std::clamp(t, knoop(k - 1), std::max(knoop(k - 1), knoop(vec.knopenlengte() - k)));
    // With >= a t on a knot belongs to the segment after it, and segments of zero length are
    // passed over. For k = 3 and knots 0 0 0 1 2 2 2, t = 1 gives segment 1; t = 2 also stays
    // there, because laatste_segment ends the loop.
    while (d.segment < laatste_segment && d.t >= knoop(k + d.segment))
        ++d.segment;
    const int s = d.segment;

    std::vector<Homogeen> vorig;
    std::vector<Poolvorm> niveau;
    for (int j = 0; j < k; ++j) {
        const int i = s + j;
        const Punt& p = c.punten(i);
        const double w = gewichten.gewicht(i);
        vorig.push_back(Homogeen::van(p, w));
        Poolvorm f;
        f.plek = p;
        for (int a = i + 1; a <= i + k - 1; ++a)
            f.knopen.push_back(knoop(a));
        f.t = d.t;
        niveau.push_back(f);
    }
    d.niveaus.push_back(niveau);

    for (int r = 1; r < k; ++r) {
        std::vector<Homogeen> nieuw;
        niveau.clear();
        for (int j = 0; j + r < k; ++j) {
            const int i = s + r + j;
            // With those knots and t = 1.5, segment 1, r = 1 and j = 0 give i = 2: noemer is
            // knoop(4) - knoop(2) = 2 and alfa 0.75, so the new point is 0.25 P(1) + 0.75 P(2).
            const double noemer = knoop(i + k - r) - knoop(i);
            // Equal knots (only from a file) leave the edge uncut.
            const double alfa = noemer != 0 ? (d.t - knoop(i)) / noemer : 0;
            const Homogeen h =
                (1 - alfa) * vorig[static_cast<std::size_t>(j)] + alfa * vorig[static_cast<std::size_t>(j) + 1];
            nieuw.push_back(h);
            Poolvorm f;
            // Projected for display only: the next level blends the homogeneous h itself, since
            // blending projected points would lose the weights.
            f.plek = geprojecteerd(h);
            for (int a = i + 1; a <= i + k - 1 - r; ++a)
                f.knopen.push_back(knoop(a));
            f.aantal_t = r;
            f.t = d.t;
            niveau.push_back(f);
        }
        vorig = nieuw;
        d.niveaus.push_back(niveau);
    }
    return d;
}

Kleur DeBoor::tint(Kleur van, Kleur naar, double deel)
{
    auto kanaal = [deel](int a, int b) { return std::clamp(naar_int(a + (b - a) * deel), 0, 255); };
    return rgb(kanaal(rood_van(van), rood_van(naar)), kanaal(groen_van(van), groen_van(naar)),
               kanaal(blauw_van(van), blauw_van(naar)));
}

double DeBoor::straal_pixels(int r, int niveaus)
{
    // The segment's control points get a ring; every cut point a dot, the curve point a larger one.
    return r == 0 ? ringstraal : r == niveaus - 1 ? puntstraal : snijstraal;
}

void DeBoor::teken(Tekenvlak& doek, double t, LabelLaag& labels, bool met_poolvormen, int getoond) const
{
    const std::optional<Driehoek> d = driehoek(t);
    if (!d)
        return;
    const TekenStijl& v = stijl_;
    const DoekMaat maat(doek);
    const int lijndikte = doek.lijndikte();
    const bool vol = doek.vol_vullen();
    const Kleur vulkleur = doek.vulkleur();
    doek.zet_lijndikte(v.dikte(niveaudikte));

    const int niveaus = static_cast<int>(d->niveaus.size());
    for (int r = 0; r < std::min(niveaus, getoond); ++r) {
        // For four levels the parts are 0, 1/3, 2/3 and 1. They depend on niveaus, not on getoond,
        // so a shade stays the same as levels are added.
        const Kleur kleur = tint(v.segmentkleur, v.krommekleur, niveaus > 1 ? double(r) / (niveaus - 1) : 1);
        const std::vector<Poolvorm>& punten = d->niveaus[static_cast<std::size_t>(r)];
        for (std::size_t j = 1; j < punten.size(); ++j)
            if (eindig(punten[j - 1].plek) && eindig(punten[j].plek))
                doek.lijn(punten[j - 1].plek.X, punten[j - 1].plek.Y, punten[j].plek.X, punten[j].plek.Y, kleur);
        doek.zet_vol_vullen(r > 0);
        doek.zet_vulkleur(kleur);
        // The absolute value keeps the radius positive when the x scale runs backwards.
        const double straal = straal_pixels(r, niveaus) * v.vergroting * std::fabs(maat.ux);
        for (const Poolvorm& p : punten) {
            if (!eindig(p.plek))
                continue;
            doek.cirkel(p.plek.X, p.plek.Y, straal, kleur);
            labels.punt(p.plek.X, p.plek.Y, straal);
            if (met_poolvormen && r > 0 && !labels.vol())
                labels.label(p.plek.X, p.plek.Y, straal, LabelLaag::rechtsonder, p.tekst(), kleur);
        }
    }
    doek.zet_lijndikte(lijndikte);
    doek.zet_vol_vullen(vol);
    doek.zet_vulkleur(vulkleur);
}
