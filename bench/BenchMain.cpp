#include <benchmark/benchmark.h>

#ifdef TOLVANE_BENCH_QT
#include <QApplication>
#include <cstdlib>

#include "platform/qt/Vectorregisters.h"
#endif

int main(int argc, char** argv)
{
#ifdef TOLVANE_BENCH_QT
    // The picture boxes need an application; no window is shown.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    vectorregisters::bewaak_gebeurtenissen();  // as the program's main window does
#endif
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
