#!/usr/bin/env bash
# Builds the libFuzzer targets (clang, AddressSanitizer, UndefinedBehavior-
# Sanitizer) and runs each for a bounded time from a copy of its seed corpus
# in fuzz/corpus/<target>/, several at once. The repository's corpus is never
# written to. Fails when any target finds a crash, a leak, a hang (a unit
# running longer than -timeout) or runs out of memory (-rss_limit_mb).
#
#   bash scripts/fuzz.sh [seconds per target, default 30]
#   TOLVANE_FUZZ_JOBS=n sets how many run at once (default: the cores).
#   TOLVANE_FUZZ_BEWAAR=<folder> keeps the logs and any crashing inputs there.
#   TOLVANE_FUZZ_DOELEN="a b" runs only those targets.
set -euo pipefail
bron="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconden="${1:-30}"
bash "$bron/scripts/vereisten.sh"
bouw="${TOLVANE_FUZZ_BOUW:-$bron/build-fuzz}"

cmake -S "$bron" -B "$bouw" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DTOLVANE_FUZZ=ON -DTOLVANE_QT=OFF -DTOLVANE_TESTS=OFF -DCMAKE_CXX_COMPILER=clang++
cmake --build "$bouw"

# Scratch space: memory-backed where there is some, as the targets write files.
basis=/tmp
[ -d /dev/shm ] && [ -w /dev/shm ] && basis=/dev/shm
werk="$(mktemp -d "$basis/tolvane-fuzz.XXXXXX")"
bewaar() {
  if [ -n "${TOLVANE_FUZZ_BEWAAR:-}" ]; then
    mkdir -p "$TOLVANE_FUZZ_BEWAAR"
    cp "$werk"/*.log "$TOLVANE_FUZZ_BEWAAR/" 2>/dev/null || true
    cp -r "$werk/uit" "$TOLVANE_FUZZ_BEWAAR/" 2>/dev/null || true
  fi
  rm -rf "$werk"
}
trap bewaar EXIT

doelen=()
for pad in "$bouw"/fuzz/fuzz_*; do
  doel="$(basename "$pad" | sed 's/^fuzz_//')"
  if [ -x "$pad" ] && { [ -z "${TOLVANE_FUZZ_DOELEN:-}" ] || [[ " $TOLVANE_FUZZ_DOELEN " == *" $doel "* ]]; }; then
    doelen+=("$doel")
  fi
done
[ ${#doelen[@]} -gt 0 ] || { echo "Geen fuzz-doelen gebouwd" >&2; exit 1; }

draai() {
  local doel="$1"
  local corpus="$werk/corpus/$doel" tmp="$werk/tmp/$doel" uit="$werk/uit/$doel"
  mkdir -p "$corpus" "$tmp" "$uit"
  if [ -d "$bron/fuzz/corpus/$doel" ]; then cp -r "$bron/fuzz/corpus/$doel/." "$corpus/"; fi
  # The targets' own scratch folders go under TMPDIR; the run starts there so
  # that nothing lands in the working folder.
  (cd "$uit" && TMPDIR="$tmp" ASAN_OPTIONS="detect_leaks=1:abort_on_error=0" \
     UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1" \
     "$bouw/fuzz/fuzz_$doel" "$corpus" -max_total_time="$seconden" -rss_limit_mb=2048 \
       -timeout=30 -print_final_stats=1 -artifact_prefix="$uit/" ) > "$werk/$doel.log" 2>&1
}

jobs_max="${TOLVANE_FUZZ_JOBS:-$(nproc)}"
for doel in "${doelen[@]}"; do
  while [ "$(jobs -rp | wc -l)" -ge "$jobs_max" ]; do wait -n || true; done
  ( if draai "$doel"; then echo 0; else echo $?; fi > "$werk/$doel.rc" ) &
done
wait

fout=0
for doel in "${doelen[@]}"; do
  if [ "$(cat "$werk/$doel.rc" 2>/dev/null)" = 0 ]; then status=goed; else status=FOUT; fout=1; fi
  log="$werk/$doel.log"
  runs="$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)"
  rss="$(sed -n 's/^stat::peak_rss_mb: *//p' "$log" | tail -1)"
  traagst="$(sed -n 's/^stat::slowest_unit_time_sec: *//p' "$log" | tail -1)"
  printf '%-22s %-5s %12s uitvoeringen  piek %5s MB  traagste invoer %s s\n' \
    "$doel" "$status" "${runs:-?}" "${rss:-?}" "${traagst:-?}"
  if [ "$status" = FOUT ]; then
    grep -E 'ERROR|FOUT|SUMMARY|Test unit written|Base64' "$log" | head -20 || true
    tail -40 "$log"
    for bestand in "$werk/uit/$doel"/*; do
      [ -f "$bestand" ] && { echo "Invoer $bestand:"; base64 "$bestand" | head -20; }
    done
  fi
done
geslaagd=0
for doel in "${doelen[@]}"; do [ "$(cat "$werk/$doel.rc" 2>/dev/null)" = 0 ] && geslaagd=$((geslaagd + 1)); done
echo "fuzz: $geslaagd passed, $(( ${#doelen[@]} - geslaagd )) failed"
exit "$fout"
