// The blending-function plots: left virtual part, real part, right virtual part.
#include <algorithm>
#include <cmath>

#include "blossom/MengPlot.h"

#include "blossom/BlossomFunctie.h"
#include "blossom/BlossomMonster.h"
#include "blossom/ZekereAfronding.h"
#include "curve/KrommeToestand.h"
#include "geometry/TekenStijl.h"
#include "platform/Tekenvlak.h"

namespace {
constexpr double paneelbreedte = 1000000.0;
constexpr double procent = 100.0;
// A knot interval is never sampled more finely than this, whatever the step:
// a very wide interval (a file can hold one) must not hold up the program.
constexpr double meeste_monsters = 10000;

double virtuele_stap(float stap, double van, double tot)
{
    return std::max(static_cast<double>(stap), (tot - van) / meeste_monsters);
}

bool eindig(double a, double b, double c, double d)
{
    return std::isfinite(a) && std::isfinite(b) && std::isfinite(c) && std::isfinite(d);
}
}  // namespace

MengPlot::MengPlot(const BlossomFunctie& b, Tekenvlak& paneel, const TekenStijl& stijl, float stap)
    : b_(b), paneel_(paneel), stijl_(stijl), stap_(stap), monster_(std::make_unique<BlossomMonster>())
{
    constexpr double twips_per_pixel = 15.0;
    if (paneel.breedte() > 0)
        halve_pixel_ = std::fabs(paneel.ScaleWidth()) / (paneel.breedte() / twips_per_pixel) / 2;
}

MengPlot::~MengPlot() = default;

void MengPlot::zet_benaderen(bool aan) { monster_->zet_benaderen(aan); }

void MengPlot::bereid_monster_voor()
{
    const KrommeToestand& kromme = b_.kromme();
    monster_->bereid_voor(kromme.vec.waarden(), kromme.vec.knopenlengte(), kromme.c.orde);
    monster_klaar_ = true;
}

void MengPlot::maak_plaats(std::size_t plaatsen)
{
    if (mengwaarden_.size() < plaatsen)
        mengwaarden_.resize(plaatsen, 0.0f);
    if (vorige_mengwaarden_.size() < plaatsen)
        vorige_mengwaarden_.resize(plaatsen, 0.0f);
}

// A knot range without width (all knots equal) is one point: it is shown in
// the middle of the panel.
float MengPlot::bereken_mengpositie(double t) const
{
    const KnoopVector& vec = b_.kromme().vec;
    const double t0 = vec.knoop(0);
    const double breedte = vec.knoop(vec.knopenlengte() - 1) - t0;
    const double x = (t - t0) / breedte * paneelbreedte;
    if (breedte == 0 || !std::isfinite(x))
        return static_cast<float>(paneelbreedte / 2);
    return static_cast<float>(x);
}

// One line per control point van ... tot from the previous sample to the
// current one. A value that could not be represented draws nothing.
void MengPlot::plot_stap(int van, int tot)
{
    // A sample within half a pixel of the last one drawn adds nothing that
    // shows; the next line starts where the last one ended.
    if (std::fabs(huidige_x_ - vorige_x_) < halve_pixel_)
        return;
    van = std::max(van, 0);
    tot = std::min(tot, static_cast<int>(mengwaarden_.size()) - 1);
    tot = std::min(tot, static_cast<int>(vorige_mengwaarden_.size()) - 1);
    for (int j = van; j <= tot; ++j) {
        const auto i = static_cast<std::size_t>(j);
        if (eindig(vorige_x_, vorige_mengwaarden_[i], huidige_x_, mengwaarden_[i]))
            paneel_.lijn(vorige_x_, vorige_mengwaarden_[i], huidige_x_, mengwaarden_[i], stijl_.kleur(j));
        vorige_mengwaarden_[i] = mengwaarden_[i];
    }
    vorige_x_ = huidige_x_;
}

