#pragma once
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "blossom/BasisFuncties.h"
#include "geometry/TekenStijl.h"

class KrommeToestand;
class Tekenvlak;
struct TekenStijl;

// The plot of the basis-function window: the functions of all control
// points over the whole knot range, each in its point's colour, with axes,
// the knot values as ticks, the domain marked, the sum of the functions as
// a line of its own and a cursor at a parameter. One function can be
// highlighted (the others fade). Draws on any surface, in its own
// coordinates, with margins measured in pixels.
class BasisPlot {
public:
    BasisPlot(const KrommeToestand& kromme, const TekenStijl& stijl) : kromme_(kromme), stijl_(stijl), basis_(kromme) {}

    // Knot values and function values to surface coordinates and back.
    struct Schaal {
        double links = 0, rechts = 0, onder = 0, boven = 0;  // the plot area
        double t0 = 0, t1 = 1, laagste = 0, hoogste = 1;     // what it spans
        double ux = 1, uy = 1;                               // one pixel
        double x(double t) const { return links + (t - t0) / (t1 - t0) * (rechts - links); }
        double y(double v) const { return onder + (v - laagste) / (hoogste - laagste) * (boven - onder); }
        double t(double x) const { return t0 + (x - links) / (rechts - links) * (t1 - t0); }
        double v(double y) const { return laagste + (y - onder) / (boven - onder) * (hoogste - laagste); }
    };

    // One sample of the shown functions at t; the samples run interval by
    // interval, so two at one knot show a jump there.
    struct Monster {
        double t = 0;
        std::vector<double> waarden;
        int interval = 0;  // the knot interval q it was taken in
    };
    struct Plot {
        Schaal schaal;
        std::vector<Monster> monsters;
    };

    // The plot on this surface; nothing while the curve cannot be evaluated
    // or the surface is too small to hold it.
    std::optional<Plot> bereken(const Tekenvlak& vlak) const;

    // The plot without its cursor kept as the surface's layers: layer 0
    // without a highlight, layer 1 with every function faded, layer 2 with
    // one function highlighted (the others faded); with what they were drawn
    // from (the knots, weights and order, not the points; the style, the
    // surface's size and scale) and the points of the sum line.
    struct Laag {
        bool bewaard = false;     // the picture shown was drawn over a kept layer
        bool bijgewerkt = false;  // a weight or knot changed, and only its strip was drawn anew
        std::vector<double> sleutel;
        TekenStijl stijl;
        Schaal schaal;
        std::vector<std::pair<double, double>> som;  // (t, sum) at every sample
        std::vector<int> som_interval;               // the knot interval of each
        std::vector<double> som_hoogste;             // the highest function value at each
        bool gewoon = false;                         // layer 0 holds the plot without a highlight
        bool vervaagd = false;                       // layer 1 holds the plot with every function faded
        std::optional<int> gemarkeerd;               // layer 2 holds the plot with this function highlighted
    };

