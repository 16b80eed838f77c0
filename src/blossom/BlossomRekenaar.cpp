#include "blossom/BlossomRekenaar.h"

#include <algorithm>
#include <cstring>

namespace {
bool zelfde(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }
}  // namespace

void BlossomRekenaar::bereid_voor(const std::vector<double>& knopen, int m, int k)
{
    m_ = std::clamp(m, 0, static_cast<int>(knopen.size()));
    k_ = k;
    t_.assign(knopen.begin(), knopen.begin() + m_);
    strikt_ = true;
    for (int i = 0; i + 1 < m_ && strikt_; ++i)
        strikt_ = t_[static_cast<std::size_t>(i)] < t_[static_cast<std::size_t>(i) + 1];
    const auto plaatsen = static_cast<std::size_t>(std::max(k_, 0)) + 1;
    tabel_.assign(plaatsen, 0.0);
    args_.resize(plaatsen);
    ingang_.resize(plaatsen);
    vorige_a0_ = 0;
    plaatsing_blijft_ = false;
    basiswaarden_.resize(plaatsen);
    benadering_.resize(plaatsen);
    if (k_ >= 2) {
        driehoek_.bereid_voor(k_);
        geheugen_.bereid_voor(k_);
        herhaald_.bereid_voor(k_);
        basis_.bereid_voor(k_);
    }
    benadering_uit_ = benadering_.data();
}

int BlossomRekenaar::nul_tabel()
{
    std::fill(tabel_.begin(), tabel_.end(), 0.0);
    return static_cast<int>(tabel_.size());
}

bool BlossomRekenaar::gelijke_argumenten(const double* punten, int aantal)
{
    for (int i = 1; i < aantal; ++i)
        if (!zelfde(punten[i], punten[0]))
            return false;
    return true;
}

int BlossomRekenaar::bereken(const double* punten, int begin)
{
    if (k_ < 2 || m_ < 2)
        return nul_tabel();
    if (gelijke_argumenten(punten, k_ - 1))
        return bereken_gelijk(punten[0], begin);
    if (strikt_)
        return geheugen_.bereken(t_.data(), m_, punten, begin, tabel_.data());
    herhaald_.bereken(t_.data(), m_, punten, begin, tabel_.data());
    return k_ + 1;
}

int BlossomRekenaar::bereken_gelijk(double u, int begin)
{
    if (k_ < 2 || m_ < 2)
        return nul_tabel();
    if (!strikt_) {
        herhaald_.bereken_gelijk(t_.data(), m_, u, begin, tabel_.data());
        return k_ + 1;
    }
    switch (weg_strikt(u, begin)) {
        case Weg::Nul:
            return nul_tabel();
        case Weg::Geheugen:
            return via_geheugen(args_.data(), begin);
        case Weg::Driehoek:
            break;
    }
    driehoek_.bereken_gelijk(u, tabel_.data());
    tabel_[static_cast<std::size_t>(k_)] = 0.0;
    return k_;
}

// (u, ..., u) on strictly increasing knots, as the plain recursion evaluates
// it: u is either inside a knot interval (no run) or a knot (a run of one),
// and the sub-blossoms below are the nodes of de Boor's triangle. Samples
// inside the interval of the previous one reuse its plan.
BlossomRekenaar::Weg BlossomRekenaar::weg_strikt(double u, int begin)
{
    const double* t = t_.data();
    const int k = k_;
    const int m = m_;
    const int a = vorige_a0_;
    if (a > 0 && t[a - 1] < u && u < t[a] && driehoek_.heeft_plan(a, 0, begin))
        return Weg::Driehoek;  // a sample beside the previous one
    std::fill(args_.begin(), args_.begin() + (k - 1), u);
    int g0 = k - 1;
    const int s = BlossomGeheugen::zoek_run(t, m, args_.data(), g0);
    if ((g0 > 0 && u >= t[m - 1]) || u <= t[0])
        return Weg::Nul;
    if (g0 == k - 1 || s >= m || s - g0 - 1 < 0)
        return Weg::Geheugen;
    const int a0 = s - g0;
    if (!driehoek_.heeft_plan(a0, g0, begin) && !plan_strikt(a0, g0, begin))
        return Weg::Geheugen;
    vorige_a0_ = g0 == 0 ? a0 : 0;
    return Weg::Driehoek;
}

// The triangle's root (a0, g0) lies on knot interval a0 - 1, whose basis
// function r belongs to the leaf r - g0 (with g0 = 1, u is the knot t(a0)
// and basis function 0 vanishes there).
bool BlossomRekenaar::benader_gelijk_geplaatst(double u, int begin)
{
    // The table of order 2 is two quotients: cheaper than any approximation.
    if (k_ < 3 || m_ < 2)
        return false;
    const BlossomDriehoek* driehoek = &driehoek_;
    int interval = 0, eerste_blad = 0;
    bool blijvend = false;
    if (strikt_) {
        if (weg_strikt(u, begin) != Weg::Driehoek)
            return false;
        interval = driehoek_.a0() - 1;
        eerste_blad = driehoek_.g0();
        blijvend = eerste_blad == 0;  // every parameter inside the interval has this root
    } else {
        interval = herhaald_.plan_gelijk(t_.data(), m_, u, begin);
        if (interval < 0)
            return false;
        driehoek = &herhaald_.driehoek();
        const int p = begin >= 0 ? begin - 1 : begin;
        blijvend = interval == p + k_ - 1;  // the window's own interval, taken whenever u lies in it
    }
    if (!basis_.heeft_plan(t_.data(), interval) && !basis_.plan(t_.data(), m_, interval))
        return false;
    if (!basis_.binnen(u))
        return false;
    onthoud_plaatsing(*driehoek, interval, eerste_blad, begin, blijvend);
    basis_.bereken(u, basiswaarden_.data());
    plaats();
    return true;
}

