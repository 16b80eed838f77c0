#pragma once
#include <random>
#include <string>
#include <vector>

#include "blossom/BlossomKrommepunt.h"
#include "blossom/BlossomRekenaar.h"
#include "support/ModelOpstelling.h"

// A random rational curve of order k in a model of its own, with the
// evaluators of the drawing loops prepared for it.
class Proefkromme {
public:
    enum class Knopen { Uniform, Willekeurig, OpenUniform, Dubbel, Drievoudig, Geklemd };
    static constexpr int soorten = 6;

    Proefkromme(std::mt19937& gen, int k, Knopen soort);

    double getal(double a, double b);
    int geheel(int a, int b);
    double knoop(int i) const { return t[static_cast<std::size_t>(i)]; }
    // The weights w into the model, and the evaluators prepared again.
    void zet_gewichten();
    // A value halfway between two neighbouring 32-bit floats.
    double grens();

    std::mt19937& gen;
    ModelOpstelling o;
    int k, n = 0, m = 0, N = 0;
    std::vector<double> t, w;
    BlossomRekenaar rekenaar;
    BlossomKrommepunt punt;

private:
    std::vector<double> maak_knopen(int aantal, Knopen soort);
    void herhaal(std::vector<double>& u, Knopen soort);
    bool bruikbaar(const std::vector<double>& u) const;
};

// A check of the drawing loops' O(k^2) approximation of the blossom tables
// (BlossomRekenaar::benader_gelijk) against the tables themselves, on random
// rational curves of orders 2 to 40 with strictly increasing, open-uniform,
// double, triple and clamped knots, at random samples of every window the
// drawing uses: the curve's segments and the blending plot's left and right
// stretches. Per sample:
//
// - every entry of the table lies within the bound the approximation states,
//   and one entry evaluated by itself is the table's to the bit;
// - the curve point from the approximation, with every coefficient that it
//   leaves open taken from its table entry, is to the bit the point of the
//   table (and nothing where the table gives nothing);
// - a blending value (table x 100 x w / divisor, for the largest weight and
//   for the weighted sum of the window) that it makes certain is, to the
//   bit, the value of the table.
//
// Some weights are chosen to put a product right on a rounding boundary of
// 32-bit floats, where only the table can tell the result. Shared by the
// test (a short run) and the benchmark (millions of samples).
struct BenaderingsUitslag {
    long monsters = 0;        // samples taken
    long benaderd = 0;        // of which the approximation applied
    long punten = 0;          // curve points tried from it
    long zekere_punten = 0;   // of which certain without a table entry
    long waarden = 0;         // blending values tried from it
    long zekere_waarden = 0;  // of which certain
    long grens_punten = 0;    // points with a weight on a rounding boundary
    long zekere_grens_punten = 0;
    long grens_waarden = 0;  // blending values on a rounding boundary
    long zekere_grens_waarden = 0;
    long fouten = 0;
    double grootste_verhouding = 0;  // largest |table - approximation| / bound
    std::string eerste_fout;
};

BenaderingsUitslag toets_benadering(unsigned zaad, long monsters);
