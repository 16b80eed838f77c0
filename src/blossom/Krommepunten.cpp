#include "blossom/Krommepunten.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "blossom/BlossomKrommepunt.h"
#include "blossom/BlossomMonster.h"
#include "blossom/ZekereAfronding.h"
#include "curve/KrommeToestand.h"
#include "geometry/RationeelPunt.h"

Krommepunten::Krommepunten()
    : monster_(std::make_unique<BlossomMonster>()), punt_(std::make_unique<BlossomKrommepunt>())
{}

Krommepunten::~Krommepunten() = default;

void Krommepunten::zet_benaderen(bool aan)
{
    monster_->zet_benaderen(aan);
    benaderen_ = aan;
    lineair_ = orde_ == 2 && benaderen_ && lineair_tot_ >= 0;
    vast_ = (orde_ == 3 || orde_ == 4) && benaderen_;
    vak_.s = -1;
}

void Krommepunten::bereid_voor(const KrommeToestand& kromme)
{
    orde_ = kromme.c.orde;
    monster_->bereid_voor(kromme.vec.waarden(), kromme.vec.knopenlengte(), orde_);
    punt_->bereid_voor(kromme);
    knopen_ = kromme.vec.waarden().data();
    punten_ = &kromme.c.alle_punten();
    gewichten_ = punt_->gewichten().data();
    const int m = std::min(kromme.vec.knopenlengte(), static_cast<int>(kromme.vec.waarden().size()));
    lineair_tot_ = std::min(m - 4, static_cast<int>(punten_->size()) - 2);
    lineair_ = orde_ == 2 && benaderen_ && lineair_tot_ >= 0;
    m_ = m;
    vast_ = (orde_ == 3 || orde_ == 4) && benaderen_;
    vak_.s = -1;
    monster_achter_ = false;
}

BlossomMonster& Krommepunten::monster()
{
    if (monster_achter_) {
        monster_achter_ = false;
        monster_->neem(achter_t_, achter_s_ + 1);
    }
    return *monster_;
}

// The table of order 2 on knot interval w = s + 1 is de Boor's one step,
// alfa = (t(w+1) - u) / d and beta = (u - t(w)) / d with d = t(w+1) - t(w),
// for every u in the interval (at its ends the tables give 1 and 0, which
// the quotients are too), so long as both control points and the knot after
// the interval's end are there (s <= lineair_tot_). Combined as the tables
// are, it is the same point to the bit.
std::optional<Punt> Krommepunten::punt(double t, int s)
{
    if (lineair_ && static_cast<unsigned>(s) <= static_cast<unsigned>(lineair_tot_)) {
        const double links = knopen_[s + 1], rechts = knopen_[s + 2];
        const double d = rechts - links;
        if (d > 0 && d <= std::numeric_limits<double>::max() && links <= t && t <= rechts) {
#if defined(__GNUC__)
            // Both quotients at once, each exactly as on its own.
            typedef double twee __attribute__((vector_size(16)));
            const twee q = twee{rechts - t, t - links} / twee{d, d};
            const double N[2] = {q[0], q[1]};
#else
            const double N[2] = {(rechts - t) / d, (t - links) / d};
#endif
            monster_->neem_zonder_benadering(t, s + 1);
            // rationeel_punt's sums, term by term in its order.
            const Punt& P = (*punten_)[static_cast<std::size_t>(s)];
            const Punt& Q = (*punten_)[static_cast<std::size_t>(s) + 1];
            const double c0 = naar_float(gewichten_[s] * N[0]), c1 = naar_float(gewichten_[s + 1] * N[1]);
            double sx = 0, sy = 0, sw = 0;
            sx += P.X * c0;
            sy += P.Y * c0;
            sw += c0;
            sx += Q.X * c1;
            sy += Q.Y * c1;
            sw += c1;
            return rationeel_gemaakt(sx, sy, sw);
        }
    }
    if (vast_)
        return punt_vast(t, s);
    return punt_van_de_tabel(t, s);
}

// Kept apart from punt, so that its registers do not weigh on the path of order 2.
std::optional<Punt> Krommepunten::punt_vast(double t, int s)
{
    std::optional<Punt> q;
    if (s == vak_.s && (orde_ == 3 ? punt_in_vak<3>(t, q) : punt_in_vak<4>(t, q))) {
        monster_achter_ = true;
        achter_t_ = t;
        achter_s_ = s;
        return q;
    }
    q = punt_van_de_tabel(t, s);
    if (s != vak_.s)
        neem_vak(s);
    return q;
}

