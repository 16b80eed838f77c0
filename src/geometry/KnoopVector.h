#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/Tekenvlak.h"

class Tekenvlak;
struct TekenStijl;

// Where the knot strip draws: its base line runs from x = breedtestap / 2
// over vectorlengte strip units at height hoogte (which grows with the
// presentation size).
struct StrookMaat {
    static constexpr float standaard_breedtestap = 2000;
    float breedtestap = standaard_breedtestap;
    float vectorlengte = 0;
    float hoogte = 500;

    // The layout for a strip this wide: a margin of half the step at each
    // end (less on a strip narrower than two steps, so the line never runs
    // backwards), the base line between them.
    void volg_breedte(double breedte)
    {
        const double b = breedte > 0 ? breedte : 0;
        breedtestap = static_cast<float>(b < 2 * standaard_breedtestap ? b / 2 : standaard_breedtestap);
        vectorlengte = static_cast<float>(b - breedtestap);
    }
};

// Knots the strip draws at one place: a run of consecutive knots t(eerste)
// ... t(laatste), each within a quarter of the knot radius of the first on
// the strip (equal knots, and those a millionth apart). The strip shows the
// run as a stack with its multiplicity.
struct KnoopStapel {
    int eerste = 0;
    int laatste = 0;
    int veelvoud() const { return laatste - eerste + 1; }
    bool bevat(int index) const { return index >= eerste && index <= laatste; }
};

// The knot vector t(0) ... t(m-1), m = knopenlengte, with one spare entry at
// index m that no layout treats as a knot. Layouts and segments take the
// order k (and the index n of the last point) of the curve they belong to.
class KnoopVector {
public:
    bool openuniform = false;
    int knopenlengte() const { return knopenlengte_; }

    void zet_knoop(int index, double waarde);
    void zet_open_uniform(int orde);
    // Where vector(0), vector(1), ... run along the knots; lengte becomes the
    // number of leading values matching consecutive knots.
    int vergelijk_vector(int& lengte, const double* vector) const;
    // Number (from 1) of the segment containing t, on a curve of this
    // order whose last point has index graad.
    int geef_segment(double t, int orde, int graad) const;
    double knoop(int index) const;
    void dimensioneer_knopenvector(int aantal);
    // Inserts t in sorted place; an existing value goes in a millionth above
    // it, and t then holds the shifted value.
    void voeg_knooppunt_toe(double& t);
    // The value voeg_knooppunt_toe stores for t among the knots t(0) ... t(m-1):
    // t, raised by a millionth at every knot equal to it, in order.
    static double ingevoegde_waarde(const double* knopen, int m, double t);
    static constexpr double miljoenste = 0.000001;
    void zet_uniform(int orde);
    void restart() { knopenlengte_ = 0; }

    // The knot strip: the base line, the knots of a curve of this order
    // (virtual ones in their colour) with ticks at the averages of k - 1
    // consecutive knots; the knot nearest to strip position X, and a knot
    // placed at X between its neighbours. The base line is drawn vergroting
    // times as wide at a presentation size.
    void teken_lijn(Tekenvlak& strook, const StrookMaat& maat, double vergroting = 1) const;
    void teken_vector(Tekenvlak& strook, const StrookMaat& maat, int orde, const TekenStijl& stijl) const;
    // The height of the strip, in twips: its base line, and below it room
    // for the knots and the multiplicities of its stacks.
    static double strookhoogte(const StrookMaat& maat, const TekenStijl& stijl);
    int zoek_knooppunt(float X, const StrookMaat& maat) const;
    // vangst: within this many strip units of a neighbour the knot goes onto it (a stack).
    void plaats_knooppunt(float X, int index, const StrookMaat& maat, double vangst = 0);

    // The stacks of the strip from left to right, for knots of radius straal.
    std::vector<KnoopStapel> stapels(const StrookMaat& maat, double straal) const;
    // The stack of knot index.
    KnoopStapel stapel_van(int index, const StrookMaat& maat, double straal) const;
    // The stack drawn under strip position X (within two and a half radii
    // of it); nothing when no knot is there.
    std::optional<KnoopStapel> stapel_onder(float X, const StrookMaat& maat, double straal) const;
    // Of a stack, the knot a drag in richting (> 0 right, < 0 left) can
    // move: the last knot to the right, the first to the left, never the
    // first or last knot of the vector, which stay where they are.
    static int beweegbare_knoop(const KnoopStapel& stapel, int knopenlengte, int richting);

    // The strip position of a knot value, and the baseline of the row under
    // the knots where a stack's multiplicity is written.
    double strook_x(double waarde, const StrookMaat& maat) const;
    // Where a multiplicity label (tekst, in the strip's text size now set) of
    // a stack at strip position x goes: x1, y1 the left end of its baseline,
    // centred under the stack; x2, y2 its right end and its bottom.
    static Vak veelvoud_plek(const Tekenvlak& strook, const StrookMaat& maat, double x, double straal,
                             const std::string& tekst);

    // Entries 0 ... m (the knots and the spare entry).
    const std::vector<double>& waarden() const { return knoopwaarden_; }

private:
    void neem_over(const std::vector<double>& knopen);
    void teken_stapels(Tekenvlak& strook, const StrookMaat& maat, int orde, const TekenStijl& stijl) const;
    double strook_waarde(double x, const StrookMaat& maat) const;

    int knopenlengte_ = 0;
    std::vector<double> knoopwaarden_;
};
