#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer (with
# checks of float-to-integer conversions, and the standard library's own
# bounds checks) and runs every test. Any report
# ends the test process with an error, so it fails the run. Leaks inside the
# system libraries that Qt uses are ignored through tests/lsan.supp; leaks of
# the program's own code are not.
set -euo pipefail
bron="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$bron/scripts/vereisten.sh"
bouw="${TOLVANE_ASAN_BOUW:-$bron/build-asan}"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS="halt_on_error=1:abort_on_error=0:detect_leaks=1:check_initialization_order=1:strict_init_order=1:detect_stack_use_after_return=1:strict_string_checks=1:exitcode=23"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:report_error_type=1:exitcode=24"
export LSAN_OPTIONS="suppressions=$bron/tests/lsan.supp:print_suppressions=0"

# The test binaries run during the build too (test discovery), so the
# options above are in force from here on.
cmake -S "$bron" -B "$bouw" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DTOLVANE_SANITIZE=ON -DTOLVANE_BENCH=OFF \
      -DCMAKE_CXX_FLAGS="-D_GLIBCXX_ASSERTIONS -fsanitize=float-cast-overflow"
cmake --build "$bouw"
ctest --test-dir "$bouw" --output-on-failure --timeout 600 -j "$(nproc)"
