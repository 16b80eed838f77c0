/*
 * Turns a table of blossom coefficients into a point on the rational curve, either directly from
 * exact values or in steps from approximate ones. In the stepped path the caller alternates
 * between a search that stores certain coefficients and stops at a doubtful one, and a call that
 * fills in that one from its true value. The combination then reads the shared buffer, so it must
 * come last, with the same beginindex throughout.
 */
#include "blossom/BlossomKrommepunt.h"

#include <algorithm>
#include <cmath>

#include "blossom/ZekereAfronding.h"
#include "curve/KrommeToestand.h"
#include "geometry/RationeelPunt.h"

void BlossomKrommepunt::bereid_voor(const KrommeToestand& kromme)
{
    const coordinaten& c = kromme.c;
    const GewichtenTabel& gewichten = kromme.gewichten;
    orde_ = c.orde;
    graad_ = c.graad();
    // The points are held by pointer but the weights are copied, so a curve changed after this
    // call would mix new points with old weights.
    punten_ = &c.alle_punten();
    gewichten_.resize(static_cast<std::size_t>(graad_ + 1));
    zeker_.resize(static_cast<std::size_t>(std::max(orde_, 0)));
    // The bound depends on the largest weight, so it is dropped here; -1 matches no error bound
    // and forces a new one.
    grens_rel_ = grens_abs_ = -1;
    grootste_gewicht_ = 0;
    for (int j = 0; j <= graad_; ++j) {
        gewichten_[static_cast<std::size_t>(j)] = gewichten.gewicht(j);
        grootste_gewicht_ = std::max(grootste_gewicht_, std::fabs(gewichten.gewicht(j)));
    }
}

std::optional<Punt> BlossomKrommepunt::punt(const double* verhoudingen, int beginindex) const
{
    return rationeel_punt(
        *punten_, orde_, [this](int j) { return gewichten_[static_cast<std::size_t>(j)]; }, verhoudingen, beginindex);
}

double BlossomKrommepunt::grens_voor_elk(double rel, double abs) const
{
    const Schatting voor_elk = zeker::maal({1.0, rel, abs}, grootste_gewicht_);
    return zeker::eenheden(voor_elk.rel, voor_elk.abs);
}

// The weighted coefficient w N(i) is first tested against the bound as it
// stands for the largest weight, which settles nearly all of them at once.
int BlossomKrommepunt::zekere_coefficienten(const double* N, double rel, double abs, int beginindex, int van)
{
    if (rel != grens_rel_ || abs != grens_abs_) {
        grens_ = grens_voor_elk(rel, abs);
        grens_rel_ = rel;
        grens_abs_ = abs;
    }
    const double* w = gewichten_.data();
    double* c = zeker_.data();
    const double grens = grens_;  // held, as the stores into c might otherwise be taken to change it
    // Terms without a control point are skipped: with orde 4, graad 5 and beginindex 3, i runs
    // over 0 ... 2; with beginindex -2 it starts at 2.
    const int tot = std::min(orde_, graad_ + 1 - beginindex);
    for (int i = std::max(van, -beginindex); i < tot; ++i) {
        const double wi = w[i + beginindex];
        float f = 0;
        // Only a term that fails the quick test gets an estimate with its own weight. N(i) is not
        // negative, so the weight alone gives the sign.
        if (!zeker::ver_van_grens(wi * N[i], grens, f) &&
            !zeker::als_float(zeker::maal({N[i], rel, abs}, wi), std::signbit(wi), f))
            return i;
        c[i] = f;
    }
    // Also returned when tot is smaller, so the caller has one end value to test for.
    return orde_;
}

void BlossomKrommepunt::exacte_coefficient(int i, double verhouding, int beginindex)
{
    zeker_[static_cast<std::size_t>(i)] = naar_float(gewichten_[static_cast<std::size_t>(i + beginindex)] * verhouding);
}

std::optional<Punt> BlossomKrommepunt::punt_van_coefficienten(int beginindex) const
{
    const double* c = zeker_.data();
    // The weights are already in c, so the second index goes unused.
    return rationele_combinatie(
        *punten_, orde_, [c](int i, int) { return c[i]; }, beginindex);
}
