#include "bezier/Beeld.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "blossom/BlossomFunctie.h"
#include "blossom/BlossomPoolpunt.h"
#include "blossom/KrommeTekenaar.h"
#include "curve/KrommeToestand.h"
#include "geometry/TekenStijl.h"
#include "platform/Tekenvlak.h"

namespace {

bool is_eindig(const Punt& p) { return std::isfinite(p.X) && std::isfinite(p.Y); }

// A colouring is drawn over the curve at twice its width, its points with
// an outline as wide, so that it shows; the draw width is set back after it.
class KleuringsDikte {
public:
    explicit KleuringsDikte(Tekenvlak& doek) : doek_(doek), dikte_(doek.lijndikte())
    {
        doek_.zet_lijndikte(2 * KrommeTekenaar::krommefactor * std::max(dikte_, 1));
    }
    ~KleuringsDikte() { doek_.zet_lijndikte(dikte_); }
    KleuringsDikte(const KleuringsDikte&) = delete;
    KleuringsDikte& operator=(const KleuringsDikte&) = delete;

private:
    Tekenvlak& doek_;
    int dikte_;
};

}  // namespace

// b(s, j) is the polar form of segment s with its left end knot as the first
// k - 1 - j arguments and its right end knot as the last j, combined from the
// control points without weights. Empty while the knot vector does not fit
// the polygon.
namespace {

// What the polar form of segment s is made from, to compare bit for bit.
void bron_van_segment(const KrommeToestand& kromme, int s, std::vector<double>& bron)
{
    const int k = kromme.c.orde;
    bron.clear();
    for (int i = s; i < s + k; ++i) {
        bron.push_back(kromme.c.punten(i).X);
        bron.push_back(kromme.c.punten(i).Y);
        bron.push_back(kromme.gewichten.gewicht(i));
    }
    for (int i = s; i < s + 2 * k; ++i)
        bron.push_back(kromme.vec.knoop(i));
}

bool zelfde_bits(const std::vector<double>& a, const std::vector<double>& b)
{
    return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0;
}

}  // namespace

std::vector<Punt> Beeld::bezierpunten() const
{
    const KrommeToestand& kromme = b_.kromme();
    if (!kromme.kromme_bepaald())
        return {};
    const KnoopVector& vec = kromme.vec;
    const int k = kromme.c.orde;
    const int d = k - 1;
    const int M = vec.knopenlengte() - k;
    const int segmenten = M - d;

    std::vector<Punt> punten(static_cast<std::size_t>(segmenten) * k);
    std::vector<double> argumenten(static_cast<std::size_t>(k));
    std::vector<double> bron;
    BlossomPoolpunt poolpunt;
    bool voorbereid = false;
    segmenten_.resize(static_cast<std::size_t>(std::max(segmenten, 0)));
    for (int s = 0; s < segmenten; ++s) {
        Segment& bewaard = segmenten_[static_cast<std::size_t>(s)];
        bron_van_segment(kromme, s, bron);
        if (!zelfde_bits(bron, bewaard.bron) || bewaard.punten.size() != static_cast<std::size_t>(k)) {
            if (!voorbereid) {
                poolpunt.zet_benaderen(benaderen_);
                poolpunt.bereid_voor(kromme);
                voorbereid = true;
            }
            const double links = vec.knoop(d + s);
            const double rechts = vec.knoop(d + s + 1);
            bewaard.punten.resize(static_cast<std::size_t>(k));
            for (int j = 0; j < k; ++j) {
                std::fill(argumenten.begin(), argumenten.begin() + (k - 1 - j), links);
                std::fill(argumenten.begin() + (k - 1 - j), argumenten.end(), rechts);
                bewaard.punten[static_cast<std::size_t>(j)] = poolpunt.punt(argumenten.data(), s);
            }
            bewaard.bron.swap(bron);
        }
        std::copy(bewaard.punten.begin(), bewaard.punten.end(), punten.begin() + static_cast<std::ptrdiff_t>(k) * s);
    }
    return punten;
}

