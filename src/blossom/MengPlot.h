#pragma once
#include <memory>
#include <optional>
#include <vector>

class BlossomFunctie;
class BlossomMonster;
class Tekenvlak;
struct Schatting;
struct TekenStijl;

// One repaint of the blending-function plots on the blending panel. The
// whole knot range t(0) ... t(m-1) runs from x = 0 to x = 1 000 000, a
// blending value 1 is y = 100. One polyline per control point runs on from
// the left virtual part through the real part (sampled while the curve is
// drawn, KrommeTekenaar) into the right virtual part; this object carries it
// from one part to the next, so the three are drawn in that order. Samples
// closer together than the panel's pixels are not drawn, so a curve of many
// knots plots as fast as the panel is wide.
class MengPlot {
public:
    MengPlot(const BlossomFunctie& b, Tekenvlak& paneel, const TekenStijl& stijl, float stap);
    ~MengPlot();

    void teken_linker_virtuele_mengfuncties();
    // The real part at one sample t of segment s, the drawing loop's sample.
    void meng_echt_deel(double t, int s, BlossomMonster& monster);
    void teken_rechter_virtuele_mengfuncties();

    // Whether the virtual parts may take their values from the O(k^2)
    // approximation of the tables where its rounding is certain (the
    // default); the plot is the same either way.
    void zet_benaderen(bool aan);

    // The values of the last sample, per control point.
    const std::vector<float>& mengwaarden()
    {
        neem_uitgesteld();
        return mengwaarden_;
    }

private:
    float bereken_mengpositie(double t) const;
    void plot_stap(int van, int tot);
    void maak_plaats(std::size_t plaatsen);
    void bereid_monster_voor();
    // mengwaarden(s + j) = table(j) x 100 x w(s + j) / deler for the entries
    // j of the sample whose control point exists, from its approximation;
    // false (and nothing set) when a rounding is not certain and the divisor
    // is not known to the bit (exacte_deler).
    bool zekere_mengwaarden(BlossomMonster& monster, int s, const Schatting& deler, bool exacte_deler);

    // The values of the real part at sample t of segment s, into mengwaarden_.
    void zet_echte_waarden(double t, int s, BlossomMonster& monster);
    // The values of the sample left for later, if there is one, with the plot's own monster.
    void neem_uitgesteld();

    struct Monster {
        double t;
        int s;
    };
    std::optional<Monster> uitgesteld_;  // a sample of the real part not drawn, its values not yet worked out
    bool monster_klaar_ = false;

    const BlossomFunctie& b_;
    Tekenvlak& paneel_;
    const TekenStijl& stijl_;
    float stap_;
    std::vector<float> mengwaarden_;
    std::vector<float> vorige_mengwaarden_;
    float vorige_x_ = 0;
    float huidige_x_ = 0;
    double halve_pixel_ = 0;                   // half a pixel of the panel along x, in its units
    std::unique_ptr<BlossomMonster> monster_;  // the samples of the virtual parts
    std::vector<float> zekere_waarden_;
};
