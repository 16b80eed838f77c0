#include "blossom/KrommeZoeker.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "blossom/BlossomFunctie.h"
#include "blossom/KrommeDomein.h"
#include "blossom/Krommepunten.h"
#include "curve/KrommeToestand.h"
#include "geometry/Afronding.h"
#include "geometry/Mat.h"

namespace {

// A bound on the number of samples, reached only by absurd knot values read
// from a file; the picking then gets coarser instead of exhausting memory.
constexpr int grootste_aantal_monsters = 1000000;

// The number S of sample steps over a domain of length L (S + 1 samples).
int aantal_monsterstappen(double lengte, float zoekstap)
{
    const double stappen = rond_even(lengte / zoekstap) + 1;
    if (!(stappen >= 1))
        return 1;
    if (stappen > grootste_aantal_monsters)
        return grootste_aantal_monsters;
    return static_cast<int>(stappen);
}

// Where p projects onto the chord from A to B, as a fraction of the chord
// kept within it: (p - A).(B - A) / |B - A|^2, in 64 bits. Beside a steep or
// a flat chord both coordinates count, each as much as the chord runs along
// it. NaN when A and B are one point.
double fractie_op_koorde(const Punt& p, const Punt& A, const Punt& B)
{
    const double ux = static_cast<double>(B.X) - A.X, uy = static_cast<double>(B.Y) - A.Y;
    const double f =
        ((static_cast<double>(p.X) - A.X) * ux + (static_cast<double>(p.Y) - A.Y) * uy) / (ux * ux + uy * uy);
    return std::isfinite(f) ? std::clamp(f, 0.0, 1.0) : f;
}

}  // namespace

KrommeZoeker::KrommeZoeker(const BlossomFunctie& b) : b_(b), punten_(std::make_unique<Krommepunten>()) {}

KrommeZoeker::~KrommeZoeker() = default;

void KrommeZoeker::bemonster_kromme()
{
    const KrommeToestand& kromme = b_.kromme();
    if (bemonsterd_.gelijk_aan(kromme))
        return;
    neem_monsters();
    bemonsterd_.neem(kromme);
}

// Samples the curve at S + 1 evenly spaced parameters over the domain, each
// the point zoek_coord gives for the blossom table of its segment's window.
// A sample where the curve has no point (all weights of its window zero)
// takes the point of the sample before it; leading samples without a point
// take the first point that exists. When the curve has no point at all, the
// list stays empty.
void KrommeZoeker::neem_monsters()
{
    monsterpunten_.clear();
    monsterstap_ = 0;
    const KrommeToestand& kromme = b_.kromme();
    const KnoopVector& vec = kromme.vec;
    const std::optional<Domein> domein = geef_domein(kromme);
    if (!domein)
        return;
    const int k = kromme.c.orde;
    const int N = vec.knopenlengte() - 2 * k + 1;
    const double begin = domein->begin;

    const double L = domein->eind - begin;
    const int S = aantal_monsterstappen(L, zoekstap_);
    monsterstap_ = L / S;

    monsters_.assign(static_cast<std::size_t>(S) + 1, std::nullopt);
    punten_->bereid_voor(kromme);
    int seg = 0;
    for (int i = 0; i <= S; ++i) {
        const double t = i * monsterstap_ + begin;
        while (seg < N - 1 && t > vec.knoop(k + seg))
            ++seg;
        monsters_[static_cast<std::size_t>(i)] = punten_->punt(t, seg);
    }

    std::optional<Punt> vorige;
    for (const auto& monster : monsters_) {
        if (monster) {
            vorige = monster;
            break;
        }
    }
    if (!vorige)
        return;
    monsterpunten_.reserve(monsters_.size());
    for (const auto& monster : monsters_) {
        if (monster)
            vorige = monster;
        monsterpunten_.push_back(*vorige);
    }
}

// The parameter of the curve point nearest to p: the nearest sample, refined
// between it and its nearer neighbour, and kept within the domain. Without a
// curve to pick from the result is 0.
double KrommeZoeker::zoek_twaarde(const Punt& p)
{
    bemonster_kromme();
    const std::optional<Domein> domein = geef_domein(b_.kromme());
    if (!domein)
        return 0.0;
    if (monsterpunten_.size() < 2)
        return domein->begin;

    const int S = static_cast<int>(monsterpunten_.size()) - 1;
    auto monster = [this](int i) -> const Punt& { return monsterpunten_[static_cast<std::size_t>(i)]; };
    auto afstand = [&](int i) { return Mat::bereken_afstand(monster(i), p); };

    // The first sample of least distance. Squares order the samples as the
    // distances do, except where two squares round to one distance: only a
    // smaller square is taken through the root, so ties go as before.
    auto kwadraat = [&](int i) {
        const double dy = static_cast<double>(monster(i).Y) - p.Y, dx = static_cast<double>(monster(i).X) - p.X;
        return dy * dy + dx * dx;
    };
    int b = 0;
    double kleinste_kwadraat = kwadraat(0), kleinste = std::sqrt(kleinste_kwadraat);
    for (int i = 1; i <= S; ++i) {
        const double q = kwadraat(i);
        if (q < kleinste_kwadraat && std::sqrt(q) < kleinste) {
            b = i;
            kleinste_kwadraat = q;
            kleinste = std::sqrt(q);
        }
    }

    int a;
    if (b == S) {
        a = S - 1;
    } else if (b == 0) {
        a = 0;
        b = 1;
    } else if (afstand(b - 1) > afstand(b + 1)) {
        a = b;
        b = b + 1;
    } else {
        a = b - 1;
    }

    const Punt& A = monster(a);
    const Punt& B = monster(b);
    const double dAB = Mat::bereken_afstand(A, B);
    const double dB = Mat::bereken_afstand(p, B);
    const int dichtste = Mat::bereken_afstand(p, B) > Mat::bereken_afstand(p, A) ? a : b;
    const double t_dichtste = domein->begin + dichtste * monsterstap_;

    double t;
    if (static_cast<double>(zoekmarge_) + dAB < dB) {
        t = t_dichtste;
    } else {
        const double f = fractie_op_koorde(p, A, B);
        // Samples at one place (or a click without coordinates) give no
        // fraction: the nearer sample is taken, as for a far click.
        t = std::isfinite(f) ? domein->begin + (a + f) * monsterstap_ : t_dichtste;
    }

    if (t > domein->eind)
        t = domein->eind;
    else if (t < domein->begin)
        t = domein->begin;
    return t;
}
