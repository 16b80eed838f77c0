// Picking a curve parameter from a click, knot insertion and halving of all
// segments.
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "blossom/BlossomFunctie.h"
#include "geometry/Afronding.h"
#include "geometry/EditorVelden.h"
#include "geometry/KnoopVector.h"
#include "geometry/Mat.h"
#include "geometry/ModelOmgeving.h"
#include "geometry/coordinaten.h"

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

// The domain [t(k-1), t(m-k)] of a curve that can be evaluated, when its
// ends are finite and in increasing order.
struct Domein {
    double begin;
    double eind;
};

std::optional<Domein> geef_domein(const coordinaten& c, const KnoopVector& vec)
{
    if (!c.kromme_bepaald())
        return std::nullopt;
    const int k = c.orde;
    const Domein d{vec.knoop(k - 1), vec.knoop(vec.knopenlengte() - k)};
    if (!std::isfinite(d.begin) || !std::isfinite(d.eind) || !(d.eind >= d.begin))
        return std::nullopt;
    return d;
}

}  // namespace

// Samples the curve at S + 1 evenly spaced parameters over the domain. A
// sample where the curve has no point (all weights of its window zero) takes
// the point of the sample before it; leading samples without a point take the
// first point that exists. When the curve has no point at all, the list stays
// empty.
void BlossomFunctie::bemonster_kromme()
{
    monsterpunten_.clear();
    monsterstap_ = 0;
    const coordinaten& c = omgeving_.polygoon();
    const KnoopVector& vec = omgeving_.knoopvector();
    const std::optional<Domein> domein = geef_domein(c, vec);
    if (!domein)
        return;
    const int k = c.orde;
    const int N = vec.knopenlengte() - 2 * k + 1;
    const double begin = domein->begin;

    const double L = domein->eind - begin;
    const int S = aantal_monsterstappen(L, zoekstap_);
    monsterstap_ = L / S;

    std::vector<std::optional<Punt>> monsters(static_cast<std::size_t>(S) + 1);
    std::vector<double> argumenten(static_cast<std::size_t>(k));
    int seg = 0;
    for (int i = 0; i <= S; ++i) {
        const double t = i * monsterstap_ + begin;
        while (seg < N - 1 && t > vec.knoop(k + seg))
            ++seg;
        argumenten.assign(static_cast<std::size_t>(k), t);
        std::vector<double> tabel = blossom(argumenten, seg + 1);
        tabel.resize(std::max(tabel.size(), static_cast<std::size_t>(k) + 1), 0.0);
        monsters[static_cast<std::size_t>(i)] = c.zoek_coord(tabel.data(), seg);
    }

    std::optional<Punt> vorige;
    for (const auto& monster : monsters) {
        if (monster) {
            vorige = monster;
            break;
        }
    }
    if (!vorige)
        return;
    monsterpunten_.reserve(monsters.size());
    for (const auto& monster : monsters) {
        if (monster)
            vorige = monster;
        monsterpunten_.push_back(*vorige);
    }
}

// The parameter of the curve point nearest to p: the nearest sample, refined
// between it and its nearer neighbour, and kept within the domain. Without a
// curve to pick from the result is 0.
double BlossomFunctie::zoek_twaarde(const Punt& p)
{
    bemonster_kromme();
    const std::optional<Domein> domein =
        geef_domein(omgeving_.polygoon(), omgeving_.knoopvector());
    if (!domein)
        return 0.0;
    if (monsterpunten_.size() < 2)
        return domein->begin;

    const int S = static_cast<int>(monsterpunten_.size()) - 1;
    auto monster = [this](int i) -> const Punt& {
        return monsterpunten_[static_cast<std::size_t>(i)];
    };
    auto afstand = [&](int i) { return Mat::bereken_afstand(monster(i), p); };

    int b = 0;
    for (int i = 1; i <= S; ++i)
        if (afstand(i) < afstand(b))
            b = i;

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
        const double px = p.X, py = p.Y;
        const float dy = naar_float(py - A.Y);
        const float dx = naar_float(px - A.X);
        const double f = dy < dx ? (px - A.X) / (static_cast<double>(B.X) - A.X)
                                 : (py - A.Y) / (static_cast<double>(B.Y) - A.Y);
        // Samples with the same coordinate (or a click without coordinates)
        // give no fraction: the nearer sample is taken, as for a far click.
        t = std::isfinite(f) ? domein->begin + (a + f) * monsterstap_ : t_dichtste;
    }

    if (t > domein->eind)
        t = domein->eind;
    else if (t < domein->begin)
        t = domein->begin;
    return t;
}

