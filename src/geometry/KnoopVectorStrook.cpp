// The knot strip: the knot vector drawn as circles on a base line, with
// ticks at the averages of k - 1 consecutive knots, and the mapping between
// strip positions and knot values that picking and dragging use.
#include <algorithm>
#include <cmath>
#include <string>

#include "geometry/KnoopVector.h"
#include "geometry/TekenStijl.h"
#include "platform/Tekenvlak.h"

namespace {
constexpr double miljoenste = 0.000001;
constexpr Kleur zwart = 0;
constexpr int strooklijndikte = 4;
// The knots of a stack lie this many radii above one another.
constexpr double stapelafstand = 2.2;
// The gap between a stack's bottom circle and its multiplicity, and below
// the multiplicity, in radii.
constexpr double veelvoud_rand = 0.5;
// A line of letters is this many times their size high; the strip is in twips, 15 a pixel.
constexpr double regelhoogte = 1.25;
constexpr double twips_per_pixel = 15;
}  // namespace

double KnoopVector::strookhoogte(const StrookMaat& v, const TekenStijl& stijl)
{
    const double letters = stijl.labelletters() * twips_per_pixel * regelhoogte;
    return v.hoogte + stijl.bollen_straal() * (1 + 2 * veelvoud_rand) + letters;
}

// The first knot sits at the left end of the base line, the last at its
// right end. When all knots are equal the range has no width: every knot is
// then shown in the middle of the line.
double KnoopVector::strook_x(double waarde, const StrookMaat& v) const
{
    const double t0 = knoop(0);
    const double breedte = knoop(knopenlengte_ - 1) - t0;
    const double x = v.breedtestap / 2.0 + (waarde - t0) * v.vectorlengte / breedte;
    if (breedte == 0 || !std::isfinite(x))
        return v.breedtestap / 2.0 + v.vectorlengte / 2.0;
    return x;
}

// A base line without length names no value in between: a position left of
// its only point gives the first knot, right of it the last.
double KnoopVector::strook_waarde(double x, const StrookMaat& v) const
{
    const double t0 = knoop(0);
    const double tl = knoop(knopenlengte_ - 1);
    const double vanaf_begin = x - v.breedtestap / 2.0;
    if (v.vectorlengte == 0) {
        if (vanaf_begin < 0)
            return t0;
        return vanaf_begin > 0 ? tl : (t0 + tl) / 2.0;
    }
    return vanaf_begin * (tl - t0) / v.vectorlengte + t0;
}

void KnoopVector::teken_lijn(Tekenvlak& strook, const StrookMaat& v, double vergroting) const
{
    strook.wis();
    TekenStijl maat;
    maat.vergroting = vergroting;
    strook.zet_lijndikte(maat.dikte(strooklijndikte));
    strook.lijn(v.breedtestap / 2.0, v.hoogte, v.breedtestap / 2.0 + v.vectorlengte, v.hoogte, zwart);
}

void KnoopVector::teken_vector(Tekenvlak& strook, const StrookMaat& v, int k, const TekenStijl& stijl) const
{
    const int m = knopenlengte_;
    if (m <= 0)
        return;
    teken_lijn(strook, v, stijl.vergroting);

    teken_stapels(strook, v, k, stijl);

    // With k = 1 there is nothing to average: no ticks.
    if (k < 2)
        return;
    for (int j = 1; j <= m - k + 1; ++j) {
        float som = 0;
        for (int i = j; i <= j + k - 2; ++i)
            som += static_cast<float>(knoop(i));
        const double x = strook_x(static_cast<double>(som) / (k - 1), v);
        strook.lijn(x, v.hoogte / 10.0, x, 0, zwart);
    }
}

