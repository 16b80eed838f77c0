// A whole canvas repaint as the editor does it (background, control points
// and polygon edges, the curve with its knot dots) at the fine step 0.05,
// against drawing the same lines and circles on the same surface alone.
// The recording surface records (opnemen = 1) or only takes the calls
// (opnemen = 0); with Qt the program's picture box is measured as well.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "support/ModelOpstelling.h"

#ifdef TOLVANE_BENCH_QT
#include "platform/qt/Plaatje.h"
#endif

namespace {

// The model fixture with a canvas of choice.
struct BankOpstelling : ModelOpstelling {
    // Points at this object's own Doek until a row sets another surface; a copy would still point
    // at the original's.
    Tekenvlak* vlak = &Doek;
    Tekenvlak& doek() { return *vlak; }
};

struct Doekkromme {
    BankOpstelling o;

    Doekkromme(int aantal, int orde, bool opnemen)
    {
        // A spiral around (4600, 3800), rounded to whole units: point 0 lies at (5600, 3800), and
        // each next one is 0.3 radians further and 30 units further out.
        std::vector<Punt> punten;
        for (int i = 0; i < aantal; ++i) {
            const double hoek = 0.3 * i;
            punten.emplace_back(static_cast<float>(std::round(4600 + (1000 + 30 * i) * std::cos(hoek))),
                                static_cast<float>(std::round(3800 + (1000 + 30 * i) * std::sin(hoek))));
        }
        o.zet_kromme(punten, orde);
        o.stap = 0.05f;
        o.Doek.zet_vol_vullen(true);
        o.Doek.opnemen = opnemen;
    }

    void herteken()
    {
        const TekenStijl& v = o.editorvelden;
        Tekenvlak& doek = o.doek();
        // Clears the recording surface even when another one is drawn on. With recording on, the
        // list then holds exactly one repaint, which opnamen_van and the line count rely on.
        o.Doek.vergeet();
        doek.zet_achtergrond(v.doekkleur);
        // graad() is the index of the last point, hence the <=. Each edge runs back to the
        // previous point, so 100 points give 100 circles and 99 edges.
        for (int i = 0; i <= o.c->graad(); ++i) {
            const Punt& p = o.c->punten(i);
            doek.zet_vulkleur(v.controlkleur);
            doek.cirkel(p.X, p.Y, v.ControleStraal, v.controlkleur);
            if (i > 0) {
                const Punt& q = o.c->punten(i - 1);
                doek.lijn(q.X, q.Y, p.X, p.Y, v.lijnkleur);
            }
        }
        o.tekenaar.teken_spline(doek, o.stap);
    }
};

void Herteken(benchmark::State& state)
{
    Doekkromme d(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), state.range(2) != 0);
    for (auto _ : state)
        d.herteken();
    // One more repaint after the timed loop, with recording on, so that the line count is also
    // there for rows with opnemen = 0.
    d.o.Doek.opnemen = true;
    d.herteken();
    state.counters["lijnen"] = static_cast<double>(d.o.Doek.van_soort(OpnameTekenvlak::Soort::Lijn).size());
}

void speel_af(const std::vector<OpnameTekenvlak::Opname>& opnamen, Tekenvlak& doek)
{
    // Width and fill are set on the surface before the call that uses them, so each operation
    // brings its own along. The order of the list is kept, as later operations paint over earlier
    // ones.
    for (const auto& op : opnamen) {
        switch (op.soort) {
            case OpnameTekenvlak::Soort::Lijn:
                doek.zet_lijndikte(op.lijndikte);
                doek.lijn(op.x1, op.y1, op.x2, op.y2, op.kleur);
                break;
            case OpnameTekenvlak::Soort::Cirkel:
                doek.zet_vulkleur(op.vulkleur);
                // For a circle x2 holds the radius, not a second corner.
                doek.cirkel(op.x1, op.y1, op.x2, op.kleur);
                break;
            case OpnameTekenvlak::Soort::Wis:
                doek.zet_achtergrond(op.kleur);
                break;
            default:
                break;
        }
    }
}

std::vector<OpnameTekenvlak::Opname> opnamen_van(int aantal, int orde)
{
    Doekkromme d(aantal, orde, true);
    d.herteken();
    // Returns a copy, since the recording itself goes away with d.
    return d.o.Doek.opnamen;
}

// The operations of one repaint replayed on the surface, without evaluating anything.
void AlleenTekenen(benchmark::State& state)
{
    const std::vector<OpnameTekenvlak::Opname> opnamen =
        opnamen_van(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    OpnameTekenvlak doek;
    doek.opnemen = state.range(2) != 0;
    for (auto _ : state) {
        // Without this the list would grow by a whole repaint per iteration when recording is on.
        doek.vergeet();
        speel_af(opnamen, doek);
    }
    // Counted from the replayed list rather than from doek, which holds nothing when opnemen = 0.
    std::size_t lijnen = 0;
    for (const auto& op : opnamen)
        lijnen += op.soort == OpnameTekenvlak::Soort::Lijn ? 1 : 0;
    state.counters["lijnen"] = static_cast<double>(lijnen);
}

#ifdef TOLVANE_BENCH_QT
void klaar_voor_qt(Plaatje& plaatje)
{
    plaatje.verplaats(0, 0, 9210, 7620);  // the canvas of the design size, at normal zoom
    plaatje.zet_vol_vullen(true);
}

void HertekenQt(benchmark::State& state)
{
    // Recording is off because the drawing goes to plaatje; the fixture's own Doek only gets the
    // vergeet of each repaint.
    Doekkromme d(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), false);
    Plaatje plaatje;
    klaar_voor_qt(plaatje);
    d.o.vlak = &plaatje;
    for (auto _ : state)
        d.herteken();
}

void AlleenTekenenQt(benchmark::State& state)
{
    // Recorded on the recording surface before the timing starts, so the loop holds only the
    // drawing calls on the picture box.
    const std::vector<OpnameTekenvlak::Opname> opnamen =
        opnamen_van(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    Plaatje plaatje;
    klaar_voor_qt(plaatje);
    for (auto _ : state)
        speel_af(opnamen, plaatje);
}
#endif

void Krommen(benchmark::internal::Benchmark* b)
{
    // Two extremes, each with recording on and off: 100 points of order 4 make 97 segments (100 -
    // 4 + 1), while 40 points of order 40 make a single one of high order.
    for (int opnemen : {1, 0}) {
        b->Args({100, 4, opnemen});
        b->Args({40, 40, opnemen});
    }
    b->ArgNames({"punten", "orde", "opnemen"})->Unit(benchmark::kMicrosecond);
}

BENCHMARK(Herteken)->Apply(Krommen);
BENCHMARK(AlleenTekenen)->Apply(Krommen);

#ifdef TOLVANE_BENCH_QT
void KrommenQt(benchmark::internal::Benchmark* b)
{
    // No third argument here: the Qt rows read only the points and the order.
    b->Args({100, 4})->Args({40, 40})->ArgNames({"punten", "orde"})->Unit(benchmark::kMicrosecond);
}
BENCHMARK(HertekenQt)->Apply(KrommenQt);
BENCHMARK(AlleenTekenenQt)->Apply(KrommenQt);
#endif

}  // namespace
