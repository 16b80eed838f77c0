#pragma once
#include <vector>

#include "blossom/BlossomBasis.h"
#include "blossom/BlossomDriehoek.h"
#include "blossom/BlossomGeheugen.h"
#include "blossom/BlossomHerhaald.h"

// Evaluates blossom tables at polynomial cost, with buffers that are kept
// between evaluations, so a drawing loop allocates nothing per sample.
//
// With strictly increasing knots the tables are exactly those of the plain
// recursion on the knots, which locates the knots among the arguments by
// value: a list of equal arguments (a curve point, a blending value) runs
// through de Boor's triangle of shared sub-blossoms, any other list through
// the recursion with each distinct sub-blossom evaluated once.
//
// When knot values repeat, locating by value gives wrong tables. The window
// then names the segment: begin >= 0 means control points begin - 1 ...
// begin + k - 2, begin < 0 control points begin ... begin + k - 1, the
// window of segment (knot interval) w = first point + k - 1, and de Boor's
// scheme runs on that segment by knot index (BlossomHerhaald).
class BlossomRekenaar {
public:
    // Takes a copy of the knots t(0) ... t(m-1) and the order k for the
    // following evaluations.
    void bereid_voor(const std::vector<double>& knopen, int m, int k);

    // The table of punten(0 ... k-2) for the window begin, in tabel();
    // returns the number of entries of the table (k, or k + 1 with the spare
    // entry).
    int bereken(const double* punten, int begin);
    // The same for the arguments (u, ..., u).
    int bereken_gelijk(double u, int begin);

    // k + 1 entries; entry k is the spare one.
    const std::vector<double>& tabel() const { return tabel_; }
    bool strikt_stijgend() const { return strikt_; }
    // Whether the placement of the last approximation holds for every
    // parameter of knot interval i with the window begin (inside it on
    // strictly increasing knots, anywhere in it otherwise) and takes entry e
    // straight from basis value e: then benader_gelijk gives there the
    // values of BlossomBasis::bereken, unplaced.
    bool rechtstreeks_op(int i, int begin) const
    {
        return plaatsing_blijft_ && rechtstreeks_ && eerste_bron_ == 0 && plaatsing_interval_ == i &&
               plaatsing_begin_ == begin;
    }

    // The table of (u, ..., u) for the window begin at O(k^2) cost, as basis
    // values from the Cox-de Boor recurrence (BlossomBasis) placed where
    // bereken_gelijk places its entries, into benadering(): every entry e
    // lies within relatieve_fout() * benadering(e) + absolute_fout() of the
    // entry bereken_gelijk gives, and both are at least +0. False where the
    // table is not one of de Boor's triangle or no bound can be given, and
    // for order 2; then only bereken_gelijk tells the table.
    bool benader_gelijk(double u, int begin)
    {
        // A sample beside the previous one: the same placement, only the basis values anew.
        if (k_ >= 3 && m_ >= 2 && zelfde_plaatsing(u, begin)) {
            basis_.bereken(u, basiswaarden_.data());
            plaats();
            return true;
        }
        return benader_gelijk_geplaatst(u, begin);
    }
    const double* benadering() const { return benadering_uit_; }
    double relatieve_fout() const { return basis_.relatieve_fout(); }
    double absolute_fout() const { return basis_.absolute_fout(); }
    // Entry e of the table bereken_gelijk gives for (u, ..., u) and the
    // window begin, to the bit, at O(k^2); for where benader_gelijk applied.
    double exacte_ingang(double u, int begin, int e);
    // The table of punten(0 ... k-2) that bereken gives, approximated in the
    // same way and with the same bound, into benadering(): equal arguments
    // as benader_gelijk takes them; others only for the window of a segment
    // of the curve (1 <= begin <= m - 2k + 1) whose knot interval is not
    // empty and holds every argument. The polar form there is the piece's
    // on that interval, and its coefficients are the blossoms of the
    // interval's basis functions (BlossomBasis::bereken_pool), entry by
    // entry. False elsewhere; then only bereken tells the table.
    bool benader(const double* punten, int begin);

private:
    enum class Weg { Nul, Geheugen, Driehoek };
    int nul_tabel();
    // How bereken_gelijk evaluates (u, ..., u) on strictly increasing knots:
    // a zero table, the recursion (args_ then holds the arguments), or the
    // triangle, whose plan is then made.
    Weg weg_strikt(double u, int begin);
    bool plan_strikt(int a0, int g0, int begin);
    int via_geheugen(const double* punten, int begin);
    static bool gelijke_argumenten(const double* punten, int aantal);
    // Whether u has the root of the last approximation, which is kept for
    // the parameters of its knot interval that share it.
    bool zelfde_plaatsing(double u, int begin) const
    {
        if (!plaatsing_blijft_ || begin != plaatsing_begin_)
            return false;
        const double* t = t_.data();
        const int i = plaatsing_interval_;
        return strikt_ ? (t[i] < u && u < t[i + 1]) : (t[i] <= u && u <= t[i + 1]);
    }
    void onthoud_plaatsing(const BlossomDriehoek& driehoek, int interval, int eerste_blad, int begin, bool blijvend);
    void plaats()
    {
        if (rechtstreeks_) {
            benadering_uit_ = basiswaarden_.data() + eerste_bron_;
            return;
        }
        plaats_per_ingang();
    }
    void plaats_per_ingang();
    // benader_gelijk where the placement is to be found.
    bool benader_gelijk_geplaatst(double u, int begin);

    std::vector<double> t_;
    int m_ = 0;
    int k_ = 0;
    bool strikt_ = false;
    int vorige_a0_ = 0;  // root of the last plan inside a knot interval, 0 for none
    std::vector<double> tabel_;
    std::vector<double> args_;
    std::vector<int> ingang_;
    BlossomDriehoek driehoek_;
    BlossomGeheugen geheugen_;
    BlossomHerhaald herhaald_;
    BlossomBasis basis_;
    std::vector<double> basiswaarden_, benadering_;
    const double* benadering_uit_ = nullptr;
    // Where the basis values go: bron_(e) is the basis value of entry e, or
    // -1 for an entry that no leaf reaches; rechtstreeks when every entry e
    // is basis value e + eerste_bron_ (so none is left at 0).
    std::vector<int> bron_;
    bool rechtstreeks_ = false;
    int eerste_bron_ = 0;
    bool plaatsing_blijft_ = false;  // for the interval's other parameters too
    int plaatsing_interval_ = -1, plaatsing_begin_ = 0;
};
