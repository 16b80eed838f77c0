// Drag moves with the views that draw over or under the curve, at 1000
// points: a control point dragged on the canvas (third argument: 32 de
// Boor's triangle, 64 the polar forms, 128 the weights window, 256 the
// previous curve, 512 the derivatives, the curvature comb and the weight
// disks, and 1 | 2 | 4 | 8 | 16 the views of EditorBench's rows), a weight
// dragged in the weights window and a knot dragged along the strip (the
// strip is on only with 1, and always for the knot's rows), and a whole
// repaint with the same views (HertekenLagen). Each
// row carries the plain scene of the curve as it leaves it (kaal_ms,
// verhouding: the row's processor time per move over it).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>

#include "BankEditor.h"
#include "curve/KrommeToestand.h"
#include "platform/Muis.h"
#include "weights/GewichtenForm.h"

namespace {

struct Lagenrij {
    BankEditor e;
    explicit Lagenrij(const benchmark::State& s)
    {
        e.open(spiraal(static_cast<int>(s.range(0)), static_cast<int>(s.range(1)), true));
    }
    Tolvane& t() { return e.t(); }
    Punt punt(int i) { return t().kromme().c.punten(i); }
    int midden() { return t().kromme().c.graad() / 2; }

    void meld(benchmark::State& state)
    {
        KaalBeeld kaal = e.kaal();
        const double ms = kaal.meet_ms(t().kromme(), t().stijl(), t().stap());
        state.counters["kaal_ms"] = ms;
        state.counters["verhouding"] =
            benchmark::Counter(ms / 1e3, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    }
};

// A knot inserted by a click on the curve, so there is a previous curve.
void maak_vorige(Lagenrij& r)
{
    Tolvane& t = r.t();
    t.kies_menu(Menu::mntBewerkenSplinePunt);
    const Punt p = t.kromme().c.punten(r.midden() / 2);
    const Punt q = t.kromme().c.punten(r.midden() / 2 + 1);
    t.Doek_MouseDown(muis::links, (p.X + q.X) / 2, (p.Y + q.Y) / 2);
    t.Doek_MouseUp(muis::links, (p.X + q.X) / 2, (p.Y + q.Y) / 2);
    t.kies_menu(Menu::mntBewerkenSplinePunt);
    t.kies_menu(Menu::mntBeeldVorigeKromme);
}

void zet_lagen(Lagenrij& r, int beelden)
{
    Tolvane& t = r.t();
    // The strip is on from the start: bit 1 leaves it on, without it the strip goes off.
    if (t.knopenstat() != ((beelden & 1) != 0))
        t.kies_menu(Menu::mntBeeldKnopenVector);
    const std::pair<int, Menu> menus[] = {
        {2, Menu::mntBeeldMengFuncties}, {4, Menu::mntBeeldBezier},         {16, Menu::mntBeeldBasisfuncties},
        {32, Menu::mntBeeldDeBoor},      {64, Menu::mntBeeldPoolvormen},    {128, Menu::mntBeeldGewichten},
        {512, Menu::mntBeeldAfgeleiden}, {512, Menu::mntBeeldKrommingskam}, {512, Menu::mntBeeldGewichtsbollen}};
    if (beelden & 256)
        maak_vorige(r);
    for (const auto& [bit, menu] : menus)
        if (beelden & bit)
            t.kies_menu(menu);
    if (beelden & 8) {
        t.kies_menu(Menu::mntBeeldControlperSegment);
        const Punt p = r.punt(r.midden());
        t.Doek_MouseDown(muis::links, p.X, p.Y);
        t.Doek_MouseUp(muis::links, p.X, p.Y);
    }
    if (beelden & 128) {
        t.gewichten().Form_Load();
        t.gewichten().Form_Resize();
    }
    // The mouse over the curve, where de Boor's triangle and the derivatives show.
    const Punt p = r.punt(r.midden() + 2);
    t.Doek_MouseMove(0, p.X, p.Y);
    BankEditor::na_handler();
}

void SleepLagen(benchmark::State& state)
{
    Lagenrij r(state);
    zet_lagen(r, static_cast<int>(state.range(2)));
    const Punt p = r.punt(r.midden());
    r.t().Doek_MouseDown(muis::rechts, p.X, p.Y);
    int i = 0;
    for (auto _ : state) {
        r.t().Doek_MouseMove(muis::rechts, p.X + (i++ % 2 ? 60.f : -60.f), p.Y);
        BankEditor::na_handler();
    }
    state.counters["snel"] = r.t().punt_slepen().snel ? 1 : 0;
    r.meld(state);
}

// A whole repaint with those views on, the mouse over the curve as above.
void HertekenLagen(benchmark::State& state)
{
    Lagenrij r(state);
    zet_lagen(r, static_cast<int>(state.range(2)));
    for (auto _ : state) {
        r.t().Doek_Paint();
        BankEditor::na_handler();
    }
    r.meld(state);
}

// A right press and its release without a move (a version stored at
// each), beside a whole repaint of the canvas timed in the same run
// (heel_ms), the press alone (druk_ms) and whether the press kept the
// drag's layer (snel).
void SleepDrukLos(benchmark::State& state)
{
    Lagenrij r(state);
    zet_lagen(r, static_cast<int>(state.range(2)));
    const Punt p = r.punt(r.midden());
    bool snel = true;
    double druk = 0;
    for (auto _ : state) {
        const auto begin = std::chrono::steady_clock::now();
        r.t().Doek_MouseDown(muis::rechts, p.X, p.Y);
        BankEditor::na_handler();
        druk += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
        snel = snel && r.t().punt_slepen().snel;
        r.t().Doek_MouseUp(muis::rechts, p.X, p.Y);
        BankEditor::na_handler();
    }
    state.counters["snel"] = snel ? 1 : 0;
    state.counters["druk_ms"] = druk / static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
    const auto begin = std::chrono::steady_clock::now();
    for (int i = 0; i < 5; ++i) {
        r.t().Doek_Paint();
        BankEditor::na_handler();
    }
    state.counters["heel_ms"] =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count() / 5;
    r.meld(state);
}

void GewichtenSlepen(benchmark::State& state)
{
    Lagenrij r(state);
    zet_lagen(r, static_cast<int>(state.range(2)) | 128);
    const Punt p = r.t().gewichten().positie_gewicht(r.midden());
    r.t().gewichten_MouseDown(muis::rechts, p.X, p.Y);
    int i = 0;
    for (auto _ : state) {
        r.t().gewichten_MouseMove(muis::rechts, p.X, p.Y - (i++ % 2 ? 300.f : 200.f));
        BankEditor::na_handler();
    }
    r.meld(state);
}

void StrookSlepen(benchmark::State& state)
{
    Lagenrij r(state);
    zet_lagen(r, static_cast<int>(state.range(2)) | 1);
    Tolvane& t = r.t();
    const int j = t.kromme().c.orde + r.midden();
    const KnoopVector& vec = t.kromme().vec;
    const double t0 = vec.knoop(0), tl = vec.knoop(vec.knopenlengte() - 1);
    auto strook_x = [&](int knoop) {
        return static_cast<float>(t.strook().breedtestap / 2 +
                                  (vec.knoop(knoop) - t0) * t.strook().vectorlengte / (tl - t0));
    };
    const float x = strook_x(j), volgende = strook_x(j + 1);
    const std::vector<double> voor = vec.waarden();
    t.Knopen_MouseDown(muis::rechts, x, 700);
    int i = 0;
    for (auto _ : state) {
        t.Knopen_MouseMove(muis::rechts, x + (i++ % 2 ? 0.3f : 0.1f) * (volgende - x), 700);
        BankEditor::na_handler();
    }
    state.counters["knoop_verschoven"] = vec.waarden() != voor ? 1 : 0;
    r.meld(state);
}

void Lagen(benchmark::internal::Benchmark* b, std::initializer_list<int> beelden)
{
    for (int k : {4, 12})
        for (int v : beelden)
            b->Args({1000, k, v});
    b->ArgNames({"punten", "orde", "beelden"})->Unit(benchmark::kMillisecond);
}

}  // namespace

BENCHMARK(SleepLagen)->Apply([](benchmark::internal::Benchmark* b) { Lagen(b, {0, 32, 64, 128, 256, 512, 1023}); });
BENCHMARK(HertekenLagen)->Apply([](benchmark::internal::Benchmark* b) {
    Lagen(b, {0, 32, 64, 128, 256, 512, 895, 1023});
});
BENCHMARK(SleepDrukLos)->Apply([](benchmark::internal::Benchmark* b) { Lagen(b, {0, 1023}); });
BENCHMARK(GewichtenSlepen)->Apply([](benchmark::internal::Benchmark* b) { Lagen(b, {0, 2, 16, 1023}); });
BENCHMARK(StrookSlepen)->Apply([](benchmark::internal::Benchmark* b) { Lagen(b, {0, 2, 16, 1023}); });
