// One curve point: the blossom table at (t, ..., t) and its rational
// combination by zoek_coord, against a plain de Boor evaluation of the same
// curve point (homogeneous coordinates, O(k^2)) written here as the yardstick.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <random>
#include <utility>
#include <vector>

#include "blossom/BlossomKrommepunt.h"
#include "blossom/BlossomMonster.h"
#include "blossom/BlossomRekenaar.h"
#include "blossom/Krommepunten.h"
#include "DeBoor.h"
#include "support/BenaderingsProef.h"
#include "support/ModelOpstelling.h"

namespace {

// A curve of order k with 2k points (k + 1 segments), uniform knots or
// clamped ones (k-fold end knots, so the engine locates knots by index), and
// weights between 1/2 and 2; with 1024 sample parameters spread over the
// domain, in order along the curve as the drawing takes them, or shuffled.
struct Proefkromme {
    ModelOpstelling o;
    int k;
    std::vector<double> t;
    std::vector<int> s;
    std::vector<double> gewichten;

    Proefkromme(int orde, bool geklemd, bool langs_de_kromme = true) : k(orde)
    {
        std::mt19937 gen(7);
        std::uniform_real_distribution<double> coord(0, 9000), gewicht(-1, 1), deel(0, 1);
        std::vector<Punt> punten;
        for (int i = 0; i < 2 * k; ++i)
            punten.emplace_back(std::round(coord(gen)), std::round(coord(gen)));
        o.zet_kromme(punten, k);
        if (geklemd) {
            const int m = o.vec->knopenlengte();
            for (int i = 0; i < k; ++i)
                o.vec->zet_knoop(i, 0);
            for (int i = m - k; i < m; ++i)
                o.vec->zet_knoop(i, k + 1);
        }
        for (int i = 0; i < 2 * k; ++i)
            gewichten.push_back(std::exp2(gewicht(gen)));
        o.zet_gewichten(gewichten);
        const int N = k + 1;
        std::vector<std::pair<int, double>> monsters;
        for (int i = 0; i < 1024; ++i) {
            const int seg = static_cast<int>(deel(gen) * N);
            const double a = o.vec->knoop(k - 1 + seg), b = o.vec->knoop(k + seg);
            monsters.push_back({seg, a + deel(gen) * (b - a)});
        }
        if (langs_de_kromme)
            std::sort(monsters.begin(), monsters.end());
        for (const auto& [seg, u] : monsters) {
            s.push_back(seg);
            t.push_back(u);
        }
    }
};

void DeBoorMaat(benchmark::State& state)
{
    Proefkromme p(static_cast<int>(state.range(0)), state.range(1) != 0);
    const DeBoor deboor(p.o.knopen(), p.k, p.o.c->alle_punten(), p.gewichten);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(deboor.punt(p.t[i], p.s[i]));
        i = (i + 1) & 1023;
    }
}

// The drawing loop's path: evaluator and weights prepared once, then per
// point the approximation of the table and its rational combination, each
// coefficient that it leaves uncertain from its table entry ("exact": how
// many per point, or a whole table where there is no approximation).
template <bool langs_de_kromme>
void Tekenpad(benchmark::State& state)
{
    Proefkromme p(static_cast<int>(state.range(0)), state.range(1) != 0, langs_de_kromme);
    BlossomMonster monster;
    monster.bereid_voor(p.o.vec->waarden(), p.o.vec->knopenlengte(), p.k);
    BlossomKrommepunt punt;
    punt.bereid_voor(p.o.kromme);
    std::size_t i = 0;
    long exact = 0;
    for (auto _ : state) {
        monster.neem(p.t[i], p.s[i] + 1);
        std::optional<Punt> q;
        if (!monster.benaderd()) {
            q = punt.punt(monster.tabel().data(), p.s[i]);
            ++exact;
        } else {
            for (int j = 0; (j = punt.zekere_coefficienten(monster.benadering(), monster.relatieve_fout(),
                                                           monster.absolute_fout(), p.s[i], j)) < p.k;
                 ++j, ++exact)
                punt.exacte_coefficient(j, monster.exacte_ingang(j), p.s[i]);
            q = punt.punt_van_coefficienten(p.s[i]);
        }
        benchmark::DoNotOptimize(q);
        i = (i + 1) & 1023;
    }
    state.counters["exact"] = benchmark::Counter(static_cast<double>(exact), benchmark::Counter::kAvgIterations);
}

