#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "geometry/Punt.h"
#include "platform/Kleur.h"

class ModelOmgeving;
class BlossomRekenaar;
class BlossomKrommepunt;
class VerfijndeKromme;

// The curve engine: evaluates the curve by blossoming (polar forms) over the
// knot vector, draws it, plots the blending functions, picks a curve
// parameter from a click and inserts knots. It reads points, knots and
// weights afresh from the editor for every evaluation.
//
// A coefficient table has entries 0 ... k: entry j is the coefficient of the
// j-th control point of a window of k consecutive points (entry k is spare).
class BlossomFunctie {
public:
    explicit BlossomFunctie(ModelOmgeving& omgeving);
    ~BlossomFunctie();

    float stap = 0.2f;  // parameter step of curve and blending sampling

    // The polar form at punten(0 ... k-2) as coefficients of the window given by begin,
    // at polynomial cost. With strictly increasing knots it is exactly the table of
    // blossom_referentie; with repeated knot values, which the plain recursion cannot
    // place, the knots are located by index from the window (BlossomRekenaar).
    std::vector<double> blossom(const std::vector<double>& punten, int begin) const;
    // The same by the plain recursion on the knots; kept as the reference.
    std::vector<double> blossom_referentie(const std::vector<double>& punten, int begin) const;

    void teken_spline();
    void teken_spline_in_kleur(int beginsegment, int eindsegment);
    void teken_linker_virtuele_mengfuncties();
    void teken_rechter_virtuele_mengfuncties();
    // Sum of tabel(j) * P(begin_index + j), without weights, not made whole.
    Punt bereken_punt(const std::vector<double>& tabel, int begin_index) const;
    // Knot insertion and halving keep the curve; both say so and change
    // nothing when the result cannot be stored. True when the curve was refined.
    bool maak_spline(double t);
    double zoek_twaarde(const Punt& p);
    bool splits_in_helft();

    // State kept between calls, readable for tests.
    const std::vector<Punt>& monsterpunten() const { return monsterpunten_; }
    double monsterstap() const { return monsterstap_; }
    const std::vector<float>& mengwaarden() const { return mengwaarden_; }

private:
    std::vector<double> referentie_stap(const std::vector<double>& punten, int begin,
                                        int diepte) const;
    static std::vector<double> combineer_tabellen(const std::vector<double>& P,
                                                  const std::vector<double>& Q, int n, double a,
                                                  double b);
    float bereken_mengpositie(double t) const;
    void bemonster_kromme();
    bool bewaar_verfijning(const VerfijndeKromme& kromme, const std::string& handeling);
    void plot_stap(int van, int tot);
    // The blending plot of the real part at sample t of segment s, with its table.
    void meng_echt_deel(double t, int s, const std::vector<double>& tabel);

    // The curve point at t with the window of segment s, from the drawing
    // evaluator; nothing when the weights cancel.
    std::optional<Punt> kromme_punt(double t, int s);
    void bereid_voor_tekenen();
    void dikke_lijn(const Punt& van, const Punt& naar, Kleur kleur);

    ModelOmgeving& omgeving_;

    // Reusable evaluation buffers: one for the public blossom, one for the
    // drawing loops, so that a drawing run allocates nothing per sample.
    std::unique_ptr<BlossomRekenaar> rekenaar_;
    std::unique_ptr<BlossomRekenaar> teken_rekenaar_;
    std::unique_ptr<BlossomKrommepunt> teken_punt_;

    // Blending panel state, carried from one plot to the next in one repaint.
    std::vector<float> mengwaarden_;
    std::vector<float> vorige_mengwaarden_;
    float vorige_x_ = 0;
    float huidige_x_ = 0;

    // Picking samples.
    float zoekstap_ = static_cast<float>(1.0 / 9.0);
    std::vector<Punt> monsterpunten_;
    double monsterstap_ = 0;
    float zoekmarge_ = 500;
};