void Krommepunten::neem_monster(double t, int s)
{
    monster_achter_ = false;
    monster_->neem(t, s + 1);
}

// The coefficients come from the sample's approximation where that makes
// them certain, the others from their table entries one by one, so it is
// always the point of the table.
std::optional<Punt> Krommepunten::punt_van_de_tabel(double t, int s)
{
    BlossomMonster& monster = *monster_;
    monster_achter_ = false;
    monster.neem(t, s + 1);
    if (!monster.benaderd())
        return punt_->punt(monster.tabel().data(), s);
    for (int i = 0; (i = punt_->zekere_coefficienten(monster.benadering(), monster.relatieve_fout(),
                                                     monster.absolute_fout(), s, i)) < orde_;
         ++i)
        punt_->exacte_coefficient(i, monster.exacte_ingang(i), s);
    return punt_->punt_van_coefficienten(s);
}

// The segment's knot interval i = s + k - 1 as BlossomBasis plans it, when
// the sample just taken there placed its approximation straight and every
// knot of the interval's basis functions and every point of the window is
// there (so nothing is clamped or skipped).
void Krommepunten::neem_vak(int s)
{
    vak_.s = -1;
    const int k = orde_, i = s + k - 1;
    const BlossomMonster& monster = *monster_;
    if (s < 0 || s + k > static_cast<int>(punten_->size()) || i + k - 1 > m_ - 1 || !monster.benaderd() ||
        !monster.rekenaar().rechtstreeks_op(i, s + 1))
        return;
    const double* t = knopen_;
    for (int j = 1; j < k; ++j) {
        vak_.tl[j] = t[i + 1 - j];
        vak_.tr[j] = t[i + j];
        for (int r = 0; r < j; ++r)
            vak_.inv[j * (j - 1) / 2 + r] = 1.0 / (t[i + r + 1] - t[i + 1 - j + r]);
    }
    vak_.strikt = monster.rekenaar().strikt_stijgend();
    vak_.links = t[i];
    vak_.rechts = t[i + 1];
    vak_.grens = punt_->grens_voor_elk(monster.relatieve_fout(), monster.absolute_fout());
    vak_.w = gewichten_ + s;
    vak_.P = punten_->data() + s;
    vak_.s = s;
}

// BlossomBasis::bereken's recurrence, operation by operation, then
// zekere_coefficienten's first test and rationele_combinatie's sums, with
// every loop unrolled (so the values stay in registers).
template <int K>
bool Krommepunten::punt_in_vak(double t, std::optional<Punt>& uit) const
{
    const Vak& v = vak_;
    if (!(v.strikt ? (v.links < t && t < v.rechts) : (v.links <= t && t <= v.rechts)))
        return false;
    double rechts[K], links[K], N[K];
#pragma GCC unroll 4
    for (int j = 1; j < K; ++j) {
        rechts[j] = v.tr[j] - t;
        links[j] = t - v.tl[j];
    }
    N[0] = 1.0;
#pragma GCC unroll 4
    for (int j = 1; j < K; ++j) {
        const double* inv = &v.inv[j * (j - 1) / 2];
        double vorig = 0.0;
#pragma GCC unroll 4
        for (int r = 0; r < j; ++r) {
            const double n = N[r];
            N[r] = vorig + (rechts[r + 1] * inv[r]) * n;
            vorig = (links[j - r] * inv[r]) * n;
        }
        N[j] = vorig;
    }
    float c[K] = {};
    bool zeker = true;
#pragma GCC unroll 4
    for (int i = 0; i < K; ++i)
        zeker &= zeker::ver_van_grens(v.w[i] * N[i], v.grens, c[i]);
    if (!zeker)
        return false;
    double sx = 0, sy = 0, sw = 0;
#pragma GCC unroll 4
    for (int i = 0; i < K; ++i) {
        const double ci = c[i];
        sx += v.P[i].X * ci;
        sy += v.P[i].Y * ci;
        sw += ci;
    }
    uit = rationeel_gemaakt(sx, sy, sw);
    return true;
}
