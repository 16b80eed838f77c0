// Plain de Boor evaluation (1000 curve points of order 4) right after Qt
// filled an image, as every repaint of the canvas begins, with the upper
// halves of the vector registers left as Qt leaves them (schoon = 0) or
// cleared first (schoon = 1), the picture box's way since it clears them.
// Where the processor charges for the switch from Qt's wide vector code to
// plain SSE code, schoon 0 is several times slower; vuil counts the runs
// that began with the upper halves in use.
#include <benchmark/benchmark.h>

#include <QImage>
#include <cmath>
#include <vector>

#include "DeBoor.h"
#include "platform/qt/Vectorregisters.h"

namespace {

void DeBoorNaQt(benchmark::State& state)
{
    const int k = 4, n = 1000;
    std::vector<double> knopen;
    for (int i = 0; i < n + k; ++i)
        knopen.push_back(i);
    std::vector<Punt> punten;
    for (int i = 0; i < n; ++i)
        punten.emplace_back(std::round(4000 + 3000 * std::cos(0.3 * i)), std::round(4000 + 3000 * std::sin(0.3 * i)));
    const DeBoor deboor(knopen, k, punten, std::vector<double>(n, 1.0));
    QImage beeld(64, 64, QImage::Format_RGB32);
    double vuil = 0;
    for (auto _ : state) {
        beeld.fill(QColor(250, 250, 250));
        if (state.range(0))
            vectorregisters::maak_schoon();
        vuil += vectorregisters::bovenhelften_in_gebruik() ? 1 : 0;
        for (int s = 0; s + k <= n; ++s)
            for (double u = 0; u < 1; u += 0.2)
                benchmark::DoNotOptimize(deboor.punt(k - 1 + s + u, s));
    }
    state.counters["vuil"] = vuil / static_cast<double>(state.iterations());
}
BENCHMARK(DeBoorNaQt)->Arg(0)->Arg(1)->ArgName("schoon")->Unit(benchmark::kMicrosecond);

}  // namespace
