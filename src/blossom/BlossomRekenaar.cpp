#include "blossom/BlossomRekenaar.h"

#include <algorithm>
#include <cstring>

namespace {
bool zelfde(double a, double b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}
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
    if (k_ >= 2) {
        driehoek_.bereid_voor(k_);
        geheugen_.bereid_voor(k_);
        herhaald_.bereid_voor(k_);
    }
}

int BlossomRekenaar::nul_tabel()
{
    std::fill(tabel_.begin(), tabel_.end(), 0.0);
    return static_cast<int>(tabel_.size());
}

int BlossomRekenaar::bereken(const double* punten, int begin)
{
    if (k_ < 2 || m_ < 2)
        return nul_tabel();
    bool gelijk = true;
    for (int i = 1; i < k_ - 1 && gelijk; ++i)
        gelijk = zelfde(punten[i], punten[0]);
    if (gelijk)
        return bereken_gelijk(punten[0], begin);
    if (strikt_)
        return geheugen_.bereken(t_.data(), m_, punten, begin, tabel_.data());
    herhaald_.bereken(t_.data(), m_, punten, begin, tabel_.data());
    return k_ + 1;
}

int BlossomRekenaar::bereken_gelijk(double u, int begin)
{
    const int a = vorige_a0_;
    if (a > 0 && t_[a - 1] < u && u < t_[a] && driehoek_.heeft_plan(a, 0, begin)) {
        driehoek_.bereken_gelijk(u, tabel_.data());  // a sample beside the previous one
        tabel_[static_cast<std::size_t>(k_)] = 0.0;
        return k_;
    }
    if (k_ < 2 || m_ < 2)
        return nul_tabel();
    if (strikt_)
        return gelijk_strikt(u, begin);
    herhaald_.bereken_gelijk(t_.data(), m_, u, begin, tabel_.data());
    return k_ + 1;
}

// (u, ..., u) on strictly increasing knots, as the plain recursion evaluates
// it: u is either inside a knot interval (no run) or a knot (a run of one),
// and the sub-blossoms below are the nodes of de Boor's triangle. Samples
// inside the interval of the previous one reuse its plan (bereken_gelijk).
int BlossomRekenaar::gelijk_strikt(double u, int begin)
{
    const double* t = t_.data();
    const int k = k_;
    const int m = m_;
    std::fill(args_.begin(), args_.begin() + (k - 1), u);
    int g0 = k - 1;
    const int s = BlossomGeheugen::zoek_run(t, m, args_.data(), g0);
    if ((g0 > 0 && u >= t[m - 1]) || u <= t[0])
        return nul_tabel();
    if (g0 == k - 1 || s >= m || s - g0 - 1 < 0)
        return via_geheugen(args_.data(), begin);
    const int a0 = s - g0;
    if (!driehoek_.heeft_plan(a0, g0, begin) && !plan_strikt(a0, g0, begin))
        return via_geheugen(args_.data(), begin);
    vorige_a0_ = g0 == 0 ? a0 : 0;
    driehoek_.bereken_gelijk(u, tabel_.data());
    tabel_[static_cast<std::size_t>(k)] = 0.0;
    return k;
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
