#!/usr/bin/env bash
# The editor's interactions at 1000 points under a real X server (Xvfb),
# processor time per event beside the plain scene (tolvane_kaal) in the same
# run; prints the table. Needs Xvfb, xdotool, xwd and ImageMagick's convert.
#
#   bash bench/onder_x.sh [BUILD]      (BUILD: default build-test, with -DTOLVANE_BENCH=ON)
#
# ONDER_X_N sets the events per row (default 15), ONDER_X_SCHERM the display
# number (default 77). The user's own settings are not touched: the editor
# runs as a copy with its data folder, HOME and the XDG folders in a
# temporary folder that goes at the end, with the X server.
set -euo pipefail
bouw=${1:-build-test}
bin=$(cd "$bouw/bin" && pwd)
for nodig in Xvfb xdotool xwd convert python3; do
    command -v "$nodig" >/dev/null || { echo "onder_x.sh: $nodig ontbreekt" >&2; exit 1; }
done
for prog in tolvane tolvane_kaal; do
    [ -x "$bin/$prog" ] || { echo "onder_x.sh: $bin/$prog ontbreekt (bouw met -DTOLVANE_BENCH=ON)" >&2; exit 1; }
done
scherm=${ONDER_X_SCHERM:-77}
werk=$(mktemp -d "${TMPDIR:-/tmp}/onder_x.XXXXXX")
xvfb=
opruimen() {
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$werk"
}
trap opruimen EXIT
trap 'exit 130' INT TERM
Xvfb ":$scherm" -screen 0 1600x1000x24 -nolisten tcp >"$werk/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 50); do
    [ -e "/tmp/.X11-unix/X$scherm" ] && break
    kill -0 "$xvfb" 2>/dev/null || { echo "onder_x.sh: Xvfb :$scherm start niet" >&2; cat "$werk/xvfb.log" >&2; exit 1; }
    sleep 0.1
done
export DISPLAY=":$scherm"
timeout 1800 python3 "$(dirname "$0")/onder_x.py" "$bin" "$werk"
