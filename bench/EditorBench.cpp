// The editor's interactions on curves of lecture size, driven through its
// handlers as the window forwards them, on the program's Qt picture boxes
// (offscreen). Each row has its yardsticks in the same run: the plain scene
// of the curve as the row leaves it (KaalBeeld.h: counters kaal_ms, and
// verhouding, the row's processor time per iteration over it; rows "Kaal"),
// the lines and circles it draws drawn again by one QPainter alone
// ("...QPainter"), or for the pick without a button a plain de Boor
// evaluation of the same picking samples ("ZwevenDeBoor"). The rows with
// "beelden" switch views on first: 1 the knot strip, 2 the blending panel,
// 4 the Bezier points, 8 a colouring (F11), 16 the basis-function window.
//
// The very slow rows (files of order 300, 2000 and 5000) run only with
// TOLVANE_BENCH_ZWAAR=1 in the environment.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <array>
#include <cmath>
#include <cstdlib>
#include <limits>

#include "BankEditor.h"
#include "DeBoor.h"
#include "curve/KrommeToestand.h"
#include "platform/Muis.h"

namespace {

int punten(const benchmark::State& s) { return static_cast<int>(s.range(0)); }
int orde(const benchmark::State& s) { return static_cast<int>(s.range(1)); }

// The editor with a spiral of the row's size opened.
struct Rij {
    BankEditor e;
    explicit Rij(const benchmark::State& s, bool rationeel = false) { e.open(spiraal(punten(s), orde(s), rationeel)); }
    Punt punt(int i) { return e.t().kromme().c.punten(i); }
    int graad() { return e.t().kromme().c.graad(); }
};

void meld_lijnen(benchmark::State& state, const std::vector<PixelOpname>& ops)
{
    double lijnen = 0, cirkels = 0;
    for (const PixelOpname& op : ops) {
        lijnen += op.soort == PixelOpname::Soort::Lijn ? 1 : 0;
        cirkels += op.soort == PixelOpname::Soort::Cirkel ? 1 : 0;
    }
    state.counters["lijnen"] = lijnen;
    state.counters["cirkels"] = cirkels;
}

void meld_geheugen(benchmark::State& state)
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    state.counters["piek_MB"] = static_cast<double>(r.ru_maxrss) / 1024.0;
}

