// The editor's commands on curves of lecture size and at the limits, driven
// through its handlers on the program's Qt picture boxes (offscreen), each
// beside its yardsticks as the rows of EditorBench.cpp: a knot released on
// the strip, an insertion click, "&Helft", "&Mengfuncties" and "&Bezier" at a
// high order, the largest files opened.
//
// The very slow rows (files of order 300, 2000 and 5000) run only with
// TOLVANE_BENCH_ZWAAR=1 in the environment.
#include <cstdlib>

#include "EditorRij.h"

namespace {
using namespace bankrij;

// The release of a knot dragged on the knot strip: repaint and a version.
void strook_los(Rij& r)
{
    const float x = static_cast<float>(r.e.Knopen.ScaleWidth() / 2);
    r.e.t().Knopen_MouseDown(muis::rechts, x, 0);
    r.e.t().Knopen_MouseUp(muis::rechts, x, 0);
}
void StrookLos(benchmark::State& state)
{
    Rij r(state);
    for (auto _ : state) {
        strook_los(r);
        BankEditor::na_handler();
    }
    meld_kaal(state, r);
}
void StrookLosQPainter(benchmark::State& state)
{
    met_een_painter(
        state, [](Rij&) {}, strook_los);
}

// Rows that change the curve for good: the curve is opened again between runs.
template <class Actie>
void telkens_opnieuw(benchmark::State& state, Actie actie)
{
    Rij r(state);
    const CurveGegevens curve = spiraal(punten(state), orde(state));
    for (auto _ : state) {
        actie(r);
        BankEditor::na_handler();
        state.PauseTiming();
        r.e.open(curve);
        state.ResumeTiming();
    }
    actie(r);  // the plain scene of the result
    meld_kaal(state, r);
}

// A click on the curve with "&Punt" on: a knot inserted, repaint and a version.
void invoeg_opzet(Rij& r)
{
    if (!r.e.t().segment())
        r.e.t().kies_menu(Menu::mntBewerkenSplinePunt);
}
void invoeg_klik(Rij& r)
{
    invoeg_opzet(r);
    const Punt p = r.punt(r.graad() / 2);
    r.e.t().Doek_MouseDown(muis::links, p.X, p.Y);
    r.e.t().Doek_MouseUp(muis::links, p.X, p.Y);
}
void Invoegklik(benchmark::State& state) { telkens_opnieuw(state, invoeg_klik); }
void InvoegklikQPainter(benchmark::State& state) { met_een_painter(state, invoeg_opzet, invoeg_klik); }

// "&Helft": every segment halved, repaint and a version.
void helft(Rij& r) { r.e.t().kies_menu(Menu::mntBewerkenSplineHelft); }
void Helft(benchmark::State& state) { telkens_opnieuw(state, helft); }
void HelftQPainter(benchmark::State& state)
{
    met_een_painter(
        state, [](Rij&) {}, helft);
}

// "&Mengfuncties" and "&Bezier" switched on at a high order.
void Mengfuncties(benchmark::State& state)
{
    Rij r(state);
    for (auto _ : state) {
        r.e.t().kies_menu(Menu::mntBeeldMengFuncties);
        BankEditor::na_handler();
        state.PauseTiming();
        r.e.t().kies_menu(Menu::mntBeeldMengFuncties);
        state.ResumeTiming();
    }
    meld_geheugen(state);
}
void MengfunctiesQPainter(benchmark::State& state)
{
    met_een_painter(
        state, [](Rij&) {}, meng_aan);
}
void bezier(Rij& r) { r.e.t().kies_menu(Menu::mntBeeldBezier); }
void Bezier(benchmark::State& state)
{
    Rij r(state);
    for (auto _ : state) {
        bezier(r);
        BankEditor::na_handler();
        state.PauseTiming();
        bezier(r);
        state.ResumeTiming();
    }
    meld_geheugen(state);
}
void BezierQPainter(benchmark::State& state)
{
    met_een_painter(
        state, [](Rij&) {}, bezier);
}

// A valid file of a very high order opened: reading and the first repaint.
void GrootBestand(benchmark::State& state)
{
    BankEditor e;
    const CurveGegevens curve = spiraal(punten(state), orde(state));
    for (auto _ : state)
        e.open(curve);
    meld_geheugen(state);
}
void GrootBestandQPainter(benchmark::State& state)
{
    BankEditor e;
    const CurveGegevens curve = spiraal(punten(state), orde(state));
    const std::vector<PixelOpname> ops = e.neem_op([&] { e.open(curve); });
    QImage beeld(e.doekmaat(), QImage::Format_RGB32);
    for (auto _ : state)
        teken_met_een_painter(ops, beeld);
    meld_lijnen(state, ops);
}
TOLVANE_RIJ(StrookLos, {{1000, 4}});
TOLVANE_RIJ(Invoegklik, {{1000, 4}});
TOLVANE_RIJ(Helft, {{1000, 4}});
BENCHMARK(Mengfuncties)->Apply([](benchmark::internal::Benchmark* b) { EenKeer(b, {{200, 200}}); });
BENCHMARK(MengfunctiesQPainter)->Apply([](benchmark::internal::Benchmark* b) { Afmetingen(b, {{200, 200}}); });
BENCHMARK(Bezier)->Apply([](benchmark::internal::Benchmark* b) { EenKeer(b, {{200, 200}}); });
BENCHMARK(BezierQPainter)->Apply([](benchmark::internal::Benchmark* b) { Afmetingen(b, {{200, 200}}); });
// The largest files the reader takes at the highest order and with the most points (Grenzen).
BENCHMARK(GrootBestand)->Apply([](benchmark::internal::Benchmark* b) { EenKeer(b, {{1000, 100}, {3000, 33}}); });
BENCHMARK(GrootBestandQPainter)->Apply([](benchmark::internal::Benchmark* b) {
    Afmetingen(b, {{1000, 100}, {3000, 33}});
});

// The rows of the worst files, minutes long with the tables alone.
[[maybe_unused]] const bool zwaar = [] {
    if (!std::getenv("TOLVANE_BENCH_ZWAAR"))
        return false;
    benchmark::RegisterBenchmark("GrootBestand", GrootBestand)->Apply([](benchmark::internal::Benchmark* b) {
        EenKeer(b, {{2000, 300}, {2000, 2000}, {5000, 5000}});
    });
    return true;
}();

}  // namespace
