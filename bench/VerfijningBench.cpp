// Raising the order and removing a knot on rational curves of high order:
// the convex method of the editor beside the blossom method it replaced
// (Blossomverhoging.h), and as the yardstick the curve evaluated at 1024
// parameters by plain de Boor (DeBoor.h). The counter fout is how far the
// raised curve lies from the curve (de Boor of the tests, 16 samples an
// interval). The raise bounds that distance by the rounding of its points;
// Afstandscontrole times the distance measured on the curve, which the raise
// adds only where that bound is above 0.01 (far from the origin).
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "Blossomverhoging.h"
#include "DeBoor.h"
#include "geometry/KnoopIndeling.h"
#include "refinement/KnoopVerwijderen.h"
#include "refinement/KrommeAfstand.h"
#include "refinement/OrdeVerhogen.h"
#include "support/Krommen.h"

namespace {

// Eight segments of order k, weights 1/4 ... 4: the editor's open uniform
// layout (indeling 0) or k-fold end knots with 1 ... 7 between (indeling 1);
// with indeling 2 the open uniform layout on 2000 points.
Kromme proefkromme(int k, int indeling)
{
    const int punten = indeling == 2 ? 2000 : k + 7;
    std::vector<double> t = open_uniforme_knopen(punten + k, k);
    if (indeling == 1) {
        t.assign(static_cast<std::size_t>(k), 0.0);
        for (int i = 1; i <= 7; ++i)
            t.push_back(i);
        t.insert(t.end(), static_cast<std::size_t>(k), 8.0);
    }
    std::mt19937 toeval(static_cast<unsigned>(k));
    std::uniform_real_distribution<double> e(-2, 2);
    std::vector<double> w;
    for (int i = 0; i < punten; ++i)
        w.push_back(std::exp2(e(toeval)));
    return krommen::kromme(krommen::willekeurige_punten(toeval, punten), w, k, t);
}

void OrdeVerhogen(benchmark::State& state)
{
    const Kromme k = proefkromme(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    Krommeuitkomst v;
    for (auto _ : state)
        benchmark::DoNotOptimize(v = verhoog_orde(k));
    if (!v.kromme)
        state.SkipWithError(v.melding.c_str());
    else
        state.counters["fout"] = krommen::afstand(k, *v.kromme, 16);
}

void OrdeVerhogenBlossoms(benchmark::State& state)
{
    const Kromme k = proefkromme(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    std::optional<Kromme> v;
    for (auto _ : state)
        benchmark::DoNotOptimize(v = blossomverhoging::verhoog(k));
    state.counters["fout"] = v ? krommen::afstand(k, *v, 16) : INFINITY;
    state.counters["ongeldig"] = v ? 0 : 1;  // a weight of 0 or less, or a point beyond single precision
}

// The raise's own check alone: how far the raised curve lies from the curve.
void Afstandscontrole(benchmark::State& state)
{
    const Kromme k = proefkromme(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const Kromme hoger = *verhoog_orde(k).kromme;
    for (auto _ : state)
        benchmark::DoNotOptimize(grootste_afstand(k, hoger, k.domein_begin(), k.domein_einde()));
}

// The middle knot of the domain removed (or refused, after the same work).
void KnoopVerwijderen(benchmark::State& state)
{
    const Kromme k = proefkromme(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const int index = static_cast<int>(k.knopen.size()) / 2;  // in the domain
    for (auto _ : state)
        benchmark::DoNotOptimize(verwijder_knoop(k, index));
}

void DeBoorKromme(benchmark::State& state)
{
    const Kromme k = proefkromme(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    const DeBoor d(k.knopen, k.orde, k.punten, k.gewichten);
    for (auto _ : state)
        for (int i = 0; i < 1024; ++i) {
            const int s = i % 8;  // the first eight segments
            const double a = k.knopen[static_cast<std::size_t>(k.orde - 1 + s)];
            const double b = k.knopen[static_cast<std::size_t>(k.orde + s)];
            benchmark::DoNotOptimize(d.punt(a + (b - a) * (i / 8) / 128.0, s));
        }
}

[[maybe_unused]] const bool naast_elkaar = [] {
    for (int indeling : {0, 1, 2})
        for (int k : indeling == 2 ? std::vector<int>{10, 99} : std::vector<int>{4, 10, 20, 30, 50, 75, 99})
            for (const auto& [naam, functie] : {std::pair{"OrdeVerhogen", &OrdeVerhogen},
                                                {"Afstandscontrole", &Afstandscontrole},
                                                {"OrdeVerhogenBlossoms", &OrdeVerhogenBlossoms},
                                                {"KnoopVerwijderen", &KnoopVerwijderen},
                                                {"DeBoorKromme", &DeBoorKromme}})
                benchmark::RegisterBenchmark(naam, functie)
                    ->Args({k, indeling})
                    ->ArgNames({"k", "indeling"})
                    ->Unit(benchmark::kMillisecond);
    return true;
}();

}  // namespace
