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
// The commands (a knot released, an insertion click, "&Helft", views at a
// high order, large files) are in CommandoBench.cpp.
#include <array>
#include <cmath>
#include <limits>

#include "DeBoor.h"
#include "EditorRij.h"

namespace {
using namespace bankrij;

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
void MengPaneel(benchmark::State& state) { herteken_na(state, meng_aan); }
void MengPaneelQPainter(benchmark::State& state) { herteken_na_met_een_painter(state, meng_aan); }
TOLVANE_RIJ(Sleep, {{1000, 4}, {1000, 12}});
TOLVANE_RIJ(DoekHerteken, {{1000, 4}});
TOLVANE_RIJ(DoekZonderKnooppunten, {{1000, 4}});
TOLVANE_RIJ(MengPaneel, {{100, 12}});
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
// Each view alone and the five on, beside Kaal at the same order; the
// others in HertekenLagen (SleeplagenBench.cpp).
BENCHMARK(DoekBeelden)->Apply([](benchmark::internal::Benchmark* b) { MetBeelden(b, {0, 1, 2, 4, 8, 16, 31}, {2, 4, 12}); });
BENCHMARK(SleepBeelden)->Apply([](benchmark::internal::Benchmark* b) { MetBeelden(b, {2, 4, 8, 16, 31}, {4, 12}); });
BENCHMARK(ZwevenMarkering)->Apply([](benchmark::internal::Benchmark* b) { MetBeelden(b, {0, 16}, {4}); });
BENCHMARK(ZwevenDeBoor)->Apply([](benchmark::internal::Benchmark* b) { Afmetingen(b, {{1000, 4}, {3000, 4}}); });

}  // namespace
