#include "editor/Poolvormen.h"

#include <algorithm>
#include <functional>
#include <unordered_set>

#include "bezier/Beeld.h"
#include "editor/LabelLaag.h"
#include "curve/KrommeToestand.h"
#include "geometry/TekenStijl.h"

namespace {

// The arguments of the labels shown so far, to find one again at once:
// equal exactly when their sorted arguments compare equal (so 0 equals -0,
// which the hash takes alike, and nothing equals a NaN).
class Getoond {
public:
    // Whether a label with these arguments is there already; if not, it is from now on.
    bool al_getoond(const Poolvorm& p) { return !gezien_.insert(p.gesorteerd()).second; }

private:
    struct Hash {
        std::size_t operator()(const std::vector<double>& v) const
        {
            std::size_t h = v.size();
            for (const double x : v)
                h = h * 1000003u ^ std::hash<double>()(x == 0 ? 0.0 : x);
            return h;
        }
    };
    std::unordered_set<std::vector<double>, Hash> gezien_;
};

}  // namespace

std::vector<Poolvorm> Poolvormen::controlepunten() const
{
    const coordinaten& c = kromme_.c;
    const KnoopVector& vec = kromme_.vec;
    const int k = c.orde;
    std::vector<Poolvorm> uit;
    for (int i = 0; i <= c.graad(); ++i) {
        Poolvorm p;
        p.plek = c.punten(i);
        for (int j = i + 1; j <= i + k - 1; ++j)
            p.knopen.push_back(vec.knoop(j));
        uit.push_back(p);
    }
    return uit;
}

std::vector<Poolvorm> Poolvormen::bezierpunten(const Beeld& bezier) const
{
    const std::vector<Punt> punten = bezier.bezierpunten();
    const KnoopVector& vec = kromme_.vec;
    const int k = kromme_.c.orde;
    std::vector<Poolvorm> uit;
    for (std::size_t n = 0; n < punten.size(); ++n) {
        const int s = static_cast<int>(n) / k;
        const int j = static_cast<int>(n) % k;
        Poolvorm p;
        p.plek = punten[n];
        p.knopen.assign(static_cast<std::size_t>(k - 1 - j), vec.knoop(k - 1 + s));
        p.knopen.insert(p.knopen.end(), static_cast<std::size_t>(j), vec.knoop(k + s));
        uit.push_back(p);
    }
    return uit;
}

std::vector<Poolvorm> Poolvormen::labels(const Beeld* bezier) const
{
    if (kromme_.c.orde < 2 || !kromme_.kromme_bepaald())
        return {};
    std::vector<Poolvorm> uit = controlepunten();
    if (!bezier)
        return uit;
    Getoond getoond;
    for (const Poolvorm& p : uit)
        getoond.al_getoond(p);
    for (const Poolvorm& p : bezierpunten(*bezier))
        if (!getoond.al_getoond(p))
            uit.push_back(p);
    return uit;
}

void Poolvormen::teken(LabelLaag& laag, const Beeld* bezier) const
{
    const TekenStijl& v = stijl_;
    const double straal = std::max(0.0, v.controle_straal());
    const int aantal_controlepunten = kromme_.c.graad() + 1;
    const std::vector<Poolvorm> alle = labels(bezier);
    for (std::size_t n = 0; n < alle.size(); ++n) {
        const Poolvorm& p = alle[n];
        // Control points are labelled above right, Bezier points below right.
        const bool controlepunt = static_cast<int>(n) < aantal_controlepunten;
        if (!controlepunt)
            laag.punt(p.plek.X, p.plek.Y, straal);
        laag.label(p.plek.X, p.plek.Y, straal, controlepunt ? LabelLaag::rechtsboven : LabelLaag::rechtsonder,
                   p.tekst(), controlepunt ? v.controlkleur : v.Bezierkleur);
    }
}
