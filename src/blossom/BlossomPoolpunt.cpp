#include "blossom/BlossomPoolpunt.h"

#include "blossom/Poolpunt.h"
#include "blossom/ZekereAfronding.h"
#include "curve/KrommeToestand.h"

void BlossomPoolpunt::bereid_voor(const KrommeToestand& kromme)
{
    k_ = kromme.c.orde;
    graad_ = kromme.c.graad();
    punten_ = &kromme.c.alle_punten();
    rekenaar_.bereid_voor(kromme.vec.waarden(), kromme.vec.knopenlengte(), k_);
    uit_tabel_ = 0;
}

Punt BlossomPoolpunt::punt(const double* punten, int s)
{
    Punt p;
    if (benaderen_ && rekenaar_.benader(punten, s + 1) && zeker_punt(s, p))
        return p;
    ++uit_tabel_;
    const int grootte = rekenaar_.bereken(punten, s + 1);
    return lineair_punt(*punten_, graad_, rekenaar_.tabel().data(), std::min(k_, grootte), s);
}

// Each coordinate is a sum of terms P * N(j) of both signs, added in order;
// its bound covers both evaluations' terms and sums. The float is certain
// when every value within the bound rounds to it, which also fixes its sign.
bool BlossomPoolpunt::zeker_punt(int s, Punt& uit) const
{
    const double* N = rekenaar_.benadering();
    const double rel = rekenaar_.relatieve_fout(), abs = rekenaar_.absolute_fout();
    zeker::Som sx, sy;
    for (int j = 0; j < k_; ++j) {
        const int i = j + s;
        if (i > graad_ || i < 0)
            continue;
        const Punt& P = (*punten_)[static_cast<std::size_t>(i)];
        sx.tel(zeker::maal({N[j], rel, abs}, P.X));
        sy.tel(zeker::maal({N[j], rel, abs}, P.Y));
    }
    return zeker::som_als_float(sx.schatting(), uit.X) && zeker::som_als_float(sy.schatting(), uit.Y);
}
