// Picking a curve parameter from a click, knot insertion and halving of all
// segments.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "blossom/BlossomFunctie.h"
#include "blossom/VerfijndeKromme.h"
#include "geometry/Afronding.h"
#include "geometry/EditorVelden.h"
#include "geometry/HomogeenPunt.h"
#include "geometry/KnoopVector.h"
#include "geometry/Mat.h"
#include "geometry/ModelOmgeving.h"
#include "geometry/coordinaten.h"
#include "platform/Dialogen.h"
#include "weights/GewichtenForm.h"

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

// The curve as a working copy for knot insertion; nothing when there is no
// curve, or its knots are not finite and in order, or a weight is not finite.
std::optional<VerfijndeKromme> kopie_voor_verfijning(const coordinaten& c, const KnoopVector& vec,
                                                     const GewichtenForm& gewichten)
{
    if (!geef_domein(c, vec))
        return std::nullopt;
    std::vector<double> knopen(vec.waarden().begin(), vec.waarden().begin() + vec.knopenlengte());
    for (std::size_t i = 0; i < knopen.size(); ++i)
        if (!std::isfinite(knopen[i]) || (i > 0 && knopen[i] < knopen[i - 1]))
            return std::nullopt;
    std::vector<HomogeenPunt> punten;
    for (int i = 0; i <= c.graad(); ++i) {
        const double w = gewichten.gewicht(i);
        if (!std::isfinite(w))
            return std::nullopt;
        punten.push_back(HomogeenPunt::van(c.punten(i), w));
    }
    return VerfijndeKromme(c.orde, std::move(knopen), std::move(punten));
}

// The middle of every segment s = 0 ... N - 1, [t(k-1+s), t(k+s)].
std::vector<double> segment_middens(const std::vector<double>& t, int k)
{
    std::vector<double> midden;
    const auto orde = static_cast<std::size_t>(k);
    for (std::size_t s = orde - 1; s + orde < t.size(); ++s)
        midden.push_back((t[s + 1] - t[s]) / 2 + t[s]);
    return midden;
}

// Knots, points and weights of the refined curve into the model, and the
// largest weight found anew. False, with the model as it was, when a new
// point cannot be stored.
bool zet_verfijning_in_model(const VerfijndeKromme& kromme, coordinaten& c, KnoopVector& vec,
                             GewichtenForm& gewichten)
{
    std::vector<GewogenPunt> punten;
    for (const HomogeenPunt& h : kromme.punten()) {
        const std::optional<GewogenPunt> p = naar_gewogen_punt(h);
        if (!p)
            return false;
        punten.push_back(*p);
    }
    const std::vector<double>& knopen = kromme.knopen();
    vec.dimensioneer_knopenvector(static_cast<int>(knopen.size()));
    for (std::size_t i = 0; i < knopen.size(); ++i)
        vec.zet_knoop(static_cast<int>(i), knopen[i]);
    const int aantal = static_cast<int>(punten.size());
    c.dimensioneer_punten(aantal);
    gewichten.dimensioneer_gewichten(aantal);
    for (int i = 0; i < aantal; ++i) {
        c.zet_punt(i, punten[static_cast<std::size_t>(i)].punt);
        gewichten.zet_gewichten(i, punten[static_cast<std::size_t>(i)].gewicht);
    }
    gewichten.zoek_grootste_gewicht();
    return true;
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

// Inserts a knot for t, in homogeneous coordinates, and stores the refined
// polygon and weights: the curve stays as it was, within the single
// precision of the stored points. Only parameters in the domain are inserted.
bool BlossomFunctie::maak_spline(double t)
{
    std::optional<VerfijndeKromme> kromme =
        kopie_voor_verfijning(omgeving_.polygoon(), omgeving_.knoopvector(), omgeving_.gewichten());
    if (!kromme || !kromme->voeg_knoop_in(t))
        return false;
    return bewaar_verfijning(*kromme, "De knoop kan niet worden ingevoegd");
}

// Halves every segment of the curve as it is now: all midpoints are taken
// before the first knot goes in, and the result is stored once.
bool BlossomFunctie::splits_in_helft()
{
    omgeving_.velden().segment = true;
    std::optional<VerfijndeKromme> kromme =
        kopie_voor_verfijning(omgeving_.polygoon(), omgeving_.knoopvector(), omgeving_.gewichten());
    if (!kromme)
        return false;
    bool ingevoegd = false;
    for (const double t : segment_middens(kromme->knopen(), omgeving_.polygoon().orde))
        ingevoegd = kromme->voeg_knoop_in(t).has_value() || ingevoegd;
    return ingevoegd && bewaar_verfijning(*kromme, "De segmenten kunnen niet worden gehalveerd");
}

bool BlossomFunctie::bewaar_verfijning(const VerfijndeKromme& kromme, const std::string& handeling)
{
    if (zet_verfijning_in_model(kromme, omgeving_.polygoon(), omgeving_.knoopvector(),
                                omgeving_.gewichten()))
        return true;
    omgeving_.dialogen().melding(
        handeling + ": een nieuw controlepunt zou een gewicht van 0 krijgen of een waarde die niet "
                    "in een krommebestand past. De kromme is niet veranderd.",
        "Tolvane");
    return false;
}
