// Drawing the curve on the canvas: a polyline through samples at a fixed
// parameter step, segment by segment, through the exact start point of
// every segment and the end point of the curve.
#include <algorithm>
#include <cmath>

#include "blossom/BlossomFunctie.h"
#include "blossom/BlossomKrommepunt.h"
#include "blossom/BlossomRekenaar.h"
#include "geometry/Afronding.h"
#include "geometry/EditorVelden.h"
#include "geometry/KnoopVector.h"
#include "geometry/ModelOmgeving.h"
#include "geometry/coordinaten.h"
#include "platform/Tekenvlak.h"
#include "weights/GewichtenForm.h"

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
}  // namespace

// As zoek_coord of the polygon combines the table, with weights and points
// taken once per drawing run (bereid_voor_tekenen).
std::optional<Punt> BlossomFunctie::kromme_punt(double t, int s)
{
    teken_rekenaar_->bereken_gelijk(t, s + 1);
    return teken_punt_->punt(teken_rekenaar_->tabel().data(), s);
}

void BlossomFunctie::bereid_voor_tekenen()
{
    const KnoopVector& vec = omgeving_.knoopvector();
    const coordinaten& c = omgeving_.polygoon();
    teken_rekenaar_->bereid_voor(vec.waarden(), vec.knopenlengte(), c.orde);
    teken_punt_->bereid_voor(c, omgeving_.gewichten());
}

// A curve line at three times the canvas's draw width; the width is set back
// after it.
void BlossomFunctie::dikke_lijn(const Punt& van, const Punt& naar, Kleur kleur)
{
    Tekenvlak& doek = omgeving_.doek();
    const int breedte = doek.lijndikte() * 3;
    doek.zet_lijndikte(breedte);
    doek.lijn(van.X, van.Y, naar.X, naar.Y, kleur);
    doek.zet_lijndikte(naar_int(breedte / 3.0));
}

void BlossomFunctie::teken_spline()
{
    const coordinaten& c = omgeving_.polygoon();
    const KnoopVector& vec = omgeving_.knoopvector();
    const EditorVelden& velden = omgeving_.velden();
    Tekenvlak& doek = omgeving_.doek();
    doek.zet_vulkleur(velden.Datakleur);
    if (!c.kromme_bepaald())
        return;
    const int k = c.orde;
    const int m = vec.knopenlengte();
    const int N = m - 2 * k + 1;
    const Kleur kleur = velden.krommekleur;
    auto knooppunt = [&](const Punt& p) {
        doek.cirkel(p.X, p.Y, velden.ControleStraal, velden.Datakleur);
    };
    bereid_voor_tekenen();

    std::optional<Punt> huidig;  // the last sample drawn
    for (int s = 0; s < N; ++s) {
        const bool knooppunten = velden.knooppunten;
        double t = vec.knoop(k - 1 + s);
        const double eind = vec.knoop(k + s);
        const std::optional<Punt> begin = kromme_punt(t, s);
        std::optional<Punt> vorig = begin;
        if (knooppunten && begin)
            knooppunt(*begin);
        if (s > 0 && huidig && begin)
            dikke_lijn(*huidig, *begin, kleur);
        if (!(t < eind))
            continue;  // an empty segment: its start is the next one's
        const double kleinste_stap = (eind - t) / meeste_monsters;
        do {
            if (const std::optional<Punt> p = kromme_punt(t, s)) {
                if (vorig)
                    dikke_lijn(*vorig, *p, kleur);
                vorig = huidig = p;
            }
            if (velden.mengstat)
                meng_echt_deel(t, s, teken_rekenaar_->tabel());
        } while (volgende_monster(t, k == 2 ? stap / 20.0 : stap, kleinste_stap) && t <= eind);
    }

    const std::optional<Punt> slot = kromme_punt(vec.knoop(m - k), N - 1);
    if (huidig && slot)
        dikke_lijn(*huidig, *slot, kleur);
    if (velden.knooppunten && slot)
        knooppunt(*slot);
}

void BlossomFunctie::teken_spline_in_kleur(int beginsegment, int eindsegment)
{
    const coordinaten& c = omgeving_.polygoon();
    const KnoopVector& vec = omgeving_.knoopvector();
    const EditorVelden& velden = omgeving_.velden();
    Tekenvlak& doek = omgeving_.doek();
    doek.zet_vulkleur(velden.Datakleur);
    if (!c.kromme_bepaald())
        return;
    const int k = c.orde;
    const int m = vec.knopenlengte();
    const int N = m - 2 * k + 1;
    beginsegment = std::max(beginsegment, 0);
    eindsegment = std::min(eindsegment, N);
    if (eindsegment <= beginsegment)
        return;
    const Kleur kleur = velden.segmentkleur;
    bereid_voor_tekenen();

    std::optional<Punt> huidig;
    for (int s = beginsegment; s < eindsegment; ++s) {
        double t = vec.knoop(k - 1 + s);
        const double eind = vec.knoop(k + s);
        const std::optional<Punt> begin = kromme_punt(t, s);
        std::optional<Punt> vorig = begin;
        if (s > beginsegment && begin) {
            if (huidig)
                doek.lijn(huidig->X, huidig->Y, begin->X, begin->Y, kleur);
            doek.cirkel(begin->X, begin->Y, velden.ControleStraal, velden.Datakleur);
        }
        if (!(t < eind))
            continue;
        const double kleinste_stap = (eind - t) / meeste_monsters;
        do {
            if (const std::optional<Punt> p = kromme_punt(t, s)) {
                if (vorig)
                    doek.lijn(vorig->X, vorig->Y, p->X, p->Y, kleur);
                vorig = huidig = p;
            }
        } while (volgende_monster(t, stap, kleinste_stap) && t <= eind);
    }

    const std::optional<Punt> slot = kromme_punt(vec.knoop(k - 1 + eindsegment), eindsegment - 1);
    if (huidig && slot)
        doek.lijn(huidig->X, huidig->Y, slot->X, slot->Y, kleur);
}
