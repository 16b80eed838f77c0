#!/usr/bin/env bash
# Builds everything and runs every test headless (Qt's offscreen platform).
# Exits non-zero on any failure.
set -euo pipefail
bron="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$bron/scripts/vereisten.sh"
export QT_QPA_PLATFORM=offscreen
bouw="$bron/build-test"
cmake -S "$bron" -B "$bouw" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTOLVANE_BENCH=ON
cmake --build "$bouw"
ctest --test-dir "$bouw" --output-on-failure --timeout 300 -j "$(nproc)"
