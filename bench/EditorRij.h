#pragma once
// What the editor's benchmark rows share (EditorBench.cpp, the interactions;
// CommandoBench.cpp, the commands): the editor with a spiral of the row's
// size opened, the counters beside each row (the plain scene, lines and
// circles, memory), the views a row switches on and the yardstick of one
// QPainter.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <initializer_list>
#include <utility>
#include <vector>

#include "BankEditor.h"
#include "curve/KrommeToestand.h"
#include "platform/Muis.h"

namespace bankrij {

inline int punten(const benchmark::State& s) { return static_cast<int>(s.range(0)); }
inline int orde(const benchmark::State& s) { return static_cast<int>(s.range(1)); }

// The editor with a spiral of the row's size opened.
struct Rij {
    BankEditor e;
    explicit Rij(const benchmark::State& s, bool rationeel = false) { e.open(spiraal(punten(s), orde(s), rationeel)); }
    Punt punt(int i) { return e.t().kromme().c.punten(i); }
    int graad() { return e.t().kromme().c.graad(); }
};

inline void meld_lijnen(benchmark::State& state, const std::vector<PixelOpname>& ops)
{
    double lijnen = 0, cirkels = 0;
    for (const PixelOpname& op : ops) {
        lijnen += op.soort == PixelOpname::Soort::Lijn ? 1 : 0;
        cirkels += op.soort == PixelOpname::Soort::Cirkel ? 1 : 0;
    }
    state.counters["lijnen"] = lijnen;
    state.counters["cirkels"] = cirkels;
}

inline void meld_geheugen(benchmark::State& state)
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    state.counters["piek_MB"] = static_cast<double>(r.ru_maxrss) / 1024.0;
}

// The plain scene of the curve, style and step as the editor has them now.
inline void meld_kaal(benchmark::State& state, Rij& r)
{
    KaalBeeld kaal = r.e.kaal();
    const double ms = kaal.meet_ms(r.e.t().kromme(), r.e.t().stijl(), r.e.t().stap());
    state.counters["kaal_ms"] = ms;
    state.counters["verhouding"] =
        benchmark::Counter(ms / 1e3, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The views of the row's third argument switched on.
inline void zet_beelden(Rij& r, int beelden)
{
    Tolvane& t = r.e.t();
    if (beelden & 1)
        t.kies_menu(Menu::mntBeeldKnopenVector);
    if (beelden & 2)
        t.kies_menu(Menu::mntBeeldMengFuncties);
    if (beelden & 4)
        t.kies_menu(Menu::mntBeeldBezier);
    if (beelden & 8) {
        t.kies_menu(Menu::mntBeeldControlperSegment);
        const Punt p = r.punt(r.graad() / 2);
        t.Doek_MouseDown(muis::links, p.X, p.Y);
        t.Doek_MouseUp(muis::links, p.X, p.Y);
    }
    if (beelden & 16)
        t.kies_menu(Menu::mntBeeldBasisfuncties);
    BankEditor::na_handler();
}
inline int beelden(const benchmark::State& s) { return static_cast<int>(s.range(2)); }

// The yardstick: what one action draws, drawn again by one QPainter per run.
template <class Opzet, class Actie>
inline void met_een_painter(benchmark::State& state, Opzet opzet, Actie actie)
{
    Rij r(state);
    opzet(r);
    const std::vector<PixelOpname> ops = r.e.neem_op([&] { actie(r); });
    QImage beeld(r.e.doekmaat(), QImage::Format_RGB32);
    for (auto _ : state)
        teken_met_een_painter(ops, beeld);
    meld_lijnen(state, ops);
}

inline void Afmetingen(benchmark::internal::Benchmark* b, std::initializer_list<std::pair<int, int>> maten)
{
    for (const auto& [n, k] : maten)
        b->Args({n, k});
    b->ArgNames({"punten", "orde"})->Unit(benchmark::kMillisecond);
}

#define TOLVANE_RIJ(naam, ...)                                                                     \
    BENCHMARK(naam)->Apply([](benchmark::internal::Benchmark* b) { Afmetingen(b, __VA_ARGS__); }); \
    BENCHMARK(naam##QPainter)->Apply([](benchmark::internal::Benchmark* b) { Afmetingen(b, __VA_ARGS__); })

inline void EenKeer(benchmark::internal::Benchmark* b, std::initializer_list<std::pair<int, int>> maten)
{
    Afmetingen(b, maten);
    b->Iterations(1);
}

// The blending panel switched on.
inline void meng_aan(Rij& r) { r.e.t().kies_menu(Menu::mntBeeldMengFuncties); }

}  // namespace bankrij