bool BlossomRekenaar::benader(const double* punten, int begin)
{
    if (k_ < 2 || m_ < 2)
        return false;
    if (gelijke_argumenten(punten, k_ - 1))
        return benader_gelijk(punten[0], begin);
    const int w = begin + k_ - 2;  // the segment's knot interval
    if (begin < 1 || w > m_ - k_ - 1 || !(t_[static_cast<std::size_t>(w)] < t_[static_cast<std::size_t>(w) + 1]))
        return false;
    if (!basis_.heeft_plan(t_.data(), w)) {
        plaatsing_blijft_ = false;  // the placement kept belongs to the interval planned before
        if (!basis_.plan(t_.data(), m_, w))
            return false;
    }
    if (!basis_.binnen(punten))
        return false;
    basis_.bereken_pool(punten, basiswaarden_.data());
    benadering_uit_ = basiswaarden_.data();
    return true;
}

double BlossomRekenaar::exacte_ingang(double u, int begin, int e)
{
    BlossomDriehoek* driehoek = &driehoek_;
    bool driehoek_gevonden = k_ >= 2 && m_ >= 2;
    if (driehoek_gevonden && strikt_) {
        driehoek_gevonden = weg_strikt(u, begin) == Weg::Driehoek;
    } else if (driehoek_gevonden) {
        driehoek_gevonden = herhaald_.plan_gelijk(t_.data(), m_, u, begin) >= 0;
        driehoek = &herhaald_.driehoek();
    }
    if (!driehoek_gevonden) {
        bereken_gelijk(u, begin);
        return tabel_[static_cast<std::size_t>(e)];
    }
    const int blad = driehoek->blad_van_ingang(e);
    return blad < 0 ? 0.0 : driehoek->blad_gelijk(u, blad);
}

// The entries of the basis values as the triangle places its leaves: the
// plan places leaf numbers (plus one, so that 0 stays "no leaf").
void BlossomRekenaar::onthoud_plaatsing(const BlossomDriehoek& driehoek, int interval, int eerste_blad, int begin,
                                        bool blijvend)
{
    const auto k = static_cast<std::size_t>(k_);
    for (std::size_t l = 0; l < k; ++l)
        basiswaarden_[l] = static_cast<double>(l + 1);
    driehoek.verdeel(basiswaarden_.data(), benadering_.data());
    bron_.resize(k);
    rechtstreeks_ = true;
    for (std::size_t e = 0; e < k; ++e) {
        const int blad = static_cast<int>(benadering_[e]) - 1;
        bron_[e] = blad < 0 ? -1 : blad + eerste_blad;
        rechtstreeks_ = rechtstreeks_ && bron_[e] >= 0 && bron_[e] == bron_[0] + static_cast<int>(e);
    }
    eerste_bron_ = bron_[0];
    plaatsing_blijft_ = blijvend;
    plaatsing_interval_ = interval;
    plaatsing_begin_ = begin;
}

void BlossomRekenaar::plaats_per_ingang()
{
    for (std::size_t e = 0; e < bron_.size(); ++e)
        benadering_[e] = bron_[e] < 0 ? 0.0 : basiswaarden_[static_cast<std::size_t>(bron_[e])];
    benadering_uit_ = benadering_.data();
}

// Where the leaves land as the recursion's base case finds them: by their
// first knot among the knots of the window. False when two leaves would
// share an entry (a window below 0 that misses them); the recursion then
// adds them up itself.
bool BlossomRekenaar::plan_strikt(int a0, int g0, int begin)
{
    const int k = k_, m = m_;
    const int q = k - 1 - g0;
    int op_laatste = 0;
    for (int l = 0; l <= q; ++l) {
        const int a = a0 - q + l;
        const int j = a - begin;
        const bool gevonden = j >= 0 && j < k && a > 0 && a < m;
        int e;
        if (begin < 0)
            e = gevonden ? j - 1 : k - 1;
        else
            e = gevonden ? j : -1;
        if (e == k - 1 && !BlossomDriehoek::blad_is_nul(a, k, m))
            ++op_laatste;
        ingang_[static_cast<std::size_t>(l)] = e;
    }
    if (op_laatste > 1)
        return false;
    driehoek_.plan(t_.data(), m, a0, g0, begin, ingang_.data());
    return true;
}

int BlossomRekenaar::via_geheugen(const double* punten, int begin)
{
    return geheugen_.bereken(t_.data(), m_, punten, begin, tabel_.data());
}