// The plain scene of the curve, style and step as the editor has them now.
void meld_kaal(benchmark::State& state, Rij& r)
{
    KaalBeeld kaal = r.e.kaal();
    const double ms = kaal.meet_ms(r.e.t().kromme(), r.e.t().stijl(), r.e.t().stap());
    state.counters["kaal_ms"] = ms;
    state.counters["verhouding"] =
        benchmark::Counter(ms / 1e3, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// The views of the row's third argument switched on.
void zet_beelden(Rij& r, int beelden)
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
int beelden(const benchmark::State& s) { return static_cast<int>(s.range(2)); }

// The yardstick: what one action draws, drawn again by one QPainter per run.
template <class Opzet, class Actie>
void met_een_painter(benchmark::State& state, Opzet opzet, Actie actie)
{
    Rij r(state);
    opzet(r);
    const std::vector<PixelOpname> ops = r.e.neem_op([&] { actie(r); });
    QImage beeld(r.e.doekmaat(), QImage::Format_RGB32);
    for (auto _ : state)
        teken_met_een_painter(ops, beeld);
    meld_lijnen(state, ops);
}

// One right-drag move (detailed dragging, the editor's default).
void sleep_opzet(Rij& r)
{
    const Punt p = r.punt(r.graad() / 2);
    r.e.t().Doek_MouseDown(muis::rechts, p.X, p.Y);
}
void sleep_actie(Rij& r, int i)
{
    const Punt p = r.punt(r.graad() / 2);
    r.e.t().Doek_MouseMove(muis::rechts, p.X + (i % 2 ? 60.f : -60.f), p.Y);
}

void sleep_met(benchmark::State& state, int beelden)
{
    Rij r(state);
    zet_beelden(r, beelden);
    sleep_opzet(r);
    int i = 0;
    for (auto _ : state) {
        sleep_actie(r, i++);
        BankEditor::na_handler();
    }
    meld_kaal(state, r);
}
void Sleep(benchmark::State& state) { sleep_met(state, 0); }
// The same with views on.
void SleepBeelden(benchmark::State& state) { sleep_met(state, beelden(state)); }

// The plain scene alone, at the editor's step of a drag (sleep = 1) or of a repaint.
void Kaal(benchmark::State& state)
{
    Rij r(state);
    if (state.range(2))
        sleep_opzet(r);
    KaalBeeld kaal = r.e.kaal();
    for (auto _ : state)
        kaal.teken(r.e.t().kromme(), r.e.t().stijl(), r.e.t().stap());
}
void SleepQPainter(benchmark::State& state)
{
    met_een_painter(state, sleep_opzet, [](Rij& r) { sleep_actie(r, 1); });
}

// A mouse move without a button: the status bar's pick of the curve parameter.
void Zweven(benchmark::State& state)
{
    Rij r(state);
    if (state.range(2) >= 0)
        zet_beelden(r, beelden(state));
    int i = 0;
    for (auto _ : state) {
        const Punt p = r.punt((i++ * 37) % (r.graad() + 1));
        r.e.t().Doek_MouseMove(muis::geen, p.X + 30, p.Y - 20);
        BankEditor::na_handler();
    }
    meld_kaal(state, r);
}

// A mouse move onto another control point each time: with the basis-function
// window open, the highlight changes on the canvas and in the window.
void ZwevenMarkering(benchmark::State& state)
{
    Rij r(state);
    zet_beelden(r, beelden(state));
    int i = 0;
    for (auto _ : state) {
        const Punt p = r.punt((i++ * 37) % (r.graad() + 1));
        r.e.t().Doek_MouseMove(muis::geen, p.X, p.Y);
        BankEditor::na_handler();
    }
    meld_kaal(state, r);
}

// The same picking samples (spacing 1/9 over the domain) by de Boor, and the nearest.
void ZwevenDeBoor(benchmark::State& state)
{
    Rij r(state);
    const KrommeToestand& kromme = r.e.t().kromme();
    const int k = kromme.c.orde, m = kromme.vec.knopenlengte();
    std::vector<double> knopen(kromme.vec.waarden().begin(), kromme.vec.waarden().begin() + m);
    const DeBoor deboor(knopen, k, kromme.c.alle_punten(),
                        std::vector<double>(static_cast<std::size_t>(r.graad()) + 1, 1.0));
    const double a = knopen[static_cast<std::size_t>(k - 1)], b = knopen[static_cast<std::size_t>(m - k)];
    const int S = static_cast<int>(std::nearbyint((b - a) / (1.0 / 9.0))) + 1;
    int i = 0;
    for (auto _ : state) {
        const Punt q = r.punt((i++ * 37) % (r.graad() + 1));
        double beste = std::numeric_limits<double>::infinity();
        int seg = 0;
        for (int j = 0; j <= S; ++j) {
            const double u = a + j * (b - a) / S;
            while (seg < m - 2 * k && u > knopen[static_cast<std::size_t>(k + seg)])
                ++seg;
            const Punt p = deboor.punt(u, seg);
            beste = std::min(beste, std::hypot(p.X - q.X - 30.0, p.Y - q.Y + 20.0));
        }
        benchmark::DoNotOptimize(beste);
    }
}

// A whole canvas repaint after opzet.
void herteken_na(benchmark::State& state, void (*opzet)(Rij&))
{
    Rij r(state);
    opzet(r);
    for (auto _ : state) {
        r.e.t().Doek_Paint();
        BankEditor::na_handler();
    }
    meld_kaal(state, r);
}

void DoekBeelden(benchmark::State& state)
{
    Rij r(state);
    zet_beelden(r, beelden(state));
    for (auto _ : state) {
        r.e.t().Doek_Paint();
        BankEditor::na_handler();
    }
    meld_kaal(state, r);
}
void herteken_na_met_een_painter(benchmark::State& state, void (*opzet)(Rij&))
{
    met_een_painter(state, opzet, [](Rij& r) { r.e.t().Doek_Paint(); });
}

void niets(Rij&) {}
void DoekHerteken(benchmark::State& state) { herteken_na(state, niets); }
void DoekHertekenQPainter(benchmark::State& state) { herteken_na_met_een_painter(state, niets); }

// The same without the curve points at the knots ("&Knoopppunten" off): the
// curve is one line from end to end.
void knooppunten_uit(Rij& r) { r.e.t().kies_menu(Menu::mntBeeldKnooppunten); }
void DoekZonderKnooppunten(benchmark::State& state) { herteken_na(state, knooppunten_uit); }
void DoekZonderKnooppuntenQPainter(benchmark::State& state) { herteken_na_met_een_painter(state, knooppunten_uit); }

// The canvas with the blending panel.
void meng_aan(Rij& r) { r.e.t().kies_menu(Menu::mntBeeldMengFuncties); }
void MengPaneel(benchmark::State& state) { herteken_na(state, meng_aan); }
void MengPaneelQPainter(benchmark::State& state) { herteken_na_met_een_painter(state, meng_aan); }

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

void Afmetingen(benchmark::internal::Benchmark* b, std::initializer_list<std::pair<int, int>> maten)
{
    for (const auto& [n, k] : maten)
        b->Args({n, k});
    b->ArgNames({"punten", "orde"})->Unit(benchmark::kMillisecond);
}

#define TOLVANE_RIJ(naam, ...)                                                                     \
    BENCHMARK(naam)->Apply([](benchmark::internal::Benchmark* b) { Afmetingen(b, __VA_ARGS__); }); \
    BENCHMARK(naam##QPainter)->Apply([](benchmark::internal::Benchmark* b) { Afmetingen(b, __VA_ARGS__); })

TOLVANE_RIJ(Sleep, {{1000, 4}, {1000, 12}});
TOLVANE_RIJ(DoekHerteken, {{1000, 4}});
TOLVANE_RIJ(DoekZonderKnooppunten, {{1000, 4}});
TOLVANE_RIJ(MengPaneel, {{100, 12}});
TOLVANE_RIJ(StrookLos, {{1000, 4}});
TOLVANE_RIJ(Invoegklik, {{1000, 4}});
TOLVANE_RIJ(Helft, {{1000, 4}});
BENCHMARK(Zweven)->Apply([](benchmark::internal::Benchmark* b) {
    for (const auto& [n, k, v] : std::initializer_list<std::array<int, 3>>{
             {1000, 4, -1}, {3000, 4, -1}, {1000, 4, 16}, {1000, 4, 31}, {1000, 12, 31}})
        b->Args({n, k, v});
    b->ArgNames({"punten", "orde", "beelden"})->Unit(benchmark::kMillisecond);
});

// Every combination the issue of lecture sizes names, with all views on as the worst.
void MetBeelden(benchmark::internal::Benchmark* b, std::initializer_list<int> beelden, std::initializer_list<int> ordes)
{
    for (int k : ordes)
        for (int v : beelden)
            b->Args({1000, k, v});
    b->ArgNames({"punten", "orde", "beelden"})->Unit(benchmark::kMillisecond);
}
BENCHMARK(Kaal)->Apply([](benchmark::internal::Benchmark* b) {
    for (int k : {2, 4, 12})
        for (int sleep : {0, 1})
            b->Args({1000, k, sleep});
    b->ArgNames({"punten", "orde", "sleep"})->Unit(benchmark::kMillisecond);
});
BENCHMARK(DoekBeelden)->Apply([](benchmark::internal::Benchmark* b) { MetBeelden(b, {0, 1, 2, 31}, {2, 4, 12}); });
BENCHMARK(SleepBeelden)->Apply([](benchmark::internal::Benchmark* b) { MetBeelden(b, {2, 4, 8, 16, 31}, {4, 12}); });
BENCHMARK(ZwevenMarkering)->Apply([](benchmark::internal::Benchmark* b) { MetBeelden(b, {0, 16}, {4}); });
BENCHMARK(ZwevenDeBoor)->Apply([](benchmark::internal::Benchmark* b) { Afmetingen(b, {{1000, 4}, {3000, 4}}); });

void EenKeer(benchmark::internal::Benchmark* b, std::initializer_list<std::pair<int, int>> maten)
{
    Afmetingen(b, maten);
    b->Iterations(1);
}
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
