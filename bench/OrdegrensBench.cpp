// Every operation a user can reach, once, on a curve of high order: what
// decides the largest order the editor accepts. Each row is one action
// after its set-up (the views it needs switched on first), timed alone,
// with the peak memory of the process so far.
//
// Runs only with TOLVANE_BENCH_ORDEGRENS set to a list of orders
// ("100,200,300"), on curves of the order plus one points (two segments);
// TOLVANE_BENCH_ORDEGRENS_PUNTEN adds rows with that many points. The rows
// "AllesAan..." do their action with every view on (alles_aan): what the
// program's limits (Grenzen) are chosen by, on two cores
// (taskset -c 0,1).
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "BankEditor.h"
#include "platform/Muis.h"

namespace {

struct Handeling {
    const char* naam;
    std::function<void(BankEditor&)> opzet;
    std::function<void(BankEditor&)> actie;
};

Punt midden(BankEditor& e) { return e.t().kromme().c.punten(e.t().kromme().c.graad() / 2); }

void rechts_druk(BankEditor& e)
{
    const Punt p = midden(e);
    e.t().Doek_MouseDown(muis::rechts, p.X, p.Y);
}
void rechts_beweeg(BankEditor& e)
{
    const Punt p = midden(e);
    e.t().Doek_MouseMove(muis::rechts, p.X + 60, p.Y);
}
void zweef(BankEditor& e)
{
    const Punt p = midden(e);
    e.t().Doek_MouseMove(muis::geen, p.X + 30, p.Y - 20);
}
void strook_los(BankEditor& e)
{
    const float x = static_cast<float>(e.Knopen.ScaleWidth() / 2);
    e.t().Knopen_MouseDown(muis::rechts, x, 0);
    e.t().Knopen_MouseUp(muis::rechts, x, 0);
}
void invoeg_klik(BankEditor& e)
{
    if (!e.t().segment())
        e.t().kies_menu(Menu::mntBewerkenSplinePunt);
    const Punt p = midden(e);
    e.t().Doek_MouseDown(muis::links, p.X, p.Y);
}
void gewicht_slepen(BankEditor& e)
{
    GewichtenForm& g = e.t().gewichten();
    const int i = g.aantal_gewichten() / 2;
    const float x = g.heeft_plaats(i) ? g.positie_gewicht(i).X : 3000.0f;
    e.t().gewichten_MouseDown(muis::rechts, x, 1000);
    e.t().gewichten_MouseMove(muis::rechts, x, 1500);
}
void exporteer(BankEditor& e, const char* naam)
{
    e.dialogen().te_exporteren.push_back((e.map() / naam).string());
    e.t().kies_menu(Menu::mntBestandExporteren);
}
// Every view on at once, at the finest detail.
void alles_aan(BankEditor& e)
{
    Tolvane& t = e.t();
    t.kies_menu(Menu::mntBeeldDetailHigh);
    t.kies_menu(Menu::mntBeeldMengFuncties);
    t.kies_menu(Menu::mntBeeldBezier);
    t.kies_menu(Menu::mntBeeldPoolvormen);
    t.kies_menu(Menu::mntBeeldDeBoor);
    t.kies_menu(Menu::mntBeeldGewichten);
    t.kies_menu(Menu::mntBeeldSegmentperControl);
    t.kies_menu(Menu::mntBeeldBasisfuncties);
    t.kies_menu(Menu::mntBeeldVorigeKromme);
    const Punt p = midden(e);
    t.Doek_MouseDown(muis::links, p.X, p.Y);
    zweef(e);  // the de Boor triangle where the mouse is
}

void niets(BankEditor&) {}

const std::vector<Handeling>& handelingen()
{
    static const std::vector<Handeling> lijst = {
        {"Herteken", niets, [](BankEditor& e) { e.t().Doek_Paint(); }},
        {"Sleep", rechts_druk, rechts_beweeg},
        {"Zweven", niets, zweef},
        {"StrookLos", niets, strook_los},
        {"Mengpaneel", niets, [](BankEditor& e) { e.t().kies_menu(Menu::mntBeeldMengFuncties); }},
        {"Bezier", niets, [](BankEditor& e) { e.t().kies_menu(Menu::mntBeeldBezier); }},
        {"Poolvormen", [](BankEditor& e) { e.t().kies_menu(Menu::mntBeeldBezier); },
         [](BankEditor& e) { e.t().kies_menu(Menu::mntBeeldPoolvormen); }},
        {"DeBoor", [](BankEditor& e) { e.t().kies_menu(Menu::mntBeeldPoolvormen); },
         [](BankEditor& e) {
             e.t().kies_menu(Menu::mntBeeldDeBoor);
             zweef(e);
         }},
        {"Invoegklik", niets, invoeg_klik},
        {"Helft", niets, [](BankEditor& e) { e.t().kies_menu(Menu::mntBewerkenSplineHelft); }},
        {"Wavelet", niets, [](BankEditor& e) { e.t().kies_menu(Menu::mntBewerkenWavelet); }},
        {"Gewichten", niets,
         [](BankEditor& e) {
             e.t().kies_menu(Menu::mntBeeldGewichten);
             gewicht_slepen(e);
         }},
        {"ExportPng", niets, [](BankEditor& e) { exporteer(e, "beeld.png"); }},
        {"ExportSvg", niets, [](BankEditor& e) { exporteer(e, "beeld.svg"); }},
        {"Undo", strook_los, [](BankEditor& e) { e.t().kies_menu(Menu::mntBewerkenUndo); }},
        {"AllesAanSleep",
         [](BankEditor& e) {
             alles_aan(e);
             rechts_druk(e);
         },
         rechts_beweeg},
        {"AllesAanHerteken", alles_aan, [](BankEditor& e) { e.t().Doek_Paint(); }},
        {"AllesAanZweven", alles_aan, zweef},
        {"AllesAanStrookLos", alles_aan, strook_los},
        {"AllesAanHelft", alles_aan, [](BankEditor& e) { e.t().kies_menu(Menu::mntBewerkenSplineHelft); }},
        {"AllesAanUndo",
         [](BankEditor& e) {
             alles_aan(e);
             strook_los(e);
         },
         [](BankEditor& e) { e.t().kies_menu(Menu::mntBewerkenUndo); }},
        // A repaint with one view of smoothness on; "Herteken" is their yardstick.
        {"AfgeleidenHerteken",
         [](BankEditor& e) {
             e.t().kies_menu(Menu::mntBeeldAfgeleiden);
             zweef(e);
         },
         [](BankEditor& e) { e.t().Doek_Paint(); }},
        {"KrommingskamHerteken", [](BankEditor& e) { e.t().kies_menu(Menu::mntBeeldKrommingskam); },
         [](BankEditor& e) { e.t().Doek_Paint(); }},
        {"GewichtsbollenHerteken",
         [](BankEditor& e) {
             e.t().kies_menu(Menu::mntBeeldGewichtsbollen);
             zweef(e);
         },
         [](BankEditor& e) { e.t().Doek_Paint(); }},
    };
    return lijst;
}

void meld_geheugen(benchmark::State& state)
{
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    state.counters["piek_MB"] = static_cast<double>(r.ru_maxrss) / 1024.0;
}

void Openen(benchmark::State& state)
{
    BankEditor e;
    const CurveGegevens curve = spiraal(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    for (auto _ : state)
        e.open(curve);
    meld_geheugen(state);
}

void Handel(benchmark::State& state, const Handeling& h)
{
    BankEditor e;
    e.open(spiraal(static_cast<int>(state.range(0)), static_cast<int>(state.range(1))));
    h.opzet(e);
    BankEditor::na_handler();
    for (auto _ : state) {
        h.actie(e);
        BankEditor::na_handler();
    }
    meld_geheugen(state);
}

std::vector<int> ordes()
{
    std::vector<int> uit;
    const char* tekst = std::getenv("TOLVANE_BENCH_ORDEGRENS");
    std::stringstream s(tekst ? tekst : "");
    for (std::string deel; std::getline(s, deel, ',');)
        if (const int k = std::atoi(deel.c_str()); k >= 2)
            uit.push_back(k);
    return uit;
}

void maten(benchmark::internal::Benchmark* b)
{
    const char* punten = std::getenv("TOLVANE_BENCH_ORDEGRENS_PUNTEN");
    const int n = punten ? std::atoi(punten) : 0;
    for (const int k : ordes()) {
        b->Args({k + 1, k});
        if (n > k + 1)
            b->Args({n, k});
    }
    b->ArgNames({"punten", "orde"})->Unit(benchmark::kMillisecond)->Iterations(1);
}

[[maybe_unused]] const bool geregistreerd = [] {
    if (ordes().empty())
        return false;
    benchmark::RegisterBenchmark("Ordegrens/Openen", Openen)->Apply(maten);
    for (const Handeling& h : handelingen())
        benchmark::RegisterBenchmark((std::string("Ordegrens/") + h.naam).c_str(), Handel, h)->Apply(maten);
    return true;
}();

}  // namespace
