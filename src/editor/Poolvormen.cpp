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

// Each label in the order of labels(), to doe(label, of a control point)
// until doe returns false: made one at a time, so a drawing that has room
// for a few makes no more.
template <class Doe>
void Poolvormen::elk_label(const Beeld* bezier, Doe&& doe) const
{
    if (kromme_.c.orde < 2 || !kromme_.kromme_bepaald())
        return;
    const coordinaten& c = kromme_.c;
    const KnoopVector& vec = kromme_.vec;
    const int k = c.orde;
    Getoond getoond;
    for (int i = 0; i <= c.graad(); ++i) {
        Poolvorm p;
        p.plek = c.punten(i);
        for (int j = i + 1; j <= i + k - 1; ++j)
            p.knopen.push_back(vec.knoop(j));
        if (bezier)
            getoond.al_getoond(p);
        if (!doe(p, true))
            return;
    }
    if (!bezier)
        return;
    const std::vector<Punt> punten = bezier->bezierpunten();
    for (std::size_t n = 0; n < punten.size(); ++n) {
        const int s = static_cast<int>(n) / k;
        const int j = static_cast<int>(n) % k;
        Poolvorm p;
        p.plek = punten[n];
        p.knopen.assign(static_cast<std::size_t>(k - 1 - j), vec.knoop(k - 1 + s));
        p.knopen.insert(p.knopen.end(), static_cast<std::size_t>(j), vec.knoop(k + s));
        if (!getoond.al_getoond(p) && !doe(p, false))
            return;
    }
}

std::vector<Poolvorm> Poolvormen::labels(const Beeld* bezier) const
{
    std::vector<Poolvorm> uit;
    elk_label(bezier, [&uit](const Poolvorm& p, bool) {
        uit.push_back(p);
        return true;
    });
    return uit;
}

void Poolvormen::teken(LabelLaag& laag, const Beeld* bezier) const
{
    const TekenStijl& v = stijl_;
    const double straal = std::max(0.0, v.controle_straal());
    if (bezier && kromme_.kromme_bepaald())
        for (const Punt& p : bezier->bezierpunten())
            laag.punt(p.X, p.Y, straal);
    // Control points are labelled above right, Bezier points below right.
    elk_label(bezier, [&](const Poolvorm& p, bool controlepunt) {
        if (laag.vol())
            return false;
        laag.label(p.plek.X, p.plek.Y, straal, controlepunt ? LabelLaag::rechtsboven : LabelLaag::rechtsonder,
                   p.tekst(), controlepunt ? v.controlkleur : v.Bezierkleur);
        return true;
    });
}
