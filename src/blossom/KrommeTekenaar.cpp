#include "blossom/KrommeTekenaar.h"

#include <algorithm>
#include <cmath>

#include "blossom/Krommepunten.h"
#include "blossom/MengPlot.h"
#include "curve/KrommeToestand.h"
#include "geometry/Afronding.h"
#include "geometry/TekenStijl.h"
#include "platform/Tekenvlak.h"

namespace {
// A segment is never sampled more finely than this, whatever the step: a
// tiny step on a long segment must not hold up the program.
constexpr double meeste_monsters = 10000;

// The next sample parameter after t; false when the step cannot move t on.
bool volgende_monster(double& t, double stap, double kleinste_stap)
{
    if (!(stap > 0) || !std::isfinite(stap))
        return false;
    const double volgende = t + std::max(stap, kleinste_stap);
    if (!(volgende > t))
        return false;
    t = volgende;
    return true;
}

// A curve line at three times the canvas's draw width; the width is set back after it.
void dikke_lijn(Tekenvlak& doek, const Punt& van, const Punt& naar, Kleur kleur)
{
    const int breedte = doek.lijndikte() * KrommeTekenaar::krommefactor;
    doek.zet_lijndikte(breedte);
    doek.lijn(van.X, van.Y, naar.X, naar.Y, kleur);
    doek.zet_lijndikte(naar_int(breedte / double(KrommeTekenaar::krommefactor)));
}
}  // namespace

KrommeTekenaar::KrommeTekenaar(const KrommeToestand& kromme, const TekenStijl& stijl)
    : kromme_(kromme), stijl_(stijl), punten_(std::make_unique<Krommepunten>())
{}

KrommeTekenaar::~KrommeTekenaar() = default;

void KrommeTekenaar::zet_benaderen(bool aan) { punten_->zet_benaderen(aan); }

std::optional<Punt> KrommeTekenaar::kromme_punt(double t, int s) { return punten_->punt(t, s); }

// Whether segment s of an order-2 curve is the straight line between its
// two points: their weights have the same sign (a segment whose weights
// change sign runs through infinity) and are finite.
bool KrommeTekenaar::recht(int s) const
{
    if (!rechte_stukken_ || kromme_.c.orde != 2 || s < 0 || s + 1 > kromme_.c.graad())
        return false;
    const double a = kromme_.gewichten.gewicht(s), b = kromme_.gewichten.gewicht(s + 1);
    return std::isfinite(a) && std::isfinite(b) && ((a > 0 && b > 0) || (a < 0 && b < 0));
}

// The one segment walk of both drawings, over segments van ... tot - 1:
// segmentbegin(s, begin, huidig) at the exact start of a segment that has a
// point there (huidig the last point drawn before it), lijn(a, b) from each
// drawn point to the next, monster(t, s) after every sample (the evaluator
// holds it), and a last line to the end of segment tot - 1,
// which is returned. A straight segment (recht) is the one line from its
// start to the next one's: its samples are only taken when bemonsteren asks
// for them, and draw nothing.
template <class Lijn, class Segmentbegin, class Monster>
std::optional<Punt> KrommeTekenaar::loop(int van, int tot, double stap, bool bemonsteren, Lijn&& lijn,
                                         Segmentbegin&& segmentbegin, Monster&& monster)
{
    const int k = kromme_.c.orde;
    const KnoopVector& vec = kromme_.vec;
    std::optional<Punt> huidig;  // the last sample drawn
    for (int s = van; s < tot; ++s) {
        double t = vec.knoop(k - 1 + s);
        const double eind = vec.knoop(k + s);
        const std::optional<Punt> begin = kromme_punt(t, s);
        std::optional<Punt> vorig = begin;
        if (begin)
            segmentbegin(s, *begin, huidig);
        if (!(t < eind))
            continue;  // an empty segment: its start is the next one's
        const bool rechte_lijn = recht(s);
        if (rechte_lijn && begin)
            huidig = begin;
        if (rechte_lijn && !bemonsteren)
            continue;
        const double kleinste_stap = (eind - t) / meeste_monsters;
        do {
            if (rechte_lijn) {
                punten_->neem_monster(t, s);
            } else if (const std::optional<Punt> p = kromme_punt(t, s)) {
                if (vorig)
                    lijn(*vorig, *p);
                vorig = huidig = p;
            }
            monster(t, s);
        } while (volgende_monster(t, stap, kleinste_stap) && t <= eind);
    }
    const std::optional<Punt> slot = kromme_punt(vec.knoop(k - 1 + tot), tot - 1);
    if (huidig && slot)
        lijn(*huidig, *slot);
    return slot;
}

int KrommeTekenaar::segmenten() const { return kromme_.vec.knopenlengte() - 2 * kromme_.c.orde + 1; }

void KrommeTekenaar::teken_spline(Tekenvlak& doek, float stap, MengPlot* meng)
{
    teken_segmenten(doek, stap, 0, segmenten(), meng);
}

void KrommeTekenaar::teken_alle_monsters(Tekenvlak& doek, float stap)
{
    rechte_stukken_ = false;
    teken_spline(doek, stap);
    rechte_stukken_ = true;
}

void KrommeTekenaar::teken_segmenten(Tekenvlak& doek, float stap, int van, int tot, MengPlot* meng)
{
    doek.zet_vulkleur(stijl_.Datakleur);
    if (!kromme_.kromme_bepaald())
        return;
    const int k = kromme_.c.orde;
    van = std::max(van, 0);
    tot = std::min(tot, segmenten());
    if (tot <= van)
        return;
    const Kleur kleur = stijl_.krommekleur;
    auto knooppunt = [&](const Punt& p) { doek.cirkel(p.X, p.Y, stijl_.controle_straal(), stijl_.Datakleur); };
    punten_->bereid_voor(kromme_);
    const std::optional<Punt> slot = loop(
        van, tot, k == 2 ? stap / 20.0 : stap, meng != nullptr,
        [&](const Punt& a, const Punt& b) { dikke_lijn(doek, a, b, kleur); },
        [&](int s, const Punt& begin, const std::optional<Punt>& huidig) {
            if (stijl_.knooppunten)
                knooppunt(begin);
            if (s > van && huidig)
                dikke_lijn(doek, *huidig, begin, kleur);
        },
        [&](double t, int s) {
            if (meng)
                meng->meng_echt_deel(t, s, punten_->monster());
        });
    if (stijl_.knooppunten && slot)
        knooppunt(*slot);
}

void KrommeTekenaar::teken_spline_in_kleur(Tekenvlak& doek, float stap, int beginsegment, int eindsegment)
{
    doek.zet_vulkleur(stijl_.Datakleur);
    if (!kromme_.kromme_bepaald())
        return;
    const int k = kromme_.c.orde;
    const int N = kromme_.vec.knopenlengte() - 2 * k + 1;
    beginsegment = std::max(beginsegment, 0);
    eindsegment = std::min(eindsegment, N);
    if (eindsegment <= beginsegment)
        return;
    const Kleur kleur = stijl_.segmentkleur;
    punten_->bereid_voor(kromme_);
    loop(
        beginsegment, eindsegment, stap, false,
        [&](const Punt& a, const Punt& b) { doek.lijn(a.X, a.Y, b.X, b.Y, kleur); },
        [&](int s, const Punt& begin, const std::optional<Punt>& huidig) {
            if (s == beginsegment)
                return;
            if (huidig)
                doek.lijn(huidig->X, huidig->Y, begin.X, begin.Y, kleur);
            doek.cirkel(begin.X, begin.Y, stijl_.controle_straal(), stijl_.Datakleur);
        },
        [](double, int) {});
}
