#pragma once
#include <vector>

#include "blossom/BlossomRekenaar.h"
#include "geometry/Punt.h"

class KrommeToestand;

// Points of polar forms of the curve at arguments in one of its segments,
// as the Bézier points are: BlossomFunctie::bereken_punt of the table of
// blossom(punten, s + 1) from control point s on, to the bit. Where the
// approximation of the table applies (BlossomRekenaar::benader) and both
// coordinate sums round certainly, at O(k^2); otherwise from the table.
// The curve must not change until the next bereid_voor.
class BlossomPoolpunt {
public:
    void bereid_voor(const KrommeToestand& kromme);
    // The arguments punten(0 ... k-2), for the window of segment s.
    Punt punt(const double* punten, int s);
    // Without the approximation every point comes from its table (for comparison).
    void zet_benaderen(bool aan) { benaderen_ = aan; }
    // How many points since bereid_voor came from their tables.
    long uit_tabel() const { return uit_tabel_; }

private:
    bool zeker_punt(int s, Punt& uit) const;

    BlossomRekenaar rekenaar_;
    const std::vector<Punt>* punten_ = nullptr;
    int k_ = 0;
    int graad_ = -1;
    bool benaderen_ = true;
    long uit_tabel_ = 0;
};
