/*
 * Drives the editor through single user actions and times each one at the orders the environment
 * names. The small functions act mostly on the middle control point, looked up again at each call.
 * Handel opens a spiral, runs an action's set-up outside the timing and then times the action
 * itself. Nothing is registered unless registreer finds at least one usable order.
 */
#include "Grenshandelingen.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "platform/Muis.h"

namespace grens {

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
void strook_druk(BankEditor& e)
{
    const float x = static_cast<float>(e.Knopen.ScaleWidth() / 2);
    e.t().Knopen_MouseDown(muis::rechts, x, 0);
}
void strook_los(BankEditor& e)
{
    // The release follows a press at the same place, so this action covers a whole click.
    strook_druk(e);
    const float x = static_cast<float>(e.Knopen.ScaleWidth() / 2);
    e.t().Knopen_MouseUp(muis::rechts, x, 0);
}
void invoeg_klik(BankEditor& e)
{
    // Chosen only while segment() is false, so a set-up that already switched it on is left as it
    // is.
    if (!e.t().segment())
        e.t().kies_menu(Menu::mntBewerkenSplinePunt);
    const Punt p = midden(e);
    e.t().Doek_MouseDown(muis::links, p.X, p.Y);
}
void gewicht_slepen(BankEditor& e)
{
    GewichtenForm& g = e.t().gewichten();
    const int i = g.aantal_gewichten() / 2;
    // A weight without a place has no position to ask for, so a fixed x stands in.
    const float x = g.heeft_plaats(i) ? g.positie_gewicht(i).X : 3000.0f;
    e.t().gewichten_MouseDown(muis::rechts, x, 1000);
    e.t().gewichten_MouseMove(muis::rechts, x, 1500);
}
void exporteer(BankEditor& e, const char* naam)
{
    e.dialogen().te_exporteren.push_back((e.map() / naam).string());
    e.t().kies_menu(Menu::mntBestandExporteren);
}
void herteken(BankEditor& e) { e.t().Doek_Paint(); }
void niets(BankEditor&) {}

void alles_aan(BankEditor& e)
{
    Tolvane& t = e.t();
    for (const Menu m : {Menu::mntBeeldDetailHigh, Menu::mntBeeldMengFuncties, Menu::mntBeeldBezier,
                         Menu::mntBeeldPoolvormen, Menu::mntBeeldDeBoor, Menu::mntBeeldGewichten,
                         Menu::mntBeeldSegmentperControl, Menu::mntBeeldBasisfuncties, Menu::mntBeeldVorigeKromme,
                         Menu::mntBeeldAfgeleiden, Menu::mntBeeldKrommingskam, Menu::mntBeeldGewichtsbollen})
        t.kies_menu(m);
    const Punt p = midden(e);
    t.Doek_MouseDown(muis::links, p.X, p.Y);
    zweef(e);  // the de Boor triangle and the derivatives where the mouse is
}

namespace {

void meld_geheugen(benchmark::State& state)
{
    // ru_maxrss is a high-water mark in kilobytes on Linux: 204800 gives 200. It never falls, so a
    // row also shows the peak of larger rows before it.
    rusage r{};
    getrusage(RUSAGE_SELF, &r);
    state.counters["piek_MB"] = static_cast<double>(r.ru_maxrss) / 1024.0;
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
    // An unset variable reads as an empty list. atoi turns text into 0, so "100,abc,1,200" yields
    // 100 and 200.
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
        // Skips a size that would repeat the row above or have too few points: with n = 500, order
        // 100 gets 101 and 500 points, order 600 only 601.
        if (n > k + 1)
            b->Args({n, k});
    }
    b->ArgNames({"punten", "orde"})->Unit(benchmark::kMillisecond)->Iterations(1);
}

}  // namespace

bool registreer(const std::vector<Handeling>& handelingen)
{
    // Without orders maten would add no arguments, and Handel would have no ranges to read.
    if (ordes().empty())
        return false;
    for (const Handeling& h : handelingen)
        benchmark::RegisterBenchmark((std::string("Ordegrens/") + h.naam).c_str(), Handel, h)->Apply(maten);
    return true;
}

}  // namespace grens