// Every stack of knots at its place: one circle on the base line for a
// single knot, the knots of a stack one above the other (as many as fit
// below the ticks) with their multiplicity under the line, in the letters of
// the labels (strookhoogte leaves room for it). Real knots are drawn after
// the virtual ones, so they lie on top where both meet.
void KnoopVector::teken_stapels(Tekenvlak& strook, const StrookMaat& v, int k, const TekenStijl& stijl) const
{
    const int m = knopenlengte_;
    const double straal = stijl.bollen_straal();
    const double stapel_stap = straal * stapelafstand;
    const double hoogste = v.hoogte / 10.0 + straal;  // the top circle stays below the ticks
    int plaatsen = 1;
    while (stapel_stap > 0 && v.hoogte - plaatsen * stapel_stap >= hoogste)
        ++plaatsen;
    const std::vector<KnoopStapel> alle = stapels(v, straal);
    auto is_virtueel = [&](int i) { return i < k - 1 || i > m - k; };
    for (bool virtueel : {true, false}) {
        for (const KnoopStapel& s : alle) {
            const double x = strook_x(knoop(s.eerste), v);
            for (int i = s.eerste; i <= s.laatste; ++i) {
                if (is_virtueel(i) != virtueel)
                    continue;
                const double y = v.hoogte - std::min(i - s.eerste, plaatsen - 1) * stapel_stap;
                strook.cirkel(x, y, straal, virtueel ? stijl.virtueel : stijl.Reeel);
            }
        }
    }
    strook.zet_tekstgrootte(stijl.labelletters());
    for (const KnoopStapel& s : alle) {
        if (s.veelvoud() <= 1)
            continue;
        const std::string tekst = std::to_string(s.veelvoud()) + "\u00d7";
        const Vak plek = veelvoud_plek(strook, v, strook_x(knoop(s.eerste), v), straal, tekst);
        strook.tekst(plek.x1, plek.y1, tekst, zwart);
    }
}

Vak KnoopVector::veelvoud_plek(const Tekenvlak& strook, const StrookMaat& v, double x, double straal,
                               const std::string& tekst)
{
    const Vak vak = strook.tekstvak(0, 0, tekst);  // the baseline at 0
    const double boven = v.hoogte + straal * (1 + veelvoud_rand);
    const double links = x - (vak.x2 - vak.x1) / 2;
    return {links, boven + std::fabs(vak.y1), links + (vak.x2 - vak.x1), boven + std::fabs(vak.y1) + vak.y2};
}

int KnoopVector::zoek_knooppunt(float X, const StrookMaat& maat) const
{
    const int m = knopenlengte_;
    if (m <= 0)
        return 0;
    const double waarde = strook_waarde(X, maat);
    int i = 0;
    while (i < m && !(knoop(i) >= waarde))
        ++i;
    if (i == m)
        return m - 1;
    if (i == 0)
        return 0;
    return std::abs(knoop(i - 1) - waarde) < std::abs(knoop(i) - waarde) ? i - 1 : i;
}

void KnoopVector::plaats_knooppunt(float X, int index, const StrookMaat& maat, double vangst)
{
    const int m = knopenlengte_;
    // The first and the last knot never move.
    if (index <= 0 || index >= m - 1)
        return;
    if (maat.vectorlengte == 0)
        return;
    double waarde = strook_waarde(X, maat);
    if (!std::isfinite(waarde))
        return;
    // Kept between the neighbours; a value equal to a neighbour is allowed,
    // so a knot can be dragged onto it to make a double knot.
    const double links = knoop(index - 1);
    const double rechts = knoop(index + 1);
    // Dropped on a neighbour's disk: onto the neighbour, as when dragged past it.
    if (waarde < rechts && strook_x(rechts, maat) - X <= vangst)
        waarde = HUGE_VAL;
    else if (waarde > links && X - strook_x(links, maat) <= vangst)
        waarde = -HUGE_VAL;
    if (waarde > rechts)
        waarde = rechts - miljoenste;
    else if (waarde < links)
        waarde = links + miljoenste;
    // Neighbours less than a millionth apart leave no room for that step:
    // the knot then goes onto the neighbour, never past it.
    if (waarde < links)
        waarde = links;
    else if (waarde > rechts)
        waarde = rechts;
    zet_knoop(index, waarde);
}