// The drawing loops' own evaluator (Krommepunten), as the walk calls it.
void Krommepunt(benchmark::State& state)
{
    Proefkromme p(static_cast<int>(state.range(0)), state.range(1) != 0);
    Krommepunten punten;
    punten.bereid_voor(p.o.kromme);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(punten.punt(p.t[i], p.s[i]));
        i = (i + 1) & 1023;
    }
}

// The path of the tables alone: the table and its rational combination.
void Tabelpad(benchmark::State& state)
{
    Proefkromme p(static_cast<int>(state.range(0)), state.range(1) != 0);
    BlossomRekenaar rekenaar;
    rekenaar.bereid_voor(p.o.vec->waarden(), p.o.vec->knopenlengte(), p.k);
    BlossomKrommepunt punt;
    punt.bereid_voor(p.o.kromme);
    std::size_t i = 0;
    for (auto _ : state) {
        rekenaar.bereken_gelijk(p.t[i], p.s[i] + 1);
        benchmark::DoNotOptimize(punt.punt(rekenaar.tabel().data(), p.s[i]));
        i = (i + 1) & 1023;
    }
}

// The same table combined by the polygon's zoek_coord.
void TabelEnZoekCoord(benchmark::State& state)
{
    Proefkromme p(static_cast<int>(state.range(0)), state.range(1) != 0);
    BlossomRekenaar rekenaar;
    rekenaar.bereid_voor(p.o.vec->waarden(), p.o.vec->knopenlengte(), p.k);
    std::size_t i = 0;
    for (auto _ : state) {
        rekenaar.bereken_gelijk(p.t[i], p.s[i] + 1);
        benchmark::DoNotOptimize(p.o.kromme.zoek_coord(rekenaar.tabel().data(), p.s[i]));
        i = (i + 1) & 1023;
    }
}

// The table alone.
void AlleenTabel(benchmark::State& state)
{
    Proefkromme p(static_cast<int>(state.range(0)), state.range(1) != 0);
    BlossomRekenaar rekenaar;
    rekenaar.bereid_voor(p.o.vec->waarden(), p.o.vec->knopenlengte(), p.k);
    std::size_t i = 0;
    for (auto _ : state) {
        rekenaar.bereken_gelijk(p.t[i], p.s[i] + 1);
        benchmark::DoNotOptimize(rekenaar.tabel().data());
        benchmark::ClobberMemory();
        i = (i + 1) & 1023;
    }
}

// The public blossom: reads the knots afresh and returns a new table each time.
void PubliekeBlossom(benchmark::State& state)
{
    Proefkromme p(static_cast<int>(state.range(0)), state.range(1) != 0);
    std::vector<double> args(static_cast<std::size_t>(p.k), 0.0);
    std::size_t i = 0;
    for (auto _ : state) {
        std::fill(args.begin(), args.end(), p.t[i]);
        const std::vector<double> tabel = p.o.b->blossom(args, p.s[i] + 1);
        benchmark::DoNotOptimize(p.o.kromme.zoek_coord(tabel.data(), p.s[i]));
        i = (i + 1) & 1023;
    }
}

// The recursion as it stands: 2^(k-1) base cases per point.
void Referentie(benchmark::State& state)
{
    Proefkromme p(static_cast<int>(state.range(0)), false);
    std::vector<double> args(static_cast<std::size_t>(p.k), 0.0);
    std::size_t i = 0;
    for (auto _ : state) {
        std::fill(args.begin(), args.end(), p.t[i]);
        const std::vector<double> tabel = p.o.b->blossom_referentie(args, p.s[i] + 1);
        benchmark::DoNotOptimize(p.o.kromme.zoek_coord(tabel.data(), p.s[i]));
        i = (i + 1) & 1023;
    }
}