void Beeld::bereken_bezier_notatie(Tekenvlak& doek) const
{
    const std::vector<Punt> punten = bezierpunten();
    teken_bezierpolygoon(punten, static_cast<int>(punten.size()), doek, [](int, int) { return true; });
}

void Beeld::teken_bezier_deel(Tekenvlak& doek, int van, int tot, bool bewogen) const
{
    const std::vector<Punt> punten = bezierpunten();
    const int k = b_.kromme().c.orde;
    auto raakt = [&](int i) { return i >= k * van && i < k * tot; };
    teken_bezierpolygoon(punten, static_cast<int>(punten.size()), doek,
                         [&](int a, int b) { return (raakt(a) || raakt(b)) == bewogen; });
}

// Each point is joined to the one before it and marked with a dot; the dot
// of point 0 comes last. Points without finite coordinates are left out.
template <class Deel>
void Beeld::teken_bezierpolygoon(const std::vector<Punt>& punten, int aantal, Tekenvlak& doek, Deel&& deel) const
{
    if (aantal < 1 || static_cast<std::size_t>(aantal) > punten.size())
        return;
    const TekenStijl& v = stijl_;
    const Kleur kleur = v.Bezierkleur;
    doek.zet_vulkleur(kleur);
    auto punt = [&](int i) -> const Punt& { return punten[static_cast<std::size_t>(i)]; };
    for (int i = 1; i < aantal; ++i) {
        const Punt& p = punt(i);
        const Punt& vorige = punt(i - 1);
        if (is_eindig(p) && is_eindig(vorige) && deel(i - 1, i))
            doek.lijn(p.X, p.Y, vorige.X, vorige.Y, kleur);
        if (is_eindig(p) && deel(i, i))
            doek.cirkel(p.X, p.Y, v.controle_straal(), kleur);
    }
    if (is_eindig(punt(0)) && deel(0, 0))
        doek.cirkel(punt(0).X, punt(0).Y, v.controle_straal(), kleur);
}

// Highlights the segments index - k + 1 ... index that exist and marks the
// control point. A number that names no control point draws nothing.
void Beeld::kleur_segmenten(int index, Tekenvlak& doek, float stap) const
{
    const KrommeToestand& kromme = b_.kromme();
    const coordinaten& c = kromme.c;
    if (!kromme.kromme_bepaald() || index < 0 || index > c.graad())
        return;
    const int k = c.orde;
    const int g = c.graad();
    const int aantal_segmenten = g - k + 2;

    int eerste = index - k + 1;
    if (eerste < 0)
        eerste = 0;
    int laatste = index + 1;
    if (laatste > aantal_segmenten)
        laatste = aantal_segmenten;
    else if (laatste <= 0)
        laatste = 1;
    const KleuringsDikte dikte(doek);
    tekenaar_.teken_spline_in_kleur(doek, stap, eerste, laatste);

    const TekenStijl& v = stijl_;
    doek.zet_vulkleur(v.segmentkleur);
    const Punt& p = c.punten(index);
    doek.cirkel(p.X, p.Y, v.controle_straal(), v.segmentkleur);
}

// Highlights the segment that contains t (the last one for a parameter at or
// beyond the end of the domain) and marks the control points that shape it.
void Beeld::kleur_controlepunten(double t, Tekenvlak& doek, float stap) const
{
    const KrommeToestand& kromme = b_.kromme();
    const coordinaten& c = kromme.c;
    if (!kromme.kromme_bepaald())
        return;
    const int k = c.orde;
    const int g = c.graad();
    int s = kromme.geef_segment(t) - 1;
    if (g + 1 - k < s)
        s = g + 1 - k;
    if (s < 0)
        s = 0;
    const KleuringsDikte dikte(doek);
    tekenaar_.teken_spline_in_kleur(doek, stap, s, s + 1);

    const TekenStijl& v = stijl_;
    doek.zet_vulkleur(v.segmentkleur);
    for (int j = 0; j < k; ++j) {
        const int i = s + j;
        if (i >= 0 && i <= g) {
            const Punt& p = c.punten(i);
            doek.cirkel(p.X, p.Y, v.controle_straal(), v.segmentkleur);
        }
    }
}