// Inserts the knot t and replaces the polygon by the refined one: the points
// before and after the segment of t stay, the k - 1 points in between are the
// polar forms f(t(r+j+1), ..., t(r+j+k-2), t) of the refined knot vector.
// Only parameters in the domain are inserted. At the start of the domain the
// first new point's window begins one place before P(0); that place holds no
// point and contributes nothing.
void BlossomFunctie::maak_spline(double t)
{
    coordinaten& c = omgeving_.polygoon();
    KnoopVector& vec = omgeving_.knoopvector();
    const std::optional<Domein> domein = geef_domein(c, vec);
    if (!domein || !(t >= domein->begin && t <= domein->eind))
        return;
    const int k = c.orde;
    const int n = c.graad();

    std::vector<Punt> Q(static_cast<std::size_t>(n) + 2);
    auto kopieer = [&](int doel, int bron) {
        const Punt& P = c.punten(bron);
        Q[static_cast<std::size_t>(doel)] = Punt(P.X, P.Y);
    };

    int r = 0;
    while (vec.knoop(k - 1 + r) < t) {
        kopieer(r, r);
        ++r;
    }

    std::vector<double> argumenten(static_cast<std::size_t>(k));
    for (int j = 0; j <= k - 2; ++j) {
        for (int i = 0; i < k - 2; ++i)
            argumenten[static_cast<std::size_t>(i)] = vec.knoop(r + j + 1 + i);
        argumenten[static_cast<std::size_t>(k - 2)] = t;
        argumenten[static_cast<std::size_t>(k - 1)] = t;
        std::vector<double> tabel = blossom(argumenten, r + j);
        int begin_index = r + j - 1;
        if (begin_index < 0) {
            std::vector<double> verschoven(static_cast<std::size_t>(k) + 1, 0.0);
            for (std::size_t i = 1; i < tabel.size() && i <= verschoven.size(); ++i)
                verschoven[i - 1] = tabel[i];
            tabel = std::move(verschoven);
            begin_index = 0;
        }
        const Punt nieuw = bereken_punt(tabel, begin_index);
        Q[static_cast<std::size_t>(r + j)] = Punt(nieuw.X, nieuw.Y);
    }

    for (int i = r + k - 1; i <= n + 1; ++i)
        kopieer(i, i - 1);

    double knoop = t;
    vec.voeg_knooppunt_toe(knoop);
    c.splits(Q);
}

// Halves every segment of the curve as it is now: all midpoints are taken
// before the first knot goes in.
void BlossomFunctie::splits_in_helft()
{
    omgeving_.velden().segment = true;
    const coordinaten& c = omgeving_.polygoon();
    const KnoopVector& vec = omgeving_.knoopvector();
    if (!geef_domein(c, vec))
        return;
    const int k = c.orde;
    const int N = vec.knopenlengte() - 2 * k + 1;
    std::vector<double> midden(static_cast<std::size_t>(N));
    for (int s = 0; s < N; ++s) {
        const double links = vec.knoop(k - 1 + s);
        midden[static_cast<std::size_t>(s)] = (vec.knoop(k + s) - links) / 2 + links;
    }
    for (const double t : midden)
        maak_spline(t);
}
