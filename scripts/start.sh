#!/usr/bin/env bash
# Builds Tolvane (release) and starts the editor.
set -euo pipefail
bron="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$bron/scripts/vereisten.sh"
cmake -S "$bron" -B "$bron/build-release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DTOLVANE_TESTS=OFF
cmake --build "$bron/build-release"
exec "$bron/build-release/bin/tolvane" "$@"