void MengPlot::teken_linker_virtuele_mengfuncties()
{
    const KrommeToestand& kromme = b_.kromme();
    const KnoopVector& vec = kromme.vec;
    const int n = kromme.c.graad();
    const auto plaatsen = static_cast<std::size_t>(std::max(n + 2, 0));
    mengwaarden_.assign(plaatsen, 0.0f);
    vorige_mengwaarden_.assign(plaatsen, 0.0f);
    uitgesteld_.reset();
    monster_klaar_ = false;
    if (!kromme.kromme_bepaald())
        return;

    const int k = kromme.c.orde;
    const GewichtenTabel& gew = kromme.gewichten;
    const double W = gew.get_grootste_gewicht();
    const double t0 = vec.knoop(0);
    double t = t0;
    // The start of the polylines, also when no sample lies left of the domain.
    huidige_x_ = vorige_x_ = bereken_mengpositie(t);
    if (!(stap_ > 0))
        return;

    bereid_monster_voor();
    BlossomMonster& monster = *monster_;
    for (int r = 1; r <= k - 1; ++r) {
        const int s = r - k;  // window of control points s ... s + k - 1
        const double stap_hier = virtuele_stap(stap_, t, vec.knoop(r));
        while (t < vec.knoop(r)) {
            monster.neem(t, s);
            std::fill(mengwaarden_.begin(), mengwaarden_.begin() + n, 0.0f);
            huidige_x_ = bereken_mengpositie(t);
            if (W != 0 && !zekere_mengwaarden(monster, s, {W, 0, 0}, true)) {
                const std::vector<double>& tabel = monster.tabel();
                for (int j = 0; j < k; ++j) {
                    const int i = s + j;
                    if (i >= 0)
                        mengwaarden_[static_cast<std::size_t>(i)] =
                            static_cast<float>(tabel[j] * procent * gew.gewicht(i) / W);
                }
            }
            // The first sample, at t(0), only sets where the lines start.
            if (t > t0)
                plot_stap(0, k - 1);
            const double volgende = t + stap_hier;
            if (volgende == t)
                return;
            t = volgende;
        }
    }
}

// The real part at one sample t of segment s, with the table of that sample:
// the rational basis functions, which sum to 100. Control points outside
// the window keep their last value, so a support that has ended runs on
// flat until the right part brings it down. A sample within half a pixel of
// the last one drawn draws nothing, and its values count only if it is the
// last of its segment (for the points that leave the window there): they
// are worked out when the next segment's first sample comes, when the right
// part begins or when they are read, and not at all when a later sample of
// the same segment overwrites them.
void MengPlot::meng_echt_deel(double t, int s, BlossomMonster& monster)
{
    if (uitgesteld_ && uitgesteld_->s != s)
        neem_uitgesteld();
    huidige_x_ = bereken_mengpositie(t);
    if (std::fabs(huidige_x_ - vorige_x_) < halve_pixel_) {
        uitgesteld_ = Monster{t, s};
        return;
    }
    uitgesteld_.reset();
    zet_echte_waarden(t, s, monster);
    plot_stap(0, b_.kromme().c.graad());
}

void MengPlot::neem_uitgesteld()
{
    if (!uitgesteld_)
        return;
    const Monster u = *uitgesteld_;
    uitgesteld_.reset();
    if (!monster_klaar_)
        bereid_monster_voor();
    monster_->neem(u.t, u.s + 1);
    zet_echte_waarden(u.t, u.s, *monster_);
}

