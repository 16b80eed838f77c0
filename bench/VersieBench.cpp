// The cost of one version at lecture size: a curve of 1000 points stored as
// the next version file, checked by the reader's rules, written beside its
// name and forced to disk with its folder. The yardstick writes the same
// bytes as a plain file (write, close, rename) that is not forced to disk.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <random>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include "platform/Dialogen.h"
#include "storage/CurveBestand.h"
#include "storage/Opslag.h"
#include "support/NepDialogen.h"

namespace fs = std::filesystem;

namespace {

CurveGegevens kromme(int n, int k)
{
    CurveGegevens c;
    for (int i = 0; i < n; ++i) {
        c.punten.emplace_back(static_cast<float>(std::round(4600 + 3000 * std::cos(0.35 * i))),
                              static_cast<float>(std::round(3700 + 3000 * std::sin(0.35 * i))));
        c.gewichten.push_back(1.0);
    }
    c.orde = k;
    for (int j = 0; j < n + k; ++j)
        c.knopen.push_back(j);
    c.reserveknoop = n + k;
    return c;
}

// A folder of its own for a row, removed after it.
struct Benchmap {
    fs::path pad;
    Benchmap()
    {
        std::random_device rd;
        pad = fs::temp_directory_path() / ("tolvane-bench-" + std::to_string(rd()));
        fs::create_directories(pad);
    }
    ~Benchmap()
    {
        std::error_code fout;
        fs::remove_all(pad, fout);
    }
};

void VersieOpslaan(benchmark::State& state)
{
    Benchmap map;
    NepDialogen dialogen;
    Opslag opslag(dialogen, map.pad);
    const CurveGegevens curve = kromme(static_cast<int>(state.range(0)), 4);
    for (auto _ : state)
        opslag.save(curve);
    if (!dialogen.meldingen.empty())
        state.SkipWithError(dialogen.meldingen.front().tekst.c_str());
}

void VersieOpslaanZonderFsync(benchmark::State& state)
{
    Benchmap map;
    const std::vector<unsigned char> bytes = CurveBestand::maak_bytes(kromme(static_cast<int>(state.range(0)), 4));
    int nummer = 0;
    for (auto _ : state) {
        const fs::path tijdelijk = map.pad / ".tijdelijk";
        const int fd = ::open(tijdelijk.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        const bool goed = fd >= 0 && ::write(fd, bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
        if (fd >= 0)
            ::close(fd);
        if (!goed || ::rename(tijdelijk.c_str(), (map.pad / (std::to_string(++nummer) + ".tvk")).c_str()) != 0)
            state.SkipWithError("schrijven mislukt");
    }
}

BENCHMARK(VersieOpslaan)->Arg(1000)->ArgName("punten")->Unit(benchmark::kMicrosecond);
BENCHMARK(VersieOpslaanZonderFsync)->Arg(1000)->ArgName("punten")->Unit(benchmark::kMicrosecond);

}  // namespace
