#pragma once
#include <vector>

#include "blossom/BlossomRekenaar.h"

// One sample (u, ..., u) of a drawing loop: the approximation of its table
// with a bound on its error (BlossomRekenaar::benader_gelijk), and the table
// itself only when a result cannot be made certain from the approximation.
class BlossomMonster {
public:
    void bereid_voor(const std::vector<double>& knopen, int m, int k) { rekenaar_.bereid_voor(knopen, m, k); }
    void neem(double u, int begin)
    {
        u_ = u;
        begin_ = begin;
        tabel_klaar_ = false;
        benaderd_ = benaderen_ && rekenaar_.benader_gelijk(u, begin);
    }
    // The same sample without its approximation, for a caller that needs
    // none (order 2, which has none): only the table, when it is asked for.
    void neem_zonder_benadering(double u, int begin)
    {
        u_ = u;
        begin_ = begin;
        tabel_klaar_ = false;
        benaderd_ = false;
    }
    // Without the approximation every result comes from the table (for comparison).
    void zet_benaderen(bool aan) { benaderen_ = aan; }

    bool benaderd() const { return benaderd_; }
    const double* benadering() const { return rekenaar_.benadering(); }
    double relatieve_fout() const { return rekenaar_.relatieve_fout(); }
    double absolute_fout() const { return rekenaar_.absolute_fout(); }
    const BlossomRekenaar& rekenaar() const { return rekenaar_; }

    // Entry e of the sample's table, to the bit: from the table once it is
    // there, else by itself at O(k^2).
    double exacte_ingang(int e)
    {
        if (tabel_klaar_)
            return rekenaar_.tabel()[static_cast<std::size_t>(e)];
        return rekenaar_.exacte_ingang(u_, begin_, e);
    }

    // The table of the sample (k + 1 entries), evaluated at the first use.
    const std::vector<double>& tabel()
    {
        if (!tabel_klaar_) {
            rekenaar_.bereken_gelijk(u_, begin_);
            tabel_klaar_ = true;
        }
        return rekenaar_.tabel();
    }

private:
    BlossomRekenaar rekenaar_;
    double u_ = 0;
    int begin_ = 0;
    bool benaderen_ = true;
    bool benaderd_ = false;
    bool tabel_klaar_ = false;
};