void MengPlot::zet_echte_waarden(double t, int s, BlossomMonster& monster)
{
    const KrommeToestand& kromme = b_.kromme();
    const int n = kromme.c.graad();
    const int k = kromme.c.orde;
    maak_plaats(static_cast<std::size_t>(std::max(n + 2, 0)));

    const GewichtenTabel& gew = kromme.gewichten;
    bool zeker = false;
    if (monster.benaderd()) {
        zeker::Som S;
        for (int j = 0; j < k; ++j)
            S.tel(zeker::maal({monster.benadering()[j], monster.relatieve_fout(), monster.absolute_fout()},
                              gew.gewicht(s + j)));
        zeker = zekere_mengwaarden(monster, s, S.schatting(), false);
    }
    if (!zeker) {
        const std::vector<double>& tabel = monster.tabel();
        double S = 0;
        for (int j = 0; j < k; ++j)
            S += gew.gewicht(s + j) * tabel[j];
        if (S != 0) {
            for (int j = 0; j < k; ++j) {
                const int i = s + j;
                if (i >= 0 && i <= n)
                    mengwaarden_[static_cast<std::size_t>(i)] =
                        static_cast<float>(tabel[j] * procent * gew.gewicht(i) / S);
            }
        }
    }
}

// Each value as the table's entry gives it, table(j) x 100 x w / deler, with
// the sign of w / deler (the table's entries are never negative). With a
// divisor known to the bit, a value the bound leaves open comes from its
// table entry alone.
bool MengPlot::zekere_mengwaarden(BlossomMonster& monster, int s, const Schatting& deler, bool exacte_deler)
{
    if (!monster.benaderd())
        return false;
    const KrommeToestand& kromme = b_.kromme();
    const int k = kromme.c.orde;
    const int n = kromme.c.graad();
    zekere_waarden_.resize(static_cast<std::size_t>(k));
    for (int j = 0; j < k; ++j) {
        const int i = s + j;
        if (i < 0 || i > n)
            continue;
        const Schatting N{monster.benadering()[j], monster.relatieve_fout(), monster.absolute_fout()};
        const double w = kromme.gewichten.gewicht(i);
        float& waarde = zekere_waarden_[static_cast<std::size_t>(j)];
        if (zeker::verhouding(N, procent, w, deler, waarde))
            continue;
        if (!exacte_deler)
            return false;
        waarde = static_cast<float>(monster.exacte_ingang(j) * procent * w / deler.v);
    }
    for (int j = 0; j < k; ++j) {
        const int i = s + j;
        if (i >= 0 && i <= n)
            mengwaarden_[static_cast<std::size_t>(i)] = zekere_waarden_[static_cast<std::size_t>(j)];
    }
    return true;
}

void MengPlot::teken_rechter_virtuele_mengfuncties()
{
    const KrommeToestand& kromme = b_.kromme();
    const KnoopVector& vec = kromme.vec;
    neem_uitgesteld();
    if (!kromme.kromme_bepaald() || !(stap_ > 0))
        return;
    const int n = kromme.c.graad();
    const int k = kromme.c.orde;
    const int m = vec.knopenlengte();
    const int N = m - 2 * k + 1;  // the number of segments
    maak_plaats(static_cast<std::size_t>(n + 2));
    const GewichtenTabel& gew = kromme.gewichten;
    const double W = gew.get_grootste_gewicht();

    bereid_monster_voor();
    BlossomMonster& monster = *monster_;
    for (int r = m - k + 1; r <= m - 1; ++r) {
        double t = vec.knoop(r - 1);
        const double stap_hier = virtuele_stap(stap_, t, vec.knoop(r));
        while (t < vec.knoop(r)) {
            // Entry j of the table belongs to control point N + j.
            monster.neem(t, N + 1);
            for (int j = 0; j <= n; ++j) {
                const int plek = j - N;
                if (plek < 0 || plek > k - 1)
                    mengwaarden_[static_cast<std::size_t>(j)] = 0.0f;
            }
            if (W != 0 && !zekere_mengwaarden(monster, N, {W, 0, 0}, true)) {
                const std::vector<double>& tabel = monster.tabel();
                for (int j = std::max(N, 0); j <= n && j <= N + k - 1; ++j)
                    mengwaarden_[static_cast<std::size_t>(j)] =
                        static_cast<float>(tabel[j - N] * procent * gew.gewicht(j) / W);
            }
            huidige_x_ = bereken_mengpositie(t);
            plot_stap(0, n);
            const double volgende = t + stap_hier;
            if (volgende == t)
                break;
            t = volgende;
        }
    }
}
