// One curve point: the blossom table at (t, ..., t) and its rational
// combination by zoek_coord, against a plain de Boor evaluation of the same
// curve point (homogeneous coordinates, O(k^2)) written here as the yardstick.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <vector>

#include "blossom/BlossomKrommepunt.h"
#include "blossom/BlossomRekenaar.h"
#include "support/ModelOpstelling.h"

namespace {

constexpr int grootste_orde = 64;

// A curve of order k with 2k points (k + 1 segments), uniform knots or
// clamped ones (k-fold end knots, so the engine locates knots by index), and
// weights between 1/2 and 2; with 1024 sample parameters spread over the
// domain, in order along the curve as the drawing takes them, or shuffled.
struct Proefkromme {
    ModelOpstelling o;
    int k;
    std::vector<double> t;
    std::vector<int> s;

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
        std::vector<double> w;
        for (int i = 0; i < 2 * k; ++i)
            w.push_back(std::exp2(gewicht(gen)));
        o.zet_gewichten(w);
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

// De Boor on knot interval l = k - 1 + s in homogeneous coordinates.
class DeBoor {
public:
    explicit DeBoor(ModelOpstelling& o) : k_(o.c->orde)
    {
        knopen_ = o.knopen();
        for (int i = 0; i <= o.c->graad(); ++i) {
            const Punt& p = o.c->punten(i);
            const double w = o.gewichtentabel->gewicht(i);
            punten_.push_back({p.X * w, p.Y * w, w});
        }
    }

    Punt punt(double u, int s) const
    {
        std::array<std::array<double, 3>, grootste_orde> d;
        const int l = k_ - 1 + s;
        for (int j = 0; j < k_; ++j)
            d[static_cast<std::size_t>(j)] = punten_[static_cast<std::size_t>(l - k_ + 1 + j)];
        for (int r = 1; r < k_; ++r) {
            for (int j = k_ - 1; j >= r; --j) {
                const int i = l - k_ + 1 + j;
                const double ti = knopen_[static_cast<std::size_t>(i)];
                const double a = (u - ti) / (knopen_[static_cast<std::size_t>(i + k_ - r)] - ti);
                auto& dj = d[static_cast<std::size_t>(j)];
                const auto& dv = d[static_cast<std::size_t>(j - 1)];
                for (std::size_t c = 0; c < 3; ++c)
                    dj[c] = (1 - a) * dv[c] + a * dj[c];
            }
        }
        const auto& h = d[static_cast<std::size_t>(k_ - 1)];
        return Punt(static_cast<float>(std::nearbyint(h[0] / h[2])),
                    static_cast<float>(std::nearbyint(h[1] / h[2])));
    }

private:
    int k_;
    std::vector<double> knopen_;
    std::vector<std::array<double, 3>> punten_;
};

void DeBoorMaat(benchmark::State& state)
{
    Proefkromme p(static_cast<int>(state.range(0)), state.range(1) != 0);
    const DeBoor deboor(p.o);
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(deboor.punt(p.t[i], p.s[i]));
        i = (i + 1) & 1023;
    }
}

// The drawing loop's path: evaluator and weights prepared once, then the
// table and its rational combination per point.
template <bool langs_de_kromme>
void Tekenpad(benchmark::State& state)
{
    Proefkromme p(static_cast<int>(state.range(0)), state.range(1) != 0, langs_de_kromme);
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

BENCHMARK(DeBoorMaat)->Apply(Ordes);
BENCHMARK(Tekenpad<true>)->Name("Tekenpad")->Apply(Ordes);
BENCHMARK(Tekenpad<false>)->Name("TekenpadWillekeurig")->Apply(Ordes);
BENCHMARK(TabelEnZoekCoord)->Apply(Ordes);
BENCHMARK(AlleenTabel)->Apply(Ordes);
BENCHMARK(AlleenZoekCoord)->ArgNames({"k"})->Arg(2)->Arg(4)->Arg(8);
BENCHMARK(PubliekeBlossom)->Apply(Ordes);
BENCHMARK(Referentie)->ArgNames({"k"})->DenseRange(2, 14, 2);

}  // namespace