// zoek_coord alone, on a fixed table.
void AlleenZoekCoord(benchmark::State& state)
{
    Proefkromme p(static_cast<int>(state.range(0)), false);
    BlossomRekenaar rekenaar;
    rekenaar.bereid_voor(p.o.vec->waarden(), p.o.vec->knopenlengte(), p.k);
    rekenaar.bereken_gelijk(p.t[0], p.s[0] + 1);
    const std::vector<double> tabel = rekenaar.tabel();
    for (auto _ : state)
        benchmark::DoNotOptimize(p.o.kromme.zoek_coord(tabel.data(), p.s[0]));
}

void Ordes(benchmark::internal::Benchmark* b)
{
    for (int geklemd : {0, 1})
        for (int k : {2, 3, 4, 6, 8, 12, 20, 40})
            b->Args({k, geklemd});
    b->ArgNames({"k", "geklemd"});
}

// Every order 2 ... 40, 50, 60 and 100: de Boor, the drawing loops' evaluator
// and its steps side by side (each order's rows one after the other, so that
// they meet the same load), and the path of the tables alone.
[[maybe_unused]] const bool naast_elkaar = [] {
    std::vector<int> ordes;
    for (int k = 2; k <= 40; ++k)
        ordes.push_back(k);
    ordes.insert(ordes.end(), {50, 60, 100});
    for (int geklemd : {0, 1})
        for (int k : ordes)
            for (const auto& [naam, functie] : {std::pair{"DeBoorMaat", &DeBoorMaat},
                                                {"Krommepunt", &Krommepunt},
                                                {"Tekenpad", &Tekenpad<true>},
                                                {"Tabelpad", &Tabelpad}})
                benchmark::RegisterBenchmark(naam, functie)->Args({k, geklemd})->ArgNames({"k", "geklemd"});
    return true;
}();
BENCHMARK(Tekenpad<false>)->Name("TekenpadWillekeurig")->Apply(Ordes);
BENCHMARK(TabelEnZoekCoord)->Apply(Ordes);
BENCHMARK(AlleenTabel)->Apply(Ordes);
BENCHMARK(AlleenZoekCoord)->ArgNames({"k"})->Arg(2)->Arg(4)->Arg(8);
BENCHMARK(PubliekeBlossom)->Apply(Ordes);
BENCHMARK(Referentie)->ArgNames({"k"})->DenseRange(2, 14, 2);

}  // namespace

namespace {

// The identity of the drawing loops' approximation with the tables (the
// test's check, tests/support/BenaderingsProef) on a million random samples.
void Benaderingsproef(benchmark::State& state)
{
    BenaderingsUitslag u;
    for (auto _ : state)
        u = toets_benadering(static_cast<unsigned>(state.range(1)), state.range(0));
    if (u.fouten != 0)
        state.SkipWithError(u.eerste_fout.c_str());
    state.counters["monsters"] = static_cast<double>(u.monsters);
    state.counters["benaderd"] = static_cast<double>(u.benaderd);
    state.counters["punten"] = static_cast<double>(u.punten);
    state.counters["zekere_punten"] = static_cast<double>(u.zekere_punten);
    state.counters["waarden"] = static_cast<double>(u.waarden);
    state.counters["zekere_waarden"] = static_cast<double>(u.zekere_waarden);
    state.counters["grensgevallen"] = static_cast<double>(u.grens_punten + u.grens_waarden);
    state.counters["zeker_op_grens"] = static_cast<double>(u.zekere_grens_punten + u.zekere_grens_waarden);
    state.counters["grootste_verhouding"] = u.grootste_verhouding;
}
BENCHMARK(Benaderingsproef)->Args({1000000, 1})->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