    // With a layer given: while all it was drawn from stays, a kept layer
    // shows again and only the cursor is drawn over it, the same picture as
    // a whole drawing; a highlight of another function is drawn over the
    // faded layer anew only where that function is not 0 (and all else
    // there too). Otherwise the whole plot is drawn and kept.
    void teken(Tekenvlak& vlak, std::optional<int> gemarkeerd, std::optional<double> cursor,
               Laag* laag = nullptr) const;
    // The function whose line passes within a few pixels of (x, y); in the
    // scale of the layer while it holds what it was drawn from.
    std::optional<int> functie_bij(const Tekenvlak& vlak, double x, double y, const Laag* laag = nullptr) const;

private:
    // Ranges of function indices, first and last.
    using Reeksen = std::vector<std::pair<int, int>>;
    std::vector<double> sleutel(const Tekenvlak& vlak) const;
    bool cursor_op_domeinlijn(const Schaal& s, std::optional<double> cursor) const;
    bool over_laag(Tekenvlak& vlak, Laag& laag, std::optional<int> gemarkeerd) const;
    std::optional<int> functie_bij(const Schaal& s, double x, double y) const;
    std::optional<Schaal> heel(Tekenvlak& vlak, std::optional<int> gemarkeerd, std::optional<double> cursor, Laag* laag,
                               std::vector<double> nu) const;
    bool in_delen(Tekenvlak& vlak, Laag& laag, int nieuw) const;
    bool bewaar_heel(Tekenvlak& vlak, Laag& laag, const Plot& plot, const std::vector<std::pair<double, double>>& som,
                     std::optional<int> gemarkeerd, std::optional<double> cursor, std::vector<double> nu) const;
    bool over_cursor(Tekenvlak& vlak, const Laag& laag, std::optional<int> gemarkeerd,
                     std::optional<double> cursor) const;
    bool over_domeinlijn(Tekenvlak& vlak, const Laag& laag, std::optional<int> gemarkeerd, double cursor) const;
    bool teken_strook(Tekenvlak& vlak, const Laag& laag, int nummer, double van, double tot,
                      std::optional<int> gemarkeerd, std::optional<double> cursor) const;
    bool kan_in_delen() const;
    double hoogste_waarde(const Monster& m) const;
    bool bijwerken(Tekenvlak& vlak, Laag& laag, std::optional<int> gemarkeerd, const std::vector<double>& nu) const;
    std::optional<std::pair<double, double>> veranderd_bereik(const std::vector<double>& oud,
                                                              const std::vector<double>& nu) const;
    void tekens_bereik(Tekenvlak& vlak, const Schaal& s, const std::vector<double>& oud, double& van,
                       double& tot) const;
    bool som_bijwerken(Laag& laag, double van, double tot) const;
    void zet_letters(Tekenvlak& vlak) const;
    Kleur functiekleur(int i, std::optional<int> gemarkeerd) const;
    void teken_plot(Tekenvlak& vlak, const Schaal& s, const std::vector<Monster>& monsters,
                    const std::vector<std::pair<double, double>>& som, std::optional<int> gemarkeerd,
                    const Reeksen& functies, std::optional<double> cursor) const;
    int stappen(const Schaal& schaal, int q) const;
    // The samples of these intervals: copied from the whole plot's while its layers are drawn.
    std::vector<Monster> monsters_van(const Schaal& schaal, const std::vector<int>& intervallen) const;
    std::vector<Monster> bemonster(const Schaal& schaal, const std::vector<int>& intervallen) const;
    void teken_assen(Tekenvlak& vlak, const Schaal& s) const;
    // A knot value's tick under the axis, and its label where one is written.
    struct Knoopteken {
        double x = 0;
        Kleur kleur = 0;
        std::string tekst;
        std::optional<double> links;  // where the label starts; none where it is left out
        bool operator==(const Knoopteken&) const = default;
    };
    std::vector<Knoopteken> knooptekens(const Schaal& s, const double* knopen, int m) const;
    double knooplabel_y(const Schaal& s) const;
    void teken_knopen(Tekenvlak& vlak, const Schaal& s) const;
    void teken_domein(Tekenvlak& vlak, const Schaal& s, std::optional<double> cursor) const;
    void teken_functies(Tekenvlak& vlak, const Schaal& s, const std::vector<Monster>& monsters,
                        std::optional<int> gemarkeerd, const Reeksen& functies) const;
    std::vector<std::pair<double, double>> som(const std::vector<Monster>& monsters) const;
    void teken_som(Tekenvlak& vlak, const Schaal& s, const std::vector<std::pair<double, double>>& som) const;
    void teken_cursor(Tekenvlak& vlak, const Schaal& s, double t) const;

    const KrommeToestand& kromme_;
    const TekenStijl& stijl_;
    BasisFuncties basis_;
    mutable const Plot* heel_plot_ = nullptr;  // the whole plot while bewaar_heel draws its layers
};

// Function i highlighted on the canvas: the segments of its support in its
// colour, and a ring around its control point.
void teken_basis_markering(Tekenvlak& doek, const KrommeToestand& kromme, const TekenStijl& stijl, float stap, int i);
